#pragma once

#include "bid/files/biddata.h"

// Bids as large as a real one grows, for the benchmarks of the bid's files and file commands.
namespace benchbid {

// Persons with every particular and all sixteen work-experience lines filled in, with the texts a real
// personnel table repeats (posts, titles, years, project names) the same for everyone, or, distinct, with
// every text different from every other.
void fill(bidmodel::RenYuans &persons, int count, bool distinct = false);

// A new bid grown to persons persons (with their nodes) and pages machinery pages with every row filled in.
void fill(bidfiles::BidData &bid, int persons, int pages);

} // namespace benchbid

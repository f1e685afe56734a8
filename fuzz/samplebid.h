#pragma once

// The bid the main program's seeds are saved from: a new bid with a little in every kind, so the seeds reach
// the records and not only their counts.
#include "bid/files/biddata.h"

namespace fuzzing {

void fillSampleBid(bidfiles::BidData &bid);

} // namespace fuzzing

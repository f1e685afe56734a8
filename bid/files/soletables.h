#pragma once

#include "bid/files/biddata.h"
#include "bid/files/chartstreams.h"

#include <QString>

// A bid's kinds exported to and imported from their single-table files (solefile.h). Exports change nothing in the
// bid. Imports read the whole file into fresh objects first and then apply all of it at once, so a refused file
// (another kind, cut, damaged, counts out of bounds, IDs or node keys that would collide) changes nothing.
// Errors are those of solefile.h.
namespace bidfiles {

// Persons and the pages of the paged kinds (2 to 8): the kind's settings with the kind's counter as PageCount,
// its section and the branch of its group node (the group and one node per person or page).
void exportPagedKind(const BidData &bid, bidmodel::PageClass kind, const QString &path);
// Takes the file's nine page settings into the kind's settings (fonts, offsets, contract section; the bid keeps
// its zoom and PageCount) and appends the file's persons or pages: each under the next ID after the kind's counter
// in file order, whatever ID it was stored with, its rows as stored, and a node under the kind's group node (key
// and text as the kind's add command makes them, a person's text its name, Tag the new ID as a Long). The counter
// ends at the last ID issued; the file's branch and PageCount play no part. Returns how many were added.
// Refused when the kind would then hold more than a bid file can hold (detail::limits).
vb::Long importPagedKind(BidData &bid, bidmodel::PageClass kind, const QString &path);

// The one-page kinds (9, 10 and 13): the kind's settings with PageCount 0, then both sets of weights, the price
// index or the period table.
void exportOnePageKind(const BidData &bid, bidmodel::PageClass kind, const QString &path);
// Takes the nine page settings as above and overwrites the kind's records: the period table's first rows, as many
// as the file holds (a file with more rows than the page is refused whole).
void importOnePageKind(BidData &bid, bidmodel::PageClass kind, const QString &path);

// The chart kinds (11, 12 and 14): the control's stream, written and read by the control.
void exportChart(bidmodel::PageClass kind, const ChartStreamCalls &chart, const QString &path);
void importChart(bidmodel::PageClass kind, const ChartStreamCalls &chart, const QString &path);

} // namespace bidfiles

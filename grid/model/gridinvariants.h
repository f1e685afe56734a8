#pragma once

#include <QStringList>

#include "platform/vb/numeric.h"

namespace lattix {

class Cells;
class Cols;
class MergedRanges;
struct GridPage;
class Rows;

// Consistency of a region's model, for the structure tests to run after every edit: one Row per row number
// and one Col per column number; one cell per position under its key (row - 1) x columns + column, whose
// Index, Row and Col match; every merged range inside the region, keyed by the key of its top-left cell,
// with every covered cell merged and naming it; every merged cell covered by the range it names.
// Returns the problems found, empty when the region is consistent.
QStringList checkRegion(const QString &region, const Cells &cells, const MergedRanges &ranges, const Rows &rowList,
                        const Cols &colList, vb::Long rows, vb::Long cols);

// The three cell regions of a page.
QStringList checkModel(const GridPage &grid);

} // namespace lattix

#pragma once

// What one grid page may hold: the one table of bounds that the property setters check and the table-file
// reader checks before it allocates anything.
#include "platform/vb/numeric.h"

#include <limits>

namespace lattix::bounds {

// A page side, and with it the largest row height and column width: 600 mm.
constexpr double maxPageSideTwips = 34020;
constexpr double maxRowHeightTwips = maxPageSideTwips;
constexpr double maxColWidthTwips = maxPageSideTwips;

// A region of rows x cols cells: neither count negative, and every cell key, the last being rows x cols,
// a Long.
constexpr bool countsFit(qint64 rows, qint64 cols)
{
    return rows >= 0 && cols >= 0 && rows * cols <= std::numeric_limits<vb::Long>::max();
}

} // namespace lattix::bounds

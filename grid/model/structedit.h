#pragma once

// Helpers of the row and column count changes, insertion and deletion.
#include "grid/model/cells.h"
#include "grid/model/mergedrange.h"
#include "grid/model/objectref.h"

#include <algorithm>
#include <limits>

namespace lattix {

// The number of rows or columns between two selection corners, both included (at most the largest Long).
inline vb::Long selectionSpan(vb::Long first, vb::Long second)
{
    return vb::Long(
        std::min<qint64>(std::abs(qint64(second) - first) + 1, std::numeric_limits<vb::Long>::max()));
}

// Pulls a region's selection and current row (or column) back inside a count that has shrunk: a first corner
// past the count takes both corners onto the last line, otherwise only a second corner past it moves.
inline void clampSelection(vb::Long &from, vb::Long &to, vb::Long &current, vb::Long count)
{
    if (from > count) {
        from = count;
        to = count;
    } else if (to > count) {
        to = count;
    }
    if (current > count)
        current = count;
}

// Marks a range's block under its key: every cell merged and naming it. Run-time error 91 for a missing cell.
inline void markBlock(lattix::Cells &cells, const lattix::MergedRange &range, vb::Long key,
                      vb::Long columnCount)
{
    for (vb::Long r = range.BeginRow; r <= range.EndRow; ++r) {
        for (vb::Long c = range.BeginCol; c <= range.EndCol; ++c) {
            Cell &cell = object(cells.Item(cellKey(r, c, columnCount)));
            cell.Merged = true;
            cell.MergedRangeID = key;
        }
    }
}

} // namespace lattix

#pragma once

// Helpers of the row and column insertion and deletion.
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

// Marks a range's block under its key: every cell merged and naming it. Run-time error 91 for a missing cell.
inline void markBlock(lattix::Cells &cells, const lattix::MergedRange &range, vb::Long key,
                      vb::Long columnCount)
{
    for (vb::Long r = range.BeginRow; r <= range.EndRow; ++r) {
        for (vb::Long c = range.BeginCol; c <= range.EndCol; ++c) {
            Cell &cell = object(cells.Item(vb::toLong((qint64(r) - 1) * columnCount + c)));
            cell.Merged = true;
            cell.MergedRangeID = key;
        }
    }
}

} // namespace lattix

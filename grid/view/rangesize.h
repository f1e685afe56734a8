#pragma once

#include "grid/model/cols.h"
#include "grid/model/mergedranges.h"
#include "grid/model/objectref.h"
#include "grid/model/rows.h"

namespace lattix {

// Gives a main-body merged range its size in page twips (RangeWidth, RangeHeight) from the display positions
// of the last layout pass at that zoom: from its first column's left to its last column's right edge, and
// likewise down its rows.
inline void measureBodyRange(MergedRange &range, const Cols &cols, const Rows &rows, double zoom)
{
    const Col &first = object(cols.Item(range.BeginCol));
    const Col &last = object(cols.Item(range.EndCol));
    const Row &top = object(rows.Item(range.BeginRow));
    const Row &bottom = object(rows.Item(range.EndRow));
    range.RangeWidth = vb::Single((double(last.Left) - first.Left) / zoom + last.Width);
    range.RangeHeight = vb::Single((double(bottom.Top) - top.Top) / zoom + bottom.Height);
}

} // namespace lattix

// A region's selection widened to whole merged ranges: after a drag over cells of a range, or after a row or
// column deletion left a range crossing one of its edges. Walks stay inside the region, so a selection still
// at old numbers never reaches a missing cell.
#include "grid/view/boxshape.h"
#include "grid/view/cellregion.h"
#include "grid/view/qgrid2.h"

#include "grid/model/cells.h"
#include "grid/model/mergedranges.h"

#include <algorithm>

namespace lattix {

void QGrid2::GrowSelectionToRanges()
{
    if (m_cols <= 0 || m_rows <= 0 || CurrentFromCol < 1 || CurrentFromRow < 1 || FocusRect1->isHidden())
        return;
    growToRanges(bodyRegion(*this));
}

// Passes of four edge walks (left, right, top, bottom), repeated until a pass widens nothing. A walk ends at
// the first range it meets (each range looked at once in a row) that reaches past its edge, and moves the
// edge to the range's own bound.
void QGrid2::growToRanges(const CellRegion &region)
{
    const auto walk = [&region](vb::Long from, vb::Long to, auto cellAt, auto reachesPast, auto moveEdge) {
        vb::Long lastID = 0;
        for (vb::Long i = from; i <= to; ++i) {
            const std::shared_ptr<lattix::Cell> cell = cellAt(i);
            const vb::Long id = cell ? cell->MergedRangeID : 0;
            if (id <= 0 || id == lastID) continue;
            lastID = id;
            const std::shared_ptr<lattix::MergedRange> range = region.ranges.Item(id);
            if (range && reachesPast(*range)) {
                moveEdge(*range);
                return true;
            }
        }
        return false;
    };
    const auto at = [&region](vb::Long row, vb::Long col) { return region.cells.Item(region.key(row, col)); };
    bool changed = true;
    while (changed) {
        const vb::Long r1 = std::max<vb::Long>(region.fromRow, 1), r2 = std::min(region.toRow, region.rows);
        const vb::Long c1 = std::max<vb::Long>(region.fromCol, 1), c2 = std::min(region.toCol, region.cols);
        const auto inColumn = [&at](vb::Long col) { return [&at, col](vb::Long row) { return at(row, col); }; };
        const auto inRow = [&at](vb::Long row) { return [&at, row](vb::Long col) { return at(row, col); }; };
        changed = false;
        if (c1 <= region.cols)
            changed |= walk(
                r1, r2, inColumn(c1), [&](const lattix::MergedRange &r) { return r.BeginCol < c1; },
                [&region](const lattix::MergedRange &r) { region.fromCol = r.BeginCol; });
        if (c2 >= 1)
            changed |= walk(
                r1, r2, inColumn(c2), [&](const lattix::MergedRange &r) { return r.EndCol > c2; },
                [&region](const lattix::MergedRange &r) { region.toCol = r.EndCol; });
        if (r1 <= region.rows)
            changed |= walk(
                c1, c2, inRow(r1), [&](const lattix::MergedRange &r) { return r.BeginRow < r1; },
                [&region](const lattix::MergedRange &r) { region.fromRow = r.BeginRow; });
        if (r2 >= 1)
            changed |= walk(
                c1, c2, inRow(r2), [&](const lattix::MergedRange &r) { return r.EndRow > r2; },
                [&region](const lattix::MergedRange &r) { region.toRow = r.EndRow; });
    }
}

} // namespace lattix

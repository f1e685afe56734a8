// The main-body selection widened to whole merged ranges, after a row or column deletion left a range
// crossing one of its edges. Walks stay inside the body, so a selection still at the old numbers never
// reaches a missing cell.
#include "grid/view/boxshape.h"
#include "grid/view/qgrid2.h"

#include <algorithm>

namespace lattix {

void QGrid2::GrowSelectionToRanges()
{
    if (m_cols <= 0 || m_rows <= 0 || CurrentFromCol < 1 || CurrentFromRow < 1 || FocusRect1->isHidden())
        return;
    // One edge's walk: the first range met (each range looked at once in a row) that reaches past the edge
    // moves the edge to the range's own bound.
    const auto walk = [this](vb::Long from, vb::Long to, auto cellAt, auto reachesPast, auto moveEdge) {
        vb::Long lastID = 0;
        for (vb::Long i = from; i <= to; ++i) {
            const vb::Long id = cellAt(i)->MergedRangeID;
            if (id <= 0 || id == lastID) continue;
            lastID = id;
            const std::shared_ptr<lattix::MergedRange> range = MergedRanges->Item(id);
            if (range && reachesPast(*range)) {
                moveEdge(*range);
                return true;
            }
        }
        return false;
    };
    bool changed = true;
    while (changed) {
        const vb::Long r1 = std::max<vb::Long>(CurrentFromRow, 1), r2 = std::min(CurrentToRow, m_rows);
        const vb::Long c1 = std::max<vb::Long>(CurrentFromCol, 1), c2 = std::min(CurrentToCol, m_cols);
        const auto inColumn = [this](vb::Long col) {
            return [this, col](vb::Long row) { return Cell(row, col); };
        };
        const auto inRow = [this](vb::Long row) {
            return [this, row](vb::Long col) { return Cell(row, col); };
        };
        changed = false;
        if (c1 <= m_cols)
            changed |= walk(
                r1, r2, inColumn(c1), [&](const lattix::MergedRange &r) { return r.BeginCol < c1; },
                [this](const lattix::MergedRange &r) { CurrentFromCol = r.BeginCol; });
        if (c2 >= 1)
            changed |= walk(
                r1, r2, inColumn(c2), [&](const lattix::MergedRange &r) { return r.EndCol > c2; },
                [this](const lattix::MergedRange &r) { CurrentToCol = r.EndCol; });
        if (r1 <= m_rows)
            changed |= walk(
                c1, c2, inRow(r1), [&](const lattix::MergedRange &r) { return r.BeginRow < r1; },
                [this](const lattix::MergedRange &r) { CurrentFromRow = r.BeginRow; });
        if (r2 >= 1)
            changed |= walk(
                c1, c2, inRow(r2), [&](const lattix::MergedRange &r) { return r.EndRow > r2; },
                [this](const lattix::MergedRange &r) { CurrentToRow = r.EndRow; });
    }
}

} // namespace lattix

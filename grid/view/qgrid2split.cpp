// Splitting merged ranges back into plain cells.
#include "grid/view/cellregion.h"
#include "grid/model/objectref.h"
#include "grid/view/qgrid2.h"

#include "platform/ui/service.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace lattix {

// The focused region is worked in three passes: gather the merged ranges that the selection
// touches, put each to the region's lock check, then clear their cells and drop them. A refusal in
// the second pass leaves before any cell has changed.
void QGrid2::DisMerge()
{
    // A locked table keeps its ranges.
    if (m_tableLocked) return;
    try {
        const auto region = focusedRegion(*this);
        if (!region) return;
        vb::Long top = 0;
        vb::Long left = 0;
        vb::Long bottom = 0;
        vb::Long right = 0;
        // The selection's two ends may come in either order; from row 5 to row 2 gives top 2 and
        // bottom 5, so the loops below can count upwards.
        MinOf(region->fromRow, region->toRow, top);
        MinOf(region->fromCol, region->toCol, left);
        MaxOf(region->fromRow, region->toRow, bottom);
        MaxOf(region->fromCol, region->toCol, right);
        PaintMe = false;
        // With top at 0 or below nothing is split, yet the repaint at the end still runs.
        if (top > 0) {
            region->checkInside(top, left);
            region->checkInside(bottom, right);
            // Every range with a cell in the selection is split whole, so each is checked whole before the
            // first one is split.
            std::vector<std::pair<vb::Long, std::shared_ptr<lattix::MergedRange>>> split;
            for (vb::Long r = top; r <= bottom; ++r) {
                for (vb::Long c = left; c <= right; ++c) {
                    // A range is met once for every selected cell it covers, so its id is looked
                    // up first: a 2 by 3 range wholly inside the selection is met six times and
                    // entered once.
                    const vb::Long id = region->cell(r, c).MergedRangeID;
                    if (id <= 0 || std::any_of(split.begin(), split.end(),
                                               [id](const auto &e) { return e.first == id; }))
                        continue;
                    // An id for which the lookup gives null is left out, so the later passes
                    // dereference without a test.
                    if (auto range = region->ranges.Item(id)) split.emplace_back(id, std::move(range));
                }
            }
            for (const auto &[id, range] : split) {
                if (!(this->*region->lockCheck)(range->BeginRow, range->EndRow, range->BeginCol,
                                                range->EndCol)) {
                    PaintMe = true;
                    return;
                }
            }
            for (const auto &[id, range] : split) {
                for (vb::Long r = range->BeginRow; r <= range->EndRow; ++r) {
                    for (vb::Long c = range->BeginCol; c <= range->EndCol; ++c) {
                        lattix::Cell &cell = region->cell(r, c);
                        cell.Merged = false;
                        cell.MergedRangeID = 0;
                    }
                }
                // The range's text goes back to its top-left cell alone; the text held by the
                // other cells is not touched.
                region->cell(range->BeginRow, range->BeginCol).setText(range->Text());
                region->ranges.Remove(id);
            }
        }
        region->currentRanID = 0;
        // Must come before the paint call, because the control refuses to repaint while PaintMe is
        // off.
        PaintMe = true;
        UserControl_Paint();
    } catch (const std::exception &error) {
        PaintMe = true;
        ui::showControlError(u"DisMerge"_s, error);
    }
}

} // namespace lattix

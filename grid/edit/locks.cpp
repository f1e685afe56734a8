// Cell locks set and cleared by a host over the focused region's selection, and the host's guard before an
// operation on it. A cell inside a merged range is judged by the range alone; a selection that touches part
// of a range locks the whole range. The corners are taken in either order.
#include "grid/view/qgrid2.h"

#include "grid/model/objectref.h"
#include "grid/view/cellregion.h"
#include "platform/ui/service.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

// Rows first, then the columns of each row.
template<typename Visit>
bool walk(const CellRegion &region, const Span &span, Visit visit)
{
    for (vb::Long r = span.top; r <= span.bottom; ++r) {
        for (vb::Long c = span.left; c <= span.right; ++c) {
            if (!visit(region.cell(r, c))) return false;
        }
    }
    return true;
}

bool refuse(const QString &warning)
{
    ui::messageBox(warning, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s);
    return false;
}

} // namespace

void QGrid2::lockSelection(bool locked)
{
    const std::optional<CellRegion> region = focusedRegion(*this);
    if (!region) return;
    const std::optional<Span> span = selectionSpan(*region);
    if (!span) return;
    walk(*region, *span, [&](lattix::Cell &cell) {
        cell.Locked = locked;
        if (cell.MergedRangeID > 0) object(region->ranges.Item(cell.MergedRangeID)).Locked = locked;
        return true;
    });
}

void QGrid2::SetLock()
{
    lockSelection(true);
}

void QGrid2::DisLock()
{
    lockSelection(false);
}

bool QGrid2::CheckCellLock()
{
    const std::optional<CellRegion> region = focusedRegion(*this);
    if (!region) return true;
    const std::optional<Span> span = selectionSpan(*region);
    if (!span) return true;
    return walk(*region, *span, [&](const lattix::Cell &cell) {
        if (cell.MergedRangeID != 0) {
            if (object(region->ranges.Item(cell.MergedRangeID)).Locked)
                return refuse(u"选定区域包含已经被锁定的单元格合并区域，拒绝操作！"_s);
            return true;
        }
        if (cell.Locked) return refuse(u"选定区域包含已经被锁定的单元格，拒绝操作！"_s);
        return true;
    });
}

} // namespace lattix

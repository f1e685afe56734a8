// What a host writes into the focused region (main body, sub-title band or foot band): PrintText and
// PrintTextOptional one text into every item of the selection, PrintCellText into the current item alone. A
// cell inside a merged range is written through its range. Every written item is drawn at once from the page,
// its old text included, whatever PaintMe says; no event is raised.
//
// No writer overwrites a locked item or one under a password or signature: each such item is refused with a
// message naming where the walk met it, and the walk goes on. With the title or highway line focused nothing
// happens.
#include "grid/view/qgrid2.h"

#include "grid/model/objectref.h"
#include "grid/view/cellregion.h"
#include "platform/ui/service.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

void warn(const QString &text)
{
    ui::messageBox(text, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s);
}

QString placePrefix(CellRegion::Kind kind)
{
    switch (kind) {
    case CellRegion::Sub:
        return u"眉签位于第"_s;
    case CellRegion::Foot:
        return u"脚签位于第"_s;
    case CellRegion::Body:
        break;
    }
    return u"正文表格位于第"_s;
}

// The reason an item is not written, or none.
QString refusalOf(const CellBase &item, bool range)
{
    if (item.Locked)
        return range ? u"列的合并单元格区域被锁定，不能清除内容，拒绝操作！"_s : u"列的单元格被锁定，不能清除内容，拒绝操作！"_s;
    if (item.AlreadyEncrypt())
        return range ? u"列的合并单元格区域已经加密，不能清除内容，拒绝操作！"_s : u"列的单元格已经加密，不能清除内容，拒绝操作！"_s;
    return {};
}

} // namespace

void QGrid2::PrintText(const QString &Str)
{
    PrintTextOptional(Str);
}

void QGrid2::PrintTextOptional(const QString &Str)
{
    const std::optional<CellRegion> region = focusedRegion(*this);
    if (!region) return;
    const std::optional<CellBlock> block = orderedSelection(*region);
    if (!block) return;
    for (vb::Long i = block->top; i <= block->bottom; ++i) {
        for (vb::Long j = block->left; j <= block->right; ++j) {
            const vb::Long met = j;
            const std::shared_ptr<lattix::Cell> cell = region->cells.Item(region->key(i, j));
            std::shared_ptr<lattix::MergedRange> range;
            if (object(cell).MergedRangeID != 0) {
                range = region->ranges.Item(cell->MergedRangeID);
                // A range is met once in each of its rows.
                j = std::max(j, object(range).EndCol);
            }
            const QString refusal = refusalOf(range ? static_cast<const CellBase &>(*range) : *cell, bool(range));
            if (refusal.isEmpty())
                refreshRegionItem(region->regionKind(), cell, range, Str);
            else
                warn(placePrefix(region->kind) + QString::number(i) + u"行"_s + u"第"_s +
                     QString::number(met) + refusal);
        }
    }
}

void QGrid2::PrintCellText(const QString &Str)
{
    const std::optional<CellRegion> region = focusedRegion(*this);
    if (!region) return;
    const auto [row, col] = region->kind == CellRegion::Body  ? std::pair(m_currentRow, m_currentCol)
                            : region->kind == CellRegion::Sub ? std::pair(SubCurrentRow, SubCurrentCol)
                                                              : std::pair(FootCurrentRow, FootCurrentCol);
    if (row < 1 || col < 1) return;
    region->checkInside(row, col);
    const std::shared_ptr<lattix::Cell> cell = region->cells.Item(region->key(row, col));
    std::shared_ptr<lattix::MergedRange> range;
    if (object(cell).MergedRangeID != 0) object(range = region->ranges.Item(cell->MergedRangeID));
    const CellBase &item = range ? static_cast<const CellBase &>(*range) : *cell;
    if (item.Locked)
        warn(u"单元格锁定，拒绝操作！"_s);
    else if (item.AlreadyEncrypt())
        warn(u"单元格已加密，拒绝操作！"_s);
    else
        refreshRegionItem(region->regionKind(), cell, range, Str);
}

} // namespace lattix

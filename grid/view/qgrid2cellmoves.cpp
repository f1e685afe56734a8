// Moving one cell of a cell collection to a new key, for the column-count changes.
#include "grid/model/objectref.h"
#include "grid/view/qgrid2.h"

#include "platform/ui/service.h"

using namespace Qt::StringLiterals;

namespace lattix {

// Diagonals go with the cell as well (copyItemContent): they are kept with the cell in the table file and
// copies, so a new key must not drop or swap them.
void QGrid2::copyCellContent(lattix::Cell &target, const lattix::Cell &source)
{
    copyItemContent(target, source);
    target.Merged = source.Merged;
    target.MergedRangeID = source.MergedRangeID;
}

std::shared_ptr<lattix::Cell> QGrid2::ExchangeCell(lattix::Cells &cells, vb::Long FromKey, vb::Long ToKey)
{
    try {
        const auto &old = object(cells.Item(FromKey));
        auto cell = cells.Add(ToKey);
        copyCellContent(*cell, old);
        cells.Remove(FromKey);
        return cell;
    } catch (const std::exception &error) {
        ui::showControlError(u"ExchangeCell"_s, error);
        return nullptr;
    }
}

void QGrid2::MoveCell(lattix::Cells &cells, vb::Long FromKey, vb::Long ToKey)
{
    try {
        const auto &source = object(cells.Item(FromKey));
        auto &target = object(cells.Item(ToKey));
        if (&source == &target)
            return;
        target.Row = source.Row;
        target.Col = source.Col;
        copyLineWidths(target, source);
        copyCellContent(target, source);
    } catch (const std::exception &error) {
        ui::showControlError(u"MoveCell"_s, error);
    }
}

} // namespace lattix

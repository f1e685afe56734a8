/*
 * Finds the cell or merged range that a protection action applies to, and builds the texts of its
 * messages. A focused region is picked first, then its current row and column are read from the
 * grid, checked against the region and turned into a RegionItem. A RegionItem holds references
 * into the grid's own lists, so use it at once and do not keep it over a change of the page.
 */
#include "grid/store/protecteditems.h"

#include "grid/model/objectref.h"
#include "grid/view/qgrid2.h"

using namespace Qt::StringLiterals;

namespace lattix {

CellBase &RegionItem::item() const
{
    // A merged cell answers with its range, so a change made through the result reaches the whole
    // block.
    if (range) return *range;
    return cell;
}

RegionItem itemAt(const CellRegion &region, vb::Long row, vb::Long col)
{
    lattix::Cell &cell = region.cell(row, col);
    if (cell.MergedRangeID == 0) return {cell};
    return {cell, &object(region.ranges.Item(cell.MergedRangeID))};
}

RegionItem currentItem(QGrid2 &grid, const CellRegion &region)
{
    vb::Long row = 0;
    vb::Long col = 0;
    switch (region.kind) {
    case CellRegion::Body:
        row = grid.CurrentRow();
        col = grid.CurrentCol();
        break;
    case CellRegion::Sub:
        row = grid.SubCurrentRow;
        col = grid.SubCurrentCol;
        break;
    case CellRegion::Foot:
        row = grid.FootCurrentRow;
        col = grid.FootCurrentCol;
        break;
    }
    // The check comes before the lookup, so itemAt gets a position inside the region.
    region.checkInside(row, col);
    return itemAt(region, row, col);
}

std::optional<CellRegion> focusedRegionFootFirst(QGrid2 &grid)
{
    if (grid.FootGotFocus) return footRegion(grid);
    if (grid.SubGotFocus) return subRegion(grid);
    if (grid.GotFocus) return bodyRegion(grid);
    return std::nullopt;
}

PagePainter::Region paintRegion(const CellRegion &region)
{
    switch (region.kind) {
    case CellRegion::Sub:
        return PagePainter::Region::SubTitle;
    case CellRegion::Foot:
        return PagePainter::Region::Foot;
    case CellRegion::Body:
        break;
    }
    return PagePainter::Region::Body;
}

QString placeMessage(const QString &prefix, vb::Long row, vb::Long col, const QString &suffix)
{
    // Row 3 and column 2 give "3行第2"; the suffix has to begin with "列" to finish the phrase.
    return prefix + QString::number(row) + u"行第"_s + QString::number(col) + suffix;
}

QString passwordInForceSuffix(const CellBase &item, bool range)
{
    // Whether a password is in force is the caller's to establish; any type but ToEdit gets the
    // signature wording.
    const bool edit = item.PasswordType() == ToEdit;
    if (range)
        return edit ? u"列的合并单元格已经加密，请先清除该合并单元格的密码！"_s
                    : u"列的合并单元格受签名密码保护，请先清除该合并单元格的密码！"_s;
    return edit ? u"列的单元格已经加密，请先清除该单元格的密码！"_s
                : u"列的单元格受签名密码保护，请先清除该单元格的密码！"_s;
}

} // namespace lattix

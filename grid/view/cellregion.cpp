/*
 * Lets selection code be written once for the body, the sub-title band and the foot band. The
 * three builders bind a CellRegion to one band's collections, selection fields and lock check.
 * orderedSelection turns the two selected corners into a checked block, which markSelection then
 * walks cell by cell. The selection fields are references into the grid, but rows and cols are
 * copies, so a region built before a resize keeps the old counts.
 */
#include "grid/view/cellregion.h"

#include "grid/model/objectref.h"
#include "grid/view/qgrid2.h"

#include <algorithm>

namespace lattix {

CellRegionKind CellRegion::regionKind() const
{
    return kind == Body ? CellRegionKind::Body : kind == Sub ? CellRegionKind::Sub : CellRegionKind::Foot;
}

vb::Long CellRegion::key(vb::Long row, vb::Long col) const
{
    return cellKey(row, col, cols);
}

void CellRegion::checkInside(vb::Long row, vb::Long col) const
{
    // With 8 columns, (1, 9) would give key 9, which belongs to (2, 1).
    if (row < 1 || row > rows || col < 1 || col > cols)
        throw vb::RuntimeError(vb::ErrorNumber::SubscriptOutOfRange);
}

Cell &CellRegion::cell(vb::Long row, vb::Long col) const
{
    return object(cells.Item(key(row, col)));
}

std::optional<CellBlock> orderedSelection(const CellRegion &region)
{
    if (region.fromRow <= 0 || region.fromCol <= 0 || region.toRow <= 0 || region.toCol <= 0) return std::nullopt;
    // Corners (5, 4) and (2, 7) give rows 2 to 5 and columns 4 to 7.
    const CellBlock block{std::min(region.fromRow, region.toRow), std::min(region.fromCol, region.toCol),
                          std::max(region.fromRow, region.toRow), std::max(region.fromCol, region.toCol)};
    // Once ordered, the two extreme corners vouch for every cell between them.
    region.checkInside(block.top, block.left);
    region.checkInside(block.bottom, block.right);
    return block;
}

void markSelection(const CellRegion &region, const std::function<void(CellBase &)> &mark)
{
    const std::optional<CellBlock> block = orderedSelection(region);
    if (!block) return;
    walkBlock(region, *block, [&](Cell &cell) {
        mark(cell);
        // The range is marked again for each selected cell that carries its ID, so mark must bear
        // repeated calls on the same range.
        if (cell.MergedRangeID > 0) mark(object(region.ranges.Item(cell.MergedRangeID)));
        return true;
    });
}

CellRegion bodyRegion(QGrid2 &grid)
{
    return {CellRegion::Body,  object(grid.Cells),  object(grid.MergedRanges),    grid.Rows(),
            grid.Cols(),       grid.CurrentFromRow, grid.CurrentFromCol,          grid.CurrentToRow,
            grid.CurrentToCol, grid.CurrentRanID,   &QGrid2::CheckMainLockEncrypt};
}

CellRegion subRegion(QGrid2 &grid)
{
    return {CellRegion::Sub,      object(grid.SubCells),  object(grid.SubRanges),      grid.SubRows(),
            grid.SubCols(),       grid.SubCurrentFromRow, grid.SubCurrentFromCol,      grid.SubCurrentToRow,
            grid.SubCurrentToCol, grid.SubCurrentRanID,   &QGrid2::CheckSubLockEncrypt};
}

CellRegion footRegion(QGrid2 &grid)
{
    return {
        CellRegion::Foot,      object(grid.FootCells),  object(grid.FootRanges),      grid.FootRows(),
        grid.FootCols(),       grid.FootCurrentFromRow, grid.FootCurrentFromCol,      grid.FootCurrentToRow,
        grid.FootCurrentToCol, grid.FootCurrentRanID,   &QGrid2::CheckFootLockEncrypt};
}

std::optional<CellRegion> focusedRegion(QGrid2 &grid)
{
    if (grid.GotFocus) return bodyRegion(grid);
    if (grid.SubGotFocus) return subRegion(grid);
    if (grid.FootGotFocus) return footRegion(grid);
    return std::nullopt;
}

} // namespace lattix

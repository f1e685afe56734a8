// Selecting in the sub-title band and the foot band with the mouse. Band columns all have the band's display
// width; band rows the band's row height, in page twips. A press selects the cell or merged range under the
// pointer; a left drag selects the block between the current cell and the cell under the pointer, grown over
// the band's merged ranges.
#include "grid/view/qgrid2.h"

#include "grid/edit/pageregions.h"
#include "grid/model/objectref.h"
#include "grid/view/boxshape.h"
#include "grid/view/cellregion.h"
#include "grid/view/twips.h"

#include <algorithm>
#include <utility>

namespace lattix {

// One band as the mouse sees it.
struct QGrid2::BandView
{
    CellRegion region;
    vb::Long &currentRow;
    vb::Long &currentCol;
    const lattix::Rows &rowList;
    const lattix::Cols &colList;
    vb::Single rowHeight; // page twips
    vb::Single colWidth;  // display twips
    PageRegion place;
};

namespace {

// The cell under a display point: the first column, in list order, whose span holds it, then the first row
// of the band whose span holds it.
template <typename Band>
bool findCell(const Band &band, double zoom, vb::Single X, vb::Single Y, vb::Long &row, vb::Long &col)
{
    for (vb::Long c = 1; c <= band.colList.Count(); ++c) {
        const lattix::Col &column = object(band.colList.Item(c));
        if (!(X > column.Left && X < double(column.Left) + column.Width)) continue;
        for (vb::Long r = 1; r <= band.rowList.Count(); ++r) {
            const lattix::Row &line = object(band.rowList.Item(r));
            if (Y > line.Top && Y < double(line.Top) + double(line.Height) * zoom) {
                row = r;
                col = c;
                return true;
            }
        }
        return false;
    }
    return false;
}

} // namespace

QGrid2::BandView QGrid2::bandView(bool foot)
{
    if (foot)
        return {footRegion(*this),      FootCurrentRow,  FootCurrentCol, object(FootRowList), object(FootColList),
                m_footRowHeight,        m_footColWidth,  PageRegion::Foot};
    return {subRegion(*this), SubCurrentRow, SubCurrentCol, object(SubRowList), object(SubColList),
            m_subRowHeight,    m_subColWidth, PageRegion::SubBand};
}

void QGrid2::pressBand(bool foot, vb::Single X, vb::Single Y)
{
    const BandView band = bandView(foot);
    const double Z = m_zoomFactor;
    vb::Long row = 0, col = 0, rangeID = 0;
    if (findCell(band, Z, X, Y, row, col)) {
        const lattix::Cell &cell = band.region.cell(row, col);
        if (cell.MergedRangeID != 0) {
            lattix::MergedRange &range = object(band.region.ranges.Item(cell.MergedRangeID));
            range.RangeWidth = vb::Single(double(band.colWidth) * (double(range.EndCol) - range.BeginCol + 1));
            range.RangeHeight = vb::Single(double(band.rowHeight) * (double(range.EndRow) - range.BeginRow + 1));
            moveTwips(*FocusRect1, object(band.colList.Item(range.BeginCol)).Left,
                      object(band.rowList.Item(range.BeginRow)).Top, range.RangeWidth, range.RangeHeight * Z);
            band.currentRow = range.BeginRow;
            band.currentCol = range.BeginCol;
            band.region.toRow = range.EndRow;
            band.region.toCol = range.EndCol;
            rangeID = cell.MergedRangeID;
        } else {
            moveTwips(*FocusRect1, object(band.colList.Item(col)).Left, object(band.rowList.Item(row)).Top,
                      band.colWidth, band.rowHeight * Z);
            band.currentRow = band.region.toRow = row;
            band.currentCol = band.region.toCol = col;
        }
        FocusRect1->show();
        band.region.fromRow = band.currentRow;
        band.region.fromCol = band.currentCol;
    }
    band.region.currentRanID = rangeID;
}

bool QGrid2::dragBand(bool foot, vb::Single X, vb::Single Y)
{
    const BandView band = bandView(foot);
    const double Z = m_zoomFactor;
    vb::Long row = 0, col = 0;
    if (regionAt(m_screenLayout, X, Y) != band.place || !findCell(band, Z, X, Y, row, col)) return false;
    if (!band.region.cells.Item(band.region.key(row, col))) return false;
    vb::Long fromRow = band.currentRow != 0 ? band.currentRow : row;
    vb::Long fromCol = band.currentCol != 0 ? band.currentCol : col;
    band.region.fromRow = std::min(fromRow, row);
    band.region.toRow = std::max(fromRow, row);
    band.region.fromCol = std::min(fromCol, col);
    band.region.toCol = std::max(fromCol, col);
    growToRanges(band.region);
    const vb::Long r1 = band.region.fromRow, c1 = band.region.fromCol;
    moveTwips(*FocusRect1, object(band.colList.Item(c1)).Left, object(band.rowList.Item(r1)).Top,
              (double(band.region.toCol) - c1 + 1) * band.colWidth,
              (double(band.region.toRow) - r1 + 1) * band.rowHeight * Z);
    return true;
}

} // namespace lattix

// Text, the write-only property through which the in-place editor commits: it stores the text in what has
// the focus (the current cell of a region or the range that covers it, the title line or the highway line)
// and raises that region's text-change event with the text already stored. Locks and passwords are the
// gates' matter, before the editor opens.
#include "grid/view/qgrid2.h"

#include "grid/model/objectref.h"
#include "grid/view/cellregion.h"

using namespace Qt::StringLiterals;

namespace lattix {

void QGrid2::setText(const QString &value)
{
    if (const std::optional<CellRegion> region = focusedRegion(*this)) {
        const auto [row, col] = region->kind == CellRegion::Body  ? std::pair(CurrentRow(), CurrentCol())
                                : region->kind == CellRegion::Sub ? std::pair(SubCurrentRow, SubCurrentCol)
                                                                  : std::pair(FootCurrentRow, FootCurrentCol);
        if (row != 0 && col != 0) {
            lattix::Cell &cell = region->cell(row, col);
            vb::Long eventRow = cell.Row;
            vb::Long eventCol = cell.Col;
            if (cell.MergedRangeID != 0) {
                lattix::MergedRange &range = object(region->ranges.Item(cell.MergedRangeID));
                range.setText(value);
                eventRow = range.BeginRow;
                eventCol = range.BeginCol;
            } else {
                cell.setText(value);
            }
            raiseTextChange(*region, eventRow, eventCol, value);
        }
    } else if (TitleGotFocus) {
        setTitle(value);
        Q_EMIT TitleTextChange(value);
    } else if (HighwayGotFocus) {
        setHighWayTitle(value);
        Q_EMIT HighWayTextChange(value);
    } else {
        return;
    }
    Q_EMIT propertyChanged(u"Text"_s);
    if (PaintMe) UserControl_Paint();
}

void QGrid2::raiseTextChange(const CellRegion &region, vb::Long row, vb::Long col, const QString &text)
{
    if (region.kind == CellRegion::Body)
        Q_EMIT CellTextChange(row, col, text);
    else if (region.kind == CellRegion::Sub)
        Q_EMIT SubCellTextChange(row, col, text);
    else
        Q_EMIT FootCellTextChange(row, col, text);
}

} // namespace lattix

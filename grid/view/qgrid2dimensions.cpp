// Page size and the row and column counts of the main body and the two bands. A count change keeps the
// cell key rule of its region, key = (row - 1) x (column count) + column: cells and Row and Col objects are
// created, moved to their new keys or removed, and merged ranges are cut back and re-keyed.
#include "grid/model/countchange.h"
#include "grid/model/objectref.h"
#include "grid/model/pagebounds.h"
#include "grid/view/qgrid2.h"
#include "grid/model/structedit.h"

#include "platform/ui/service.h"

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

using bounds::maxPageSideTwips;

// Only shows the message; the calling setter must return by itself, which leaves the old value in
// place and sends no propertyChanged.
void refuse(const QString &text, const QString &title)
{
    ui::messageBox(text, ui::Icon::Critical, ui::Buttons::Ok, title);
}

} // namespace

// With PaintMe off, setters still store their value and emit their signal, so a caller can make
// several changes and paint once afterwards.
void QGrid2::repaintIfPainting()
{
    if (PaintMe)
        UserControl_Paint();
}

// ---- Page size ----

void QGrid2::setPageWidth(vb::Single value)
{
    // NaN compares false with everything, so it passes this test and is stopped only by the
    // negated comparison below; infinity is stopped here.
    if (double(value) > maxPageSideTwips) {
        refuse(u"页面宽度太大，要求不大于 34020 缇(600毫米)！"_s, u"无效属性值"_s);
        return;
    }
    if (!(value > 0)) { // NaN included
        refuse(u"请输入正数！"_s, u"无效属性值"_s);
        return;
    }
    m_pageWidth = value;
    // Recomputed from both sides, so after width and height are set in either order the result
    // fits the final pair. 16838 wide by 11906 high gives 2; a square page gives 1.
    Orientation = value > m_pageHeight ? 2 : 1;
    Q_EMIT propertyChanged(u"PageWidth"_s);
    repaintIfPainting();
}

void QGrid2::setPageHeight(vb::Single value)
{
    if (double(value) > maxPageSideTwips) {
        refuse(u"页面高度太大，要求不大于 34020 缇(600毫米)！"_s, u"无效属性值"_s);
        return;
    }
    if (!(value > 0)) {
        refuse(u"请输入正数！"_s, u"无效属性值"_s);
        return;
    }
    m_pageHeight = value;
    Orientation = m_pageWidth > value ? 2 : 1;
    Q_EMIT propertyChanged(u"PageHeight"_s);
    repaintIfPainting();
}

// ---- Main body ----

bool QGrid2::inFixedArea(vb::Long row, vb::Long col) const { return row <= m_fixedRows || col <= m_fixedCols; }

// An item covers rows r1 to r2 and columns c1 to c2; a single cell passes its position twice. R
// and C are the counts the region will have after the change. With R = 3 and C = 4, cell (3, 4)
// gets the border width right and bottom and the inside width left and top.
void QGrid2::applyEdgeRule(CellBase &item, vb::Long r1, vb::Long c1, vb::Long r2, vb::Long c2, vb::Long R, vb::Long C)
{
    item.LineWidthL = c1 == 1 ? BorderLineWidth() : InsideLineWidth();
    item.LineWidthT = r1 == 1 ? BorderLineWidth() : InsideLineWidth();
    item.LineWidthR = c2 == C ? BorderLineWidth() : InsideLineWidth();
    item.LineWidthB = r2 == R ? BorderLineWidth() : InsideLineWidth();
}

void QGrid2::setRows(vb::Long value) { setRegionRows(bodyCounts(), value); }
void QGrid2::setCols(vb::Long value) { setRegionCols(bodyCounts(), value); }

void QGrid2::copyRangeFields(lattix::MergedRange &target, const lattix::MergedRange &source)
{
    copyItemContent(target, source);
    target.BeginRow = source.BeginRow;
    target.BeginCol = source.BeginCol;
    target.EndRow = source.EndRow;
    target.EndCol = source.EndCol;
    copyLineWidths(target, source);
}

// Locks are only ever added here: going from 3 fixed rows to 1 leaves the cells of rows 2 and 3
// locked.
void QGrid2::setFixedRows(vb::Long value)
{
    try {
        if (value > m_rows) {
            refuse(u"固定行数不能大于总行数！"_s, u"无效属性值"_s);
            return;
        }
        m_fixedRows = value;
        for (const auto &cell : object(Cells)) {
            if (cell->Row <= value)
                cell->Locked = true;
        }
        for (const auto &range : object(MergedRanges)) {
            // The first row decides, so a range that begins in the fixed rows and reaches below
            // them is locked as a whole.
            if (range->BeginRow <= value)
                range->Locked = true;
        }
        Q_EMIT propertyChanged(u"FixedRows"_s);
    } catch (const std::exception &error) {
        ui::showControlError(u"Let FixedRows"_s, error);
    }
}

void QGrid2::setFixedCols(vb::Long value)
{
    try {
        if (value > m_cols) {
            refuse(u"固定列数不能大于总列数！"_s, u"无效属性值"_s);
            return;
        }
        m_fixedCols = value;
        for (const auto &cell : object(Cells)) {
            if (cell->Col <= value)
                cell->Locked = true;
        }
        for (const auto &range : object(MergedRanges)) {
            if (range->BeginCol <= value)
                range->Locked = true;
        }
        Q_EMIT propertyChanged(u"FixedCols"_s);
    } catch (const std::exception &error) {
        ui::showControlError(u"Let FixedCols"_s, error);
    }
}

// ---- Row and column counts of every region ----

QGrid2::RegionCounts QGrid2::bodyCounts()
{
    // setRegionRows and setRegionCols assign to the counts, the focus flag and the range
    // collection through a const RegionCounts, so these members have to refer to the grid's own
    // fields. The leading true marks the body.
    return {true, u"Rows"_s, u"Cols"_s, m_rows, m_cols, Cells, MergedRanges, RowList, ColList, GotFocus,
            CurrentFromRow, CurrentFromCol, CurrentToRow, CurrentToCol, m_currentRow, m_currentCol};
}

QGrid2::RegionCounts QGrid2::subCounts()
{
    return {false, u"SubRows"_s, u"SubCols"_s, m_subRows, m_subCols, SubCells, SubRanges, SubRowList,
            SubColList, SubGotFocus, SubCurrentFromRow, SubCurrentFromCol, SubCurrentToRow, SubCurrentToCol,
            SubCurrentRow, SubCurrentCol};
}

QGrid2::RegionCounts QGrid2::footCounts()
{
    // The values bind by position: from row, from column, to row, to column, then current row and
    // column. Two of them swapped would still compile.
    return {false, u"FootRows"_s, u"FootCols"_s, m_footRows, m_footCols, FootCells, FootRanges, FootRowList,
            FootColList, FootGotFocus, FootCurrentFromRow, FootCurrentFromCol, FootCurrentToRow, FootCurrentToCol,
            FootCurrentRow, FootCurrentCol};
}

void QGrid2::setSubRows(vb::Long value) { setRegionRows(subCounts(), value); }
void QGrid2::setSubCols(vb::Long value) { setRegionCols(subCounts(), value); }
void QGrid2::setFootRows(vb::Long value) { setRegionRows(footCounts(), value); }
void QGrid2::setFootCols(vb::Long value) { setRegionCols(footCounts(), value); }

// A band's first column is left-centred, then its last column right-centred (one column ends right-centred).
static void alignBandCells(lattix::Cells &cells, vb::Long lastCol)
{
    // Runs over all rows after each accepted count change of a band, so an alignment set by hand
    // in the first or last column is replaced.
    for (const auto &cell : cells) {
        if (cell->Col == 1)
            cell->setAlignMent(CellLeftCenter);
    }
    for (const auto &cell : cells) {
        if (cell->Col == lastCol)
            cell->setAlignMent(CellRightCenter);
    }
}

// R and C are the counts after the change, because the region's stored count is updated only
// later. Locked is switched on but never off, so a cell that moves keeps a lock it already had.
void QGrid2::placeCell(const RegionCounts &region, lattix::Cell &cell, vb::Long row, vb::Long col, vb::Long R,
                       vb::Long C)
{
    cell.Row = row;
    cell.Col = col;
    if (!region.body)
        return;
    if (inFixedArea(row, col))
        cell.Locked = true;
    applyEdgeRule(cell, row, col, row, col, R, C);
}

// A key does not depend on the row count, so the remaining cells stay where they are: with 4
// columns, cell (3, 2) has key 10 whether the region has 5 rows or 9.
void QGrid2::setRegionRows(const RegionCounts &region, vb::Long value)
{
    try {
        const vb::Long n = value;
        const vb::Long R = region.rows;
        const vb::Long C = region.cols;
        // Has to come first, while the cells, the Row objects and the count still describe the old
        // table.
        if (n >= 0 && n != R)
            settleRowsChange(object(region.cells), object(region.rowList), R, C, n);
        // This and the IsEmpty step stand before the test for an unchanged count, so they also
        // take effect when the same value is set again.
        if (n == 0)
            region.gotFocus = false;
        if (region.body && n > 0 && C > 0)
            IsEmpty = false;
        if (n == R)
            return;
        if (n < 0) {
            refuse(u"行数不能小于0！"_s, u"错误"_s);
            return;
        }
        auto &cells = object(region.cells);
        auto &rows = object(region.rowList);
        if (n < R) {
            // Going from 5 rows to 3 with 3 columns removes Row objects 4 and 5 and cell keys 10
            // to 15.
            for (vb::Long r = n + 1; r <= R; ++r) {
                rows.Remove(r);
                for (vb::Long c = 1; c <= C; ++c)
                    cells.Remove(cellKey(r, c, C));
            }
            // Pending events are not processed here: the cells are gone while the count is still the old one.
            clampSelection(region.fromRow, region.toRow, region.currentRow, n);
        } else {
            for (vb::Long r = R + 1; r <= n; ++r) {
                rows.Add(r, defaults::rowHeight);
                for (vb::Long c = 1; c <= C; ++c)
                    placeCell(region, object(cells.Add(cellKey(r, c, C))), r, c, n, C);
            }
        }
        region.rows = n;
        if (!region.body)
            alignBandCells(cells, C);

        auto &ranges = object(region.ranges);
        // A snapshot is walked because Remove changes the collection itself. With n = 3, a range
        // over rows 4 to 5 goes, and one over rows 2 to 5 ends at row 3, where it now meets the
        // table's outer edge.
        for (const auto &range : ranges.snapshot()) {
            if (range->BeginRow > n) {
                ranges.Remove(range->RangeID);
            } else if (range->EndRow > n) {
                range->EndRow = n;
                if (region.body)
                    range->LineWidthB = BorderLineWidth();
            }
        }
        // Sent only once cells, count and ranges agree, since a connected slot may read the grid
        // at once.
        Q_EMIT propertyChanged(region.rowsName);
        LayoutDirty = true;
        repaintIfPainting();
    } catch (const std::exception &error) {
        ui::showControlError(u"Let "_s + region.rowsName, error);
    }
}

// The column count is part of the key, so every cell below row 1 changes its key: from 4 columns
// to 3, cell (2, 1) goes from key 5 to key 4. Cells are re-keyed first, then the count is stored,
// then ranges are cut and re-keyed.
void QGrid2::setRegionCols(const RegionCounts &region, vb::Long value)
{
    try {
        const vb::Long n = value;
        const vb::Long R = region.rows;
        const vb::Long C = region.cols;
        if (n >= 0 && n != C)
            settleColsChange(object(region.cells), object(region.colList), object(region.ranges), R, C, n);
        if (n == 0)
            region.gotFocus = false;
        if (region.body && n > 0 && R > 0)
            IsEmpty = false;
        if (n == C)
            return;
        if (n < 0) {
            refuse(u"列数不能小于0！"_s, u"错误"_s);
            return;
        }
        auto &cells = object(region.cells);
        auto &cols = object(region.colList);
        if (n < C) {
            for (vb::Long c = n + 1; c <= C; ++c)
                cols.Remove(c);
            // Ascending keys: every target key is at most its source key, so nothing is overwritten unmoved.
            for (vb::Long r = 2; r <= R; ++r) {
                // MoveCell overwrites the cell already standing at the target key. With R = 3, C =
                // 4 and n = 2, keys 5 and 6 go to 3 and 4, then 9 and 10 go to 5 and 6.
                for (vb::Long c = 1; c <= n; ++c)
                    MoveCell(cells, cellKey(r, c, C), cellKey(r, c, n));
            }
            // What is left over is the tail of the key range, not the keys of the dropped columns:
            // 7 to 12 in the same example. For n = 0 it starts at 1 and empties the collection.
            // The products are formed in 64 bits.
            for (qint64 key = qint64(R) * n + 1; key <= qint64(R) * C; ++key)
                cells.Remove(vb::Long(key));
            clampSelection(region.fromCol, region.toCol, region.currentCol, n);
        } else {
            // From the highest key down: every target key lies above every key still to be moved.
            for (vb::Long r = R; r >= 2; --r) {
                for (vb::Long c = C; c >= 1; --c) {
                    // ExchangeCell adds a new cell, so the target key must be free. From 2 columns
                    // to 3 with 3 rows the moves are 6 to 8, 5 to 7, 4 to 5 and 3 to 4, each into
                    // a key that is unused or just vacated.
                    auto &cell = object(ExchangeCell(cells, cellKey(r, c, C), cellKey(r, c, n)));
                    placeCell(region, cell, r, c, R, n);
                }
            }
            // Must follow the moves: from 2 columns to 3, the new cell (1, 3) takes key 3, which
            // belonged to cell (2, 1) before.
            for (vb::Long c = C + 1; c <= n; ++c) {
                cols.Add(c, defaults::colWidth);
                for (vb::Long r = 1; r <= R; ++r)
                    placeCell(region, object(cells.Add(cellKey(r, c, n))), r, c, R, n);
            }
        }
        region.cols = n;
        if (!region.body)
            alignBandCells(cells, n);

        auto &ranges = object(region.ranges);
        // Cutting comes before re-keying, while each range can still be removed under its old
        // RangeID.
        for (const auto &range : ranges.snapshot()) {
            if (range->BeginCol > n) {
                ranges.Remove(range->RangeID);
            } else if (range->EndCol > n) {
                range->EndCol = n;
                if (region.body)
                    range->LineWidthR = BorderLineWidth();
            }
        }
        // Every range goes under its top-left cell's new key. A band range keeps its line widths and line
        // locks; a body range takes the edge rule.
        auto rekeyed = std::make_shared<lattix::MergedRanges>();
        // A second collection is needed because new keys can equal old ones: from 4 columns to 5,
        // a range at (2, 1) goes from key 5 to 6, which a range at (2, 2) may still hold.
        for (const auto &old : ranges) {
            const vb::Long key = cellKey(old->BeginRow, old->BeginCol, n);
            auto range = rekeyed->Add(key);
            copyRangeFields(*range, *old);
            if (region.body)
                applyEdgeRule(*range, old->BeginRow, old->BeginCol, old->EndRow, old->EndCol, R, n);
            for (vb::Long r = old->BeginRow; r <= old->EndRow; ++r) {
                // Cells name their range by key, so each covered cell has to follow. The lookup
                // uses the new column count and relies on the cells having been moved already.
                for (vb::Long c = old->BeginCol; c <= old->EndCol; ++c)
                    object(cells.Item(cellKey(r, c, n))).MergedRangeID = key;
            }
        }
        // The local reference ranges still means the old collection, so nothing after this line
        // may use it.
        region.ranges = rekeyed;

        Q_EMIT propertyChanged(region.colsName);
        // Set even when PaintMe is off, so the changed layout stays marked although no repaint
        // follows here.
        LayoutDirty = true;
        repaintIfPainting();
    } catch (const std::exception &error) {
        ui::showControlError(u"Let "_s + region.colsName, error);
    }
}

} // namespace lattix

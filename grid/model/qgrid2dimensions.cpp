// Page size and the row and column counts of the main body and the two bands. A count change keeps the
// cell key rule of its region, key = (row - 1) x (column count) + column: cells and Row and Col objects are
// created, moved to their new keys or removed, and merged ranges are cut back and re-keyed.
#include "grid/model/objectref.h"
#include "grid/model/qgrid2.h"

#include "platform/ui/service.h"

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

constexpr double maxPageSideTwips = 34020; // 600 mm

// Callers return straight after this, so a refused value leaves the property as it was and no
// propertyChanged goes out.
void refuse(const QString &text, const QString &title)
{
    ui::messageBox(text, ui::Icon::Critical, ui::Buttons::Ok, title);
}

// Fails with run-time error 6 before anything is created when the last key of a rows x cols region would
// not fit a Long.
void checkKeyRange(vb::Long rows, vb::Long cols)
{
    // The last key of a region equals rows x cols. The product is taken in 64 bits so that it
    // cannot wrap before toLong tests it: 50000 x 50000 gives 2,500,000,000, above the Long limit
    // of 2,147,483,647. A region without rows or columns has no keys to check.
    if (rows > 0 && cols > 0)
        vb::toLong(qint64(rows) * cols);
}

} // namespace

// Numbers cells from 1, row by row: with 5 columns, row 3 column 2 has key 2 x 5 + 2 = 12. The row
// count plays no part, so adding or removing rows leaves existing keys valid, while a new column
// count shifts the keys of all rows but the first.
vb::Long QGrid2::cellKey(vb::Long row, vb::Long col, vb::Long columnCount)
{
    return vb::toLong((qint64(row) - 1) * columnCount + col);
}

// With PaintMe off a property change updates the model alone, so several changes can be made
// without a paint after each.
void QGrid2::repaintIfPainting()
{
    if (PaintMe)
        UserControl_Paint();
}

// ---- Page size ----

void QGrid2::setPageWidth(vb::Single value)
{
    // The limit itself is accepted. NaN is not greater than anything, so it passes this test and
    // is caught by the next one.
    if (double(value) > maxPageSideTwips) {
        refuse(u"页面宽度太大，要求不大于 34020 缇(600毫米)！"_s, u"无效属性值"_s);
        return;
    }
    if (!(value > 0)) { // NaN included
        refuse(u"请输入正数！"_s, u"无效属性值"_s);
        return;
    }
    m_pageWidth = value;
    // Orientation follows the two sides: 2 when the page is wider than high, 1 otherwise, a square
    // page included. It is set before the event so that listeners see both values in step.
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
    // The same comparison as in setPageWidth, made against the new height. Because both setters
    // make it, the final Orientation does not depend on which side is set first.
    Orientation = m_pageWidth > value ? 2 : 1;
    Q_EMIT propertyChanged(u"PageHeight"_s);
    repaintIfPainting();
}

// ---- Main body ----

bool QGrid2::inFixedArea(vb::Long row, vb::Long col) const { return row <= m_fixedRows || col <= m_fixedCols; }

// Sets the four line widths of an item spanning (r1, c1) to (r2, c2) in a grid of R rows and C
// columns. Sides on the grid's outer edge take the border width, the others the inside width. A
// single cell passes its position twice: cell (1, 3) of a 4 x 3 grid gets border lines at the top
// and right.
void QGrid2::applyEdgeRule(CellBase &item, vb::Long r1, vb::Long c1, vb::Long r2, vb::Long c2, vb::Long R, vb::Long C)
{
    item.LineWidthL = c1 == 1 ? BorderLineWidth() : InsideLineWidth();
    item.LineWidthT = r1 == 1 ? BorderLineWidth() : InsideLineWidth();
    item.LineWidthR = c2 == C ? BorderLineWidth() : InsideLineWidth();
    item.LineWidthB = r2 == R ? BorderLineWidth() : InsideLineWidth();
}

// Column count and keys stay as they are here, so rows are simply cut from or added to the end,
// and merged ranges keep their keys. The order is cells first, then the stored count, then the
// ranges, then the event and the repaint.
void QGrid2::setRows(vb::Long value)
{
    try {
        const vb::Long n = value;
        // The old counts are copied because m_rows changes before the method ends.
        const vb::Long R = m_rows;
        const vb::Long C = m_cols;
        // The focus and IsEmpty updates come before the equality test, so they also take effect
        // when the count is set to the value it already has.
        if (n == 0)
            GotFocus = false;
        if (n > 0 && C > 0)
            IsEmpty = false;
        if (n == R)
            return;
        if (n < 0) {
            refuse(u"行数不能小于0！"_s, u"错误"_s);
            return;
        }
        auto &cells = object(Cells);
        auto &rows = object(RowList);
        if (n < R) {
            // Keys are computed with the unchanged column count. Going from 5 rows to 3 with 3
            // columns removes keys 10 to 15, and keys 1 to 9 stay in place.
            for (vb::Long r = n + 1; r <= R; ++r) {
                rows.Remove(r);
                for (vb::Long c = 1; c <= C; ++c)
                    cells.Remove(cellKey(r, c, C));
            }
            // Pending events are not processed here: the cells are gone while the count is still the old one.
            if (CurrentFromRow > n) {
                // A selection starting below the new last row collapses onto it, while one that
                // merely reaches past it is clipped. With 3 rows left, 4 to 5 becomes 3 to 3, and
                // 2 to 5 becomes 2 to 3.
                CurrentFromRow = n;
                CurrentToRow = n;
            } else if (CurrentToRow > n) {
                CurrentToRow = n;
            }
            if (m_currentRow > n)
                m_currentRow = n;
        } else {
            // Checked ahead of the first Add, so a count too large for Long keys fails before rows
            // or cells have been created.
            checkKeyRange(n, C);
            for (vb::Long r = R + 1; r <= n; ++r) {
                rows.Add(r, defaults::rowHeight);
                for (vb::Long c = 1; c <= C; ++c) {
                    auto cell = cells.Add(cellKey(r, c, C));
                    cell->Col = c;
                    cell->Row = r;
                    // These cells are new and have no lock to preserve, so the flag is assigned
                    // outright. setCols, which also handles existing cells, can only raise it.
                    cell->Locked = inFixedArea(r, c);
                    // The new count n is passed, not m_rows, which still holds the old one; of the
                    // added rows, just row n gets the border width at its bottom.
                    applyEdgeRule(*cell, r, c, r, c, n, C);
                }
            }
        }
        m_rows = n;

        auto &ranges = object(MergedRanges);
        // The loop walks a snapshot because Remove changes the collection itself.
        for (const auto &range : ranges.snapshot()) {
            // A range starting below the last row goes entirely, and one crossing it is cut. With
            // 4 rows left, a range over rows 5 to 6 is removed and one over rows 3 to 6 becomes 3
            // to 4, its bottom now on the grid's edge.
            if (range->BeginRow > n) {
                ranges.Remove(range->RangeID);
            } else if (range->EndRow > n) {
                range->EndRow = n;
                range->LineWidthB = BorderLineWidth();
            }
        }
        Q_EMIT propertyChanged(u"Rows"_s);
        // Set even when PaintMe holds back the repaint, and before it, so that a paint started
        // here finds the flag up.
        LayoutDirty = true;
        repaintIfPainting();
    } catch (const std::exception &error) {
        // Exceptions derived from std::exception end here as a message under the property's name
        // and do not reach the code that set the property.
        ui::showControlError(u"Let Rows"_s, error);
    }
}

// Keys depend on the column count, so this change renumbers the grid from row 2 on. Shrinking
// packs the kept cells towards low keys and drops the tail; growing spreads them towards high keys
// and then fills the gaps. Ranges are re-keyed last, since they write into cells found under the
// new keys.
void QGrid2::setCols(vb::Long value)
{
    try {
        const vb::Long n = value;
        const vb::Long R = m_rows;
        const vb::Long C = m_cols;
        if (n == 0)
            GotFocus = false;
        if (n > 0 && R > 0)
            IsEmpty = false;
        if (n == C)
            return;
        if (n < 0) {
            refuse(u"列数不能小于0！"_s, u"错误"_s);
            return;
        }
        auto &cells = object(Cells);
        auto &cols = object(ColList);
        if (n < C) {
            for (vb::Long c = n + 1; c <= C; ++c)
                cols.Remove(c);
            // Ascending keys: every target key is at most its source key, so nothing is overwritten unmoved.
            for (vb::Long r = 2; r <= R; ++r) {
                // Row 1 is left out because its keys equal the column numbers under both counts.
                // For 2 rows going from 5 columns to 3, keys 6, 7, 8 move to 4, 5, 6. MoveCell
                // copies Row, Col and line widths too, so they need no setting here.
                for (vb::Long c = 1; c <= n; ++c)
                    MoveCell(cells, cellKey(r, c, C), cellKey(r, c, n));
            }
            // After the packing, the kept cells fill keys 1 to R x n. In the 2-row example from 5
            // to 3 columns, keys 7 to 10 are removed. The counter is 64 bits wide so that it can
            // step past the largest Long.
            for (qint64 key = qint64(R) * n + 1; key <= qint64(R) * C; ++key)
                cells.Remove(vb::Long(key));
            if (CurrentFromCol > n) {
                CurrentFromCol = n;
                CurrentToCol = n;
            } else if (CurrentToCol > n) {
                CurrentToCol = n;
            }
            if (m_currentCol > n)
                m_currentCol = n;
        } else {
            checkKeyRange(R, n);
            // From the highest key down: every target key lies above every key still to be moved.
            for (vb::Long r = R; r >= 2; --r) {
                // ExchangeCell adds the new key before removing the old one, so the target has to
                // be free. For 2 rows growing from 3 columns to 5, key 6 moves to 8, 5 to 7, then
                // 4 to 6, which the first move vacated.
                for (vb::Long c = C; c >= 1; --c) {
                    auto &cell = object(ExchangeCell(cells, cellKey(r, c, C), cellKey(r, c, n)));
                    // ExchangeCell carries content and format but neither position nor line
                    // widths, so these are set here.
                    cell.Row = r;
                    cell.Col = c;
                    // Raises the lock without ever clearing it: ExchangeCell brought the cell's
                    // own lock along, and one set outside the fixed area has to survive.
                    if (inFixedArea(r, c))
                        cell.Locked = true;
                    applyEdgeRule(cell, r, c, r, c, R, n);
                }
            }
            // Has to follow the moves: with 3 columns growing to 5, the new cell (1, 4) needs key
            // 4, which belonged to cell (2, 1) before.
            for (vb::Long c = C + 1; c <= n; ++c) {
                cols.Add(c, defaults::colWidth);
                for (vb::Long r = 1; r <= R; ++r) {
                    auto cell = cells.Add(cellKey(r, c, n));
                    cell->Row = r;
                    cell->Col = c;
                    if (inFixedArea(r, c))
                        cell->Locked = true;
                    applyEdgeRule(*cell, r, c, r, c, R, n);
                }
            }
        }
        m_cols = n;

        auto &ranges = object(MergedRanges);
        for (const auto &range : ranges.snapshot()) {
            if (range->BeginCol > n) {
                ranges.Remove(range->RangeID);
            } else if (range->EndCol > n) {
                range->EndCol = n;
                range->LineWidthR = BorderLineWidth();
            }
        }
        // A range's key is that of its top left cell, so it changes with the column count. A
        // separate collection avoids clashes with old keys: from 3 columns to 5, a range starting
        // at (2, 1) goes from 4 to 6, the former key of one starting at (2, 3).
        auto rekeyed = std::make_shared<lattix::MergedRanges>();
        for (const auto &old : ranges) {
            const vb::Long key = cellKey(old->BeginRow, old->BeginCol, n);
            auto range = rekeyed->Add(key);
            copyRangeFields(*range, *old);
            // Replaces the line widths just copied, since the range's right side may have reached
            // or left the grid's edge.
            applyEdgeRule(*range, old->BeginRow, old->BeginCol, old->EndRow, old->EndCol, R, n);
            // Covered cells refer to their range by key, so MergedRangeID has to change together
            // with the range.
            for (vb::Long r = old->BeginRow; r <= old->EndRow; ++r) {
                for (vb::Long c = old->BeginCol; c <= old->EndCol; ++c)
                    object(cells.Item(cellKey(r, c, n))).MergedRangeID = key;
            }
        }
        // The swap waits until the loop is done: the local ranges refers to the old collection,
        // which may be destroyed here, so it must not be used below this line.
        MergedRanges = rekeyed;

        Q_EMIT propertyChanged(u"Cols"_s);
        LayoutDirty = true;
        repaintIfPainting();
    } catch (const std::exception &error) {
        ui::showControlError(u"Let Cols"_s, error);
    }
}

// Copies a range's fields except RangeID, which belongs to the key the target was added under. A
// field added to MergedRange has to be added here as well, or a column change loses it.
void QGrid2::copyRangeFields(lattix::MergedRange &target, const lattix::MergedRange &source)
{
    target.setText(source.Text());
    target.setForeColor(source.ForeColor());
    target.setBackColor(source.BackColor());
    target.setAlignMent(source.AlignMent());
    target.setFontName(source.FontName());
    target.setFontSize(source.FontSize());
    target.setFontUnderline(source.FontUnderline());
    target.setFontItalic(source.FontItalic());
    target.setFontBold(source.FontBold());
    target.setFontStrikethru(source.FontStrikethru());
    target.BeginRow = source.BeginRow;
    target.BeginCol = source.BeginCol;
    target.EndRow = source.EndRow;
    target.EndCol = source.EndCol;
    target.Locked = source.Locked;
    target.setAlreadyEncrypt(source.AlreadyEncrypt());
    target.Encrypted = source.Encrypted;
    target.setPasswordVerifier(source.Password());
    target.setPasswordKey(source.PasswordKey());
    target.setPasswordType(source.PasswordType());
    target.TagFlag = source.TagFlag;
    target.TagMax = source.TagMax;
    target.TagMethod = source.TagMethod;
    target.TagMin = source.TagMin;
    target.TagString = source.TagString;
    // The rest of the range goes with it too: a new key changes nothing the user set.
    target.TagWeight = source.TagWeight;
    target.TagScore = source.TagScore;
    target.TagPassed = source.TagPassed;
    target.FlagDay = source.FlagDay;
    target.setLeftDiagonal(source.LeftDiagonal());
    target.setRightDiagonal(source.RightDiagonal());
    target.setRightLineLocked(source.RightLineLocked());
    target.setBottomLineLocked(source.BottomLineLocked());
    // setBandCols keeps these four widths, while setCols overwrites them through applyEdgeRule.
    target.LineWidthL = source.LineWidthL;
    target.LineWidthT = source.LineWidthT;
    target.LineWidthR = source.LineWidthR;
    target.LineWidthB = source.LineWidthB;
}

void QGrid2::setFixedRows(vb::Long value)
{
    try {
        if (value > m_rows) {
            refuse(u"固定行数不能大于总行数！"_s, u"无效属性值"_s);
            return;
        }
        m_fixedRows = value;
        // Goes by the cell's stored Row, not its key. Locks are added but not taken away: lowering
        // the count from 3 to 1 leaves rows 2 and 3 locked.
        for (const auto &cell : object(Cells)) {
            if (cell->Row <= value)
                cell->Locked = true;
        }
        // A range counts as fixed by its first row, and is then locked as a whole: with 2 fixed
        // rows, one over rows 2 to 5 is locked.
        for (const auto &range : object(MergedRanges)) {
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
        // The first column decides, so a range that begins in the fixed columns and runs beyond
        // them is locked as a whole.
        for (const auto &range : object(MergedRanges)) {
            if (range->BeginCol <= value)
                range->Locked = true;
        }
        Q_EMIT propertyChanged(u"FixedCols"_s);
    } catch (const std::exception &error) {
        ui::showControlError(u"Let FixedCols"_s, error);
    }
}

// ---- Sub-title and foot bands ----

QGrid2::Band QGrid2::subBand()
{
    // The initializers are matched by position to Band's fields. Several neighbours share a type,
    // so two swapped entries would still compile; keep the order the same as in footBand.
    return {u"SubRows"_s, u"SubCols"_s, m_subRows, m_subCols, SubCells, SubRanges, SubRowList, SubColList,
            SubGotFocus, SubCurrentFromRow, SubCurrentFromCol, SubCurrentToRow, SubCurrentToCol, SubCurrentRow,
            SubCurrentCol};
}

QGrid2::Band QGrid2::footBand()
{
    return {u"FootRows"_s, u"FootCols"_s, m_footRows, m_footCols, FootCells, FootRanges, FootRowList,
            FootColList, FootGotFocus, FootCurrentFromRow, FootCurrentFromCol, FootCurrentToRow, FootCurrentToCol,
            FootCurrentRow, FootCurrentCol};
}

void QGrid2::setSubRows(vb::Long value) { setBandRows(subBand(), value); }
void QGrid2::setSubCols(vb::Long value) { setBandCols(subBand(), value); }
void QGrid2::setFootRows(vb::Long value) { setBandRows(footBand(), value); }
void QGrid2::setFootCols(vb::Long value) { setBandCols(footBand(), value); }

// A band's first column is left-centred, then its last column right-centred (one column ends right-centred).
static void alignBandCells(lattix::Cells &cells, vb::Long lastCol)
{
    // Visits existing cells as well as new ones, so a count change resets the alignment of these
    // two columns. The second pass has to come last for the right alignment to win in a one-column
    // band.
    for (const auto &cell : cells) {
        if (cell->Col == 1)
            cell->setAlignMent(CellLeftCenter);
    }
    for (const auto &cell : cells) {
        if (cell->Col == lastCol)
            cell->setAlignMent(CellRightCenter);
    }
}

// The band version of setRows. Bands have no fixed area, IsEmpty flag or edge rule, so new cells
// get just their position, and then the alignment pass. Assignments to band fields reach the
// control's own members, although the Band itself is a const temporary.
void QGrid2::setBandRows(const Band &band, vb::Long value)
{
    try {
        const vb::Long n = value;
        const vb::Long R = band.rows;
        const vb::Long C = band.cols;
        if (n == 0)
            band.gotFocus = false;
        if (n == R)
            return;
        if (n < 0) {
            refuse(u"行数不能小于0！"_s, u"错误"_s);
            return;
        }
        auto &cells = object(band.cells);
        auto &rows = object(band.rowList);
        if (n < R) {
            for (vb::Long r = n + 1; r <= R; ++r) {
                rows.Remove(r);
                for (vb::Long c = 1; c <= C; ++c)
                    cells.Remove(cellKey(r, c, C));
            }
            if (band.fromRow > n) {
                band.fromRow = n;
                band.toRow = n;
            } else if (band.toRow > n) {
                band.toRow = n;
            }
            if (band.currentRow > n)
                band.currentRow = n;
        } else {
            checkKeyRange(n, C);
            for (vb::Long r = R + 1; r <= n; ++r) {
                rows.Add(r, defaults::rowHeight);
                for (vb::Long c = 1; c <= C; ++c) {
                    auto cell = cells.Add(cellKey(r, c, C));
                    cell->Col = c;
                    cell->Row = r;
                }
            }
        }
        band.rows = n;
        // The column count is unchanged, so C is still the last column.
        alignBandCells(cells, C);

        auto &ranges = object(band.ranges);
        for (const auto &range : ranges.snapshot()) {
            if (range->BeginRow > n)
                ranges.Remove(range->RangeID);
            else if (range->EndRow > n)
                range->EndRow = n;
        }
        Q_EMIT propertyChanged(band.rowsName);
        LayoutDirty = true;
        repaintIfPainting();
    } catch (const std::exception &error) {
        ui::showControlError(u"Let "_s + band.rowsName, error);
    }
}

// Follows the same key moves as setCols, without locks or line widths. With 2 rows going from 4
// columns to 2, keys 5 and 6 move to 3 and 4, and keys 5 to 8 are then removed.
void QGrid2::setBandCols(const Band &band, vb::Long value)
{
    try {
        const vb::Long n = value;
        const vb::Long R = band.rows;
        const vb::Long C = band.cols;
        if (n == 0)
            band.gotFocus = false;
        if (n == C)
            return;
        if (n < 0) {
            refuse(u"列数不能小于0！"_s, u"错误"_s);
            return;
        }
        auto &cells = object(band.cells);
        auto &cols = object(band.colList);
        if (n < C) {
            for (vb::Long c = n + 1; c <= C; ++c)
                cols.Remove(c);
            for (vb::Long r = 2; r <= R; ++r) {
                for (vb::Long c = 1; c <= n; ++c)
                    MoveCell(cells, cellKey(r, c, C), cellKey(r, c, n));
            }
            for (qint64 key = qint64(R) * n + 1; key <= qint64(R) * C; ++key)
                cells.Remove(vb::Long(key));
            if (band.fromCol > n) {
                band.fromCol = n;
                band.toCol = n;
            } else if (band.toCol > n) {
                band.toCol = n;
            }
            if (band.currentCol > n)
                band.currentCol = n;
        } else {
            checkKeyRange(R, n);
            // Last cell first, so that targets are free: for 2 rows growing from 2 columns to 3,
            // key 4 moves to 5, then 3 to 4. The new column afterwards takes keys 3 and 6.
            for (vb::Long r = R; r >= 2; --r) {
                for (vb::Long c = C; c >= 1; --c) {
                    auto &cell = object(ExchangeCell(cells, cellKey(r, c, C), cellKey(r, c, n)));
                    // Besides keeping the position right, Col is what alignBandCells goes by
                    // further down.
                    cell.Row = r;
                    cell.Col = c;
                }
            }
            for (vb::Long c = C + 1; c <= n; ++c) {
                cols.Add(c, defaults::colWidth);
                for (vb::Long r = 1; r <= R; ++r) {
                    auto cell = cells.Add(cellKey(r, c, n));
                    cell->Row = r;
                    cell->Col = c;
                }
            }
        }
        band.cols = n;
        alignBandCells(cells, n);

        auto &ranges = object(band.ranges);
        for (const auto &range : ranges.snapshot()) {
            if (range->BeginCol > n)
                ranges.Remove(range->RangeID);
            else if (range->EndCol > n)
                range->EndCol = n;
        }
        auto rekeyed = std::make_shared<lattix::MergedRanges>();
        for (const auto &old : ranges) {
            const vb::Long key = cellKey(old->BeginRow, old->BeginCol, n);
            auto range = rekeyed->Add(key);
            copyRangeFields(*range, *old); // line widths and line locks stay those of the range
            // The cells are already under their new keys at this point, which this lookup relies
            // on.
            for (vb::Long r = old->BeginRow; r <= old->EndRow; ++r) {
                for (vb::Long c = old->BeginCol; c <= old->EndCol; ++c)
                    object(cells.Item(cellKey(r, c, n))).MergedRangeID = key;
            }
        }
        band.ranges = rekeyed;

        // The name comes from the Band, so listeners can tell SubCols from FootCols although one
        // routine serves both.
        Q_EMIT propertyChanged(band.colsName);
        LayoutDirty = true;
        repaintIfPainting();
    } catch (const std::exception &error) {
        ui::showControlError(u"Let "_s + band.colsName, error);
    }
}

} // namespace lattix

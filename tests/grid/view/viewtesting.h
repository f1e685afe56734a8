/*
 * Drives a page view without showing a window and reads back what came of it. ViewTest fills a
 * fresh grid with its defaults and empties the message box record; a test then changes the grid,
 * runs the paint handler through QGrid2ViewAccess and compares the view's fields, the boxes or the
 * recorded draw calls. The range helpers write merged cells straight into the model, so no
 * selection or merge command is needed. The control is sized in pixels, while the page counts in
 * twips.
 */
#pragma once

// Shared helpers of the page view tests: a view of the control's placement and painting state, a grid with
// its container's defaults, and a merged range made directly in the model.
#include "grid/view/qgrid2.h"
#include "grid/view/back.h"
#include "grid/view/boxshape.h"
#include "grid/view/celltextedit.h"
#include "grid/view/lineshape.h"
#include "grid/view/pagepainter.h"
#include "grid/view/rulerstrip.h"
#include "grid/view/twips.h"
#include "platform/gdi/recordingcontext.h"
#include "platform/gdi/stdfont.h"
#include "platform/ui/scriptedservice.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace lattix {

// Forwards to the grid's members and adds no checks. The references it returns are valid only
// while the grid keeps the object behind them.
struct QGrid2ViewAccess
{
    static void paint(QGrid2 &g) { g.UserControl_Paint(); }
    static void growSelectionToRanges(QGrid2 &g) { g.GrowSelectionToRanges(); }
    static void resizeHandler(QGrid2 &g) { g.UserControl_Resize(); }
    static void changeRc(QGrid2 &g) { g.ChangeRc(); }
    static void drawRectPaste(QGrid2 &g) { g.DrawRectPaste(); }
    static void paintScreenPage(QGrid2 &g, gdi::DrawingContext &dc) { g.paintScreenPage(dc); }
    static void moveFocus(QGrid2 &g, vb::Long fromRow, vb::Long fromCol, vb::Long toRow, vb::Long toCol)
    {
        g.MoveFocus(fromRow, fromCol, toRow, toCol);
    }
    static int paintCount(const QGrid2 &g) { return g.m_paintCount; }
    static bool layoutDirty(const QGrid2 &g) { return g.LayoutDirty; }
    // Writes the stored factor without the setter, so there is no range check, message or
    // notification. It can store a zoom of 0, which setZoomFactor refuses.
    static void setZoomStore(QGrid2 &g, vb::Single zoom) { g.m_zoomFactor = zoom; }

    static Back &back1(const QGrid2 &g) { return *g.Back1; }
    static QScrollBar &hBar(const QGrid2 &g) { return *g.HBar; }
    static QScrollBar &vBar(const QGrid2 &g) { return *g.VBar; }
    static QWidget &label1(const QGrid2 &g) { return *g.Label1; }
    static QWidget &rH(const QGrid2 &g) { return *g.rH; }
    static QWidget &rV(const QGrid2 &g) { return *g.rV; }
    static CellTextEdit &text1(const QGrid2 &g) { return *g.Text1; }
    static BoxShape &focusRect(const QGrid2 &g) { return *g.FocusRect1; }
    static QLabel &lblEmpty(const QGrid2 &g) { return *g.lblEmpty; }
    static QLabel &imgLock(const QGrid2 &g) { return *g.imgLock; }
    static LineShape &lv(const QGrid2 &g) { return *g.LV; }
    static LineShape &lh(const QGrid2 &g) { return *g.LH; }
    static LineShape &line1(const QGrid2 &g) { return *g.Line1; }
    static QListWidget &lstRiQi(const QGrid2 &g) { return *g.lstRiQi; }

    struct Placement
    {
        float pageLeft, pageTop, hScale, vScale, savedH, savedV, originX, originY;
    };
    static Placement placement(const QGrid2 &g)
    {
        // The braces fill Placement by position, and its eight members share one type, so a
        // swapped pair would still compile. Keep this order equal to the declaration.
        return {g.PageLeft,          g.PageTop,           g.HScrollScale, g.VScrollScale,
                g.SavedHScrollScale, g.SavedVScrollScale, g.RulerOriginX, g.RulerOriginY};
    }
    struct Body
    {
        float left, top, right, bottom, subTop;
    };
    static Body body(const QGrid2 &g)
    {
        const PageLayout &l = g.m_screenLayout;
        return {l.BodyLeft, l.BodyTop, l.BodyRight, l.BodyBottom, l.SubTop};
    }
    static float colLeft(const QGrid2 &g, vb::Long col) { return g.ColList->Item(col)->Left; }
    static float rowTop(const QGrid2 &g, vb::Long row) { return g.RowList->Item(row)->Top; }
    static float subColLeft(const QGrid2 &g, vb::Long col) { return g.SubColList->Item(col)->Left; }
    static float subRowTop(const QGrid2 &g, vb::Long row) { return g.SubRowList->Item(row)->Top; }

    // Enters the editing state without the key or double-click handlers: the cell and line count
    // are set before the box is shown. Neither its text nor its place is set here.
    static void openEditor(QGrid2 &g, vb::Long editRow, vb::Long editCol, vb::Long lines)
    {
        g.EditRow = editRow;
        g.EditCol = editCol;
        g.EditLines = lines;
        g.Text1->show();
    }
    static float editLineHeight(const QGrid2 &g) { return g.EditLineHeight; }

    // The in-place cell editor's handlers and state.
    static void keyPress(QGrid2 &g, qint16 ascii) { g.UserControl_KeyPress(ascii); }
    static void dblClick(QGrid2 &g) { g.UserControl_DblClick(); }
    static void editorLostFocus(QGrid2 &g) { g.Text1_LostFocus(); }
    static void winMsg(QGrid2 &g, qint32 uMsg, qint32 wParam) { g.HookWinMsg1_WinMsg(g.hwnd(), uMsg, wParam, 0); }
    static vb::Long editLines(const QGrid2 &g) { return g.EditLines; }
    static vb::Integer editVAlign(const QGrid2 &g) { return g.EditVAlign; }
    static bool editCommitted(const QGrid2 &g) { return g.EditCommitted; }
    static float scrollScaleV(const QGrid2 &g) { return g.VScrollScale; }
    static float scrollScaleH(const QGrid2 &g) { return g.HScrollScale; }
    static QListWidget &lstHege(const QGrid2 &g) { return *g.lstHege; }
    static QListWidget &lstUnit(const QGrid2 &g) { return *g.lstUnit; }
};

} // namespace lattix

namespace viewtesting {

// The cast is to a reference, so if the current service is of another kind this throws
// std::bad_cast instead of giving a null pointer.
inline ui::ScriptedService &scripted() { return dynamic_cast<ui::ScriptedService &>(ui::service()); }

// The grid after its container's defaults (a 2 x 3 body on an A4 page, PaintMe True), not shown.
class ViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The record belongs to the service, not to the fixture, so boxes from before this test
        // are dropped first. The second clearing drops any that the defaults raise, and a test's
        // first box has index 0.
        scripted().clearBoxes();
        grid.UserControl_InitProperties();
        scripted().clearBoxes();
    }
    const QList<ui::MessageBox> &boxes() const { return scripted().boxes(); }
    // Sizes the control in whole pixels and repaints it as the container would.
    void sizeAndPaint(int widthPixels, int heightPixels)
    {
        grid.resize(widthPixels, heightPixels);
        // Called directly because a widget that is not shown gets no paint event from Qt.
        lattix::QGrid2ViewAccess::paint(grid);
    }
    lattix::QGrid2 grid;
};

// A merged range of the main body made directly in the model: the range under its top-left cell's key and
// every covered cell pointing at it.
inline std::shared_ptr<lattix::MergedRange> addBodyRange(lattix::QGrid2 &grid, vb::Long r1, vb::Long c1, vb::Long r2,
                                                          vb::Long c2, const QString &text)
{
    // Cells are numbered row by row from 1: with 3 columns, a range starting at row 2, column 1
    // gets (2 - 1) * 3 + 1 = 4. Set the column count before adding ranges, as it is read here.
    const vb::Long key = (r1 - 1) * grid.Cols() + c1;
    auto range = grid.MergedRanges->Add(key);
    range->RangeID = key;
    range->BeginRow = r1;
    range->BeginCol = c1;
    range->EndRow = r2;
    range->EndCol = c2;
    range->setText(text);
    // Both ends are included, and the top-left cell is marked like the rest. A cell already in
    // another range is pointed at the new one, so ranges should not overlap.
    for (vb::Long r = r1; r <= r2; ++r) {
        for (vb::Long c = c1; c <= c2; ++c) {
            auto cell = grid.Cell(r, c);
            cell->Merged = true;
            cell->MergedRangeID = key;
        }
    }
    return range;
}

// The same in a band.
inline std::shared_ptr<lattix::MergedRange> addBandRange(lattix::Cells &cells, lattix::MergedRanges &ranges,
                                                          vb::Long bandCols, vb::Long r1, vb::Long c1, vb::Long r2,
                                                          vb::Long c2, const QString &text)
{
    // The caller's column count must be the one the band's cells are keyed by, since the same
    // formula finds the cells to mark below. With 4 columns, row 2, column 3 is key 7.
    const vb::Long key = (r1 - 1) * bandCols + c1;
    auto range = ranges.Add(key);
    range->RangeID = key;
    range->BeginRow = r1;
    range->BeginCol = c1;
    range->EndRow = r2;
    range->EndCol = c2;
    range->setText(text);
    for (vb::Long r = r1; r <= r2; ++r) {
        for (vb::Long c = c1; c <= c2; ++c) {
            auto cell = cells.Item((r - 1) * bandCols + c);
            cell->Merged = true;
            cell->MergedRangeID = key;
        }
    }
    return range;
}

// What the page painter draws, recorded instead of painted, for the grid's current state and layout.
inline QList<gdi::DrawCall> recordPage(lattix::QGrid2 &grid)
{
    gdi::RecordingContext dc;
    lattix::QGrid2ViewAccess::paintScreenPage(grid, dc);
    return dc.calls();
}

} // namespace viewtesting

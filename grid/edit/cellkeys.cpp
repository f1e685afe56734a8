// The control's key-down handler. Ctrl alone and an arrow key move the picked drawing object; otherwise the
// arrow keys move the main body's current cell by one cell, or past the merged range it lies in, never away
// from a locked cell nor onto one, and at the body's edges it stays. After every arrow key the frame and the
// selection are set to the current cell or its range, the page scrolls the frame into view, and
// CellPosChanged is raised. Typed text goes on to the key press.
#include "grid/view/qgrid2.h"

#include "grid/model/objectref.h"
#include "grid/view/boxshape.h"
#include "grid/view/rangesize.h"
#include "grid/view/twips.h"
#include "platform/ui/eventedge.h"
#include "platform/ui/input.h"

#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

constexpr qint16 keyLeft = 37, keyUp = 38, keyRight = 39, keyDown = 40;
constexpr qint16 ctrlAlone = 2;
constexpr double frameMarginTwips = 100; // kept in view below or right of the frame
constexpr double barTwips = 250;

// A new scroll value: worked out in double, kept within the bar, then rounded to a whole step.
int scrolledValue(const QScrollBar &bar, double value)
{
    return int(vb::roundHalfEven(std::clamp(value, double(bar.minimum()), double(bar.maximum()))));
}

} // namespace

void QGrid2::keyPressEvent(QKeyEvent *event)
{
    const qint16 key = ui::keyCode(event->key(), event->modifiers());
    const qint16 shift = ui::shiftState(event->modifiers());
    ui::atEventEdge(u"UserControl_KeyDown"_s, [&] { UserControl_KeyDown(key, shift); });
    const QString typed = event->text();
    if (!typed.isEmpty()) ui::atEventEdge(u"UserControl_KeyPress"_s, [&] { typeText(typed); });
}

void QGrid2::UserControl_KeyDown(qint16 KeyCode, qint16 Shift)
{
    if (m_tableLocked) return;
    if (Shift == ctrlAlone) {
        ObjectMoveKeyDown(KeyCode, Shift);
        return;
    }
    if (IsDrawing || !GotFocus || KeyCode < keyLeft || KeyCode > keyDown) return;
    moveCurrentCell(KeyCode);
    Q_EMIT CellPosChanged();
}

void QGrid2::moveCurrentCell(qint16 KeyCode)
{
    const lattix::Cell &start = object(object(Cells).Item(cellKey(m_currentRow, m_currentCol, m_cols)));
    if (start.Locked) return;

    // The block the current cell stands for: its merged range, or itself.
    vb::Long top = m_currentRow, bottom = m_currentRow, left = m_currentCol, right = m_currentCol;
    if (start.MergedRangeID != 0) {
        const lattix::MergedRange &range = object(object(MergedRanges).Item(start.MergedRangeID));
        top = range.BeginRow;
        bottom = range.EndRow;
        left = range.BeginCol;
        right = range.EndCol;
    }
    vb::Long row = m_currentRow, col = m_currentCol;
    bool target = true;
    switch (KeyCode) {
    case keyDown: target = bottom != m_rows, row = bottom + 1; break;
    case keyUp: target = top != 1, row = top - 1; break;
    case keyLeft: target = left != 1, col = left - 1; break;
    default: target = right != m_cols, col = right + 1; break;
    }
    if (target && !object(object(Cells).Item(cellKey(row, col, m_cols))).Locked) {
        if (KeyCode == keyDown || KeyCode == keyUp)
            setCurrentRow(row);
        else
            setCurrentCol(col);
    }
    vb::Single w = 0, h = 0;
    focusCurrentCell(w, h);
    scrollFocusIntoView(KeyCode, w, h);
}

void QGrid2::focusCurrentCell(vb::Single &frameWidth, vb::Single &frameHeight)
{
    const double Z = m_zoomFactor;
    const lattix::Cell &cell = object(object(Cells).Item(cellKey(m_currentRow, m_currentCol, m_cols)));
    FocusRect1->show();
    if (cell.MergedRangeID != 0) {
        lattix::MergedRange &range = object(object(MergedRanges).Item(cell.MergedRangeID));
        measureBodyRange(range, object(ColList), object(RowList), Z);
        CurrentRanID = cell.MergedRangeID;
        EditRow = range.BeginRow;
        EditCol = range.BeginCol;
        setCurrentRow(range.BeginRow);
        setCurrentCol(range.BeginCol);
        CurrentFromRow = range.BeginRow;
        CurrentFromCol = range.BeginCol;
        CurrentToRow = range.EndRow;
        CurrentToCol = range.EndCol;
        MoveFocus(CurrentFromRow, CurrentFromCol, CurrentToRow, CurrentToCol);
        frameWidth = vb::Single(range.RangeWidth * Z);
        frameHeight = vb::Single(range.RangeHeight * Z);
        return;
    }
    CurrentRanID = 0;
    const lattix::Col &col = object(ColList->Item(m_currentCol));
    const lattix::Row &row = object(RowList->Item(m_currentRow));
    frameWidth = vb::Single(col.Width * Z);
    frameHeight = vb::Single(row.Height * Z);
    moveTwips(*FocusRect1, col.Left, row.Top, frameWidth, frameHeight);
    EditRow = CurrentFromRow = CurrentToRow = m_currentRow;
    EditCol = CurrentFromCol = CurrentToCol = m_currentCol;
}

// The frame's near edge is kept in view with no margin, its far edge with a margin; the arithmetic is done
// in double and the value kept within the bar before it becomes a whole step.
void QGrid2::scrollFocusIntoView(qint16 KeyCode, vb::Single frameWidth, vb::Single frameHeight)
{
    const QRectF frame = geometryTwips(*FocusRect1);
    const bool vertical = KeyCode == keyDown || KeyCode == keyUp;
    QScrollBar &bar = vertical ? *VBar : *HBar;
    const double scale = vertical ? SavedVScrollScale : SavedHScrollScale;
    const double pageEdge = double(vertical ? PageTop : PageLeft) + (vertical ? frame.top() : frame.left());
    if (KeyCode == keyDown || KeyCode == keyRight) {
        const double across = vertical ? !HBar->isHidden() : !VBar->isHidden();
        const double inner = (vertical ? heightTwips(*this) : widthTwips(*this)) - across * barTwips;
        const double far = pageEdge + (vertical ? frameHeight : frameWidth) + frameMarginTwips;
        if (far > inner) bar.setValue(scrolledValue(bar, bar.value() + (far - inner) / scale));
    } else if (pageEdge < 0) {
        bar.setValue(scrolledValue(bar, bar.value() + pageEdge / scale));
    }
}

} // namespace lattix

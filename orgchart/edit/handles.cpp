// The selection handles: eight resize handles around a selected text box, two end handles on a selected
// line. Dragging one shows the new shape in XOR mode; the release writes it and repaints once.
#include "orgchart/control/orvantextbox.h"

#include "controls/background/commonback.h"
#include "orgchart/edit/hitzones.h"
#include "orgchart/edit/selectionhandle.h"
#include "orgchart/model/geometry.h"
#include "orgchart/view/pagedrawing.h"
#include "platform/gdi/fonts.h"
#include "platform/ui/input.h"

#include <cmath>

namespace scrivo {

namespace {
// Press and release carry one button and are compared for equality; a move carries the buttons
// held down and is tested as a bit mask.
constexpr qint16 leftButton = 1;
constexpr qint16 shiftAlone = 1;
// At 15 twips a pixel, 105 twips are the 7 pixels that PlaceTextHandles reckons with. The next
// constant is half of that, rounded down.
constexpr float handleTwips = 105;
constexpr float handleCentreTwips = 52;
// Handles are numbered clockwise from the top left corner: 0 top left, 1 top middle, 2 top right,
// 3 right middle, 4 bottom right, 5 bottom middle, 6 bottom left, 7 left middle. Opposite handles
// share a cursor, so the list repeats after four. The arrays and switches below depend on this
// order.
constexpr int handleCursor[8] = {104, 105, 106, 107, 104, 105, 106, 107};
constexpr int lineHandleCursor = 106;
constexpr qint32 dotted = 2;
constexpr qint32 solid = 0;

// Which of a resize handle's coordinates move: 0 none, else the side.
bool movesLeft(int i) { return i == 0 || i == 6 || i == 7; }
bool movesRight(int i) { return i == 2 || i == 3 || i == 4; }
bool movesTop(int i) { return i == 0 || i == 1 || i == 2; }
bool movesBottom(int i) { return i == 4 || i == 5 || i == 6; }
// A middle handle slides along one axis: 1 and 5 keep their horizontal place, 3 and 7 their
// vertical one.
bool movesAcross(int i) { return i != 1 && i != 5; }
bool movesDown(int i) { return i != 3 && i != 7; }

void showHandleCursor(SelectionHandle &handle, int resource)
{
    handle.setCursor(QCursor(cursorPicture(resource)));
}
} // namespace

// Gives null for no selection and also when a line is selected, so callers need one test.
std::shared_ptr<TextCap> OrvanTextBox::selectedTextCap() const
{
    return CurObjID > 0 ? asTextCap(MixedObjs->Item(CurObjID)) : nullptr;
}

std::shared_ptr<LineObj> OrvanTextBox::selectedLineObj() const
{
    return CurObjID > 0 ? asLineObj(MixedObjs->Item(CurObjID)) : nullptr;
}

void OrvanTextBox::hideTextHandles()
{
    for (SelectionHandle *handle : Image1)
        handle->hide();
}

void OrvanTextBox::hideLineHandles()
{
    for (SelectionHandle *handle : Image2)
        handle->hide();
}

// Brings both handle sets in line with CurObjID. The set of the other kind is hidden first, so
// text and line handles do not show together.
void OrvanTextBox::placeSelectionHandles()
{
    // No selection shows no handles.
    const MixedObjs::Pointer object = CurObjID > 0 ? MixedObjs->Item(CurObjID) : nullptr;
    if (const auto box = asTextCap(object)) {
        hideLineHandles();
        PlaceTextHandles(*box);
    } else if (const auto line = asLineObj(object)) {
        hideTextHandles();
        PlaceLineHandles(*line);
    } else {
        hideTextHandles();
        hideLineHandles();
    }
}

// The handles sit just outside the box: those on the left and top are set back by their own 7
// pixels, those on the right and bottom start at the edge. For sides at 100 and 200 the middle
// handle starts at 146.5, which centres it on 150.
void OrvanTextBox::PlaceTextHandles(const TextCap &box)
{
    const vb::Single z = m_zoomFactor;
    const vb::Single L = box.X * z;
    const vb::Single T = box.Y * z;
    const vb::Single R = (box.X + box.Width) * z;
    const vb::Single B = (box.Y + box.Height) * z;
    const vb::Single midX = (L + R - 7) / 2;
    const vb::Single midY = (T + B - 7) / 2;
    const QPointF places[8] = {{L - 7, T - 7}, {midX, T - 7}, {R, T - 7}, {R, midY},
                               {R, B},         {midX, B},     {L - 7, B}, {L - 7, midY}};
    for (int i = 0; i < 8; ++i) {
        // Handles are placed in twips, so pixels are divided by pixels per twip: at 15 twips a
        // pixel, 93 pixels become 1395.
        Image1[i]->moveTwips(float(places[i].x() / ScreenTwips::PixelsPerTwipX),
                             float(places[i].y() / ScreenTwips::PixelsPerTwipY));
        Image1[i]->show();
        // Keeps the handles above other child widgets that overlap them.
        Image1[i]->raise();
    }
}

void OrvanTextBox::PlaceLineHandles(const LineObj &line)
{
    const vb::Single z = m_zoomFactor;
    // Going back 3 pixels puts the middle of a 7-pixel handle on the end of the line.
    Image2[0]->moveTwips((line.X1 * z - 3) / ScreenTwips::PixelsPerTwipX, (line.Y1 * z - 3) / ScreenTwips::PixelsPerTwipY);
    Image2[1]->moveTwips((line.X2 * z - 3) / ScreenTwips::PixelsPerTwipX, (line.Y2 * z - 3) / ScreenTwips::PixelsPerTwipY);
    for (SelectionHandle *handle : Image2) {
        handle->show();
        handle->raise();
    }
}

// Disarms drawing and stops moving, so that a press on a handle is not also taken as one of those
// gestures.
void OrvanTextBox::endGestures()
{
    DrawingText = false;
    DrawingLine = false;
    MovingText = false;
    MovingLine = false;
}

// ---- Resize handles ----

void OrvanTextBox::Image1_MouseDown(int Index, qint16 Button, qint16, float X, float Y)
{
    endGestures();
    m_handleDragging = false;
    if (Button != leftButton)
        return;
    const auto box = selectedTextCap();
    if (!box)
        return;
    // Set only when a box is selected; without it the move and release methods do nothing to the
    // box.
    m_handleDragging = true;
    StartX = X;
    StartY = Y;
    // Two records of the handle's place: HandleDownLeft and HandleDownTop stay fixed for the
    // release to measure from, while HandleLeft and HandleTop follow the outline last drawn.
    HandleLeft = HandleDownLeft = Image1[Index]->leftTwips();
    HandleTop = HandleDownTop = Image1[Index]->topTwips();
    const vb::Single z = m_zoomFactor;
    const vb::Single L = box->X * z, T = box->Y * z, R = (box->X + box->Width) * z, B = (box->Y + box->Height) * z;
    // The anchor is the corner that stays put. Dragging handle 0 at the top left fixes right and
    // bottom; dragging handle 4 fixes left and top. A middle handle uses a corner on the side
    // opposite to it.
    const QPointF anchors[8] = {{R, B}, {R, B}, {L, B}, {L, B}, {L, T}, {L, T}, {R, T}, {R, B}};
    HandleAnchorX = float(anchors[Index].x());
    HandleAnchorY = float(anchors[Index].y());
    // A middle handle gives one moving side. resizePoint finds the end of that side by going half
    // the box's size from the handle's centre.
    if (Index == 1 || Index == 5)
        HandleHalfWidth = box->Width * z / 2;
    if (Index == 3 || Index == 7)
        HandleHalfHeight = box->Height * z / 2;
}

// Turns the handle's place into the corner diagonally opposite the anchor, in zoomed pixels. Left
// and top handles lie outside the box, so their size is added: a handle at 93 gives the edge 100.
// For handle 1 at 146.5 on a box 100 wide, 146.5 + 3.5 - 50 also gives 100.
QPointF OrvanTextBox::resizePoint(int index, float left, float top) const
{
    const vb::Single hx = left * ScreenTwips::PixelsPerTwipX;
    const vb::Single hy = top * ScreenTwips::PixelsPerTwipY;
    const vb::Single ex = handleTwips * ScreenTwips::PixelsPerTwipX;
    const vb::Single ey = handleTwips * ScreenTwips::PixelsPerTwipY;
    switch (index) {
    case 0: return {hx + ex, hy + ey};
    case 1: return {hx + ex / 2 - HandleHalfWidth, hy + ey};
    case 2: return {hx, hy + ey};
    case 3: return {hx, hy + ey / 2 - HandleHalfHeight};
    case 4: return {hx, hy};
    case 5: return {hx + ex / 2 + HandleHalfWidth, hy};
    case 6: return {hx + ex, hy};
    default: return {hx + ex, hy + ey / 2 - HandleHalfHeight};
    }
}

void OrvanTextBox::drawResizeOutline(const TextCap &box, int index)
{
    const QPointF p = resizePoint(index, HandleLeft, HandleTop);
    const auto outline = box.Style == 0 ? &OrvanTextBox::XorRectOutline : &OrvanTextBox::XorDiamondOutline;
    (this->*outline)(HandleAnchorX, HandleAnchorY, float(p.x()), float(p.y()), m_page.BackColor, dotted);
}

// X and Y are relative to the handle, which moves along. Pressed at 30 and now at 75, the handle
// goes 45 twips further and the pointer is at 30 within it again, so StartX stays valid for the
// whole drag.
void OrvanTextBox::moveTextHandle(int index, float X, float Y)
{
    SelectionHandle &handle = *Image1[index];
    const float left = movesAcross(index) ? handle.leftTwips() + (X - StartX) : handle.leftTwips();
    const float top = movesDown(index) ? handle.topTwips() + (Y - StartY) : handle.topTwips();
    handle.moveTwips(left, top);
}

void OrvanTextBox::Image1_MouseMove(int Index, qint16 Button, qint16, float X, float Y)
{
    showHandleCursor(*Image1[Index], handleCursor[Index]);
    if (!(Button & leftButton) || !m_handleDragging)
        return;
    const auto box = selectedTextCap();
    if (!box)
        return;
    // Mode 7 is XOR, in which drawing the same outline twice brings the pixels back. The first
    // call below therefore has to use the old handle place, before moveTextHandle changes it.
    Back1->setDrawMode(7);
    drawResizeOutline(*box, Index);
    moveTextHandle(Index, X, Y);
    HandleLeft = Image1[Index]->leftTwips();
    HandleTop = Image1[Index]->topTwips();
    drawResizeOutline(*box, Index);
    Back1->setDrawMode(13);
    const vb::Single z = m_zoomFactor;
    // The XOR outline can cross the box's own border, so the border is drawn again in copy mode,
    // still at the stored size. The box itself is not changed until the release.
    if (box->Style == 0)
        drawOutline(*box, z, box->BorderColor);
    else
        XorDiamondOutline(box->X * z, box->Y * z, (box->X + box->Width) * z, (box->Y + box->Height) * z, 0, solid);
    Back1->Refresh();
}

void OrvanTextBox::Image1_MouseUp(int Index, qint16 Button, qint16, float X, float Y)
{
    if (Button != leftButton || !m_handleDragging)
        return;
    m_handleDragging = false;
    const auto box = selectedTextCap();
    if (!box)
        return;
    // The release point may differ from the last move, so the handle takes this last step before
    // anything is measured.
    moveTextHandle(Index, X, Y);
    const vb::Single z = m_zoomFactor;
    // The handle's travel becomes unzoomed pixels: 300 twips at 15 a pixel are 20 pixels, or 10 at
    // zoom 2.
    const vb::Single dx = (Image1[Index]->leftTwips() - HandleDownLeft) * ScreenTwips::PixelsPerTwipX / z;
    const vb::Single dy = (Image1[Index]->topTwips() - HandleDownTop) * ScreenTwips::PixelsPerTwipY / z;
    const vb::Single left = box->X + dx, right = box->X + box->Width + dx;
    const vb::Single top = box->Y + dy, bottom = box->Y + box->Height + dy;
    const bool across = movesLeft(Index) || movesRight(Index);
    const bool down = movesTop(Index) || movesBottom(Index);
    const vb::Single movingX = movesLeft(Index) ? left : right;
    const vb::Single movingY = movesTop(Index) ? top : bottom;
    // Only the sides this handle can move are compared, so a plain click on a handle neither
    // changes the box nor raises Change.
    const bool changed = (across && movingX != (movesLeft(Index) ? box->X : box->X + box->Width)) ||
                         (down && movingY != (movesTop(Index) ? box->Y : box->Y + box->Height));
    if (!changed)
        return;
    const vb::Single anchorX = HandleAnchorX / z;
    const vb::Single anchorY = HandleAnchorY / z;
    if (across) {
        // Dragging past the anchor flips the box instead of giving it a negative width. With the
        // anchor at 100, a side at 70 gives X 70 and width 30, and a side at 140 gives X 100 and
        // width 40.
        box->X = movingX > anchorX ? anchorX : movingX;
        box->Width = std::abs(movingX - anchorX);
    }
    if (down) {
        box->Y = movingY > anchorY ? anchorY : movingY;
        box->Height = std::abs(movingY - anchorY);
    }
    Back1->setDrawMode(13);
    // A new width can wrap the text differently, so the line count is worked out again before
    // painting. A diamond wraps in its central rectangle, which is half as wide as its bounds.
    gdi::Rect bounds = TextCapBoundsPx(*box, z);
    if (box->Style != 0)
        bounds = diamondCentre(bounds);
    box->LineCount = wrappedLineCount(box->Text, gdi::toQFont(textCapFont(*box, z), gdi::screenDpi), bounds.width());
    // Handles are placed from the final bounds; after a flip the dragged handle would otherwise be
    // on the wrong side.
    PlaceTextHandles(*box);
    Q_EMIT Change();
    UserControl_Paint();
}

// ---- Line end handles ----

void OrvanTextBox::Image2_MouseDown(int Index, qint16 Button, qint16, float X, float Y)
{
    endGestures();
    m_handleDragging = false;
    if (Button != leftButton)
        return;
    const auto line = selectedLineObj();
    if (!line)
        return;
    m_handleDragging = true;
    StartX = X;
    StartY = Y;
    HandleLeft = HandleDownLeft = Image2[Index]->leftTwips();
    HandleTop = HandleDownTop = Image2[Index]->topTwips();
    const vb::Single z = m_zoomFactor;
    // Handle 0 moves X1 and Y1, so the other end is the fixed one, and the reverse for handle 1.
    // It is kept in zoomed pixels because the XOR line is drawn in those.
    LineFixedX = (Index == 0 ? line->X2 : line->X1) * z;
    LineFixedY = (Index == 0 ? line->Y2 : line->Y1) * z;
}

void OrvanTextBox::moveLineHandle(int index, qint16 Shift, float X, float Y)
{
    SelectionHandle &handle = *Image2[index];
    const SelectionHandle &other = *Image2[1 - index];
    float left = handle.leftTwips() + (X - StartX);
    float top = handle.topTwips() + (Y - StartY);
    // With Shift alone the line becomes upright or level, whichever is nearer. A tangent above 1
    // means steeper than 45 degrees: 10 across and 40 down gives 4, so the handle takes the other
    // handle's left place. Both handles have the same offset from their line ends, so comparing
    // handle places is enough.
    if (Shift == shiftAlone) {
        const vb::Single a = LineAngle(other.leftTwips(), other.topTwips(), left, top);
        if (std::abs(std::tan(double(a))) > 1)
            left = other.leftTwips();
        else
            top = other.topTwips();
    }
    handle.moveTwips(left, top);
}

void OrvanTextBox::Image2_MouseMove(int Index, qint16 Button, qint16 Shift, float X, float Y)
{
    showHandleCursor(*Image2[Index], lineHandleCursor);
    if (!(Button & leftButton) || !m_handleDragging)
        return;
    const auto line = selectedLineObj();
    if (!line)
        return;
    // Reads HandleLeft and HandleTop at the time of the call, so it gives the old end before the
    // handle moves and the new end after they are updated.
    const auto centre = [this] {
        return QPointF((HandleLeft + handleCentreTwips) * ScreenTwips::PixelsPerTwipX,
                       (HandleTop + handleCentreTwips) * ScreenTwips::PixelsPerTwipY);
    };
    Back1->setDrawMode(7);
    QPointF c = centre();
    XorLine(LineFixedX, LineFixedY, float(c.x()), float(c.y()), m_page.BackColor, dotted);
    moveLineHandle(Index, Shift, X, Y);
    HandleLeft = Image2[Index]->leftTwips();
    HandleTop = Image2[Index]->topTwips();
    c = centre();
    XorLine(LineFixedX, LineFixedY, float(c.x()), float(c.y()), m_page.BackColor, dotted);
    Back1->setDrawMode(13);
    // The stored line is drawn again where the XOR line touched it. It meets the dotted line at
    // least at the fixed end.
    DrawLineObj(Back1->hdc(), *line, m_pixelsPerMMX, m_pixelsPerMMY, m_zoomFactor);
    Back1->Refresh();
}

void OrvanTextBox::Image2_MouseUp(int Index, qint16 Button, qint16 Shift, float X, float Y)
{
    if (Button != leftButton || !m_handleDragging)
        return;
    m_handleDragging = false;
    const auto line = selectedLineObj();
    if (!line)
        return;
    moveLineHandle(Index, Shift, X, Y);
    const SelectionHandle &handle = *Image2[Index];
    const vb::Single z = m_zoomFactor;
    // The end moves by the handle's travel instead of jumping to the handle's centre, so the
    // rounding used in placing the handle does not enter the line's coordinates.
    const vb::Single dx = (handle.leftTwips() - HandleDownLeft) * ScreenTwips::PixelsPerTwipX / z;
    const vb::Single dy = (handle.topTwips() - HandleDownTop) * ScreenTwips::PixelsPerTwipY / z;
    (Index == 0 ? line->X1 : line->X2) += dx;
    (Index == 0 ? line->Y1 : line->Y2) += dy;
    // A click without travel adds zero above and stops here, without Change or a repaint.
    if (handle.leftTwips() == HandleDownLeft && handle.topTwips() == HandleDownTop)
        return;
    Back1->setDrawMode(13);
    PlaceLineHandles(*line);
    Q_EMIT Change();
    UserControl_Paint();
}

} // namespace scrivo

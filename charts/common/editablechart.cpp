/*
 * Turns the mouse events of the paper panel into selecting, dragging, drawing and pasting lines. A
 * press decides what is going on, moves preview it, and the release commits it through dropVertex,
 * dropLine or finishLine. They share CurID and CurPointID for the grabbed line and vertex, the two
 * Moving flags for the kind of drag, and PX and PY, which hold either the line being drawn or the
 * grabbed line as it was at the press. Previews use the XOR pen, so an erase must repeat the last
 * drawing with the same points and colour before either changes.
 */
#include "charts/common/editablechart.h"

#include "charts/common/drawtarget.h"
#include "charts/common/editingcursors.h"
#include "controls/background/commonback.h"
#include "platform/ui/service.h"

using namespace Qt::StringLiterals;

namespace charts {

namespace {

constexpr qint16 leftButton = 1;
constexpr qint16 rightButton = 2;
// With this pen a colour is passed as BackColor ^ wanted. On white, red needs FFFFFF ^ 0000FF =
// FFFF00: the first pass turns white into 0000FF, the second turns it back into FFFFFF.
constexpr qint16 xorPen = 7;
constexpr qint16 copyPen = 13;
constexpr gdi::Color red = 255;
constexpr vb::Single lowestReleasePoint = 88; // the paste point stays clear of the paper's top-left corner
constexpr vb::Single hitDistance = 6;
const QString drawingHint = u"右键结束"_s;

} // namespace

EditableChart::EditableChart(const ChartKind &kind, tapestra::CommonBack *paper, EditingRules rules,
                             QWidget *parent)
    : ChartControl(kind, paper, parent), m_rules(rules)
{
    connect(Back1, &tapestra::SheetPanel::MouseDown, this, &EditableChart::Back1_MouseDown);
    connect(Back1, &tapestra::SheetPanel::MouseMove, this, &EditableChart::Back1_MouseMove);
    connect(Back1, &tapestra::SheetPanel::MouseUp, this, &EditableChart::Back1_MouseUp);
    // m_cursor starts at 0, so this call passes the equality test in showCursor and really sets an
    // icon.
    showCursor(101);
}

void EditableChart::clearSelection()
{
    LineSelected = false;
    CurPointID = -1;
    MovingPoint = false;
    MovingLine = false;
}

// The repaint has wiped the handles. Were the flag left set, the next press would XOR them onto
// the clean page instead of erasing them.
void EditableChart::pageRedrawn()
{
    LineSelected = false;
}

// The box test spares the distance calculation for lines that are far away. It relies on the
// stored box covering the line, which is why dropVertex widens it.
std::shared_ptr<AllP> EditableChart::lineAt(vb::Single X, vb::Single Y)
{
    for (const auto &line : lines()) {
        if (InsideLineBox(X, Y, *line->cPs, ZoomFactor()) && distanceToLine(X, Y, *line) < hitDistance)
            return line;
    }
    return nullptr;
}

// Runs on each mouse move, so the icon is replaced only when it differs.
void EditableChart::showCursor(int resource)
{
    if (m_cursor == resource) return;
    m_cursor = resource;
    Back1->setMouseIcon(editingCursor(resource));
}

void EditableChart::drawHandles(const AllP &line, gdi::Color color)
{
    DrawVertexHandles(Back1->hdc(), *line.cPs, color, ZoomFactor());
    Back1->Refresh();
}

// For a chart of horizontal lines, a first click at Y 120 makes a later one at 135 count as 120.
// The first point has nothing to follow and keeps its own Y.
vb::Single EditableChart::drawnY(vb::Single Y) const
{
    return m_rules.horizontalLines && PointCount > 0 ? PY[0] : Y;
}

void EditableChart::resetDrawing()
{
    disarmShapes();
    PX = {0};
    PY = {0};
    PointCount = 0;
    showDrawingHint(false);
}

void EditableChart::showDrawingHint(bool shown)
{
    // Nothing else on screen tells that a line goes on until the right button ends it.
    Back1->setToolTip(shown ? drawingHint : QString());
}

bool EditableChart::EndDrawing()
{
    if (PointCount < 1 || !shapeArmed()) return false;
    // Cleared before finishLine, so the slots of Change and DrawingDone already find the drawing
    // ended.
    IsDrawing = false;
    if (PointCount > 1) {
        finishLine();
        return true;
    }
    // One point gives no line, so its rubber band is drawn over itself to vanish. This must
    // precede resetDrawing, which disarms the shape and empties the points the erase needs.
    Back1->setDrawMode(xorPen);
    drawArmedShape(PX, PY, BackColor() ^ armedColor());
    Back1->setDrawMode(copyPen);
    Back1->Refresh();
    resetDrawing();
    Q_EMIT DrawingDone();
    return false;
}

void EditableChart::trapMouseError(const QString &handler, const std::exception &error)
{
    if (!isOutOfMemory(error)) {
        showTrappedError(handler, error);
        return;
    }
    ui::messageBox(m_rules.outOfMemoryText, ui::Icon::Information, ui::Buttons::Ok, u"部件异常"_s);
    Q_EMIT OutOfMemory();
}

void EditableChart::Back1_MouseDown(qint16 Button, qint16, vb::Single X, vb::Single Y)
{
    try {
        mouseDown(Button, X, Y);
    } catch (const std::exception &error) {
        trapMouseError(u"Back1_MouseDown"_s, error);
    }
}

void EditableChart::Back1_MouseMove(qint16 Button, qint16, vb::Single X, vb::Single Y)
{
    try {
        mouseMove(Button, X, Y);
    } catch (const std::exception &error) {
        if (isOutOfMemory(error)) {
            try {
                // The points clicked so far are saved before the message box appears. A second
                // failure here is swallowed so that the first one is still reported.
                keepDrawnLine();
            } catch (const std::exception &) {
            }
        }
        trapMouseError(u"Back1_MouseMove"_s, error);
    }
}

void EditableChart::Back1_MouseUp(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y)
{
    try {
        mouseUp(Button, Shift, X, Y);
    } catch (const std::exception &error) {
        trapMouseError(u"Back1_MouseUp"_s, error);
    }
}

// Works in three stages: drop the old selection, try to grab a line unless one is being drawn,
// then treat the press as part of a drawing. The grab ignores the button, so a right press grabs
// too; mouseUp depends on that to raise LineMouseUp.
void EditableChart::mouseDown(qint16 Button, vb::Single X, vb::Single Y)
{
    if (LineSelected) {
        if (CurID >= 1) {
            if (const auto line = lines().Item(CurID)) {
                Back1->setDrawMode(xorPen);
                // The handles were drawn in plain red, so this XOR leaves the background: red ^
                // (BackColor ^ red) = BackColor. It also blanks the line beneath them, which is
                // why the line is redrawn next.
                drawHandles(*line, BackColor() ^ red);
                Back1->setDrawMode(copyPen);
                drawLineOnPanel(*line);
                Back1->Refresh();
            }
        }
        LineSelected = false;
    }
    Back1->setDrawMode(copyPen);
    CurID = -1;
    // A new press starts without the grab of the previous one, so a right click always ends a drawing.
    MovingPoint = false;
    MovingLine = false;

    if (!IsDrawing) {
        showCursor(101);
        if (const auto line = lineAt(X, Y)) {
            CurID = line->ID;
            drawHandles(*line, red);
            LineSelected = true;
            DownX = X;
            DownY = Y;
            if (FindVertex(X, Y, *line->cPs, ZoomFactor(), CurPointID)) {
                showCursor(105);
                MovingLine = false;
                MovingPoint = true;
                const auto vertex = line->cPs->Item(QString::number(CurPointID));
                m_grabbedX = vertex->X;
                m_grabbedY = vertex->Y;
                m_vertexMoved = false;
                Q_EMIT LineMouseDown();
                return;
            }
            // These pixels stay fixed during the drag, and each move is offset from them, so
            // rounding does not build up. PX and PY are free for this because a grab is not made
            // while drawing.
            PixelsFromPoints(*line->cPs, PixPerMMX(), PixPerMMY(), ZoomFactor(), PixPerMMX(), PixPerMMY(), PX, PY);
            MovedX = PX;
            MovedY = PY;
            MovingLine = true;
            MovingPoint = false;
            showCursor(103);
            Q_EMIT LineMouseDown();
            return;
        }
    }

    if (Button == rightButton) {
        // Clearing the flag here tells the release to finish the line. With fewer than two points
        // it stays set, and the drawing goes on.
        if (PointCount > 1) IsDrawing = false;
        return;
    }
    if (Button != leftButton || !IsDrawing) return;
    // The new point takes the slot after the fixed ones, where the rubber band keeps its loose
    // end.
    PX.resize(PointCount + 1);
    PY.resize(PointCount + 1);
    PX[PointCount] = X;
    PY[PointCount] = drawnY(Y);
    // Once two points stand, pressing again on the last one's pixel does not count; the slot just
    // written is a loose end that the next move overwrites.
    if (PointCount > 1 && PX[PointCount - 1] == X && PY[PointCount - 1] == Y) return;
    PointCount += 1;
    if (PointCount == 1) showDrawingHint(true);
}

void EditableChart::mouseMove(qint16 Button, vb::Single X, vb::Single Y)
{
    if (Button == leftButton) {
        const auto line = CurID > 0 ? lines().Item(CurID) : nullptr;
        if (MovingPoint && line && CurPointID > 0) {
            const auto vertex = line->cPs->Item(QString::number(CurPointID));
            if (!vertex) return;
            showCursor(105);
            Back1->setDrawMode(xorPen);
            // The first move puts a trace over the line's old place, where it remains during the
            // drag; later moves erase the previous trace here. The vertex itself is changed in
            // between, so the drag edits the stored line directly.
            drawTraceOnPanel(*line);
            vertex->X = X / ZoomFactor();
            if (!m_rules.horizontalLines) vertex->Y = Y / ZoomFactor();
            m_vertexMoved = true;
            drawTraceOnPanel(*line);
            Back1->Refresh();
        } else if (MovingLine && line) {
            showCursor(104);
            Back1->setDrawMode(xorPen);
            const gdi::Color trace = BackColor() ^ line->crColor;
            drawDragOutline(MovedX, MovedY, trace);
            dragLineTo(X, Y);
            drawDragOutline(MovedX, MovedY, trace);
            Back1->Refresh();
        }
        // Reached with the left button held even when nothing is grabbed, so the rubber band
        // stands still until it is released.
        return;
    }
    if (IsDrawing) {
        showCursor(101);
        if (PointCount < 1) return;
        const bool armed = shapeArmed();
        Back1->setDrawMode(xorPen);
        // Erases the old band, and so must run before PX and PY are resized and overwritten.
        if (armed) drawArmedShape(PX, PY, BackColor() ^ armedColor());
        PX.resize(PointCount + 1);
        PY.resize(PointCount + 1);
        PX[PointCount] = X;
        PY[PointCount] = drawnY(Y);
        if (armed) drawArmedShape(PX, PY, BackColor() ^ armedColor());
        Back1->Refresh();
        return;
    }
    showCursor(101);
    const auto line = lineAt(X, Y);
    if (!line) return;
    showCursor(103);
    // The vertex cursor is offered on the selected line alone, the one whose handles are showing.
    if (LineSelected && line->ID == CurID && FindVertex(X, Y, *line->cPs, ZoomFactor(), CurPointID))
        showCursor(105);
}

void EditableChart::mouseUp(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y)
{
    // Each coordinate is raised on its own: a release at (40, 200) is kept as (88, 200).
    LastUpX = X < lowestReleasePoint ? lowestReleasePoint : X;
    LastUpY = Y < lowestReleasePoint ? lowestReleasePoint : Y;

    if (Button == rightButton) {
        if (MovingPoint || MovingLine) {
            // Dropped before LineMouseUp is raised, so a slot that opens a menu does not find a
            // grab still active.
            MovingPoint = false;
            MovingLine = false;
            if (X == DownX && Y == DownY) {
                Q_EMIT LineMouseUp();
                MovingPoint = false;
                MovingLine = false;
                return;
            }
            if (!m_rules.rightReleaseAwayEndsDrawing) return;
        } else if (!IsDrawing && !shapeArmed()) {
            qint16 button = Button;
            qint16 shift = Shift;
            float x = X;
            float y = Y;
            Q_EMIT MouseUp(button, shift, x, y);
            return;
        }
        // The right press has cleared IsDrawing if at least two points stood; if it is still set,
        // the drawing continues.
        if (!IsDrawing) finishLine();
        return;
    }
    if (Button != leftButton) return;

    const auto line = CurID > 0 ? lines().Item(CurID) : nullptr;
    if (MovingPoint && line && CurPointID > 0) {
        if (const auto vertex = line->cPs->Item(QString::number(CurPointID))) dropVertex(*line, *vertex, X, Y);
        return;
    }
    // A release at the press pixel is a plain click: the line stays selected and no Change is
    // raised.
    if (MovingLine && line && (X != DownX || Y != DownY)) dropLine(*line, X, Y);
}

void EditableChart::dropVertex(AllP &line, cP &vertex, vb::Single X, vb::Single Y)
{
    if (X == DownX && Y == DownY) {
        if (m_vertexMoved) {
            // Back at the press pixel: the vertex returns to where it was, and both traces go.
            Back1->setDrawMode(xorPen);
            drawTraceOnPanel(line);
            vertex.X = m_grabbedX;
            vertex.Y = m_grabbedY;
            drawTraceOnPanel(line);
            Back1->setDrawMode(copyPen);
            Back1->Refresh();
            m_vertexMoved = false;
        }
        return;
    }
    showCursor(105);
    Back1->setDrawMode(copyPen);
    // Display pixels become page pixels: 300 at zoom 1.5 is stored as 200.
    vertex.X = X / ZoomFactor();
    if (!m_rules.horizontalLines) vertex.Y = Y / ZoomFactor();
    cPs &points = *line.cPs;
    // The box is only widened, never narrowed. It may end up larger than the line, which does no
    // harm in lineAt because the distance still decides.
    if (vertex.X > points.MaxX) points.MaxX = vertex.X;
    if (vertex.Y > points.MaxY) points.MaxY = vertex.Y;
    if (vertex.X < points.MinX) points.MinX = vertex.X;
    if (vertex.Y < points.MinY) points.MinY = vertex.Y;
    // The selection goes before the repaint and Change, so slots do not see a grab that is over.
    CurID = -1;
    CurPointID = -1;
    MovingPoint = false;
    LineSelected = false;
    if (m_rules.changeBeforeVertexRepaint) {
        Q_EMIT Change();
        ForceRefresh();
    } else {
        ForceRefresh();
        Q_EMIT Change();
    }
}

void EditableChart::dropLine(AllP &line, vb::Single X, vb::Single Y)
{
    showCursor(104);
    Back1->setDrawMode(copyPen);
    // Computed afresh, as the release may come at a pixel no move reported.
    dragLineTo(X, Y);
    PointsFromPixels(MovedX, MovedY, *line.cPs, ZoomFactor());
    CurID = -1;
    CurPointID = -1;
    MovingLine = false;
    LineSelected = false;
    MovedX.clear();
    MovedY.clear();
    PX = {0};
    PY = {0};
    ForceRefresh();
    Q_EMIT Change();
}

// Pressed at (100, 100) with the mouse now at (130, 90), the offset is (30, -10), and a point at
// (110, 100) moves to (140, 90).
void EditableChart::dragLineTo(vb::Single X, vb::Single Y)
{
    MoveDX = X - DownX;
    MoveDY = Y - DownY;
    MovedX.resize(PX.size());
    MovedY.resize(PY.size());
    for (qsizetype i = 0; i < PX.size() && i < PY.size(); ++i) {
        MovedX[i] = PX[i] + MoveDX;
        MovedY[i] = PY[i] + MoveDY;
    }
}

void EditableChart::addDrawnLine()
{
    AllCount += 1;
    const auto line = addArmedLine(AllCount);
    PointsFromPixels(PX, PY, *line->cPs, ZoomFactor());
}

void EditableChart::finishLine()
{
    const bool armed = shapeArmed();
    Back1->setDrawMode(xorPen);
    if (PointCount > 1 && armed) {
        const gdi::Color color = armedColor();
        // Erases the band while its loose end is still in the arrays. After three clicks and a
        // move they hold four entries; the resize below cuts them to the three clicked ones.
        drawArmedShape(PX, PY, BackColor() ^ color);
        Back1->setDrawMode(copyPen);
        PX.resize(PointCount);
        PY.resize(PointCount);
        drawArmedShape(PX, PY, color);
        addDrawnLine();
        PX.clear();
        PY.clear();
        if (!m_rules.doneBeforeRefresh) Back1->Refresh();
        Q_EMIT Change();
        Q_EMIT DrawingDone();
        if (m_rules.doneBeforeRefresh) Back1->Refresh();
    }
    // Comes last because it disarms the shape and zeroes PointCount, both needed above. It also
    // runs when there was no line to keep.
    resetDrawing();
}

// Saves the clicked points without drawing or raising a signal, since it runs after memory has
// failed. The loose end of the rubber band is cut off first.
void EditableChart::keepDrawnLine()
{
    if (!IsDrawing || PointCount <= 1 || !shapeArmed()) return;
    PX.resize(PointCount);
    PY.resize(PointCount);
    addDrawnLine();
    PX.clear();
    PY.clear();
}

void EditableChart::pasteLine(const AllP *clipboard,
                              const std::function<std::shared_ptr<AllP>(vb::Long ID)> &addLine)
{
    if (!clipboard || clipboard->cPs->Count() < 2) return;
    AllCount += 1;
    const auto line = addLine(AllCount);
    const auto first = clipboard->cPs->Item(1);
    // With the release at 300, zoom 1.5 and the first vertex at X 50, dx is 200 - 50 = 150, so a
    // vertex at 80 lands at 230.
    const vb::Single dx = LastUpX / ZoomFactor() - first->X;
    const vb::Single dy = LastUpY / ZoomFactor() - first->Y;
    for (const auto &vertex : *clipboard->cPs)
        line->cPs->Add(vertex->X + dx, vertex->Y + dy);
    Back1->setDrawMode(copyPen);
    drawLineOnPanel(*line);
    Back1->Refresh();
    Q_EMIT Change();
}

} // namespace charts

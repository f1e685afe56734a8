// Picking and moving drawing objects with the mouse in drawing mode. Every press picks the first object
// under it, in painting order (its outline shown, its kind's current ID set, its tool disarmed, its picked
// flag set for a later right release); a left drag moves the picked outline, never the object, and keeps
// it within the page surface; the left release commits the move (Commit*Move). A right release reports the
// first kind picked since the last report. Off a drag, the pointer shows the move picture over any object.
#include "grid/view/qgrid2.h"

#include "grid/edit/outlinelimits.h"
#include "grid/model/objectref.h"
#include "grid/view/back.h"
#include "grid/view/boxshape.h"
#include "grid/view/drawingobjectpainter.h"
#include "grid/view/lineshape.h"
#include "grid/view/objecthitbox.h"
#include "grid/edit/pagepointers.h"
#include "grid/view/twips.h"

#include <cmath>

namespace lattix {

namespace {

using namespace outlinelimits;

// The enumerator's value is the index into PickedFlags, so a new kind needs a slot there as well
// as a place in the list in reportPickedObject.
size_t flag(ObjectKind kind)
{
    return size_t(kind);
}

} // namespace

// Runs after armTool within the same press, so it can disarm the tool just armed.
// PickDrawingObject has by then set the current IDs; on a miss they are all -1 and the armed tool
// stays ready to draw.
void QGrid2::pickOnPress(vb::Single X, vb::Single Y)
{
    const std::optional<ObjectKind> kind = PickDrawingObject(X, Y);
    if (!kind) return;
    // Only a tool of the picked kind is disarmed. With the circle tool armed, a press on a circle
    // leads to a move, but a press on a line still draws a circle, because drawingMouseMove tries
    // the armed tool first.
    if (ArmedTool == kind) ArmedTool.reset();
    PickedFlags[flag(*kind)] = true;
    QPointF origin;
    switch (*kind) {
    case ObjectKind::Line: origin = {Line1->X1(), Line1->Y1()}; break;
    case ObjectKind::Circle: origin = {ShapeCircle->Left(), ShapeCircle->Top()}; break;
    case ObjectKind::Triangle: origin = {L1->X1(), L1->Y1()}; break;
    case ObjectKind::Rectangle: origin = {ShapeRect->Left(), ShapeRect->Top()}; break;
    case ObjectKind::Text:
        TextObjectHit = true;
        origin = {Shape1->Left(), Shape1->Top()};
        break;
    }
    // The grab point stays under the pointer: a press at 500 on an outline starting at 440 stores
    // 60, and a drag to 700 then asks for 640.
    GrabOffsetX = vb::Single(X - origin.x());
    GrabOffsetY = vb::Single(Y - origin.y());
}

void QGrid2::dragPickedOutline(vb::Single X, vb::Single Y)
{
    const std::optional<ObjectKind> kind = pickedKind();
    if (kind) {
        const QRectF surface = geometryTwips(*Back1);
        const double W = surface.width();
        const double H = surface.height();
        // Worked out from the pointer, not from the outline's last place, so an outline held back
        // at an edge rejoins the pointer when it returns.
        const QPointF wanted(double(X) - GrabOffsetX, double(Y) - GrabOffsetY);
        const double z = m_zoomFactor;
        switch (*kind) {
        case ObjectKind::Circle:
        case ObjectKind::Rectangle:
        case ObjectKind::Text: {
            BoxShape &box = *kind == ObjectKind::Circle ? *ShapeCircle : *kind == ObjectKind::Rectangle ? *ShapeRect : *Shape1;
            const QPointF at = limitBox(wanted, box.Width(), box.Height(), W, H);
            box.Move(vb::Single(at.x()), vb::Single(at.y()), box.Width(), box.Height());
            break;
        }
        case ObjectKind::Line:
            if (const auto o = object(LLines).Item(CurLineID)) {
                // The differences keep their sign, so the line keeps its direction: X1 = 100 and
                // X2 = 40 at zoom 2 give dx = -120, and a start at 500 ends at 380.
                const double dx = double(o->X2 - o->X1) * z;
                const double dy = double(o->Y2 - o->Y1) * z;
                const QPointF p = limitLine(wanted, dx, dy, W, H);
                Line1->setX1(vb::Single(p.x()));
                Line1->setY1(vb::Single(p.y()));
                Line1->setX2(vb::Single(p.x() + dx));
                Line1->setY2(vb::Single(p.y() + dy));
            }
            break;
        case ObjectKind::Triangle:
            if (const auto o = object(TTriangles).Item(CurTriID)) {
                // The object stores its lower left corner and a second point that gives half the
                // base and half the height. With hx = 60, hy = 30 and the corner at (500, 400),
                // the apex is (560, 340) and the right corner (620, 400).
                const double hx = std::abs(double(o->X2 - o->X1)) * z;
                const double hy = std::abs(double(o->Y2 - o->Y1)) * z;
                const QPointF b = limitTriangle(wanted, hx, hy, W, H);
                const auto side = [](LineShape &line, double x1, double y1, double x2, double y2) {
                    line.setX1(vb::Single(x1));
                    line.setY1(vb::Single(y1));
                    line.setX2(vb::Single(x2));
                    line.setY2(vb::Single(y2));
                };
                // L1 must start at the lower left corner, since pickOnPress measures the grab
                // offset from there.
                side(*L1, b.x(), b.y(), b.x() + hx, b.y() - 2 * hy);
                side(*L3, b.x(), b.y(), b.x() + 2 * hx, b.y());
                side(*L2, b.x() + hx, b.y() - 2 * hy, b.x() + 2 * hx, b.y());
            }
            break;
        }
        // Tells drawingMouseUp that there is a move to commit; showRubberBand clears it.
        IsMovingObj = true;
    }
    // drawingMouseMove has just restored the arrow, so the move picture has to be set again on
    // each step.
    hoverObjects(X, Y);
}

void QGrid2::hoverObjects(vb::Single X, vb::Single Y)
{
    const vb::Single z = m_zoomFactor;
    const bool onObject = firstHit(object(LLines), X, Y, z, lineHitBox) || firstHit(object(CCircles), X, Y, z, shapeHitBox) ||
                          firstHit(object(TTriangles), X, Y, z, shapeHitBox) ||
                          firstHit(object(RRectangles), X, Y, z, shapeHitBox) ||
                          firstHit(object(TextPots), X, Y, z, textHitBox);
    if (onObject) Back1->setMouseIcon(pointers::move());
}

void QGrid2::reportPickedObject(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y)
{
    for (const ObjectKind kind : {ObjectKind::Line, ObjectKind::Circle, ObjectKind::Triangle, ObjectKind::Rectangle,
                                  ObjectKind::Text}) {
        if (!PickedFlags[flag(kind)]) continue;
        // Cleared before the signal, so a handler already finds this pick reported. Flags of other
        // kinds stay set for later right releases.
        PickedFlags[flag(kind)] = false;
        switch (kind) {
        case ObjectKind::Line: Q_EMIT ObjLineUp(Button, Shift, X, Y); break;
        case ObjectKind::Circle: Q_EMIT ObjCircleUp(Button, Shift, X, Y); break;
        case ObjectKind::Triangle: Q_EMIT ObjTriangleUp(Button, Shift, X, Y); break;
        case ObjectKind::Rectangle: Q_EMIT ObjRectangleUp(Button, Shift, X, Y); break;
        case ObjectKind::Text: Q_EMIT ObjTextUp(Button, Shift, X, Y); break;
        }
        return;
    }
}

} // namespace lattix

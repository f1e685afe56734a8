// The move commits: an outline that a drag or the keyboard left 30 page twips or more from its object's
// place, in either direction, becomes the object's new place; the object keeps its size. The page is
// repainted over the old place and the new one, so what lay under the object (lines, texts, other objects)
// comes back.
#include "grid/view/qgrid2.h"

#include "grid/model/objectref.h"
#include "grid/view/boxshape.h"
#include "grid/view/drawingobjectpainter.h"
#include "grid/view/lineshape.h"
#include "platform/vb/error.h"

#include <cmath>

namespace lattix {

namespace {

constexpr double moveThreshold = 30; // page twips

bool movedEnough(vb::Single dx, vb::Single dy)
{
    return std::abs(dx) >= moveThreshold || std::abs(dy) >= moveThreshold;
}

// The zoom the outline's display twips are divided by; 0 would put every object at infinity.
vb::Single divisor(vb::Single zoom)
{
    if (zoom == 0) throw vb::RuntimeError(vb::ErrorNumber::DivisionByZero);
    return zoom;
}

} // namespace

// The object is at its new place: its outline goes, the page is repainted over both places.
void QGrid2::showMoved(ObjectKind kind, const gdi::Rect &before, const gdi::Rect &after)
{
    hideOutline(kind);
    repaintSurfaceArea(before);
    repaintSurfaceArea(after);
    Q_EMIT Changed();
}

void QGrid2::CommitLineMove(LLine &Obj)
{
    const vb::Single z = divisor(m_zoomFactor);
    if (!movedEnough(Line1->X1() / z - Obj.X1, Line1->Y1() / z - Obj.Y1)) return;
    const DeviceScale scale{z, PixelsPerTwipX, PixelsPerTwipY};
    const gdi::Rect before = shapeObjectArea(ObjectKind::Line, Obj, scale);
    Obj.X1 = Line1->X1() / z;
    Obj.Y1 = Line1->Y1() / z;
    Obj.X2 = Line1->X2() / z;
    Obj.Y2 = Line1->Y2() / z;
    showMoved(ObjectKind::Line, before, shapeObjectArea(ObjectKind::Line, Obj, scale));
}

void QGrid2::CommitCircleMove(CCircle &Obj)
{
    commitBoxMove(ObjectKind::Circle, Obj, *ShapeCircle);
}

void QGrid2::CommitRectMove(RRectangle &Obj)
{
    commitBoxMove(ObjectKind::Rectangle, Obj, *ShapeRect);
}

// A circle's or rectangle's place from its outline: the centre and the bottom-right corner.
void QGrid2::commitBoxMove(ObjectKind kind, ShapeObject &Obj, const BoxShape &outline)
{
    const vb::Single z = divisor(m_zoomFactor);
    const vb::Single cx = (outline.Left() + outline.Width() / 2) / z;
    const vb::Single cy = (outline.Top() + outline.Height() / 2) / z;
    if (!movedEnough(cx - Obj.X1, cy - Obj.Y1)) return;
    const DeviceScale scale{z, PixelsPerTwipX, PixelsPerTwipY};
    const gdi::Rect before = shapeObjectArea(kind, Obj, scale);
    Obj.X1 = cx;
    Obj.Y1 = cy;
    Obj.X2 = (outline.Left() + outline.Width()) / z;
    Obj.Y2 = (outline.Top() + outline.Height()) / z;
    showMoved(kind, before, shapeObjectArea(kind, Obj, scale));
}

// The apex's x and the triangle's middle height come from the left side L1; the base corner from L3.
void QGrid2::CommitTriMove(TTriangle &Obj)
{
    const vb::Single z = divisor(m_zoomFactor);
    const vb::Single x1 = L1->X2() / z;
    const vb::Single y1 = (L1->Y1() + L1->Y2()) / 2 / z;
    if (!movedEnough(x1 - Obj.X1, y1 - Obj.Y1)) return;
    const DeviceScale scale{z, PixelsPerTwipX, PixelsPerTwipY};
    const gdi::Rect before = shapeObjectArea(ObjectKind::Triangle, Obj, scale);
    Obj.X1 = x1;
    Obj.Y1 = y1;
    Obj.X2 = L3->X2() / z;
    Obj.Y2 = L3->Y2() / z;
    showMoved(ObjectKind::Triangle, before, shapeObjectArea(ObjectKind::Triangle, Obj, scale));
}

void QGrid2::CommitTextMove(TextPot &Obj)
{
    const vb::Single z = divisor(m_zoomFactor);
    const vb::Single x = Shape1->Left() / z;
    const vb::Single y = Shape1->Top() / z;
    if (!movedEnough(x - Obj.X, y - Obj.Y)) return;
    const DeviceScale scale{z, PixelsPerTwipX, PixelsPerTwipY};
    const gdi::Rect before = textObjectArea(Obj, scale);
    Obj.X = x;
    Obj.Y = y;
    showMoved(ObjectKind::Text, before, textObjectArea(Obj, scale));
}

void QGrid2::commitMove(ObjectKind kind)
{
    const vb::Long id = currentID(kind);
    switch (kind) {
    case ObjectKind::Line:
        if (const auto o = object(LLines).Item(id)) CommitLineMove(*o);
        break;
    case ObjectKind::Circle:
        if (const auto o = object(CCircles).Item(id)) CommitCircleMove(*o);
        break;
    case ObjectKind::Triangle:
        if (const auto o = object(TTriangles).Item(id)) CommitTriMove(*o);
        break;
    case ObjectKind::Rectangle:
        if (const auto o = object(RRectangles).Item(id)) CommitRectMove(*o);
        break;
    case ObjectKind::Text:
        if (const auto o = object(TextPots).Item(id)) CommitTextMove(*o);
        break;
    }
}

} // namespace lattix

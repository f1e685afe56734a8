// Removing the picked drawing object of a kind. The object leaves its collection and the page is repainted
// over its place, so the lines, texts and other objects it covered stay. Its kind's current ID is kept (it
// now names no object). Changed tells the host, which marks its document as changed, once per removal.
#include "grid/view/qgrid2.h"

#include "grid/model/objectref.h"
#include "grid/view/drawingobjectpainter.h"

namespace lattix {

namespace {

gdi::Rect areaOf(ObjectKind kind, const ShapeObject &o, const DeviceScale &scale)
{
    return shapeObjectArea(kind, o, scale);
}

gdi::Rect areaOf(ObjectKind, const TextPot &o, const DeviceScale &scale)
{
    return textObjectArea(o, scale);
}

// The place the object with that ID covered, once it is removed; none when the ID names no object.
template <typename Objects>
std::optional<gdi::Rect> removeObject(const std::shared_ptr<Objects> &objects, vb::Long id, ObjectKind kind,
                                      const DeviceScale &scale)
{
    if (id <= 0) return std::nullopt;
    const auto item = object(objects).Item(id);
    if (!item) return std::nullopt;
    const gdi::Rect place = areaOf(kind, *item, scale);
    objects->Remove(id);
    return place;
}

} // namespace

void QGrid2::removePicked(ObjectKind kind)
{
    const DeviceScale scale{m_zoomFactor, PixelsPerTwipX, PixelsPerTwipY};
    const vb::Long id = currentID(kind);
    std::optional<gdi::Rect> place;
    switch (kind) {
    case ObjectKind::Line: place = removeObject(LLines, id, kind, scale); break;
    case ObjectKind::Circle: place = removeObject(CCircles, id, kind, scale); break;
    case ObjectKind::Triangle: place = removeObject(TTriangles, id, kind, scale); break;
    case ObjectKind::Rectangle: place = removeObject(RRectangles, id, kind, scale); break;
    case ObjectKind::Text: place = removeObject(TextPots, id, kind, scale); break;
    }
    if (!place) return;
    hideOutline(kind);
    repaintSurfaceArea(*place);
    Q_EMIT Changed();
}

void QGrid2::DeleteLine() { removePicked(ObjectKind::Line); }
void QGrid2::DeleteCircle() { removePicked(ObjectKind::Circle); }
void QGrid2::DeleteRect() { removePicked(ObjectKind::Rectangle); }
void QGrid2::DeleteTri() { removePicked(ObjectKind::Triangle); }
void QGrid2::DeleteText() { removePicked(ObjectKind::Text); }

} // namespace lattix

#pragma once

#include "grid/model/drawingobjects.h"
#include "platform/gdi/rect.h"
#include "platform/gdi/types.h"
#include "platform/vb/numeric.h"

namespace gdi {
class DrawingContext;
}

namespace lattix {

struct GridPage;

// The five kinds of drawing object, in the order every pass paints, hit-tests and moves them.
enum class ObjectKind { Line, Circle, Triangle, Rectangle, Text };

// Where a page point lands on a device: page twips x zoom x the axis's device pixels per twip, each product
// rounded to the nearest pixel, a half to the even one.
struct DeviceScale
{
    vb::Single zoom = 1;
    vb::Single pixelsPerTwipX = 0;
    vb::Single pixelsPerTwipY = 0;
};

// The painters of one drawing object. A shape is outlined with a solid pen of its LineWidth device pixels
// (not scaled) in its ForeColor and, but for a line, filled with the brush style its DrawMode names
// (0 solid, 1 none, 2 horizontal hatch) in the same colour. Pens and brushes are restored afterwards.
void drawLineObject(gdi::DrawingContext &dc, const LLine &object, const DeviceScale &scale);
void drawCircleObject(gdi::DrawingContext &dc, const CCircle &object, const DeviceScale &scale);
void drawTriObject(gdi::DrawingContext &dc, const TTriangle &object, const DeviceScale &scale);
void drawRectObject(gdi::DrawingContext &dc, const RRectangle &object, const DeviceScale &scale);
// The text on one line, centred both ways in its box and clipped to it, in its ForeColor and the context's
// current font (textObjectFont gives the object's); an empty text draws nothing.
void drawTextObject(gdi::DrawingContext &dc, const TextPot &object, const DeviceScale &scale);
// A text object's font at a zoom: its size x zoom, as a font object realises it; the device scale plays no
// part.
gdi::Font textObjectFont(const TextPot &object, vb::Single zoom);

// Every drawing object of a page: the lines, circles, triangles, rectangles and text objects, each kind in
// its collection's order, the text objects each in its own font. The context's font is restored.
void drawDrawingObjects(gdi::DrawingContext &dc, const GridPage &page, const DeviceScale &scale);

// The device pixels an object's drawing may touch, its pen included; a text object's whole box.
gdi::Rect shapeObjectArea(ObjectKind kind, const ShapeObject &object, const DeviceScale &scale);
gdi::Rect textObjectArea(const TextPot &object, const DeviceScale &scale);

} // namespace lattix

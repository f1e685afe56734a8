/*
 * Draws a page's lines, circles, triangles, rectangles and texts, and works out the pixel areas
 * they take up. Stored twips are multiplied by the zoom and by the pixels per twip of each axis,
 * then rounded to whole device pixels. Drawing and area functions share shapeBox and textBox, so
 * both work from the same edges. drawDrawingObjects runs the whole sequence and chooses the font
 * for each text, which drawTextObject leaves to its caller.
 */
#include "grid/view/drawingobjectpainter.h"

#include "grid/model/gridpage.h"
#include "grid/model/objectref.h"
#include "platform/gdi/drawingcontext.h"
#include "platform/gdi/stdfont.h"
#include "platform/gdi/zoomedsize.h"

#include <QList>
#include <QPoint>

#include <algorithm>
#include <cmath>

namespace lattix {

namespace {

constexpr int textFlags = gdi::TextFlag::SingleLine | gdi::TextFlag::Center | gdi::TextFlag::VCenter;

// The fill styles a DrawMode can name; the grid makes only 0, 1 and 2, any other number is not filled.
gdi::BrushStyle brushStyle(vb::Long drawMode)
{
    // The range is tested on the number itself, before the cast to the enumeration.
    if (drawMode < 0 || drawMode > vb::Long(gdi::BrushStyle::DiagonalCross))
        return gdi::BrushStyle::Hollow;
    return gdi::BrushStyle(drawMode);
}

// A shape's box in device pixels: centred on (X1, Y1), half as wide and high as the distances to (X2, Y2).
struct ShapeBox
{
    int left, top, right, bottom;
    int centreX; // the apex of a triangle
};

// The absolute distances let (X2, Y2) lie on either side of the centre, with left still no greater
// than right and top no greater than bottom. With X1 1500, X2 1800, zoom 1 and 1/15 pixel per
// twip, the distance is 300, so left is 80, right 120 and centreX 100.
ShapeBox shapeBox(const ShapeObject &o, const DeviceScale &s)
{
    const double z = s.zoom;
    const vb::Single dxz = vb::Single(std::abs(double(o.X2) - o.X1) * z);
    const vb::Single dyz = vb::Single(std::abs(double(o.Y2) - o.Y1) * z);
    return {vb::cLng((double(o.X1) * z - dxz) * s.pixelsPerTwipX),
            vb::cLng((double(o.Y1) * z - dyz) * s.pixelsPerTwipY),
            vb::cLng((double(o.X1) * z + dxz) * s.pixelsPerTwipX),
            vb::cLng((double(o.Y1) * z + dyz) * s.pixelsPerTwipY), vb::cLng(double(o.X1) * z * s.pixelsPerTwipX)};
}

gdi::Pen objectPen(const ShapeObject &o)
{
    // LineWidth is used as it stands, without the zoom, so lines don't thicken as the page is
    // enlarged.
    return gdi::Pen{gdi::PenStyle::Solid, int(o.LineWidth), gdi::Color(o.ForeColor)};
}

gdi::Brush objectBrush(const ShapeObject &o)
{
    return gdi::Brush{brushStyle(o.DrawMode), gdi::Color(o.ForeColor)};
}

gdi::Rect textBox(const TextPot &o, const DeviceScale &s)
{
    const double z = s.zoom;
    const int left = vb::cLng(double(o.X) * z * s.pixelsPerTwipX);
    const int top = vb::cLng(double(o.Y) * z * s.pixelsPerTwipY);
    // The far edges are measured from the already rounded left and top. A left of 100.4 pixels and
    // a width of 50.4 give 100 and 150, where rounding the true right edge of 150.8 would give
    // 151.
    return {left, top, vb::cLng(double(o.Width) * z * s.pixelsPerTwipX + left),
            vb::cLng(double(o.Height) * z * s.pixelsPerTwipY + top)};
}

template <typename T, typename Draw>
void drawEach(gdi::DrawingContext &dc, const std::shared_ptr<T> &collection, const DeviceScale &scale, Draw draw)
{
    for (const auto &item : object(collection))
        draw(dc, object(item), scale);
}

} // namespace

void drawLineObject(gdi::DrawingContext &dc, const LLine &o, const DeviceScale &s)
{
    const gdi::SelectedPen pen(dc, objectPen(o));
    const double z = s.zoom;
    dc.MoveTo(vb::cLng(double(o.X1) * z * s.pixelsPerTwipX), vb::cLng(double(o.Y1) * z * s.pixelsPerTwipY));
    dc.LineTo(vb::cLng(double(o.X2) * z * s.pixelsPerTwipX), vb::cLng(double(o.Y2) * z * s.pixelsPerTwipY));
}

void drawCircleObject(gdi::DrawingContext &dc, const CCircle &o, const DeviceScale &s)
{
    const ShapeBox b = shapeBox(o, s);
    const gdi::SelectedPen pen(dc, objectPen(o));
    const gdi::SelectedBrush brush(dc, objectBrush(o));
    dc.Ellipse(b.left, b.top, b.right, b.bottom);
}

void drawTriObject(gdi::DrawingContext &dc, const TTriangle &o, const DeviceScale &s)
{
    const ShapeBox b = shapeBox(o, s);
    const gdi::SelectedPen pen(dc, objectPen(o));
    const gdi::SelectedBrush brush(dc, objectBrush(o));
    // The apex sits on the box's top edge and the base on its bottom edge, even when Y2 is less
    // than Y1.
    dc.Polygon({QPoint(b.left, b.bottom), QPoint(b.centreX, b.top), QPoint(b.right, b.bottom)},
               gdi::FillMode::Winding);
}

void drawRectObject(gdi::DrawingContext &dc, const RRectangle &o, const DeviceScale &s)
{
    const ShapeBox b = shapeBox(o, s);
    const gdi::SelectedPen pen(dc, objectPen(o));
    const gdi::SelectedBrush brush(dc, objectBrush(o));
    dc.Rectangle(b.left, b.top, b.right, b.bottom);
}

// Draws in whatever font the context holds, so the caller sets textObjectFont first. The text
// colour is changed even for an empty text.
void drawTextObject(gdi::DrawingContext &dc, const TextPot &o, const DeviceScale &s)
{
    gdi::Rect box = textBox(o, s);
    dc.setTextColor(gdi::Color(o.ForeColor));
    if (o.Text.isEmpty())
        return;
    dc.DrawText(o.Text, box, textFlags);
}

gdi::Font textObjectFont(const TextPot &o, vb::Single zoom)
{
    gdi::StdFont font;
    font.setName(o.FontName);
    font.setSize(gdi::zoomedPointSize(o.FontSize, zoom));
    font.setBold(o.FontBold);
    font.setItalic(o.FontItalic);
    font.setStrikethrough(o.FontStrikethru);
    font.setUnderline(o.FontUnderline);
    // The values are read back from the StdFont, so the result carries what its setters made of
    // them. Underline comes before strikethrough here, the reverse of the calls above.
    return {font.Name(), font.Size(), font.Bold(), font.Italic(), font.Underline(), font.Strikethrough()};
}

void drawDrawingObjects(gdi::DrawingContext &dc, const GridPage &page, const DeviceScale &scale)
{
    // Later kinds are painted over earlier ones where they overlap, so texts come out on top.
    drawEach(dc, page.LLines, scale, drawLineObject);
    drawEach(dc, page.CCircles, scale, drawCircleObject);
    drawEach(dc, page.TTriangles, scale, drawTriObject);
    drawEach(dc, page.RRectangles, scale, drawRectObject);
    // Holds the font found on entry for the length of the text loop, where each item sets its own.
    const gdi::SelectedFont keep(dc, dc.font());
    drawEach(dc, page.TextPots, scale, [](gdi::DrawingContext &target, const TextPot &o, const DeviceScale &s) {
        target.setFont(textObjectFont(o, s.zoom));
        drawTextObject(target, o, s);
    });
}

gdi::Rect shapeObjectArea(ObjectKind kind, const ShapeObject &o, const DeviceScale &s)
{
    // Half the line width plus two spare pixels on each side: width 1 gives 2, width 5 gives 4.
    const int pen = std::max(1, int(o.LineWidth)) / 2 + 2;
    // A line's two points are its ends, not a centre and an extent, so shapeBox doesn't fit. The
    // ends may come in any order, hence the min and max.
    if (kind == ObjectKind::Line) {
        const double z = s.zoom;
        const int x1 = vb::cLng(double(o.X1) * z * s.pixelsPerTwipX);
        const int y1 = vb::cLng(double(o.Y1) * z * s.pixelsPerTwipY);
        const int x2 = vb::cLng(double(o.X2) * z * s.pixelsPerTwipX);
        const int y2 = vb::cLng(double(o.Y2) * z * s.pixelsPerTwipY);
        return {std::min(x1, x2) - pen, std::min(y1, y2) - pen, std::max(x1, x2) + pen, std::max(y1, y2) + pen};
    }
    const ShapeBox b = shapeBox(o, s);
    return {b.left - pen, b.top - pen, b.right + pen, b.bottom + pen};
}

// The very box the text is laid out in, with no margin added.
gdi::Rect textObjectArea(const TextPot &o, const DeviceScale &s)
{
    return textBox(o, s);
}

} // namespace lattix

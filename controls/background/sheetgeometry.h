#pragma once

#include "platform/gdi/drawingcontext.h"

// The empty sheet of paper that a page panel lays down, in device pixels: an outline that ends one band short
// of the right and bottom edges, a shadow band along those two edges and two small squares of desk colour
// that the shadow leaves free. Rectangles exclude their right and bottom edge.
namespace tapestra {

struct SheetGeometry
{
    gdi::Rect outline;
    gdi::Rect deskBottomLeft;
    gdi::Rect deskTopRight;
    gdi::Rect shadowRight;
    gdi::Rect shadowBottom;
    bool operator==(const SheetGeometry &) const = default;
};

// A panel of width by height with a band of bandX by bandY, all in one unit; every coordinate is multiplied
// by the pixels per unit and rounded to the nearest pixel, a half to the even one.
SheetGeometry sheetGeometry(double width, double height, double bandX, double bandY, double pixelsPerUnitX = 1,
                            double pixelsPerUnitY = 1);

struct SheetColors
{
    gdi::Color border = 0;
    gdi::Color desk = 0xFFFFFF;
    gdi::Color shade = 0;
};

// The outline with a one-pixel pen and no fill, then the squares, then the shadow strips; each pen and brush
// is given up again before the call returns.
void drawSheet(gdi::DrawingContext &dc, const SheetGeometry &sheet, const SheetColors &colors);

} // namespace tapestra

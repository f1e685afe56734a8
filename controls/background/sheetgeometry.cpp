/*
 * Splits a panel into five rectangles and paints them in device pixels. Each edge is worked out in
 * the caller's unit and rounded once, so rectangles that share an edge get the same pixel and
 * rounding opens no gap.
 */
#include "controls/background/sheetgeometry.h"

#include "platform/vb/numeric.h"

namespace tapestra {

namespace {

int toPixels(double value, double pixelsPerUnit) { return int(vb::roundHalfEven(value * pixelsPerUnit)); }

} // namespace

SheetGeometry sheetGeometry(double width, double height, double bandX, double bandY, double pixelsPerUnitX,
                            double pixelsPerUnitY)
{
    const auto x = [&](double value) { return toPixels(value, pixelsPerUnitX); };
    const auto y = [&](double value) { return toPixels(value, pixelsPerUnitY); };
    SheetGeometry sheet;
    // With a 100 by 60 panel, a band of 4 and a scale of 1, the outline is 0,0,96,56, the right
    // strip 96,4,100,60 and the bottom strip 4,56,100,60. The strips overlap in the corner, where
    // both have the shade colour.
    sheet.outline = {0, 0, x(width - bandX), y(height - bandY)};
    sheet.deskBottomLeft = {0, y(height - bandY), x(bandX), y(height)};
    sheet.deskTopRight = {x(width - bandX), 0, x(width), y(bandY)};
    sheet.shadowRight = {x(width - bandX), y(bandY), x(width), y(height)};
    sheet.shadowBottom = {x(bandX), y(height - bandY), x(width), y(height)};
    return sheet;
}

void drawSheet(gdi::DrawingContext &dc, const SheetGeometry &sheet, const SheetColors &colors)
{
    {
        const gdi::SelectedPen pen(dc, gdi::Pen{gdi::PenStyle::Solid, 1, colors.border});
        // A hollow brush leaves the paper colour already on the surface untouched inside the
        // outline.
        const gdi::SelectedBrush hollow(dc, gdi::Brush{gdi::BrushStyle::Hollow, 0});
        dc.Rectangle(sheet.outline.left, sheet.outline.top, sheet.outline.right, sheet.outline.bottom);
    }
    const gdi::Brush desk{gdi::BrushStyle::Solid, colors.desk};
    dc.FillRect(sheet.deskBottomLeft, desk);
    dc.FillRect(sheet.deskTopRight, desk);
    const gdi::Brush shade{gdi::BrushStyle::Solid, colors.shade};
    dc.FillRect(sheet.shadowRight, shade);
    dc.FillRect(sheet.shadowBottom, shade);
}

} // namespace tapestra

#pragma once

#include "platform/gdi/types.h"
#include "platform/vb/numeric.h"

namespace gdi {
class DrawingContext;
}

namespace lattix {

struct GridPage;
struct PageLayout;

// Where the rulers lie and how they are coloured. A display position of the page lies at the position plus
// the origin along a ruler; across, a ruler is 330 twips thick.
struct RulerOptions
{
    vb::Single originX = 0; // along the horizontal ruler
    vb::Single originY = 0; // along the vertical ruler
    double lengthH = 0;     // twips
    double lengthV = 0;
    vb::Single pixelsPerTwipX = 0;
    vb::Single pixelsPerTwipY = 0;
    gdi::Color track = 0;       // the colour around the page
    gdi::Color labelColour = 0; // the horizontal ruler's own text colour
};

// The vertical ruler maps the page's lines top to bottom: the highway line "H", the title "T", the
// sub-title rows "1S", "2S", ..., the main-body rows "1", "2", ... on a white span, and the foot rows "1F",
// ...; the horizontal ruler maps the main body's columns "1", "2", ... on a white span. Labels are in
// 宋体 7 points, centred in their boxes; pens are solid and one pixel wide.
void drawVerticalRuler(gdi::DrawingContext &dc, const GridPage &page, const PageLayout &layout,
                       const RulerOptions &options);
void drawHorizontalRuler(gdi::DrawingContext &dc, const GridPage &page, const PageLayout &layout,
                         const RulerOptions &options);

} // namespace lattix

/*
 * Converts a rectangle in twips to whole pixels by rounding its four edges.
 */
#include "platform/widgets/twipsgeometry.h"

#include "platform/gdi/types.h"

#include <QtMath>

namespace widgets {

namespace {

int edgePixels(int twips)
{
    return qRound(double(twips) / gdi::screenTwipsPerPixel);
}

} // namespace

QRect screenRectFromTwips(int left, int top, int width, int height)
{
    const int x = edgePixels(left);
    const int y = edgePixels(top);
    // Sizes are differences of rounded edges, so equal widths in twips can differ by a pixel;
    // negative sizes become 0.
    return {x, y, std::max(0, edgePixels(left + width) - x), std::max(0, edgePixels(top + height) - y)};
}

} // namespace widgets

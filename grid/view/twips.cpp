/*
 * Converts between twips and whole pixels and places or measures widgets in twips. Positions are
 * rounded on the way in, so a round trip need not return the value given: 100 twips become 7
 * pixels and read back as 105.
 */
#include "grid/view/twips.h"

#include "platform/gdi/types.h"
#include "platform/vb/numeric.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace lattix {

int twipsToPixels(double twips)
{
    // Far beyond any page: clamped so that a wild value cannot overflow the pixel type.
    constexpr double limit = 1 << 24;
    const double pixels = twips / gdi::screenTwipsPerPixel;
    // Tested before the clamp, which would let NaN through to an undefined integer conversion.
    if (std::isnan(pixels))
        return 0;
    return int(vb::roundHalfEven(std::clamp(pixels, -limit, limit)));
}

double pixelsToTwips(int pixels) { return double(pixels) * gdi::screenTwipsPerPixel; }

void moveTwips(QWidget &widget, double left, double top, double width, double height)
{
    // Position and size are rounded separately: left 22 and width 22 end at pixel 2, although 44
    // alone would round to 3.
    widget.setGeometry(twipsToPixels(left), twipsToPixels(top), std::max(0, twipsToPixels(width)),
                       std::max(0, twipsToPixels(height)));
}

void moveTwips(QWidget &widget, double left, double top) { widget.move(twipsToPixels(left), twipsToPixels(top)); }

QRectF geometryTwips(const QWidget &widget)
{
    const QRect pixels = widget.geometry();
    return QRectF(pixelsToTwips(pixels.x()), pixelsToTwips(pixels.y()), pixelsToTwips(pixels.width()),
                  pixelsToTwips(pixels.height()));
}

double widthTwips(const QWidget &widget) { return pixelsToTwips(widget.width()); }

double heightTwips(const QWidget &widget) { return pixelsToTwips(widget.height()); }

} // namespace lattix

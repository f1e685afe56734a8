/*
 * Gives the font size a resolution can realise, refusing sizes that are not above zero.
 */
#include "platform/print/targetfont.h"

#include "platform/gdi/fonts.h"
#include "platform/vb/error.h"

namespace print {

double realisedFontSize(float points, int dpi)
{
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(points > 0)) throw vb::RuntimeError(vb::ErrorNumber::InvalidPropertyValue);
    return gdi::realisedPointSize(points, dpi);
}

} // namespace print

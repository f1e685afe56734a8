#pragma once

#include "platform/gdi/types.h"

namespace print {

// The size a print target's FontSize member keeps: the points its resolution realises (the pixel height
// rounded at dpi, back in points). 0 or less, or not a number, is run-time error 380.
double realisedFontSize(float points, int dpi);

} // namespace print

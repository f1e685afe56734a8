#pragma once

#include "charts/common/linegeometry.h"

namespace slopix {

// One line in the style of a work class (0 to 8), the lengths in device pixels; any other class draws nothing.
// Classes 1 and 5 are drawn alike, a double line.
void drawWorkClass(gdi::DrawingContext &hdc, qint32 workClass, const charts::SingleArray &PX,
                   const charts::SingleArray &PY, flexara::LineStyleConstant style, qint32 width, gdi::Color color,
                   float dis, float lenth);

} // namespace slopix

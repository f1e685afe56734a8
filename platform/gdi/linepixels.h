#pragma once

#include "platform/gdi/types.h"

#include <QList>
#include <QPoint>

namespace gdi::linepixels {

// The pixels of a one-pixel line from `from` to `to`, the end point left out, with the on-off pattern of
// the pen style (dash 18/6, dot 3/3, dash-dot 9/6/3/6, dash-dot-dot 9/3/3/3/3/3 pixels).
QList<QPoint> linePixels(QPoint from, QPoint to, PenStyle style = PenStyle::Solid);

// That on-off pattern in pixels, starting with "on"; empty for a solid (or null) pen.
QList<int> dashPattern(PenStyle style);

} // namespace gdi::linepixels

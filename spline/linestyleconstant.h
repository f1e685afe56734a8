#pragma once

#include <QtGlobal>

namespace flexara {

// The pen style of a line, with the values of the platform's pen styles. The chart controls store it per
// line and hand it over unchanged; values outside this list reach the pen unchanged too.
enum LineStyleConstant : qint32 {
    OrvanSolid = 0,
    OrvanDash = 1,
    OrvanDot = 2,
    OrvanDashDot = 3,
    OrvanDashDotDot = 4,
};

} // namespace flexara

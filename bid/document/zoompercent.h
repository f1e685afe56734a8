#pragma once

#include "platform/vb/numeric.h"

#include <QString>

namespace biddocument {

// A zoom factor as the zoom boxes show it: the whole percentage Int(zoom x 100 + 0.5) of the Single, so 0.9
// (held a little below 0.9) shows "90" and 0.75 "75".
QString zoomPercentText(vb::Single zoom);

} // namespace biddocument

#pragma once

#include <QtCore/qnamespace.h>

class QPixmap;

// The grid's own 32 x 32 pointer pictures, shown through the page surface's custom pointer (MousePointer 99).
namespace lattix {

// Over a movable drawing object: an arrow with a four-way cross beside it.
const QPixmap &objectMovePointer();
// A double-headed resize arrow across (Horizontal) or up and down (Vertical), its hot spot in the middle.
const QPixmap &resizePointer(Qt::Orientation axis);

} // namespace lattix

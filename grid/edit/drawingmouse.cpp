// The mouse on the page in drawing mode: after the common prologue of the page's handlers, a press picks
// the drawing object under the pointer. Creating objects with the drawing tools and dragging them come with
// the drawing tools' own code.
#include "grid/view/qgrid2.h"

namespace lattix {

void QGrid2::drawingMouseDown(qint16, qint16, vb::Single X, vb::Single Y)
{
    PickDrawingObject(X, Y);
}

void QGrid2::drawingMouseMove(qint16, qint16, vb::Single, vb::Single) {}

void QGrid2::drawingMouseUp(qint16, qint16, vb::Single, vb::Single) {}

} // namespace lattix

// Typed characters and a double click on the page, where the in-place editor opens.
#include "grid/view/qgrid2.h"

namespace lattix {

void QGrid2::UserControl_KeyPress(qint16 &) {}

void QGrid2::Back1_DblClick() {}

} // namespace lattix

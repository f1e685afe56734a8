#pragma once

#include <QPixmap>

namespace charts {

// The editing pointers by resource number: 101 arrow, 103 arrow with a move cross, 104 move cross, 105 small
// four-way cross; 32 x 32, black with a white edge. The paper panel shows a picture pointer with its hot spot
// in the middle, so each shape is drawn with its hot spot (the arrow's tip, the cross's centre) at the middle.
QPixmap editingCursor(int resource);

} // namespace charts

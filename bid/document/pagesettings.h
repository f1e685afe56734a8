#pragma once

#include "bid/model/pageback.h"

class QWidget;

namespace lattix {
class QGrid2;
}

// A grid page's settings (fonts, offsets in twips, contract section) edited in the page-property dialog and
// pushed into a grid: what every document window of a grid kind does with them, the main program's and the
// standalone programs' alike. The settings' Key, ZoomFactor and PageCount play no part.
namespace biddocument {

// The dialog "页面属性" on the settings, the top offset shown less its 14 mm base. On OK the nine values go
// back into settings and the result is True; Cancel changes nothing.
bool editPageSettings(QWidget *parent, bidmodel::PageBack &settings);

// The three fonts, the offsets, every body and sub-title cell and range, and "第" + HeTongDuan + "合同段" in
// sub-title cell 2, with the grid's PaintMe off meanwhile and on again after, and the grid refreshed.
void applyPageSettings(lattix::QGrid2 &QG, const bidmodel::PageBack &settings);
// The same settings put into a grid that is only printed, never shown: it is not refreshed, so its screen
// page is neither laid out nor painted.
void setPageSettings(lattix::QGrid2 &QG, const bidmodel::PageBack &settings);

} // namespace biddocument

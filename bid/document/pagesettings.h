#pragma once

#include "bid/model/pageback.h"

class QWidget;

namespace lattix {
class QGrid2;
struct GridPage;
}

// A grid page's settings (fonts, offsets in twips, contract section) edited in the page-property dialog and
// pushed into a grid: what every document window of a grid kind does with them, the main program's and the
// standalone programs' alike. The settings' Key, ZoomFactor and PageCount play no part.
namespace biddocument {

// The dialog "页面属性" on the settings, the top offset shown less its 14 mm base. On OK the nine values go
// back into settings and the result is True; Cancel changes nothing.
bool editPageSettings(QWidget *parent, bidmodel::PageBack &settings);

// The three fonts, the offsets (a refused one shown in the grid's box), every body and sub-title cell and range,
// and "第" + HeTongDuan + "合同段" in sub-title cell 2, on a page: the page shown or one made aside to print.
void setPageSettings(lattix::GridPage &page, const bidmodel::PageBack &settings);
// The same on the grid's page, with the grid's PaintMe off meanwhile and on again after, its focus rectangle
// hidden, and the grid refreshed.
void applyPageSettings(lattix::QGrid2 &QG, const bidmodel::PageBack &settings);

} // namespace biddocument

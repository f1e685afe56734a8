/*
 * Ties the shared equipment kind to the instrument pages and copies library entries into their
 * rows. An entry goes into the model first and then into the grid.
 */
#include "standalone/gaugery/instrumentkind.h"

#include "bid/files/sections.h"
#include "bid/model/tablekind.h"
#include "grid/view/qgrid2.h"

using namespace Qt::StringLiterals;

namespace gaugery {

InstrumentKind::InstrumentKind()
    : EquipmentKind({pagemaps::PageKind::Instrument, bidmodel::PageClasses::YiQi, bidfiles::writeYiQiPages,
                     bidfiles::readYiQiPages},
                    {2, &bidmodel::YiQiPage::cYiQis, &Window::AddYiQi, u"AddYiQi"_s})
{
}

bool InstrumentKind::putYiQiRow(lattix::QGrid2 &grid, vb::Long ID, vb::Long iRow, const bidmodel::cYiQi &mY)
{
    const auto row = entryAt(ID, iRow);
    if (!row)
        return false;
    bidmodel::CopyYiQi(mY, *row);
    const QString texts[] = {mY.MC, mY.XingHao, mY.DanWei, mY.ShuLiang, mY.BeiZhu};
    // Column 2 takes texts[0], MC, and column 6 takes texts[4], BeiZhu, so the array's order must
    // follow the grid's columns.
    for (int col = 2; col <= 6; ++col)
        grid.setCellText(iRow, col, texts[col - 2]);
    return true;
}

} // namespace gaugery

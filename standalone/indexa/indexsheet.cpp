/*
 * Passes the sheet's showing, storing, writing and reading to the price-index routines, all on the
 * one JiQi member.
 */
#include "standalone/indexa/indexsheet.h"

#include "bid/document/pagecells.h"
#include "bid/files/sections.h"
#include "grid/view/qgrid2.h"

namespace indexa {

void IndexSheet::showSheet(lattix::QGrid2 &grid)
{
    biddocument::showPageCells(grid, pagemaps::PageKind::PriceIndex, JiQi);
}

void IndexSheet::storeCell(vb::Long iRow, vb::Long iCol, const QString &sText)
{
    // Must name the page kind showSheet uses, or an edit would be stored by another page's map.
    biddocument::storeCell(pagemaps::PageKind::PriceIndex, JiQi, iRow, iCol, sText);
}

void IndexSheet::writeSections(binfile::Stream &stream) const
{
    bidfiles::writeJiQi(stream, JiQi);
}

void IndexSheet::readSections(binfile::Stream &stream)
{
    bidfiles::readJiQi(stream, JiQi);
}

} // namespace indexa

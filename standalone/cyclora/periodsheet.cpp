/*
 * Passes the sheet's showing, storing, writing and reading to the page routines, all on the one
 * ZhouQiPage member.
 */
#include "standalone/cyclora/periodsheet.h"

#include "bid/document/pagecells.h"
#include "bid/files/sections.h"
#include "grid/view/qgrid2.h"

namespace cyclora {

void PeriodSheet::showSheet(lattix::QGrid2 &grid)
{
    biddocument::showPageCells(grid, pagemaps::PageKind::ProductivityPeriod, ZhouQiPage);
}

void PeriodSheet::storeCell(vb::Long iRow, vb::Long iCol, const QString &sText)
{
    // Must name the page kind showSheet uses, or an edit would be stored by another page's map.
    biddocument::storeCell(pagemaps::PageKind::ProductivityPeriod, ZhouQiPage, iRow, iCol, sText);
}

void PeriodSheet::writeSections(binfile::Stream &stream) const
{
    bidfiles::writeZhouQiPage(stream, ZhouQiPage);
}

void PeriodSheet::readSections(binfile::Stream &stream)
{
    bidfiles::readZhouQiPage(stream, ZhouQiPage);
}

} // namespace cyclora

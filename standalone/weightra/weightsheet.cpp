/*
 * Hands the two weight records, tender first, to the shared page and file routines.
 */
#include "standalone/weightra/weightsheet.h"

#include "bid/document/pagecells.h"
#include "bid/files/sections.h"
#include "grid/view/qgrid2.h"

namespace weightra {

void WeightSheet::showSheet(lattix::QGrid2 &grid)
{
    biddocument::XiShuPair weights{ZhaoBiaoXiShu, TouBiaoXiShu};
    biddocument::showPageCells(grid, pagemaps::PageKind::WeightCoefficients, weights);
}

void WeightSheet::storeCell(vb::Long iRow, vb::Long iCol, const QString &sText)
{
    // Both records go along because the cell decides between them: row 3 column 3 is a field of
    // ZhaoBiaoXiShu, row 10 column 6 one of TouBiaoXiShu.
    biddocument::XiShuPair weights{ZhaoBiaoXiShu, TouBiaoXiShu};
    biddocument::storeCell(pagemaps::PageKind::WeightCoefficients, weights, iRow, iCol, sText);
}

void WeightSheet::writeSections(binfile::Stream &stream) const
{
    bidfiles::writeXiShuPair(stream, ZhaoBiaoXiShu, TouBiaoXiShu);
}

void WeightSheet::readSections(binfile::Stream &stream)
{
    bidfiles::readXiShuPair(stream, ZhaoBiaoXiShu, TouBiaoXiShu);
}

} // namespace weightra

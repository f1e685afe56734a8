// A committed cell of the page on show written back into the bid, one routine per grid kind, through the kinds'
// page maps. The grid keeps the text whether or not the page stores it.
#include "bid/document/frmchild.h"

#include "bid/document/pagecells.h"

#include "grid/view/qgrid2.h"

#include "platform/widgets/treeview.h"

using namespace Qt::StringLiterals;

namespace biddocument {

using pagemaps::PageKind;

// Tells whether the page on show has a record that an edit can land in. The answer stays true
// unless withPages calls the lambda, which then looks for the grid's TableID in the collection it
// is given.
bool frmChild::pageOnShowHasRecord() const
{
    bool held = true;
    // The test for an ID above 0 comes first, so a grid without a page (TableID -1) counts as
    // having no record and no lookup is made.
    bidfiles::withPages(*m_document, CurClass,
                        [&](const auto &pages) { held = QG->TableID > 0 && pages.Item(QG->TableID) != nullptr; });
    return held;
}

void frmChild::StoreRenYuanCell(vb::Long iRow, vb::Long iCol, const QString &sText)
{
    // The ID comes from the grid, since the text was typed into the page that the grid holds.
    const vb::Long person = QG->TableID;
    const pagemaps::ValueCell *stored = storePagedCell(PageKind::Person, RenYuans(), person, iRow, iCol, sText);
    if (!stored || stored->line != 0 || stored->field != u"Name"_s)
        return;
    // The node of the person whose name it is, whatever node is selected.
    if (const auto node = Tr0->Nodes().Item(bidmodel::PageKindKey(bidmodel::PageClasses::RenYuan)
                                            + QString::number(person)))
        node->setText(sText);
}

// The grid's TableID picks the page out of the collection. The five routines that follow work the
// same way and differ only in kind and collection; none of them touches the tree.
void frmChild::StoreJiXieCell(vb::Long iRow, vb::Long iCol, const QString &sText)
{
    storePagedCell(PageKind::Machinery, MachinePages(), QG->TableID, iRow, iCol, sText);
}

void frmChild::StoreYiQiCell(vb::Long iRow, vb::Long iCol, const QString &sText)
{
    storePagedCell(PageKind::Instrument, YiQiPages(), QG->TableID, iRow, iCol, sText);
}

void frmChild::StoreYongKuanCell(vb::Long iRow, vb::Long iCol, const QString &sText)
{
    storePagedCell(PageKind::FundUse, YongKuanPages(), QG->TableID, iRow, iCol, sText);
}

void frmChild::StoreYongDiCell(vb::Long iRow, vb::Long iCol, const QString &sText)
{
    storePagedCell(PageKind::LandUse, YongDiPages(), QG->TableID, iRow, iCol, sText);
}

void frmChild::StoreFenBaoCell(vb::Long iRow, vb::Long iCol, const QString &sText)
{
    storePagedCell(PageKind::Subcontractor, FenBaoPages(), QG->TableID, iRow, iCol, sText);
}

void frmChild::StoreTeShuCell(vb::Long iRow, vb::Long iCol, const QString &sText)
{
    storePagedCell(PageKind::SpecialSubcontractor, TeShuFenBaoPages(), QG->TableID, iRow, iCol, sText);
}

// The page shows two coefficient records of the document side by side, so they are paired for the
// one page map that covers both. There is no collection here and so no TableID to look up.
void frmChild::StoreXiShuCell(vb::Long iRow, vb::Long iCol, const QString &sText)
{
    XiShuPair weights{ZhaoBiaoXiShu(), TouBiaoXiShu()};
    storeCell(PageKind::WeightCoefficients, weights, iRow, iCol, sText);
}

// One record serves the whole page, so the cell's row and column are enough to place the text.
void frmChild::StoreJiQiCell(vb::Long iRow, vb::Long iCol, const QString &sText)
{
    storeCell(PageKind::PriceIndex, JiQi(), iRow, iCol, sText);
}

void frmChild::StoreZhouQiCell(vb::Long iRow, vb::Long iCol, const QString &sText)
{
    storeCell(PageKind::ProductivityPeriod, ZhouQiPage(), iRow, iCol, sText);
}

} // namespace biddocument

#include "standalone/gaugery/instrumentkind.h"

#include "bid/document/equipmentpages.h"
#include "bid/files/sections.h"
#include "bid/libraries/librarywindow.h"
#include "bid/model/tablekind.h"
#include "grid/view/qgrid2.h"

#include "platform/vb/error.h"

using namespace Qt::StringLiterals;

namespace gaugery {

namespace {

// Grid rows 2 to 21 are the page's twenty instrument rows.
constexpr vb::Long firstRow = 2;
constexpr vb::Long lastRow = 21;

// The instrument library window's AddYiQi: a copy of the row appended to the library. Without the library
// window the program lacks the member.
void addToLibrary(const InstrumentKind &kind, const bidmodel::cYiQi &row)
{
    auto *window = kind.library ? dynamic_cast<bidlibraries::frmYiQiModel *>(kind.library()) : nullptr;
    if (!window)
        throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, u"frmYiQiModel.AddYiQi"_s);
    window->AddYiQi(row);
}

} // namespace

InstrumentKind::InstrumentKind()
    : PageCollectionKind({pagemaps::PageKind::Instrument, bidmodel::PageClasses::YiQi, bidfiles::writeYiQiPages,
                          bidfiles::readYiQiPages})
{
}

void InstrumentKind::showPage(lattix::QGrid2 &grid, vb::Long ID)
{
    if (!YiQiPages().Item(ID))
        return;
    vb::Long shown = 0;
    bidpages::ShowPage(grid, YiQiPages(), ID, shown);
}

bool InstrumentKind::AddRowToModel(vb::Long ID, vb::Long iRow)
{
    if (iRow < firstRow || iRow > lastRow)
        return false;
    const auto page = YiQiPages().Item(ID);
    if (!page)
        return false;
    const auto row = page->cYiQis.Item(int(iRow - firstRow + 1));
    if (!row || row->IsEmpty())
        return false;
    addToLibrary(*this, *row);
    return true;
}

void InstrumentKind::AddPageToModel(vb::Long ID)
{
    const auto page = ID == 0 ? nullptr : YiQiPages().Item(ID);
    if (!page)
        return;
    for (const auto &row : page->cYiQis) {
        if (!row->IsEmpty())
            addToLibrary(*this, *row);
    }
}

void InstrumentKind::AddAllToModel()
{
    for (const auto &page : YiQiPages())
        AddPageToModel(page->ID);
}

vb::Long InstrumentKind::pageClass() const
{
    return bidmodel::PageClasses::YiQi;
}

bool InstrumentKind::putYiQiRow(lattix::QGrid2 &grid, vb::Long ID, vb::Long iRow, const bidmodel::cYiQi &mY)
{
    if (iRow < firstRow || iRow > lastRow)
        return false;
    const auto page = YiQiPages().Item(ID);
    const auto row = page ? page->cYiQis.Item(int(iRow - firstRow + 1)) : nullptr;
    if (!row)
        return false;
    bidmodel::CopyYiQi(mY, *row);
    const QString texts[] = {mY.MC, mY.XingHao, mY.DanWei, mY.ShuLiang, mY.BeiZhu};
    for (int col = 2; col <= 6; ++col)
        grid.setCellText(iRow, col, texts[col - 2]);
    return true;
}

} // namespace gaugery

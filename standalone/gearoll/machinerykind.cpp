#include "standalone/gearoll/machinerykind.h"

#include "bid/document/equipmentpages.h"
#include "bid/document/pagecells.h"
#include "bid/files/sections.h"
#include "bid/libraries/librarywindow.h"
#include "bid/model/tablekind.h"

#include "platform/vb/error.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace gearoll {

namespace {

// Grid rows 4 to 23 are the page's twenty machinery rows.
constexpr vb::Long firstRow = 4;
constexpr vb::Long lastRow = 23;

} // namespace

// The machinery library window's AddJiXie: a copy of the row appended to the library, which is then changed.
// Without the library window the program lacks the member.
void MachineryKind::addToLibrary(const bidmodel::cJiXie &row) const
{
    auto *window = library ? dynamic_cast<bidlibraries::frmJiXieModel *>(library()) : nullptr;
    if (!window)
        throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, u"frmJiXieModel.AddJiXie"_s);
    window->AddJiXie(row);
}

vb::Long MachineryKind::pageClass() const
{
    return bidmodel::PageClasses::JiXie;
}

bool MachineryKind::putRow(lattix::QGrid2 &grid, vb::Long ID, vb::Long iRow, const bidmodel::cJiXie &J)
{
    const auto page = MachinePages.Item(ID);
    if (!page || iRow < firstRow || iRow > lastRow)
        return false;
    const auto row = page->cJiXies.Item(int(iRow - firstRow + 1));
    if (!row)
        return false;
    bidmodel::CopyJiXie(J, *row);
    showPage(grid, ID);
    return true;
}

vb::Long MachineryKind::highestPageID() const
{
    vb::Long highest = 0;
    for (const auto &page : MachinePages)
        highest = std::max(highest, page->ID);
    return highest;
}

QString MachineryKind::nodeText(vb::Long ID) const
{
    return u"机械页"_s + QString::number(ID);
}

void MachineryKind::showPage(lattix::QGrid2 &grid, vb::Long ID)
{
    if (!MachinePages.Item(ID))
        return;
    vb::Long shown = 0;
    bidpages::ShowPage(grid, MachinePages, ID, shown);
}

void MachineryKind::storeCell(vb::Long ID, vb::Long iRow, vb::Long iCol, const QString &sText)
{
    biddocument::storePagedCell(pagemaps::PageKind::Machinery, MachinePages, ID, iRow, iCol, sText);
}

bool MachineryKind::AddRowToModel(vb::Long ID, vb::Long iRow)
{
    if (iRow < firstRow || iRow > lastRow)
        return false;
    const auto page = MachinePages.Item(ID);
    if (!page)
        return false;
    const auto row = page->cJiXies.Item(int(iRow - firstRow + 1));
    if (!row || row->IsEmpty())
        return false;
    addToLibrary(*row);
    return true;
}

void MachineryKind::AddPageToModel(vb::Long ID)
{
    const auto page = ID == 0 ? nullptr : MachinePages.Item(ID);
    if (!page)
        return;
    for (const auto &row : page->cJiXies) {
        if (!row->IsEmpty())
            addToLibrary(*row);
    }
}

void MachineryKind::AddAllToModel()
{
    for (const auto &page : MachinePages)
        AddPageToModel(page->ID);
}

void MachineryKind::writeSection(binfile::Stream &stream) const
{
    bidfiles::writeMachinePages(stream, MachinePages);
}

void MachineryKind::readSection(binfile::Stream &stream)
{
    bidfiles::readMachinePages(stream, MachinePages);
}

} // namespace gearoll

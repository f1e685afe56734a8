#include "standalone/gearoll/machinerykind.h"

#include "bid/document/equipmentpages.h"
#include "bid/document/pagecells.h"
#include "bid/files/sections.h"

#include "platform/vb/error.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace gearoll {

namespace {

// Grid rows 4 to 23 are the page's twenty machinery rows.
constexpr vb::Long firstRow = 4;
constexpr vb::Long lastRow = 23;

// A main-program routine not bound here yet: a member the program lacks.
[[noreturn]] void notLandedYet(const QString &routine)
{
    throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, routine);
}

// The machinery library window's AddJiXie: a copy of the row appended to the library.
void addToLibrary(const bidmodel::cJiXie &)
{
    notLandedYet(u"frmJiXieModel.AddJiXie"_s);
}

} // namespace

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

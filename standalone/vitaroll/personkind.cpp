/*
 * Fits the person collection to the paged document shell. The base class gets the page map, node
 * class and section routines, while the overrides that name, show or copy an existing person look
 * it up by ID first, so an unknown ID does nothing or falls back to a made-up name. Both ways into
 * the library end in one helper, which needs the library window.
 */
#include "standalone/vitaroll/personkind.h"

#include "bid/document/personpages.h"
#include "bid/files/sections.h"
#include "bid/libraries/librarywindow.h"
#include "bid/model/tablekind.h"

#include "platform/vb/error.h"

using namespace Qt::StringLiterals;

namespace vitaroll {

namespace {

// The personnel library window's AddMan: a copy of the person stored under a library ID of its own. Without
// the library window the program lacks the member.
void addToLibrary(const PersonKind &kind, const bidmodel::RenYuan &person)
{
    // An unset library, a null window and a window of another type all end as null here, so one
    // check covers the three.
    auto *window = kind.library ? dynamic_cast<bidlibraries::frmRenYuanModel *>(kind.library()) : nullptr;
    if (!window)
        throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, u"frmRenYuanModel.AddMan"_s);
    window->AddMan(person);
}

} // namespace

PersonKind::PersonKind()
    : PageCollectionKind({pagemaps::PageKind::Person, bidmodel::PageClasses::RenYuan, bidfiles::writeRenYuans,
                          bidfiles::readRenYuans})
{
}

void PersonKind::addPage(vb::Long ID)
{
    bidpages::newPerson(RenYuans(), ID, u"人员"_s + QString::number(ID));
}

QString PersonKind::nodeText(vb::Long ID) const
{
    const auto person = RenYuans().Item(ID);
    return person ? person->Name : u"人员"_s + QString::number(ID);
}

void PersonKind::showPage(lattix::QGrid2 &grid, vb::Long ID)
{
    if (RenYuans().Item(ID))
        bidpages::ShowRenYuan(grid, RenYuans(), ID);
}

bool PersonKind::AddRowToModel(vb::Long, vb::Long)
{
    return false;
}

void PersonKind::AddPageToModel(vb::Long ID)
{
    // ID 0 means no person and is not even looked up.
    if (const auto person = ID == 0 ? nullptr : RenYuans().Item(ID))
        addToLibrary(*this, *person);
}

void PersonKind::AddAllToModel()
{
    // With no persons the loop never runs, so a missing library raises no error then.
    for (const auto &person : RenYuans())
        addToLibrary(*this, *person);
}

vb::Long PersonKind::pageClass() const
{
    return bidmodel::PageClasses::RenYuan;
}

void PersonKind::copyPerson(vb::Long ID, const bidmodel::RenYuan &R)
{
    if (const auto person = RenYuans().Item(ID))
        bidmodel::CopyRenYuan(R, *person);
}

} // namespace vitaroll

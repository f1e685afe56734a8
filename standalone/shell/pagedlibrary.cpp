// The paged window as the library window's document: the transfers of library rows into its pages.
#include "standalone/shell/frmchild.h"
#include "standalone/shell/frmmain.h"

#include "bid/document/pagedkind.h"
#include "bid/model/tablekind.h"
#include "grid/view/qgrid2.h"

#include "platform/ui/service.h"
#include "platform/vb/error.h"
#include "platform/widgets/tree.h"

using namespace Qt::StringLiterals;

namespace standaloneshell {

namespace {

// Raises error 438 for a library call that the document's kind does not support.
[[noreturn]] void notThisKind(const QString &member)
{
    throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, member);
}

} // namespace

void frmChild::takeKind(std::unique_ptr<PagedKind> kind)
{
    m_kind = std::move(kind);
    frmMain &main = m_main;
    // The main window is asked at each call instead of the pointer being stored, so the kind sees
    // the library window as it is then. The lambda holds main by reference, so main must outlive
    // the kind.
    m_kind->library = [&main] { return main.libraryWindow(); };
}

void frmChild::showAndSelect(vb::Long ID)
{
    ShowPage(ID);
    // A page without a node under its key skips the selection, but CurPageID is still set below.
    if (const auto node = m_tree->Nodes().Item(pageKey(ID))) {
        m_tree->setSelectedItem(node.get());
        node->EnsureVisible();
    }
    CurPageID = ID;
}

vb::Long frmChild::CurClass() const
{
    return m_kind->pageClass();
}

vb::Long frmChild::CurrentRow() const
{
    return QG->CurrentRow();
}

// The first argument is ignored: the window holds pages of a single kind, so the ID alone finds
// the page.
void frmChild::ShowPage(vb::Long, vb::Long ID)
{
    showAndSelect(ID);
}

void frmChild::AddManWithRen(bidmodel::RenYuan &R)
{
    if (m_kind->pageClass() != bidmodel::PageClasses::RenYuan)
        notThisKind(u"AddManWithRen"_s);
    bidpages::pagedkind::KindPages persons = kindPages();
    // Only the create step is replaced; the rest of the window's KindPages is used as kindPages
    // gives it.
    PagedKind &kind = *m_kind;
    // A record that cannot be copied leaves no half-made person behind.
    persons.create = [&kind, &R](vb::Long ID) {
        // The page has to exist first, because copyPerson fills the person already held under ID.
        // If the copy throws, that person is removed and the error passed on.
        kind.addPage(ID);
        try {
            kind.copyPerson(ID, R);
        } catch (...) {
            kind.removePage(ID);
            throw;
        }
    };
    bidpages::pagedkind::addLast(pageContext(), persons, kind.PageCounter);
}

vb::Long frmChild::CurMachinePageID() const
{
    // With CurPageID 3 and a machinery page 3 the result is 3; with CurPageID 0, or a kind without
    // machinery pages, it is -1.
    return CurPageID > 0 && m_kind->machinePage(CurPageID) ? CurPageID : -1;
}

std::shared_ptr<bidmodel::MachinePage> frmChild::MachinePages(vb::Long ID) const
{
    return m_kind->machinePage(ID);
}

std::shared_ptr<bidmodel::MachinePage> frmChild::AddMachinePageDir(bool AddToNext)
{
    return m_kind->machinePage(AddPageDir(AddToNext));
}

void frmChild::ShowMachinePageDir(bidmodel::MachinePage &Page)
{
    showAndSelect(Page.ID);
}

void frmChild::RefreshRowWithmJ(vb::Long Row, bidmodel::cJiXie &J)
{
    // Without a current machinery page the ID passed is -1, which no page holds, so putRow gives
    // False and the user is asked to select a row.
    if (!m_kind->putRow(*QG, CurMachinePageID(), Row, J))
        ui::messageBox(u"请选定机械表中的一行！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s);
}

vb::Long frmChild::CurYiQiPageID() const
{
    return CurPageID > 0 && m_kind->yiQiPage(CurPageID) ? CurPageID : -1;
}

std::shared_ptr<bidmodel::YiQiPage> frmChild::YiQiPages(vb::Long ID) const
{
    return m_kind->yiQiPage(ID);
}

std::shared_ptr<bidmodel::YiQiPage> frmChild::AddYiQiPageDir(bool AddToNext)
{
    // Checked before AddPageDir runs, so a document of another kind fails without gaining a page.
    if (m_kind->pageClass() != bidmodel::PageClasses::YiQi)
        notThisKind(u"AddYiQiPageDir"_s);
    return m_kind->yiQiPage(AddPageDir(AddToNext));
}

void frmChild::ShowYiQiPageDir(bidmodel::YiQiPage &Page)
{
    // Fails for another kind and for an ID no page holds, before the grid, the selection or
    // CurPageID is touched.
    if (!m_kind->yiQiPage(Page.ID))
        notThisKind(u"ShowYiQiPageDir"_s);
    showAndSelect(Page.ID);
}

void frmChild::RefreshRowWithmJ(vb::Long Row, bidmodel::cYiQi &Y)
{
    // The result is dropped, so unlike the machinery overload this one shows no message when no
    // record is behind the row.
    m_kind->putYiQiRow(*QG, CurYiQiPageID(), Row, Y);
}

} // namespace standaloneshell

// The document window's person, machinery and instrument pages: the bidpages routines on the window's grid,
// Tr0 and bid.
#include "bid/document/frmchild.h"

#include "bid/document/equipmentpages.h"
#include "bid/document/personpages.h"

#include "bid/model/tablekind.h"
#include "platform/widgets/treeview.h"

namespace biddocument {

namespace kind = bidmodel::PageClasses;

bidpages::PageContext frmChild::tr0Context()
{
    // The list fills PageContext by position, so its order must follow that struct's fields. It is
    // built afresh for each command, so the visibility flag is the one of that moment. The
    // callback captures this window, so a context must not outlive it.
    return {*QG, m_document->Tr0, !Tr0->isHidden(), CurID, m_document->IsDirty,
            [this](vb::Long pageKind, vb::Long ID) { showNodePage(pageKind, ID); }};
}

// ---- persons

void frmChild::ShowRenYuan(vb::Long ID)
{
    bidpages::ShowRenYuan(*QG, m_document->RenYuans, ID);
}

void frmChild::AddMan()
{
    // The counter goes along as its own argument because it lives on the document beside the
    // collection, not inside it.
    bidpages::AddMan(tr0Context(), m_document->RenYuans, m_document->RenYuanCount);
}

void frmChild::InsertMan()
{
    bidpages::InsertMan(tr0Context(), m_document->RenYuans, m_document->RenYuanCount);
}

void frmChild::DeleteMan()
{
    // The EmptyTemplate outcome leaves the last step to the window. showEmptyPage passes ID -1,
    // and for a paged kind that reloads the grid's layout even when the same kind was already on
    // show.
    if (bidpages::DeleteMan(tr0Context(), m_document->RenYuans) == bidpages::AfterDelete::EmptyTemplate)
        showEmptyPage(kind::RenYuan);
}

void frmChild::AddManWithRen(bidmodel::RenYuan &R)
{
    bidpages::AddManWithRen(tr0Context(), m_document->RenYuans, m_document->RenYuanCount, R);
}

// ---- machinery

void frmChild::ShowMachinePage(vb::Long ID)
{
    bidpages::ShowPage(*QG, m_document->MachinePages, ID, CurID);
}

void frmChild::ShowMachinePageDir(bidmodel::MachinePage &Page)
{
    // No kind is named here: the page's type alone tells the routine which kind it handles. The
    // page comes as an object, so this method looks up no ID.
    bidpages::ShowPageDir(tr0Context(), Page);
}

void frmChild::AddMachinePage()
{
    bidpages::AddPage(tr0Context(), m_document->MachinePages, m_document->MachinePageCount);
}

std::shared_ptr<bidmodel::MachinePage> frmChild::AddMachinePageDir(bool AfterSelected)
{
    // The library adapter's AddMachinePageDir ends here, its AddToNext arriving as AfterSelected.
    // The returned page is shared with the caller, which can go on to fill it.
    return bidpages::AddPageDir(tr0Context(), m_document->MachinePages, m_document->MachinePageCount, AfterSelected);
}

void frmChild::InsertMachinePage()
{
    bidpages::InsertPage(tr0Context(), m_document->MachinePages, m_document->MachinePageCount);
}

void frmChild::DeleteMachinePage()
{
    // The kind given to showEmptyPage must match the collection above, or the grid would be laid
    // out for another kind's page.
    if (bidpages::DeletePage(tr0Context(), m_document->MachinePages) == bidpages::AfterDelete::EmptyTemplate)
        showEmptyPage(kind::JiXie);
}

// ---- instruments

void frmChild::ShowYiQiPage(vb::Long ID)
{
    bidpages::ShowPage(*QG, m_document->YiQiPages, ID, CurID);
}

void frmChild::ShowYiQiPageDir(bidmodel::YiQiPage &Page)
{
    bidpages::ShowPageDir(tr0Context(), Page);
}

void frmChild::AddYiQiPage()
{
    bidpages::AddPage(tr0Context(), m_document->YiQiPages, m_document->YiQiPageCount);
}

std::shared_ptr<bidmodel::YiQiPage> frmChild::AddYiQiPageDir(bool AfterSelected)
{
    return bidpages::AddPageDir(tr0Context(), m_document->YiQiPages, m_document->YiQiPageCount, AfterSelected);
}

void frmChild::InsertYiQiPage()
{
    bidpages::InsertPage(tr0Context(), m_document->YiQiPages, m_document->YiQiPageCount);
}

void frmChild::DeleteYiQiPage()
{
    if (bidpages::DeletePage(tr0Context(), m_document->YiQiPages) == bidpages::AfterDelete::EmptyTemplate)
        showEmptyPage(kind::YiQi);
}

} // namespace biddocument

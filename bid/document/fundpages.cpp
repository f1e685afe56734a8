// The pages of the fund-use, land-use and subcontractor kinds in Tr1: shown, added, inserted and deleted. The
// four kinds work alike on their own collection, counter and root node.
#include "bid/document/frmchild.h"

#include "bid/document/pagecells.h"
#include "bid/document/pagetree.h"

#include "grid/view/qgrid2.h"

#include "platform/widgets/imagelist.h"
#include "platform/widgets/treeview.h"

namespace biddocument {

namespace {

namespace k = bidmodel::PageClasses;

pagemaps::PageKind mapOf(bidmodel::PageClass kind)
{
    return pagemaps::PageKind(kind);
}

template <typename Pages>
void showByID(frmChild &window, bidmodel::PageClass kind, Pages &pages, vb::Long ID)
{
    showPageByID(*window.QG, mapOf(kind), pages, ID);
    if (ID != -1)
        window.CurID = ID;
}

template <typename Page>
void showDir(frmChild &window, bidmodel::PageClass kind, Page &page)
{
    const auto node = window.Tr1->Nodes().Item(bidmodel::PageKindKey(kind) + QString::number(page.ID));
    if (!node)
        throw vb::RuntimeError(widgets::ErrorNumber::ElementNotFound);
    showPage(*window.QG, mapOf(kind), page);
    node->setSelected(true);
    window.CurID = page.ID;
}

// What every page command ends with: the bid changed and the page buttons as the page now shown allows.
void pageCommandDone(frmChild &window)
{
    window.setIsDirty(true);
    window.CheckCmd();
}

template <typename Pages>
void addPage(frmChild &window, bidmodel::PageClass kind, Pages &pages, vb::Long &counter)
{
    if (window.Tr1->isHidden())
        return;
    widgets::Tree &tree = window.Tr1->tree();
    const widgets::TreeNode *after = selectedPageNode(tree, kind);
    const vb::Long id =
        addPageWithNode(tree, kind, counter, pages, after ? PagePlace::After : PagePlace::AtEnd, after);
    showByID(window, kind, pages, id);
    pageCommandDone(window);
}

template <typename Pages>
void insertPage(frmChild &window, bidmodel::PageClass kind, Pages &pages, vb::Long &counter)
{
    if (window.Tr1->isHidden())
        return;
    widgets::Tree &tree = window.Tr1->tree();
    const widgets::TreeNode *before = selectedPageNode(tree, kind);
    if (!before)
        return;
    const vb::Long id = addPageWithNode(tree, kind, counter, pages, PagePlace::Before, before);
    showByID(window, kind, pages, id);
    pageCommandDone(window);
}

template <typename Pages>
void deletePage(frmChild &window, bidmodel::PageClass kind, Pages &pages)
{
    if (window.Tr1->isHidden())
        return;
    widgets::Tree &tree = window.Tr1->tree();
    widgets::TreeNode *node = selectedPageNode(tree, kind);
    if (!node)
        return;
    const vb::Long next = removePageWithNode(tree, kind, pages, *node);
    if (next == -1) {
        // As a click on the root: the kind's empty template with its settings, no page shown.
        window.LoadQG(kind);
        showByID(window, kind, pages, -1);
        window.CurID = -1;
    } else {
        showByID(window, kind, pages, next);
    }
    pageCommandDone(window);
}

} // namespace

void frmChild::ShowYongKuanPage(vb::Long ID) { showByID(*this, k::YongKuan, YongKuanPages(), ID); }
void frmChild::ShowYongDiPage(vb::Long ID) { showByID(*this, k::YongDi, YongDiPages(), ID); }
void frmChild::ShowFenBaoPage(vb::Long ID) { showByID(*this, k::FenBao, FenBaoPages(), ID); }
void frmChild::ShowTeShuFenBaoPage(vb::Long ID) { showByID(*this, k::TeShu, TeShuFenBaoPages(), ID); }

void frmChild::ShowYongKuanPageDir(bidmodel::YongKuanPage &Page) { showDir(*this, k::YongKuan, Page); }
void frmChild::ShowYongDiPageDir(bidmodel::YongDiPage &Page) { showDir(*this, k::YongDi, Page); }
void frmChild::ShowFenBaoPageDir(bidmodel::FenBaoPage &Page) { showDir(*this, k::FenBao, Page); }
void frmChild::ShowTeShuFenBaoPageDir(bidmodel::FenBaoPage &Page) { showDir(*this, k::TeShu, Page); }

void frmChild::AddYongKuanPage() { addPage(*this, k::YongKuan, YongKuanPages(), document().YongKuanPageCount); }
void frmChild::InsertYongKuanPage() { insertPage(*this, k::YongKuan, YongKuanPages(), document().YongKuanPageCount); }
void frmChild::DeleteYongKuanPage() { deletePage(*this, k::YongKuan, YongKuanPages()); }

void frmChild::AddYongDiPage() { addPage(*this, k::YongDi, YongDiPages(), document().YongDiPageCount); }
void frmChild::InsertYongDiPage() { insertPage(*this, k::YongDi, YongDiPages(), document().YongDiPageCount); }
void frmChild::DeleteYongDiPage() { deletePage(*this, k::YongDi, YongDiPages()); }

void frmChild::AddFenBaoPage() { addPage(*this, k::FenBao, FenBaoPages(), document().FenBaoPageCount); }
void frmChild::InsertFenBaoPage() { insertPage(*this, k::FenBao, FenBaoPages(), document().FenBaoPageCount); }
void frmChild::DeleteFenBaoPage() { deletePage(*this, k::FenBao, FenBaoPages()); }

void frmChild::AddTeShuFenBaoPage()
{
    addPage(*this, k::TeShu, TeShuFenBaoPages(), document().TeShuFenBaoPageCount);
}
void frmChild::InsertTeShuFenBaoPage()
{
    insertPage(*this, k::TeShu, TeShuFenBaoPages(), document().TeShuFenBaoPageCount);
}
void frmChild::DeleteTeShuFenBaoPage() { deletePage(*this, k::TeShu, TeShuFenBaoPages()); }

} // namespace biddocument

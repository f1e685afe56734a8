// The pages of the fund-use, land-use and subcontractor kinds in Tr1: shown, added, inserted and deleted. The
// four kinds work alike on their own collection, counter and root node.
#include "bid/document/frmchild.h"

#include "bid/document/pagecells.h"
#include "bid/document/pagedkind.h"

#include "grid/view/qgrid2.h"

#include "platform/widgets/imagelist.h"
#include "platform/widgets/treeview.h"

namespace biddocument {

namespace {

namespace k = bidmodel::PageClasses;

// A kind of Tr1's paged kinds for the page routines written once in pagedkind.h.
template <typename PagesType, typename PageType, bidmodel::PageClass pageKind>
struct Tr1Kind : bidpages::pagedkind::NumberedPages<PagesType, PageType, pageKind>
{
    using Base = bidpages::pagedkind::NumberedPages<PagesType, PageType, pageKind>;

    // The order matters: showPageByID throws for an ID the collection lacks, so CurID then keeps
    // its former value. With ID -1 the grid's TableID becomes -1, no cell is written and CurID is
    // left alone; on the way through showKindPage it already holds -1.
    static void show(const bidpages::PageContext &c, PagesType &pages, vb::Long ID)
    {
        showPageByID(c.QG, Base::mapKind, pages, ID);
        if (ID != -1)
            c.CurID = ID;
    }
};

using YongKuanKind = Tr1Kind<bidmodel::YongKuanPages, bidmodel::YongKuanPage, k::YongKuan>;
using YongDiKind = Tr1Kind<bidmodel::YongDiPages, bidmodel::YongDiPage, k::YongDi>;
using FenBaoKind = Tr1Kind<bidmodel::FenBaoPages, bidmodel::FenBaoPage, k::FenBao>;
using TeShuKind = Tr1Kind<bidmodel::FenBaoPages, bidmodel::FenBaoPage, k::TeShu>;

// Kind cannot be deduced from the collection, so each caller names it. That is what separates
// FenBaoKind from TeShuKind, whose page and collection types are the same.
template <typename Kind>
void addPage(frmChild &window, typename Kind::Pages &pages, vb::Long &counter, bidpages::Placement placement)
{
    bidpages::pagedkind::addShown<Kind>(window.tr1Context(), pages, counter, placement);
    // Runs only once the page has been added; an exception from addShown passes it by.
    window.CheckCmd();
}

template <typename Kind>
void deletePage(frmChild &window, typename Kind::Pages &pages)
{
    // After the EmptyTemplate outcome the window itself must show the kind's empty page, with ID
    // -1 in place of the deleted page's ID.
    if (bidpages::pagedkind::deleteSelected<Kind>(window.tr1Context(), pages) == bidpages::AfterDelete::EmptyTemplate)
        window.showEmptyPage(Kind::kind);
    // showEmptyPage already ends with CheckCmd; this call covers the other outcomes, where nothing
    // else here brings the commands up to date.
    window.CheckCmd();
}

// The Add and Insert methods below differ only in which of these two they pass.
constexpr auto after = bidpages::Placement::AfterSelected;
constexpr auto before = bidpages::Placement::BeforeSelected;

} // namespace

bidpages::PageContext frmChild::tr1Context()
{
    // The field order is the same as in tr0Context; only the tree and its visibility differ. CurID
    // and the dirty flag are the window's and document's own, shared by both trees, so a page
    // shown from either tree replaces the other's current ID.
    return {*QG, m_document->Tr1, !Tr1->isHidden(), CurID, m_document->IsDirty,
            [this](vb::Long pageKind, vb::Long ID) { showNodePage(pageKind, ID); }};
}

void frmChild::ShowYongKuanPage(vb::Long ID) { YongKuanKind::show(tr1Context(), YongKuanPages(), ID); }
void frmChild::ShowYongDiPage(vb::Long ID) { YongDiKind::show(tr1Context(), YongDiPages(), ID); }
void frmChild::ShowFenBaoPage(vb::Long ID) { FenBaoKind::show(tr1Context(), FenBaoPages(), ID); }
// Only the kind and the collection accessor tell this from ShowFenBaoPage. Swapping the accessor
// would still compile and would look the ID up among the wrong pages.
void frmChild::ShowTeShuFenBaoPage(vb::Long ID) { TeShuKind::show(tr1Context(), TeShuFenBaoPages(), ID); }

void frmChild::ShowYongKuanPageDir(bidmodel::YongKuanPage &Page)
{
    // The kind is passed explicitly because the page's type is not enough: a FenBaoPage may belong
    // to FenBao or to TeShu.
    bidpages::pagedkind::showGiven(tr1Context(), k::YongKuan, Page);
}
void frmChild::ShowYongDiPageDir(bidmodel::YongDiPage &Page)
{
    bidpages::pagedkind::showGiven(tr1Context(), k::YongDi, Page);
}
void frmChild::ShowFenBaoPageDir(bidmodel::FenBaoPage &Page)
{
    bidpages::pagedkind::showGiven(tr1Context(), k::FenBao, Page);
}
void frmChild::ShowTeShuFenBaoPageDir(bidmodel::FenBaoPage &Page)
{
    bidpages::pagedkind::showGiven(tr1Context(), k::TeShu, Page);
}

void frmChild::AddYongKuanPage() { addPage<YongKuanKind>(*this, YongKuanPages(), document().YongKuanPageCount, after); }
void frmChild::InsertYongKuanPage()
{
    addPage<YongKuanKind>(*this, YongKuanPages(), document().YongKuanPageCount, before);
}
void frmChild::DeleteYongKuanPage() { deletePage<YongKuanKind>(*this, YongKuanPages()); }

void frmChild::AddYongDiPage() { addPage<YongDiKind>(*this, YongDiPages(), document().YongDiPageCount, after); }
void frmChild::InsertYongDiPage() { addPage<YongDiKind>(*this, YongDiPages(), document().YongDiPageCount, before); }
void frmChild::DeleteYongDiPage() { deletePage<YongDiKind>(*this, YongDiPages()); }

void frmChild::AddFenBaoPage() { addPage<FenBaoKind>(*this, FenBaoPages(), document().FenBaoPageCount, after); }
void frmChild::InsertFenBaoPage() { addPage<FenBaoKind>(*this, FenBaoPages(), document().FenBaoPageCount, before); }
void frmChild::DeleteFenBaoPage() { deletePage<FenBaoKind>(*this, FenBaoPages()); }

void frmChild::AddTeShuFenBaoPage()
{
    // This kind has its own counter as well as its own collection. The two must be passed as a
    // pair, since the compiler accepts FenBaoPageCount here just as readily.
    addPage<TeShuKind>(*this, TeShuFenBaoPages(), document().TeShuFenBaoPageCount, after);
}
void frmChild::InsertTeShuFenBaoPage()
{
    addPage<TeShuKind>(*this, TeShuFenBaoPages(), document().TeShuFenBaoPageCount, before);
}
void frmChild::DeleteTeShuFenBaoPage() { deletePage<TeShuKind>(*this, TeShuFenBaoPages()); }

} // namespace biddocument

/*
 * Turns the document's trees into a list of pages and makes printable sheets from them. Tree nodes
 * become pairs of kind and ID; a chart kind is printed from the document's own control, a grid
 * kind from a page built off screen. That page is loaded from the kind's template once and then
 * refilled for each sheet, at the moment the sheet prints. The order therefore matters: template
 * and settings first, then the template texts remembered, then filling and printing in turn.
 */
#include "bid/shell/printedpages.h"

#include "bid/shell/basepaths.h"

#include "bid/document/equipmentpages.h"
#include "bid/document/frmchild.h"
#include "bid/document/pagecells.h"
#include "bid/document/pagesettings.h"
#include "bid/document/pagetemplates.h"
#include "bid/document/personpages.h"
#include "bid/model/tablekind.h"
#include "bid/preview/previewwindow.h"

#include "charts/barchart/hengdao.h"
#include "charts/curve/managecurve.h"
#include "charts/slope/xielv.h"
#include "grid/model/newpage.h"
#include "grid/model/pagefonts.h"
#include "grid/model/pagetext.h"
#include "grid/store/tablefile.h"
#include "grid/view/qgrid2.h"

#include "platform/ui/service.h"
#include "platform/vb/error.h"
#include "platform/widgets/treeview.h"

using namespace Qt::StringLiterals;

namespace bidshell {

namespace {

namespace kind = bidmodel::PageClasses;
using biddocument::frmChild;

// Depends on the numbering of the kinds: those with several pages must stay together between
// RenYuan and TeShu.
bool isPagedKind(vb::Long pageKind)
{
    return pageKind >= kind::RenYuan && pageKind <= kind::TeShu;
}

// The page a node stands for, when it stands for one.
std::optional<BidPage> pageOfNode(const widgets::TreeNode &node)
{
    const vb::Long pageKind = bidmodel::ClassOfNode(node.Key());
    if (pageKind == kind::None)
        return std::nullopt;
    if (isPagedKind(pageKind)) {
        if (!node.Parent())
            return std::nullopt; // the group node
        return BidPage{pageKind, node.Tag().toLong()};
    }
    // Kinds with a single page need no ID, and neither fill nor the charts read it for them.
    return BidPage{pageKind, -1};
}

// A node comes before its children, in tree order. A group node adds nothing itself, so a group
// whose children carry the tags 4 and 7 gives pages 4 and 7.
void appendPagesBelow(const widgets::TreeNode &node, QList<BidPage> &pages)
{
    if (const std::optional<BidPage> page = pageOfNode(node))
        pages.append(*page);
    for (const widgets::TreeNode *child : node.childNodes())
        appendPagesBelow(*child, pages);
}

void appendPagesOf(const widgets::Tree &tree, QList<BidPage> &pages)
{
    for (const widgets::TreeNode *root : tree.Nodes().roots())
        appendPagesBelow(*root, pages);
}

bidpreview::PrintedSheet controlSheet(bidpreview::PreviewWindow::Kind previewKind, const bidpreview::PreviewedPage &page)
{
    return {page.PrintData, bidpreview::paperSizeMm(previewKind, page)};
}

// The text the template shows at a body cell: the covering range's when the cell is merged.
QString templateText(const lattix::GridPage &page, int row, int col)
{
    const std::optional<lattix::TextTarget> target = lattix::textTarget(page, lattix::CellRegionKind::Body, row, col);
    return target ? target->item().Text() : QString();
}

// A kind's template as a page of its own, read as the grid reads a table file (the fonts as its font objects
// realise them), with no grid to show it. Its notices are shown as the grid shows them.
lattix::GridPage templatePage(const QString &path)
{
    lattix::tablefile::Content content;
    try {
        content = lattix::tablefile::readFile(path, lattix::newControlPage());
    } catch (const std::exception &) {
        // Whatever went wrong while reading, the caller gets one error that names the template's
        // path.
        throw vb::RuntimeError(vb::ErrorNumber::FileNotFound, path);
    }
    // A template is never under a table password; one that is cannot be printed unopened.
    if (content.page.Encrypted)
        throw vb::RuntimeError(vb::ErrorNumber::FileNotFound, path);
    for (const ui::MessageBox &notice : std::as_const(content.notices))
        ui::service().showMessage(notice);
    lattix::realiseFonts(content.page);
    // The move is spelled out because a member of a local is not moved implicitly on return;
    // without it the whole page would be copied.
    return std::move(content.page);
}

} // namespace

// A null result means the kind is not a chart, which callers use to choose between chart and grid
// printing.
charts::ChartControl *chartOfKind(const frmChild &window, vb::Long pageKind)
{
    switch (pageKind) {
    case kind::XieLv:
        return window.XL;
    case kind::QuXian:
        return window.GL;
    case kind::ZongTi:
        return window.ZT;
    default:
        return nullptr;
    }
}

QList<BidPage> pagesInTreeOrder(const frmChild &window)
{
    QList<BidPage> pages;
    appendPagesOf(window.Tr0->tree(), pages);
    appendPagesOf(window.Tr1->tree(), pages);
    return pages;
}

QList<BidPage> pagesOfSelectedGroup(const frmChild &window)
{
    QList<BidPage> pages;
    const widgets::TreeNode::Pointer selected = window.currentTree().tree().SelectedItem();
    if (!selected)
        return pages;
    const widgets::TreeNode::Pointer parent = selected->Parent();
    // With a page selected, its parent's subtree gives the page and its siblings; with a root
    // selected, the root's own subtree is taken.
    appendPagesBelow(parent ? *parent : *selected, pages);
    return pages;
}

// A grid kind's page made aside: the template with the kind's settings, and the texts its value cells had
// then, written back before each page so that nothing of the page before stays. No grid control shows it.
struct AsidePages::KindPage
{
    lattix::GridPage page;
    QList<std::pair<pagemaps::ValueCell, QString>> templateTexts;
};

AsidePages::AsidePages(frmChild &window) : m_window(window) {}

// Defined here, where KindPage is complete, as destroying the owned pages requires.
AsidePages::~AsidePages() = default;

AsidePages::KindPage &AsidePages::kindPage(vb::Long pageKind)
{
    // The lookup creates an empty slot, filled only at the very end. If the template or the
    // settings fail on the way, the slot stays empty and the next request tries again from the
    // start.
    std::unique_ptr<KindPage> &made = m_kinds[pageKind];
    if (made)
        return *made;
    auto page = std::make_unique<KindPage>();
    page->page = templatePage(basePath(biddocument::gridTemplateFile(pageKind)));
    const auto settings = m_window.PageBacks().Item(bidmodel::PageKindKey(pageKind));
    if (!settings)
        throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
    biddocument::setPageSettings(page->page, *settings);
    // Read before any document value is written, so these are the template's own texts and can
    // restore the page later.
    for (const pagemaps::ValueCell &cell : pagemaps::pageMap(pagemaps::PageKind(pageKind)).cells)
        page->templateTexts.append({cell, templateText(page->page, cell.row, cell.col)});
    made = std::move(page);
    return *made;
}

void AsidePages::fill(KindPage &made, const BidPage &page)
{
    // The template texts go back first and the document's values over them; the other way round
    // would wipe the values. A cell the new page leaves alone then shows the template's text.
    lattix::PageWriter grid{made.page};
    for (const auto &[cell, text] : std::as_const(made.templateTexts))
        grid.setCellText(cell.row, cell.col, text);
    // Needed only for the ShowPage calls; what they leave in it is not used.
    vb::Long shownID = 0;
    const auto mapKind = pagemaps::PageKind(page.kind);
    switch (page.kind) {
    case kind::RenYuan:
        bidpages::ShowRenYuan(grid, m_window.RenYuans(), page.ID);
        break;
    case kind::JiXie:
        bidpages::ShowPage(grid, m_window.MachinePages(), page.ID, shownID);
        break;
    case kind::YiQi:
        bidpages::ShowPage(grid, m_window.YiQiPages(), page.ID, shownID);
        break;
    case kind::YongKuan:
        biddocument::showPageByID(grid, mapKind, m_window.YongKuanPages(), page.ID);
        break;
    case kind::YongDi:
        biddocument::showPageByID(grid, mapKind, m_window.YongDiPages(), page.ID);
        break;
    case kind::FenBao:
        biddocument::showPageByID(grid, mapKind, m_window.FenBaoPages(), page.ID);
        break;
    case kind::TeShu:
        biddocument::showPageByID(grid, mapKind, m_window.TeShuFenBaoPages(), page.ID);
        break;
    case kind::TiaoJia: {
        biddocument::XiShuPair weights{m_window.ZhaoBiaoXiShu(), m_window.TouBiaoXiShu()};
        biddocument::showPageCells(grid, mapKind, weights);
        break;
    }
    case kind::JiQi:
        biddocument::showPageCells(grid, mapKind, m_window.JiQi());
        break;
    case kind::ZhouQi:
        biddocument::showPageCells(grid, mapKind, m_window.ZhouQiPage());
        break;
    default:
        break;
    }
}

// The reference is to the one page its kind shares, so the next call for the same kind overwrites
// what it shows.
const lattix::GridPage &AsidePages::gridPage(const BidPage &page)
{
    if (!bidmodel::isGridKind(page.kind))
        throw vb::RuntimeError(vb::ErrorNumber::InvalidCall);
    KindPage &made = kindPage(page.kind);
    fill(made, page);
    return made.page;
}

bidpreview::PrintedSheet AsidePages::sheet(const BidPage &page)
{
    if (charts::ChartControl *chart = chartOfKind(m_window, page.kind))
        return controlSheet(bidpreview::PreviewWindow::Kind::Chart, bidpreview::chartPage(*chart));
    if (!bidmodel::isGridKind(page.kind))
        throw vb::RuntimeError(vb::ErrorNumber::InvalidCall);
    // Taken from the kind's page before it is filled, for the paper size and the print function.
    // This also loads the template now, so a failure there comes up before the first sheet is
    // printed.
    const bidpreview::PrintedSheet paper = controlSheet(bidpreview::PreviewWindow::Kind::Grid,
                                                        bidpreview::gridPage(kindPage(page.kind).page));
    // Filling waits until the sheet prints because sheets of one kind share a page: if pages 4 and
    // 7 were both filled in advance, both sheets would show 7. Printing several copies simply
    // fills it again.
    return {[this, page, print = paper.printData](QObject *printer, vb::Single factor) {
                gridPage(page);
                print(printer, factor);
            },
            paper.paperMm};
}

// Uses the live controls as they stand, unlike the sheets made aside, and gives nothing when the
// current kind is neither grid nor chart.
std::optional<bidpreview::PrintedSheet> shownSheet(frmChild &window)
{
    if (bidmodel::isGridKind(window.CurClass))
        return controlSheet(bidpreview::PreviewWindow::Kind::Grid, bidpreview::gridPage(*window.QG));
    if (charts::ChartControl *chart = chartOfKind(window, window.CurClass))
        return controlSheet(bidpreview::PreviewWindow::Kind::Chart, bidpreview::chartPage(*chart));
    return std::nullopt;
}

} // namespace bidshell

#pragma once

#include "bid/preview/printpage.h"

#include "platform/vb/numeric.h"

#include <QList>

#include <map>
#include <optional>
#include <memory>

namespace biddocument {
class frmChild;
}
namespace charts {
class ChartControl;
}
namespace lattix {
struct GridPage;
}

// Which pages of a bid a print command prints, and the sheets that print them. A grid page is made aside as a
// page without a control (its kind's template with the kind's page settings, its cells written by the same
// show routines the document window uses, through the page's own operations) and drawn from there, so the
// screen keeps the page it shows and printing makes no widget.
namespace bidshell {

// One page as the page trees name it: its kind and the person's or page's ID (-1 for the page of a one-page
// or chart kind, which has no ID).
struct BidPage
{
    vb::Long kind = 0;
    vb::Long ID = -1;

    friend bool operator==(const BidPage &, const BidPage &) = default;
};

// Every page of the bid in tree order: the first tree, then the second, each from top to bottom. A paged
// kind's group node is no page; a one-page or chart kind's node is its page.
QList<BidPage> pagesInTreeOrder(const biddocument::frmChild &window);
// The pages of the group of the node selected in the tree that had the focus last: a page node's group, or
// the selected group itself; none when nothing is selected.
QList<BidPage> pagesOfSelectedGroup(const biddocument::frmChild &window);

// The sheets of one print run. The pages made aside live as long as this object, which must outlive the
// printing of its sheets; each grid kind's template is read once.
class AsidePages
{
public:
    explicit AsidePages(biddocument::frmChild &window);
    ~AsidePages();
    AsidePages(const AsidePages &) = delete;
    AsidePages &operator=(const AsidePages &) = delete;

    // The sheet of a page of the bid: a grid page made aside, a chart page drawn by its control.
    bidpreview::PrintedSheet sheet(const BidPage &page);
    // A grid page of the bid made aside and filled, to print or to lay into a workbook; it stays as it is until
    // the next page of its kind is asked for. Any other kind fails (5).
    const lattix::GridPage &gridPage(const BidPage &page);

private:
    struct KindPage;
    KindPage &kindPage(vb::Long kind);
    void fill(KindPage &made, const BidPage &page);

    biddocument::frmChild &m_window;
    std::map<vb::Long, std::unique_ptr<KindPage>> m_kinds;
};

// The window's chart control of a chart kind; none for any other kind.
charts::ChartControl *chartOfKind(const biddocument::frmChild &window, vb::Long pageKind);

// The sheet of the page the window shows, drawn by its control (the grid's or a chart's PrintData); none for
// a page that is neither.
std::optional<bidpreview::PrintedSheet> shownSheet(biddocument::frmChild &window);

} // namespace bidshell

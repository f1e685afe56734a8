/*
 * Shows, adds, inserts and deletes the machinery and instrument pages through one template, which
 * each public overload picks by the type of its collection. Filling a grid sets its TableID,
 * writes the cells through the kind's page map and then moves CurID. New and deleted pages go
 * through the shared pagedkind routines, which get the window's grid, tree and current ID in the
 * page context. The caller owns the collection and the counter that gives the next ID.
 */
#include "bid/document/equipmentpages.h"

#include "bid/document/pagecells.h"
#include "bid/document/pagedkind.h"
#include "bid/files/pagenodes.h"

#include "grid/view/qgrid2.h"

namespace bidpages {

namespace {

// What differs between the machinery and the instrument pages beyond the collection: the kind, from which
// the node's key, text and icons (bidfiles::pageNodeLook) and the cells (the kind's page map) follow.
template <typename PagesType, typename PageType, bidmodel::PageClass pageKind>
struct EquipmentKind : pagedkind::NumberedPages<PagesType, PageType, pageKind>
{
    using Base = pagedkind::NumberedPages<PagesType, PageType, pageKind>;
    using typename Base::Page;
    using typename Base::Pages;
    using Base::kind;
    using Base::mapKind;

    // The target is a template parameter so that the grid on screen and the page writer used for
    // printing run the same steps; both need a TableID and an overload of showPageCells.
    template <typename Grid> static void showPage(Grid &QG, const Pages &pages, vb::Long ID, vb::Long &CurID)
    {
        const auto page = pages.Item(ID);
        // This check must come before TableID is set: if page 7 is asked for and missing, the grid
        // keeps the ID of the page it still shows.
        if (ID > 0 && !page)
            return;
        QG.TableID = ID;
        // Reached without a page only for an ID of 0 or below, such as -1: the grid now carries
        // that ID, but its cells and CurID stay.
        if (!page)
            return;
        biddocument::showPageCells(QG, mapKind, *page);
        CurID = ID;
    }

    // Takes the page itself, so no lookup by ID can fail here; only the tree node can be missing.
    static void showPageDir(const PageContext &c, Page &page)
    {
        c.QG.ShowFocusRect(false);
        c.QG.TableID = page.ID;
        biddocument::showPageCells(c.QG, mapKind, page);
        // The key is the kind's key followed by the page's ID, so page 12 is looked up under that
        // key plus "12".
        const QString key = bidmodel::PageKindKey(kind) + QString::number(page.ID);
        const auto node = c.Tr.Nodes().Item(key);
        if (!node)
            throw vb::RuntimeError(widgets::ErrorNumber::ElementNotFound);
        // Selecting the node and setting CurID come last. When the node is missing, the throw
        // above leaves both as they were, although TableID and the cells already belong to the new
        // page.
        c.Tr.setSelectedItem(node.get());
        c.CurID = page.ID;
    }
};

using MachineryKind = EquipmentKind<bidmodel::MachinePages, bidmodel::MachinePage, bidmodel::PageClasses::JiXie>;
using InstrumentKind = EquipmentKind<bidmodel::YiQiPages, bidmodel::YiQiPage, bidmodel::PageClasses::YiQi>;

// Turns the library windows' flag into a placement; inserting before the selected page is not open
// to them.
Placement libraryPlacement(bool AfterSelected)
{
    return AfterSelected ? Placement::AfterSelected : Placement::Last;
}

} // namespace

void ShowPage(lattix::QGrid2 &QG, const bidmodel::MachinePages &pages, vb::Long ID, vb::Long &CurID)
{
    MachineryKind::showPage(QG, pages, ID, CurID);
}

void ShowPage(lattix::QGrid2 &QG, const bidmodel::YiQiPages &pages, vb::Long ID, vb::Long &CurID)
{
    InstrumentKind::showPage(QG, pages, ID, CurID);
}

void ShowPage(lattix::PageWriter &page, const bidmodel::MachinePages &pages, vb::Long ID, vb::Long &CurID)
{
    MachineryKind::showPage(page, pages, ID, CurID);
}

void ShowPage(lattix::PageWriter &page, const bidmodel::YiQiPages &pages, vb::Long ID, vb::Long &CurID)
{
    InstrumentKind::showPage(page, pages, ID, CurID);
}

void ShowPageDir(const PageContext &c, bidmodel::MachinePage &page)
{
    MachineryKind::showPageDir(c, page);
}

void ShowPageDir(const PageContext &c, bidmodel::YiQiPage &page)
{
    InstrumentKind::showPageDir(c, page);
}

// Goes through addShown, which puts the new page on show, unlike AddPageDir, which goes through
// addSelected and leaves the grid alone.
void AddPage(const PageContext &c, bidmodel::MachinePages &pages, vb::Long &counter)
{
    pagedkind::addShown<MachineryKind>(c, pages, counter, Placement::AfterSelected);
}

void AddPage(const PageContext &c, bidmodel::YiQiPages &pages, vb::Long &counter)
{
    pagedkind::addShown<InstrumentKind>(c, pages, counter, Placement::AfterSelected);
}

// Returns the new page so that the library window can fill it after the node has been made.
std::shared_ptr<bidmodel::MachinePage> AddPageDir(const PageContext &c, bidmodel::MachinePages &pages,
                                                  vb::Long &counter, bool AfterSelected)
{
    return pagedkind::addSelected<MachineryKind>(c, pages, counter, libraryPlacement(AfterSelected));
}

std::shared_ptr<bidmodel::YiQiPage> AddPageDir(const PageContext &c, bidmodel::YiQiPages &pages, vb::Long &counter,
                                               bool AfterSelected)
{
    return pagedkind::addSelected<InstrumentKind>(c, pages, counter, libraryPlacement(AfterSelected));
}

// Differs from AddPage only in the placement, so the new page takes its ID from the same counter:
// with the counter at 5 it becomes page 6, though it stands before an older one.
void InsertPage(const PageContext &c, bidmodel::MachinePages &pages, vb::Long &counter)
{
    pagedkind::addShown<MachineryKind>(c, pages, counter, Placement::BeforeSelected);
}

void InsertPage(const PageContext &c, bidmodel::YiQiPages &pages, vb::Long &counter)
{
    pagedkind::addShown<InstrumentKind>(c, pages, counter, Placement::BeforeSelected);
}

// The counter is not passed in, so a deletion cannot give an ID free for use again.
AfterDelete DeletePage(const PageContext &c, bidmodel::MachinePages &pages)
{
    return pagedkind::deleteSelected<MachineryKind>(c, pages);
}

AfterDelete DeletePage(const PageContext &c, bidmodel::YiQiPages &pages)
{
    return pagedkind::deleteSelected<InstrumentKind>(c, pages);
}

} // namespace bidpages

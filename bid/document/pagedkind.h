#pragma once

#include "bid/document/pagecells.h"
#include "bid/document/pagecontext.h"
#include "bid/document/pagenodeedits.h"
#include "bid/files/pagenodes.h"

#include "baset/maps/pagemaps.h"

#include "platform/vb/error.h"
#include "platform/widgets/tree.h"

#include <functional>
#include <memory>

// The add, insert and delete of a paged kind's pages and their nodes, written once for the main program's
// persons, machinery, instrument, fund-use, land-use and subcontractor pages and for the one-kind programs'
// pages. What differs between them is given as a kind's pages (KindPages): how the pages are reached and made,
// their nodes' texts and icons. A page the routines show goes through the context's showNodePage, the path of a
// click on its node.
namespace bidpages::pagedkind {

// One paged kind's pages as the routines reach them, by ID, whatever holds them.
struct KindPages
{
    bidmodel::PageClass kind; // the group node is keyed with the kind's key word, a page node with it and the ID
    int image = 0;            // the page nodes' icons in the tree's image list
    int selectedImage = 0;
    std::function<bool(vb::Long ID)> holds;
    // The new page under ID; one that fails leaves no page behind.
    std::function<void(vb::Long ID)> create;
    // The page of a deleted node; one that fails leaves the node in place.
    std::function<void(vb::Long ID)> remove;
    // The new page's node text, asked once the page stands.
    std::function<QString(vb::Long ID)> nodeText;
};

// The page with the next ID and its node at the placement; the counter takes the ID once both stand. A counter
// with no room left (overflow, 6), a taken ID or key or a tree without the group node fail before anything
// changes.
widgets::TreeNode::Pointer make(widgets::Tree &tree, const KindPages &pages, vb::Long &counter, Placement placement);

// The page commands' add (after the selected page) and insert (before it): the new page shown, its node
// selected and scrolled into view, the document changed (an add with no page of the kind selected as the
// context's lastAddMarks says). Nothing while the tree is hidden, nor an insert without a selected page.
void addShown(const PageContext &c, const KindPages &pages, vb::Long &counter, Placement placement);

// A page for a library window to fill: its node selected, CurID its ID; the grid and the changed flag stay.
// Returns the ID.
vb::Long addSelected(const PageContext &c, const KindPages &pages, vb::Long &counter, Placement placement);

// A page a library window fills at once (a person copied from the library): last in the group, scrolled into
// view, not selected, not shown; the document changed.
void addLast(const PageContext &c, const KindPages &pages, vb::Long &counter);

// Deletes the selected page node of the kind and its page (the page first, so a page that cannot go leaves the
// tree as it was); the grid then shows the page of the node the tree selects. Nothing when the selection is no
// page of the kind's group, or the tree is hidden.
AfterDelete deleteSelected(const PageContext &c, const KindPages &pages);

// A given page object of a kind whose cells its page map gives (the library windows' ShowPageDir): its cells
// and its ID as the grid's TableID, its node selected, CurID its ID. A page whose node is not in the tree
// changes nothing (35601).
template <typename Page>
void showGiven(const PageContext &c, bidmodel::PageClass kind, Page &page)
{
    const auto node = c.Tr.Nodes().Item(bidmodel::PageKindKey(kind) + QString::number(page.ID));
    if (!node)
        throw vb::RuntimeError(widgets::ErrorNumber::ElementNotFound);
    biddocument::showPage(c.QG, pagemaps::PageKind(kind), page);
    c.Tr.setSelectedItem(node.get());
    c.CurID = page.ID;
}

// ---- the main program's collections, given as a kind's Traits:
//   Pages, Page            the collection and its item
//   kind                   the page kind (bidmodel::PageClasses)
//   create(pages, ID)      the new item, as the page commands make it
//   nodeText(item)         its node's text
// Their nodes take the kind's icons in the bid's trees (bidfiles::pageNodeLook).

// The part of the Traits shared by every kind whose pages the collection makes by ID and whose node text is
// the kind's stem followed by the ID: all paged kinds but persons.
template <typename PagesType, typename PageType, bidmodel::PageClass pageKind>
struct NumberedPages
{
    using Pages = PagesType;
    using Page = PageType;
    static constexpr bidmodel::PageClass kind = pageKind;
    static constexpr pagemaps::PageKind mapKind = pagemaps::PageKind(pageKind);

    static std::shared_ptr<Page> create(Pages &pages, vb::Long ID) { return pages.Add(ID); }
    static QString nodeText(const Page &page)
    {
        return bidfiles::pageNodeLook(kind)->textStem + QString::number(page.ID);
    }
};

// A collection's pages for the routines above, its items made by create(pages, ID).
template <typename Traits, typename Create>
KindPages kindPages(typename Traits::Pages &pages, Create create)
{
    const bidfiles::PageNodeLook &look = *bidfiles::pageNodeLook(Traits::kind);
    return {Traits::kind,
            look.image,
            look.selectedImage,
            [&pages](vb::Long ID) { return pages.Item(ID) != nullptr; },
            [&pages, create](vb::Long ID) { create(pages, ID); },
            [&pages](vb::Long ID) { pages.Remove(ID); },
            [&pages](vb::Long ID) { return Traits::nodeText(*pages.Item(ID)); }};
}

template <typename Traits>
KindPages kindPages(typename Traits::Pages &pages)
{
    return kindPages<Traits>(pages, &Traits::create);
}

template <typename Traits>
struct Made
{
    std::shared_ptr<typename Traits::Page> page;
    widgets::TreeNode::Pointer node;
};

template <typename Traits, typename Create>
Made<Traits> make(widgets::Tree &tree, typename Traits::Pages &pages, vb::Long &counter, Placement placement,
                  Create create)
{
    const auto node = make(tree, kindPages<Traits>(pages, create), counter, placement);
    return {pages.Item(counter), node};
}

template <typename Traits>
void addShown(const PageContext &c, typename Traits::Pages &pages, vb::Long &counter, Placement placement)
{
    addShown(c, kindPages<Traits>(pages), counter, placement);
}

template <typename Traits>
std::shared_ptr<typename Traits::Page> addSelected(const PageContext &c, typename Traits::Pages &pages,
                                                   vb::Long &counter, Placement placement)
{
    return pages.Item(addSelected(c, kindPages<Traits>(pages), counter, placement));
}

template <typename Traits>
AfterDelete deleteSelected(const PageContext &c, typename Traits::Pages &pages)
{
    return deleteSelected(c, kindPages<Traits>(pages));
}

} // namespace bidpages::pagedkind

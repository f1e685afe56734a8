#pragma once

#include "bid/document/pagecontext.h"
#include "bid/document/pagenodeedits.h"
#include "bid/files/pagenodes.h"

#include "baset/maps/pagemaps.h"
#include "bid/model/nextid.h"

#include "platform/vb/error.h"
#include "platform/widgets/tree.h"

#include <memory>

// The add, insert and delete of a paged kind, written once for persons, machinery and instrument pages. A
// kind's Traits give what differs:
//   Pages, Page            the collection and its item
//   kind                   the page kind (bidmodel::PageClasses)
//   create(pages, ID)      the new item, as the page commands make it
//   nodeText(item)         its node's text
// A page the routines show goes through the context's showNodePage, the path of a click on its node.
namespace bidpages::pagedkind {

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

template <typename Traits>
struct Made
{
    std::shared_ptr<typename Traits::Page> page;
    widgets::TreeNode::Pointer node;
};

// The item with the next ID and its node; the counter takes the ID once both stand.
template <typename Traits, typename Create>
Made<Traits> make(widgets::Tree &tree, typename Traits::Pages &pages, vb::Long &counter, Placement placement,
                  Create create)
{
    const vb::Long ID = bidmodel::nextID(counter);
    checkPageFree(tree, Traits::kind, ID, pages.Item(ID) != nullptr);
    Made<Traits> made{create(pages, ID), {}};
    try {
        made.node = addPageNode(tree, Traits::kind, ID, Traits::nodeText(*made.page), placement);
    } catch (...) {
        pages.Remove(ID);
        throw;
    }
    counter = ID;
    return made;
}

// The page commands' add (after the selected page) and insert (before it): the new page shown, its node
// selected and scrolled into view, the bid changed.
template <typename Traits>
void addShown(const PageContext &c, typename Traits::Pages &pages, vb::Long &counter, Placement placement)
{
    if (!c.treeShown)
        return;
    if (placement == Placement::BeforeSelected && !selectedPageNode(c.Tr, Traits::kind))
        return;
    const Made<Traits> made = make<Traits>(c.Tr, pages, counter, placement, &Traits::create);
    c.Tr.setSelectedItem(made.node.get());
    made.node->EnsureVisible();
    c.IsDirty = true;
    c.showNodePage(Traits::kind, made.page->ID);
}

// Deletes the selected page node of the kind and its page; the grid then shows the page of the node the tree
// selects. Nothing when the selection is no page of the kind's group.
template <typename Traits>
AfterDelete deleteSelected(const PageContext &c, typename Traits::Pages &pages)
{
    if (!c.treeShown)
        return AfterDelete::Nothing;
    const auto group = c.Tr.Nodes().Item(bidmodel::PageKindKey(Traits::kind));
    const auto selected = selectedPageNode(c.Tr, Traits::kind);
    if (!selected)
        return AfterDelete::Nothing;
    // A node without its page fails here, before the tree changes.
    pages.Remove(selected->Tag().toLong());
    c.Tr.Nodes().Remove(selected->Key());
    const auto next = c.Tr.SelectedItem();
    AfterDelete result = AfterDelete::EmptyTemplate;
    c.IsDirty = true;
    if (next && next != group && group && group->Children() > 0) {
        c.showNodePage(bidmodel::ClassOfNode(next->Key()), next->Tag().toLong());
        result = AfterDelete::PageShown;
    }
    return result;
}

} // namespace bidpages::pagedkind

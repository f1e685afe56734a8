/*
 * Adds and deletes one kind's pages together with their tree nodes, reaching the pages through the
 * functions in KindPages. The add routines all go through make, which alone advances the counter,
 * and differ in what they select, show and mark changed. A failure in make is thrown on, so
 * whatever follows it runs only when page and node both stand.
 */
#include "bid/document/pagedkind.h"

#include "bid/model/nextid.h"

namespace bidpages::pagedkind {

widgets::TreeNode::Pointer make(widgets::Tree &tree, const KindPages &pages, vb::Long &counter, Placement placement)
{
    const vb::Long ID = bidmodel::nextID(counter);
    checkPageFree(tree, pages.kind, ID, pages.holds(ID));
    pages.create(ID);
    widgets::TreeNode::Pointer node;
    try {
        node = addPageNode(tree, pages.kind, ID, pages.nodeText(ID), placement, pages.image, pages.selectedImage);
    } catch (...) {
        // The counter has not moved yet, so a page left here would hold the very ID the next make
        // works out, and that call would fail as a duplicate.
        pages.remove(ID);
        throw;
    }
    counter = ID;
    return node;
}

void addShown(const PageContext &c, const KindPages &pages, vb::Long &counter, Placement placement)
{
    if (!c.treeShown)
        return;
    // Read before make: once the new node is selected, this would be true for every add and
    // lastAddMarks would have no effect.
    const bool pageSelected = selectedPageNode(c.Tr, pages.kind) != nullptr;
    if (placement == Placement::BeforeSelected && !pageSelected)
        return;
    const auto node = make(c.Tr, pages, counter, placement);
    c.Tr.setSelectedItem(node.get());
    node->EnsureVisible();
    if (pageSelected || c.lastAddMarks)
        c.IsDirty = true;
    c.showNodePage(pages.kind, counter);
}

vb::Long addSelected(const PageContext &c, const KindPages &pages, vb::Long &counter, Placement placement)
{
    const auto node = make(c.Tr, pages, counter, placement);
    c.Tr.setSelectedItem(node.get());
    c.CurID = counter;
    return counter;
}

void addLast(const PageContext &c, const KindPages &pages, vb::Long &counter)
{
    make(c.Tr, pages, counter, Placement::Last)->EnsureVisible();
    c.IsDirty = true;
}

AfterDelete deleteSelected(const PageContext &c, const KindPages &pages)
{
    if (!c.treeShown)
        return AfterDelete::Nothing;
    const auto group = c.Tr.Nodes().Item(bidmodel::PageKindKey(pages.kind));
    const auto selected = selectedPageNode(c.Tr, pages.kind);
    if (!selected)
        return AfterDelete::Nothing;
    pages.remove(selected->Tag().toLong());
    c.Tr.Nodes().Remove(selected->Key());
    // Read after the removal, when the tree has already moved its selection off the deleted node.
    const auto next = c.Tr.SelectedItem();
    c.IsDirty = true;
    if (next && next != group && group && group->Children() > 0) {
        c.showNodePage(bidmodel::ClassOfNode(next->Key()), next->Tag().toLong());
        return AfterDelete::PageShown;
    }
    return AfterDelete::EmptyTemplate;
}

} // namespace bidpages::pagedkind

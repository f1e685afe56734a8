#pragma once

#include "bid/model/tablekind.h"

#include "platform/vb/error.h"
#include "platform/vb/numeric.h"
#include "platform/widgets/tree.h"

// The page nodes of a paged kind in its page tree: under the kind's root node (key the kind's key word, Tag -1)
// one node per page, keyed by the key word and the page's ID, with the kind's text and images and the ID as a
// Long Tag. These routines keep the kind's pages and its nodes together; showing a page is the caller's.
namespace biddocument {

// The selected node when it is a page node of the kind (a child of the kind's root), else nullptr: nothing
// selected, the root, or a node of another kind.
widgets::TreeNode *selectedPageNode(const widgets::Tree &tree, bidmodel::PageClass kind);

// Where a new page's node goes.
enum class PagePlace {
    AtEnd,  // the root's last child
    After,  // right after a page node
    Before, // right before a page node
};

// The ID a new page takes: the counter plus one; a counter that can go no higher fails (6).
vb::Long nextPageID(vb::Long counter);
// Fails when the tree lacks the kind's root (35601) or a node already has the new page's key (35602).
void checkPageNodeFree(const widgets::Tree &tree, bidmodel::PageClass kind, vb::Long id);

// The new page's node, placed relative to `relative` (ignored for AtEnd), tagged, selected and scrolled into
// view. Its key must have been found free with checkPageNodeFree.
void addPageNodeOf(widgets::Tree &tree, bidmodel::PageClass kind, vb::Long id, PagePlace place,
                   const widgets::TreeNode *relative);

// After a page node went: the ID of the page to show next, the Tag of the node the tree selected by its rule,
// or -1 when that is the root or nothing, or the root has no page left.
vb::Long pageShownAfterRemoval(const widgets::Tree &tree, bidmodel::PageClass kind);

// Adds page counter + 1 to the collection and its node, and raises the counter. Nothing changes when the ID is
// taken by a page (457), or see nextPageID and checkPageNodeFree. Returns the new ID.
template <typename Pages>
vb::Long addPageWithNode(widgets::Tree &tree, bidmodel::PageClass kind, vb::Long &counter, Pages &pages,
                         PagePlace place, const widgets::TreeNode *relative)
{
    const vb::Long id = nextPageID(counter);
    if (pages.Item(id))
        throw vb::RuntimeError(vb::ErrorNumber::DuplicateKey);
    checkPageNodeFree(tree, kind, id);
    pages.Add(id);
    counter = id;
    addPageNodeOf(tree, kind, id, place, relative);
    return id;
}

// Removes a page node and the page its Tag names (a node whose page is missing goes all the same). Returns the
// ID of the page to show next, as pageShownAfterRemoval.
template <typename Pages>
vb::Long removePageWithNode(widgets::Tree &tree, bidmodel::PageClass kind, Pages &pages, widgets::TreeNode &node)
{
    const vb::Long id = node.Tag().toLong();
    const QString key = node.Key();
    tree.Nodes().Remove(key);
    if (pages.Item(id))
        pages.Remove(id);
    return pageShownAfterRemoval(tree, kind);
}

} // namespace biddocument

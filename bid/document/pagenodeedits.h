#pragma once

#include "bid/model/tablekind.h"
#include "platform/widgets/tree.h"

// The page nodes of a paged kind as the page routines place them. A page node is keyed with the kind's key
// word and the page's ID and carries the ID as a Long Tag.
namespace bidpages {

// The group node of the kind; a tree without one fails (35601).
widgets::TreeNode::Pointer groupNode(const widgets::Tree &tree, bidmodel::PageClass kind);

// The selected node when it is a page node of the kind's group, else none.
widgets::TreeNode::Pointer selectedPageNode(const widgets::Tree &tree, bidmodel::PageClass kind);

// Fails as the collection and the tree would (457 for a taken ID, 35602 for a taken key, 35601 without the
// group node) before anything is made, so a page is never left without its node.
void checkPageFree(const widgets::Tree &tree, bidmodel::PageClass kind, vb::Long ID, bool idTaken);

// Where a new page node goes.
enum class Placement {
    AfterSelected,  // right after the selected page node of the group; the group's last child when none is
    BeforeSelected, // right before the selected page node (which the caller checked)
    Last,           // the group's last child
};

// Adds the page node with its Tag and its icons (page, selected page) in the tree's image list.
widgets::TreeNode::Pointer addPageNode(widgets::Tree &tree, bidmodel::PageClass kind, vb::Long ID,
                                       const QString &text, Placement placement, int image, int selectedImage);

} // namespace bidpages

#pragma once

#include "platform/vb/numeric.h"

#include <functional>

namespace lattix {
class QGrid2;
struct PageWriter;
}
namespace widgets {
class Tree;
}

namespace bidpages {

// What the page routines of a paged kind work on: the objects of the window that shows the pages (the main
// program's document window, or a one-kind program's), never the window itself.
struct PageContext
{
    lattix::QGrid2 &QG;
    widgets::Tree &Tr; // the tree holding the kind's group node
    // False while that tree is hidden (its frame rolled up): the add, insert and delete routines of the page
    // commands then do nothing.
    bool treeShown = true;
    vb::Long &CurID; // the page shown last
    bool &IsDirty;
    // Shows the page ID of a kind (-1: the kind's empty page) as a click on its node does: the kind's template
    // loaded and the kind switched when another kind is on show, so that what is typed next goes into the page
    // on screen.
    std::function<void(vb::Long pageKind, vb::Long ID)> showNodePage;
    // Whether a page the commands add with no page of its kind selected (last in its group) marks the document
    // changed: the one-kind programs' windows leave a document unmarked then.
    bool lastAddMarks = true;
};

// What the grid is left showing after a page node was deleted.
enum class AfterDelete {
    Nothing,       // nothing was deleted
    PageShown,     // the page of the node the tree selected next
    EmptyTemplate, // the tree selected the group node, or the group is empty: the caller shows the kind's
                   // empty page, as a click on the group node does
};

} // namespace bidpages

#pragma once

#include "bid/model/tablekind.h"

#include <QString>

// How the page trees show the persons and pages of the paged kinds.
namespace bidfiles {

struct PageNodeLook
{
    // The node text of a page is the stem followed by the page's ID; a person's node text is the person's name
    // (the stem is empty).
    QString textStem;
    int image = 0; // in the trees' image list
    int selectedImage = 0;
};

// The look of the page nodes of a paged kind (2 to 8); nullptr for any other number. A page node's key is the
// kind's key word followed by the page's ID.
const PageNodeLook *pageNodeLook(bidmodel::PageClass kind);

} // namespace bidfiles

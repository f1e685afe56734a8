#pragma once

#include "platform/vb/numeric.h"

#include <vector>

namespace lattix {

struct GridPage;

// Where the regions, rows and columns of a page lie at one zoom, in display twips (page twips x zoom, from
// the page's top-left corner): the layout pass's result as a value. The screen layout publishes it into the
// control (row tops, column lefts, band widths, region rectangles); a print or preview layout is computed
// aside and never touches the control.
//
// Every product is formed in double precision and stored as a float, and the running positions are floats,
// so each step is reduced to single precision before the next one, as the stored layouts expect.
struct PageLayout
{
    vb::Single zoom = 1;
    vb::Single BodyLeft = 0;
    vb::Single BodyTop = 0;
    vb::Single BodyRight = 0;
    vb::Single BodyBottom = 0;
    vb::Single HighWayTop = 0;
    vb::Single TitleTop = 0;
    vb::Single SubLeft = 0;
    vb::Single SubTop = 0;
    vb::Single SubRight = 0;
    vb::Single SubBottom = 0;
    vb::Single FootLeft = 0;
    vb::Single FootTop = 0;
    vb::Single FootRight = 0;
    vb::Single FootBottom = 0;
    vb::Single SubColWidth = 0; // display twips, every band column alike
    vb::Single FootColWidth = 0;
    // Indexed by number - 1.
    std::vector<vb::Single> colLeft, rowTop;
    std::vector<vb::Single> subColLeft, subRowTop;
    std::vector<vb::Single> footColLeft, footRowTop;

    // The display position of a row or column of a region; run-time error 91 for a number it does not have.
    vb::Single bodyColLeft(vb::Long col) const { return at(colLeft, col); }
    vb::Single bodyRowTop(vb::Long row) const { return at(rowTop, row); }
    vb::Single subCol(vb::Long col) const { return at(subColLeft, col); }
    vb::Single subRow(vb::Long row) const { return at(subRowTop, row); }
    vb::Single footCol(vb::Long col) const { return at(footColLeft, col); }
    vb::Single footRow(vb::Long row) const { return at(footRowTop, row); }

private:
    static vb::Single at(const std::vector<vb::Single> &positions, vb::Long number);
};

// The layout of a page at a zoom. A row or column that a count promises and its list lacks is run-time
// error 91.
PageLayout layOut(const GridPage &page, vb::Single zoom);

} // namespace lattix

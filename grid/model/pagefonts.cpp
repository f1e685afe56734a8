/*
 * Replaces requested font sizes with the sizes the screen can realise, for one font or for all
 * five of a page.
 */
#include "grid/model/pagefonts.h"

#include "grid/model/gridpage.h"
#include "platform/gdi/fonts.h"

namespace lattix {

void setBoldAndSize(gdi::Font &font, bool bold, double points)
{
    font.bold = bold;
    font.size = gdi::realisedPointSize(points);
}

void realiseFonts(GridPage &page)
{
    // A region font added to GridPage must be listed here too, or it keeps its unrealised size.
    for (gdi::Font GridPage::*font : {&GridPage::m_bodyFont, &GridPage::m_titleFont, &GridPage::m_subTitleFont,
                                      &GridPage::m_highWayFont, &GridPage::m_footFont})
        (page.*font).size = gdi::realisedPointSize((page.*font).size);
}

} // namespace lattix

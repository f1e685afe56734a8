/*
 * Computes the paged window's rectangles from three numbers, keeping no state, so the same sizes
 * give the same layout.
 */
#include "standalone/shell/childlayout.h"

#include <algorithm>

namespace standaloneshell {

ChildRects childLayout(int innerWidth, int innerHeight, int paneWidth)
{
    using namespace childTwips;
    ChildRects rects;
    rects.frame = {0, 0, paneWidth, std::max(0, innerHeight - stripHeight)};
    rects.strip = {0, innerHeight - stripHeight, paneWidth, stripHeight};
    // From the strip's right edge: delete 1200, add 2295, library 3390 short of it.
    rects.buttons[DeleteButton] = {paneWidth - 1200, buttonTop, buttonWidth, buttonHeight};
    // In a pane 3500 wide the buttons start at 2300, 1205 and 110: 1095 apart, which leaves 60
    // between buttons 1035 wide.
    rects.buttons[AddButton] = {paneWidth - 2295, buttonTop, buttonWidth, buttonHeight};
    rects.buttons[ModelButton] = {paneWidth - 3390, buttonTop, buttonWidth, buttonHeight};
    rects.vBar = {paneWidth, 0, vBarWidth, innerHeight};
    rects.grid = {paneWidth + vBarWidth, 0, std::max(0, innerWidth - paneWidth - vBarWidth), innerHeight};
    return rects;
}

int paneWidthAfterDrag(int left)
{
    return std::max(0, left);
}

} // namespace standaloneshell

// The paged document window's layout: the pane, its button strip, the splitter and the grid, in twips.
#include "standalone/shell/childlayout.h"

#include <gtest/gtest.h>

namespace {

using standaloneshell::childLayout;
using standaloneshell::TwipsRect;

TEST(ChildLayout, ThePaneTheStripTheSplitterAndTheGridShareTheWindow)
{
    struct Case
    {
        int width, height, pane;
        TwipsRect frame, strip, vBar, grid;
    };
    const Case cases[] = {
        {8415, 6450, 3500, {0, 0, 3500, 5970}, {0, 5970, 3500, 480}, {3500, 0, 40, 6450}, {3540, 0, 4875, 6450}},
        // A splitter dragged to the left edge: no pane, the grid 40 twips from the edge.
        {8415, 6450, 0, {0, 0, 0, 5970}, {0, 5970, 0, 480}, {0, 0, 40, 6450}, {40, 0, 8375, 6450}},
        // A window narrower than the pane and lower than the strip: nothing below nothing.
        {3000, 300, 3500, {0, 0, 3500, 0}, {0, -180, 3500, 480}, {3500, 0, 40, 300}, {3540, 0, 0, 300}},
    };
    for (const Case &c : cases) {
        const auto rects = childLayout(c.width, c.height, c.pane);
        EXPECT_EQ(rects.frame, c.frame) << c.width << " x " << c.height << ", pane " << c.pane;
        EXPECT_EQ(rects.strip, c.strip) << c.width << " x " << c.height << ", pane " << c.pane;
        EXPECT_EQ(rects.vBar, c.vBar) << c.width << " x " << c.height << ", pane " << c.pane;
        EXPECT_EQ(rects.grid, c.grid) << c.width << " x " << c.height << ", pane " << c.pane;
    }
}

TEST(ChildLayout, TheButtonsStandFromTheStripsRightEdge)
{
    const auto rects = childLayout(8415, 6450, 3500);
    EXPECT_EQ(rects.buttons[standaloneshell::DeleteButton], (TwipsRect{2300, 82, 1035, 315}));
    EXPECT_EQ(rects.buttons[standaloneshell::AddButton], (TwipsRect{1205, 82, 1035, 315}));
    EXPECT_EQ(rects.buttons[standaloneshell::ModelButton], (TwipsRect{110, 82, 1035, 315}));
}

TEST(ChildLayout, ASplitterDroppedPastTheLeftEdgeStopsAtIt)
{
    EXPECT_EQ(standaloneshell::paneWidthAfterDrag(-250), 0);
    EXPECT_EQ(standaloneshell::paneWidthAfterDrag(0), 0);
    EXPECT_EQ(standaloneshell::paneWidthAfterDrag(2400), 2400);
}

} // namespace

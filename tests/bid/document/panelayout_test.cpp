/*
 * Checks the twips arithmetic that places a document window's tree pane, splitters, button strip
 * and page area. Moves, rolls, toggles and resizes take a PaneState and return the next one, and
 * paneLayout turns a state into rectangles, so the tests chain state changes and look at the
 * result without a window.
 */
#include "bid/document/panelayout.h"

#include <gtest/gtest.h>

using namespace biddocument;

namespace {

// Sets the inner size alone; the pane's width and the splitter's place keep the PaneState
// defaults, which the 3435 and 3150 below rely on.
PaneState window(int innerWidth, int innerHeight)
{
    PaneState state;
    state.innerWidth = innerWidth;
    state.innerHeight = innerHeight;
    return state;
}

TEST(PaneLayout, ButtonsFromTheStripsRightEdge)
{
    struct Case
    {
        int stripWidth;
        std::array<int, 4> lefts; // add, insert, delete, library
    };
    // The first button starts 165 + 735 left of the edge, 3435 - 900 = 2535, and the others 735 +
    // 60 = 795 further left in turn. Nothing is clamped, so a narrow strip gives negative
    // positions, as in 510 - 795 = -285.
    const Case cases[] = {
        {3435, {2535, 1740, 945, 150}},
        {3000, {2100, 1305, 510, -285}},
        {0, {-900, -1695, -2490, -3285}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(buttonLefts(c.stripWidth), c.lefts) << c.stripWidth;
        PaneState state = window(12000, 8000);
        state.paneWidth = c.stripWidth;
        const PaneRects rects = paneLayout(state);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(rects.buttons[i].left, c.lefts[i]);
            EXPECT_EQ(rects.buttons[i].width, 735);
            EXPECT_EQ(rects.buttons[i].height, 315);
        }
        // 60 twips between neighbours, the first ending 165 before the edge.
        EXPECT_EQ(rects.buttons[AddButton].right(), c.stripWidth - 165);
        EXPECT_EQ(rects.buttons[AddButton].left - rects.buttons[InsertButton].right(), 60);
    }
}

TEST(PaneLayout, NewWindowStacksThePaneAndFillsThePageArea)
{
    const PaneRects rects = paneLayout(window(12000, 8000));
    // The lower frame starts at the horizontal splitter's top, 3150, while the upper one reaches
    // 165 further down, to 3315. The strip follows at 3150 + 3735 = 6885. The page begins after
    // the 40 wide vertical splitter, at 3475, and takes the remaining 8525.
    EXPECT_EQ(rects.frame0, (TwipsRect{0, 0, 3435, 3315}));
    EXPECT_EQ(rects.hBar.top, 3150);
    EXPECT_EQ(rects.hBar.left, 0);
    EXPECT_EQ(rects.hBar.width, 3435);
    EXPECT_EQ(rects.frame1, (TwipsRect{0, 3150, 3435, 3735}));
    EXPECT_EQ(rects.strip, (TwipsRect{0, 6885, 3435, 480}));
    EXPECT_EQ(rects.vBar, (TwipsRect{3435, 0, 40, 8000}));
    EXPECT_EQ(rects.page, (TwipsRect{3475, 0, 8525, 8000}));
}

TEST(PaneLayout, SplitterMoves)
{
    struct Case
    {
        const char *what;
        PaneState state;
        int frame0Height;
        int hBarTop;
        int pageLeft;
        int paneWidth;
    };
    const PaneState start = window(12000, 8000);
    // 1600 is the smallest top a drag can give, so 700 and 0 end there and the upper frame gets
    // 1600 + 165 = 1765. A vertical splitter at 3000 makes the pane that wide and puts the page at
    // 3040.
    const Case cases[] = {
        {"VBar to 3000", vBarMoved(start, 3000), 3315, 3150, 3040, 3000},
        {"HBar to 2400", hBarMoved(start, 2400), 2565, 2400, 3475, 3435},
        {"HBar above the floor", hBarMoved(start, 700), 1765, 1600, 3475, 3435},
        {"HBar at the floor", hBarMoved(start, 1600), 1765, 1600, 3475, 3435},
        {"HBar at the top", hBarMoved(start, 0), 1765, 1600, 3475, 3435},
    };
    for (const Case &c : cases) {
        const PaneRects rects = paneLayout(c.state);
        EXPECT_EQ(rects.frame0.height, c.frame0Height) << c.what;
        EXPECT_EQ(rects.hBar.top, c.hBarTop) << c.what;
        EXPECT_EQ(rects.frame1.top, c.hBarTop) << c.what;
        EXPECT_EQ(rects.strip.top, c.hBarTop + 3735) << c.what;
        EXPECT_EQ(rects.page.left, c.pageLeft) << c.what;
        EXPECT_EQ(rects.page.right(), 12000) << c.what;
        for (const TwipsRect &r : {rects.frame0, rects.frame1, rects.strip, rects.hBar})
            EXPECT_EQ(r.width, c.paneWidth) << c.what;
    }
    EXPECT_EQ(hBarTopAfterDrag(1599), 1600);
    EXPECT_EQ(hBarTopAfterDrag(1601), 1601);
}

// A rolled-up frame is its title band high; the splitter, the lower frame and the strip follow it.
TEST(PaneLayout, RolledUpFramesPullTheStackUp)
{
    PaneState state = frameRolled(window(12000, 8000), 0, true);
    PaneRects rects = paneLayout(state);
    // 705 - 165 = 540 puts the splitter above the 1600 floor, which holds for drags but not for
    // rolling up.
    EXPECT_EQ(rects.frame0.height, 705);
    EXPECT_EQ(rects.hBar.top, 540);
    EXPECT_EQ(rects.frame1.top, 540);
    EXPECT_EQ(rects.strip.top, 540 + 3735);

    state = frameRolled(state, 1, true);
    rects = paneLayout(state);
    EXPECT_EQ(rects.strip.top, 540 + 705);

    state = frameRolled(state, 0, false);
    rects = paneLayout(state);
    EXPECT_EQ(rects.frame0.height, 3315);
    // The unrolled frame has its old height back, while the lower one is still rolled: 3150 + 705
    // = 3855.
    EXPECT_EQ(rects.strip.top, 3150 + 705);

    // Dragging the splitter unrolls the upper frame at the new height.
    state = hBarMoved(frameRolled(state, 0, true), 2000);
    EXPECT_FALSE(state.frame0Rolled);
    EXPECT_EQ(paneLayout(state).frame0.height, 2165);
}

TEST(PaneLayout, HidingThePaneAndShowingItAgain)
{
    const PaneState shown = vBarMoved(window(12000, 8000), 3000);
    const PaneState hidden = paneToggled(shown);
    PaneRects rects = paneLayout(hidden);
    EXPECT_EQ(rects.vBar.left, -40);
    for (const TwipsRect &r : {rects.frame0, rects.frame1, rects.strip, rects.hBar})
        EXPECT_EQ(r.left, -3040);
    EXPECT_EQ(rects.page, (TwipsRect{0, 0, 12000, 8000}));

    const PaneState again = paneToggled(hidden);
    EXPECT_EQ(again, shown);
    rects = paneLayout(again);
    EXPECT_EQ(rects.vBar.left, 3000);
    EXPECT_EQ(rects.frame0.left, 0);
    EXPECT_EQ(rects.page, (TwipsRect{3040, 0, 8960, 8000}));

    // A resize brings a hidden pane back with its width of 3000 kept: the page gets 10000 - 3040 =
    // 6960.
    const PaneState resizedWhileHidden = resized(hidden, 10000, 7000);
    rects = paneLayout(resizedWhileHidden);
    EXPECT_EQ(rects.frame0.left, 0);
    EXPECT_EQ(rects.vBar, (TwipsRect{3000, 0, 40, 7000}));
    EXPECT_EQ(rects.page, (TwipsRect{3040, 0, 6960, 7000}));
}

} // namespace

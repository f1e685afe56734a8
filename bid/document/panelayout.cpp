/*
 * Works out in twips where the pane's parts go, touching no widget. The functions that change a
 * PaneState take it by value and return the altered copy, which paneLayout turns into rectangles.
 * Rolling a frame up or hiding the pane only sets a flag, so the stored sizes survive for the way
 * back.
 */
#include "bid/document/panelayout.h"

#include <algorithm>

namespace biddocument {

std::array<int, 4> buttonLefts(int stripWidth)
{
    // The edges step by 795, a button of 735 and a gap of 60: a strip of 3435 gives 2535, 1740,
    // 945 and 150.
    return {stripWidth - 900, stripWidth - 1695, stripWidth - 2490, stripWidth - 3285};
}

PaneRects paneLayout(const PaneState &state)
{
    using namespace paneTwips;
    PaneRects rects;
    // Hidden, a pane 3435 wide starts at -3475 and the page area at 0 instead of 3475.
    const int paneLeft = state.paneHidden ? -(state.paneWidth + vBarWidth) : 0;
    const int frame0Height = state.frame0Rolled ? rolledFrameHeight : state.frame0Height;
    const int frame1Height = state.frame1Rolled ? rolledFrameHeight : state.frame1Height;
    const int lowerTop = frame0Height - frameOverlap;

    rects.frame0 = {paneLeft, 0, state.paneWidth, frame0Height};
    rects.hBar = {paneLeft, lowerTop, state.paneWidth, hBarHeight};
    rects.frame1 = {paneLeft, lowerTop, state.paneWidth, frame1Height};
    rects.strip = {paneLeft, rects.frame1.bottom(), state.paneWidth, stripHeight};
    rects.vBar = {state.paneHidden ? -vBarWidth : state.paneWidth, 0, vBarWidth, state.innerHeight};

    const int pageLeft = rects.vBar.left + vBarWidth;
    rects.page = {pageLeft, 0, state.innerWidth - pageLeft, state.innerHeight};

    const std::array<int, 4> lefts = buttonLefts(state.paneWidth);
    for (size_t i = 0; i < lefts.size(); ++i)
        rects.buttons[i] = {lefts[i], buttonTop, buttonWidth, buttonHeight};
    return rects;
}

PaneState resized(PaneState state, int innerWidth, int innerHeight)
{
    state.innerWidth = innerWidth;
    state.innerHeight = innerHeight;
    state.paneHidden = false;
    return state;
}

PaneState vBarMoved(PaneState state, int left)
{
    state.paneWidth = left;
    state.paneHidden = false;
    return state;
}

int hBarTopAfterDrag(int top)
{
    return std::max(top, paneTwips::hBarFloor);
}

PaneState hBarMoved(PaneState state, int top)
{
    // A drop at 1000 is raised to 1600 and stored as height 1765; paneLayout takes the 165 off
    // again.
    state.frame0Height = hBarTopAfterDrag(top) + paneTwips::frameOverlap;
    state.frame0Rolled = false;
    return state;
}

PaneState frameRolled(PaneState state, int index, bool rolledUp)
{
    (index == 0 ? state.frame0Rolled : state.frame1Rolled) = rolledUp;
    return state;
}

PaneState paneToggled(PaneState state)
{
    state.paneHidden = !state.paneHidden;
    return state;
}

} // namespace biddocument

#pragma once

#include <array>

// Where the document window puts its controls: the tree pane on the left (the upper frame with the first tree,
// the horizontal splitter, the lower frame with the second tree, the button strip) and the page area on the
// right behind the vertical splitter. Everything is in twips; the window turns it into pixels at the edge.
namespace biddocument {

namespace paneTwips {
constexpr int vBarWidth = 40;         // the page area starts this far right of the splitter's left edge
constexpr int frameOverlap = 165;     // the lower frame and the splitter start this far above the upper frame's foot
constexpr int hBarFloor = 1600;       // the highest the horizontal splitter may be dragged
constexpr int hBarHeight = 60;
constexpr int stripHeight = 480;      // the button strip
constexpr int buttonWidth = 735;
constexpr int buttonHeight = 315;
constexpr int buttonTop = 60;
constexpr int designPaneWidth = 3435; // the upper frame's design size: the pane's first width and height
constexpr int designFrame0Height = 3315;
constexpr int designFrame1Height = 3735;
constexpr int rolledFrameHeight = 705; // a rolled-up frame: its title band
constexpr int bandOffsetLeft = 200;   // the grid band on a new window: right of the page area's edge, and down
constexpr int bandTop = 1200;
} // namespace paneTwips

struct TwipsRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const TwipsRect &) const = default;
};

// What the layout depends on. A rolled-up frame is its title band high and keeps the height it unrolls to; the
// pane is hidden by HideFrame, which keeps its width for when it comes back.
struct PaneState
{
    int innerWidth = 0;
    int innerHeight = 0;
    int paneWidth = paneTwips::designPaneWidth; // the upper frame's width, which the splitter follows
    bool paneHidden = false;
    int frame0Height = paneTwips::designFrame0Height;
    int frame1Height = paneTwips::designFrame1Height;
    bool frame0Rolled = false;
    bool frame1Rolled = false;

    bool operator==(const PaneState &) const = default;
};

// The four page buttons, in the order of their left edges from the right: add, insert, delete, library.
enum PageButton { AddButton, InsertButton, DeleteButton, ModelButton };

struct PaneRects
{
    TwipsRect frame0;
    TwipsRect hBar;
    TwipsRect frame1;
    TwipsRect strip;
    TwipsRect vBar;
    TwipsRect page; // the grid and the three chart controls, one on top of the other
    std::array<TwipsRect, 4> buttons; // inside the strip, by PageButton
};

PaneRects paneLayout(const PaneState &state);

// The buttons' left edges in a strip of that width: 900, 1695, 2490 and 3285 short of its right edge.
std::array<int, 4> buttonLefts(int stripWidth);

// The window's inner size changed: every resize also brings a hidden pane back.
PaneState resized(PaneState state, int innerWidth, int innerHeight);
// After the vertical splitter was dropped at left: the pane takes that width.
PaneState vBarMoved(PaneState state, int left);
// After the horizontal splitter was dropped at top (kept at the floor or below it): the upper frame reaches
// 165 below it, unrolled: the caller expands a rolled-up frame and shows its tree.
PaneState hBarMoved(PaneState state, int top);
// The horizontal splitter's top once it was dropped at top.
int hBarTopAfterDrag(int top);
// A frame (0 upper, 1 lower) rolled up or unrolled by its arrow.
PaneState frameRolled(PaneState state, int index, bool rolledUp);
// "HideList": hides the pane, or shows it again at the width it had.
PaneState paneToggled(PaneState state);

} // namespace biddocument

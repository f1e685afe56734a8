#pragma once

#include "bid/document/panelayout.h"

#include <array>

// Where the paged document window puts its controls: the tree pane on the left (the frame with the page tree,
// the button strip under it), the splitter, the grid on the right. Twips throughout; the window turns them into
// pixels at the edge. The rectangles are the main program's (bid/document/panelayout.h).
namespace standaloneshell {

using biddocument::TwipsRect;

namespace childTwips {
constexpr int stripHeight = 480;  // the button strip under the tree pane
constexpr int vBarWidth = 40;     // the grid starts this far right of the splitter's left edge
constexpr int buttonWidth = 1035;
constexpr int buttonHeight = 315;
constexpr int buttonTop = 82;     // the buttons sit in the middle of the strip
constexpr int designPaneWidth = 3500;
} // namespace childTwips

// The three buttons, in the order of their left edges from the right: delete, add, library.
enum StripButton { ModelButton, AddButton, DeleteButton };

struct ChildRects
{
    TwipsRect frame;
    TwipsRect strip;
    TwipsRect vBar;
    TwipsRect grid;
    std::array<TwipsRect, 3> buttons; // inside the strip, by StripButton
};

// The layout for a window of that inner size and a pane of that width (the frame's width, which the splitter
// follows). A grid or frame that would be less than nothing is nothing.
ChildRects childLayout(int innerWidth, int innerHeight, int paneWidth);

// The pane's width after the splitter was dropped at left: never below 0.
int paneWidthAfterDrag(int left);

} // namespace standaloneshell

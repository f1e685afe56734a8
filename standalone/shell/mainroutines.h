#pragma once

#include <memory>

// The main program's routines the shell's window calls, bound in this one place.
namespace widgets {
class Tree;
class TreeNode;
} // namespace widgets

namespace standaloneshell {

class GridWindow;

namespace mainroutines {

// The page-settings dialog round trip on the window's settings (the top offset shown less its 793.8-twip
// base); accepted settings mark the document changed and are applied with RefreshPage.
void SetBackProperty(GridWindow &window);
// Applies the window's page settings to its grid: fonts of the bands, cells and ranges, offsets, the contract
// section in the second sub-title cell.
void RefreshPage(GridWindow &window);
// The selected page node one place up or down among its siblings, keeping key, text, tag and pictures; the
// main program's refusals when it cannot move. True when it moved.
bool MoveNodeUp(widgets::Tree &tree, const std::shared_ptr<widgets::TreeNode> &node);
bool MoveNodeDown(widgets::Tree &tree, const std::shared_ptr<widgets::TreeNode> &node);

} // namespace mainroutines

} // namespace standaloneshell

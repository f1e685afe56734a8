#pragma once

#include "platform/widgets/tree.h"

// Moving a page node among its siblings ("Up", "Down") and emptying a group node. They change the tree only:
// the collections keep their order, and the tree's order is the one the project file stores, so a caller
// whose move succeeded marks the bid changed.
namespace bidpages {

// The node moved before its previous sibling (Up) or after its next one (Down), with its key, text, icons and
// Tag (of the same type), selected and scrolled into view; True when it moved. A group node is refused with
// "不能移动！", the first node going up with "不能继续上移！", the last going down with "不能继续下移！"
// (critical icon, "警告"). No node: nothing.
bool MoveNodeUp(widgets::Tree &tree, const widgets::TreeNode::Pointer &node);
bool MoveNodeDown(widgets::Tree &tree, const widgets::TreeNode::Pointer &node);

// Removes every child of node from the tree, with their descendants.
void RemoveChildNodes(widgets::Tree &tree, const widgets::TreeNode::Pointer &node);

} // namespace bidpages

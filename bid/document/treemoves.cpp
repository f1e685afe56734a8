/*
 * Moves a node one place by removing it and adding it again beside its sibling, and empties a node
 * of its children.
 */
#include "bid/document/treemoves.h"

#include "platform/ui/service.h"

using namespace Qt::StringLiterals;

namespace bidpages {

namespace {

void refuse(const QString &text)
{
    ui::messageBox(text, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s);
}

bool moveNode(widgets::Tree &tree, const widgets::TreeNode::Pointer &node, bool up)
{
    if (!node)
        return false;
    if (node->Tag().toLong() == -1) {
        refuse(u"不能移动！"_s);
        return false;
    }
    // Found before the removal, while the node still has its neighbours.
    const auto sibling = up ? node->Previous() : node->Next();
    if (!sibling) {
        refuse(up ? u"不能继续上移！"_s : u"不能继续下移！"_s);
        return false;
    }
    // All of this is read before the node leaves the tree. Children are not read, so a node that
    // had some would come back without them.
    const QString key = node->Key();
    const QString text = node->Text();
    const vb::Variant tag = node->Tag();
    const vb::Variant image = node->Image();
    const vb::Variant selectedImage = node->SelectedImage();
    // Must come before the Add, as two nodes cannot share a key.
    tree.Nodes().Remove(key);
    const auto moved =
        tree.Nodes().Add(sibling->Key(), up ? widgets::Relationship::Previous : widgets::Relationship::Next, key,
                         text, image, selectedImage);
    moved->setTag(tag);
    tree.setSelectedItem(moved.get());
    moved->EnsureVisible();
    return true;
}

} // namespace

bool MoveNodeUp(widgets::Tree &tree, const widgets::TreeNode::Pointer &node)
{
    return moveNode(tree, node, true);
}

bool MoveNodeDown(widgets::Tree &tree, const widgets::TreeNode::Pointer &node)
{
    return moveNode(tree, node, false);
}

void RemoveChildNodes(widgets::Tree &tree, const widgets::TreeNode::Pointer &node)
{
    if (!node)
        return;
    // The first child is asked for anew each round, since the last one found is gone.
    while (const auto child = node->Child())
        tree.Nodes().Remove(child->Key());
}

} // namespace bidpages

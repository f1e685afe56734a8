/*
 * Finds, checks and places page nodes by their keys. checkPageFree is meant to run before the page
 * is created and addPageNode after it, as make does; both build the key through pageKey, so the
 * key checked is the key added.
 */
#include "bid/document/pagenodeedits.h"

#include "platform/vb/error.h"
#include "platform/widgets/imagelist.h"

using namespace Qt::StringLiterals;

namespace bidpages {

namespace {

QString pageKey(bidmodel::PageClass kind, vb::Long ID)
{
    return bidmodel::PageKindKey(kind) + QString::number(ID);
}

} // namespace

widgets::TreeNode::Pointer groupNode(const widgets::Tree &tree, bidmodel::PageClass kind)
{
    const QString key = bidmodel::PageKindKey(kind);
    const auto group = tree.Nodes().Item(key);
    if (!group)
        throw vb::RuntimeError(widgets::ErrorNumber::ElementNotFound, u"找不到关键字为“%1”的节点"_s.arg(key), {});
    return group;
}

widgets::TreeNode::Pointer selectedPageNode(const widgets::Tree &tree, bidmodel::PageClass kind)
{
    const auto selected = tree.SelectedItem();
    if (!selected)
        return {};
    const auto parent = selected->Parent();
    // The parent is tested for null first: with a top-level node selected and no group node in the
    // tree, both sides of the comparison would be null and the node would pass as a page.
    return parent && parent == tree.Nodes().Item(bidmodel::PageKindKey(kind)) ? selected : nullptr;
}

void checkPageFree(const widgets::Tree &tree, bidmodel::PageClass kind, vb::Long ID, bool idTaken)
{
    // Called only for its throw when the group node is missing.
    groupNode(tree, kind);
    if (idTaken)
        throw vb::RuntimeError(vb::ErrorNumber::DuplicateKey);
    const QString key = pageKey(kind, ID);
    if (tree.Nodes().Item(key))
        throw vb::RuntimeError(widgets::ErrorNumber::KeyNotUnique, u"节点关键字“%1”不唯一"_s.arg(key), {});
}

widgets::TreeNode::Pointer addPageNode(widgets::Tree &tree, bidmodel::PageClass kind, vb::Long ID,
                                       const QString &text, Placement placement, int image, int selectedImage)
{
    // The default is a child of the group node. With a page of the kind selected, relative becomes
    // that sibling's key instead; without one, even BeforeSelected ends up last in the group.
    QString relative = bidmodel::PageKindKey(kind);
    auto relationship = widgets::Relationship::Child;
    if (placement != Placement::Last) {
        if (const auto selected = selectedPageNode(tree, kind)) {
            relative = selected->Key();
            relationship = placement == Placement::BeforeSelected ? widgets::Relationship::Previous
                                                                  : widgets::Relationship::Next;
        }
    }
    const auto node = tree.Nodes().Add(relative, relationship, pageKey(kind, ID), text, image, selectedImage);
    // deleteSelected reads the page's ID back from this Tag.
    node->setTag(vb::Variant(vb::Long(ID)));
    return node;
}

} // namespace bidpages

/*
 * Works on the page nodes of one kind's group: the next ID, the check that its key is free, the
 * new node, and the page to show after a removal. The page collections and the grid are not
 * touched here, and nextPageID only returns the new ID, so storing it in the counter is left to
 * the caller.
 */
#include "bid/document/pagetree.h"

#include "bid/files/pagenodes.h"

#include "platform/widgets/imagelist.h"

#include <limits>

namespace biddocument {

namespace {

QString pageKey(bidmodel::PageClass kind, vb::Long id)
{
    return bidmodel::PageKindKey(kind) + QString::number(id);
}

} // namespace

widgets::TreeNode *selectedPageNode(const widgets::Tree &tree, bidmodel::PageClass kind)
{
    const auto selected = tree.SelectedItem();
    if (!selected)
        return nullptr;
    const auto parent = selected->Parent();
    // Gives null for the group node itself and for nodes of other groups. The plain pointer does
    // not keep the node alive once the tree lets go of it.
    return parent && parent->Key() == bidmodel::PageKindKey(kind) ? selected.get() : nullptr;
}

vb::Long nextPageID(vb::Long counter)
{
    // Checked before adding, since signed overflow is undefined; a counter of 7 gives 8.
    if (counter == std::numeric_limits<vb::Long>::max())
        throw vb::RuntimeError(vb::ErrorNumber::Overflow);
    return counter + 1;
}

void checkPageNodeFree(const widgets::Tree &tree, bidmodel::PageClass kind, vb::Long id)
{
    if (!tree.Nodes().Item(bidmodel::PageKindKey(kind)))
        throw vb::RuntimeError(widgets::ErrorNumber::ElementNotFound);
    if (tree.Nodes().Item(pageKey(kind, id)))
        throw vb::RuntimeError(widgets::ErrorNumber::KeyNotUnique);
}

void addPageNodeOf(widgets::Tree &tree, bidmodel::PageClass kind, vb::Long id, PagePlace place,
                   const widgets::TreeNode *relative)
{
    const bidfiles::PageNodeLook &look = *bidfiles::pageNodeLook(kind);
    const QString root = bidmodel::PageKindKey(kind);
    // After and Before read the key of relative, which must then not be null; AtEnd ignores it and
    // hangs the node under the group.
    const auto [relativeKey, relationship] = [&]() -> std::pair<QString, widgets::Relationship> {
        switch (place) {
        case PagePlace::After: return {relative->Key(), widgets::Relationship::Next};
        case PagePlace::Before: return {relative->Key(), widgets::Relationship::Previous};
        case PagePlace::AtEnd: break;
        }
        return {root, widgets::Relationship::Child};
    }();
    const auto node = tree.Nodes().Add(relativeKey, relationship, pageKey(kind, id),
                                       look.textStem + QString::number(id), look.image, look.selectedImage);
    node->setTag(vb::Variant(id));
    node->setSelected(true);
    node->EnsureVisible();
}

vb::Long pageShownAfterRemoval(const widgets::Tree &tree, bidmodel::PageClass kind)
{
    const auto root = tree.Nodes().Item(bidmodel::PageKindKey(kind));
    const auto selected = tree.SelectedItem();
    // When the group's last page goes, Children() is 0 and the result is -1, even if the tree has
    // selected a node elsewhere.
    if (!root || root->Children() == 0 || !selected || selected == root)
        return -1;
    return selected->Tag().toLong();
}

} // namespace biddocument

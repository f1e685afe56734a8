/*
 * Keeps a tree of nodes consistent across three structures: the owning collection in order of
 * adding, the raw-pointer sibling lists, and the place each node stores for itself in its list.
 * TreeNodes edits them together and tells listeners through the tree's signals: an added node is
 * announced once it is linked in, a removal while the node is still linked. Nodes reach the tree
 * through a back pointer; detaching clears it, and a null back pointer is what marks a removed
 * node. A change of selection is signalled last, when the lists are settled again.
 */
#include "platform/widgets/tree.h"

#include "platform/vb/error.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace widgets {

// ---- TreeNode

TreeNode::TreeNode(Passkey, Tree *tree, const QString &key, const QString &text, const vb::Variant &image,
                   const vb::Variant &selectedImage)
    : m_tree(tree), m_key(key), m_text(text), m_image(image), m_selectedImage(selectedImage)
{
}

void TreeNode::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    if (m_tree)
        Q_EMIT m_tree->nodeChanged(this);
}

void TreeNode::setExpanded(bool expanded)
{
    // Returning on an equal value also ends the echo when a view reports back an expansion that
    // came from here.
    if (m_expanded == expanded)
        return;
    m_expanded = expanded;
    if (m_tree)
        Q_EMIT m_tree->nodeChanged(this);
}

bool TreeNode::Selected() const { return m_tree && m_tree->m_selected == this; }

void TreeNode::setSelected(bool selected)
{
    if (!m_tree)
        return;
    if (selected)
        m_tree->setSelectedItem(this);
    else if (Selected())
        m_tree->setSelectedItem(nullptr);
}

void TreeNode::EnsureVisible()
{
    if (!m_tree)
        return;
    // Climbs from the parent to the root and leaves the node's own expansion alone. The scroll
    // request comes last, so a listener has already seen the ancestors open.
    for (TreeNode *ancestor = m_parent; ancestor; ancestor = ancestor->m_parent)
        ancestor->setExpanded(true);
    Q_EMIT m_tree->ensureVisibleRequested(this);
}

const std::vector<TreeNode *> *TreeNode::siblings() const
{
    if (!m_tree)
        return nullptr;
    return m_parent ? &m_parent->m_children : &m_tree->m_nodes.m_roots;
}

int TreeNode::siblingIndex() const { return m_tree ? m_siblingIndex : -1; }

TreeNode::Pointer TreeNode::pointerTo(const TreeNode *node) const
{
    // Joins the ownership that began with make_shared in insert; a fresh shared_ptr made from the
    // raw pointer would free the node a second time.
    return node ? const_cast<TreeNode *>(node)->shared_from_this() : nullptr;
}

TreeNode::Pointer TreeNode::Parent() const { return pointerTo(m_parent); }

TreeNode::Pointer TreeNode::Child() const { return m_children.empty() ? nullptr : pointerTo(m_children.front()); }

TreeNode::Pointer TreeNode::Next() const
{
    const int index = siblingIndex();
    // A removed node has index -1 and no sibling list, so the index must be tested before the list
    // is used. With three siblings, index 2 gives 2 + 1 >= 3 and no node.
    if (index < 0 || size_t(index) + 1 >= siblings()->size())
        return nullptr;
    return pointerTo((*siblings())[size_t(index) + 1]);
}

TreeNode::Pointer TreeNode::Previous() const
{
    const int index = siblingIndex();
    if (index <= 0)
        return nullptr;
    return pointerTo((*siblings())[size_t(index) - 1]);
}

TreeNode::Pointer TreeNode::FirstSibling() const
{
    const auto *list = siblings();
    return list && !list->empty() ? pointerTo(list->front()) : nullptr;
}

// ---- TreeNodes

TreeNodes::~TreeNodes()
{
    // Holders of a Pointer can keep nodes alive longer than the tree; without the detach, a later
    // setText on one would signal through a dead tree.
    for (const Pointer &node : m_items)
        detach(node.get());
}

TreeNodes::Pointer TreeNodes::Add(const QString &Key, const QString &Text, const vb::Variant &Image,
                                  const vb::Variant &SelectedImage)
{
    return insert(nullptr, m_roots.size(), Key, Text, Image, SelectedImage);
}

TreeNodes::Pointer TreeNodes::Add(const QString &Relative, Relationship relationship, const QString &Key,
                                  const QString &Text, const vb::Variant &Image, const vb::Variant &SelectedImage)
{
    const Pointer relative = Item(Relative);
    if (!relative)
        throw vb::RuntimeError(ErrorNumber::ElementNotFound, u"找不到关键字为“%1”的节点"_s.arg(Relative), {});
    // With the relative at place 1, Next inserts at 2, while Previous inserts at 1 and pushes the
    // relative to 2.
    switch (relationship) {
    case Relationship::Child:
        return insert(relative.get(), relative->m_children.size(), Key, Text, Image, SelectedImage);
    case Relationship::Next:
        return insert(relative->m_parent, size_t(relative->siblingIndex()) + 1, Key, Text, Image, SelectedImage);
    case Relationship::Previous:
        return insert(relative->m_parent, size_t(relative->siblingIndex()), Key, Text, Image, SelectedImage);
    }
    throw vb::RuntimeError(vb::ErrorNumber::InvalidCall);
}

TreeNodes::Pointer TreeNodes::insert(TreeNode *parent, size_t at, const QString &key, const QString &text,
                                     const vb::Variant &image, const vb::Variant &selectedImage)
{
    // Checked before anything is touched, so a duplicate leaves the tree as it was. Empty keys
    // skip the check, as several nodes may have none.
    if (!key.isEmpty() && m_items.Contains(key))
        throw vb::RuntimeError(ErrorNumber::KeyNotUnique, u"节点关键字“%1”不唯一"_s.arg(key), {});
    auto node = std::make_shared<TreeNode>(TreeNode::Passkey{}, &m_tree, key, text, image, selectedImage);
    m_items.Add(node, key);
    node->m_parent = parent;
    auto &list = siblingsOf(parent);
    list.insert(list.begin() + qsizetype(at), node.get());
    // Places before the insertion point are still right. Inserting X at 1 into A, B, C renumbers
    // X, B and C to 1, 2 and 3.
    renumber(list, at);
    Q_EMIT m_tree.nodeAdded(node.get());
    return node;
}

void TreeNodes::renumber(std::vector<TreeNode *> &siblings, size_t from)
{
    for (size_t i = from; i < siblings.size(); ++i)
        siblings[i]->m_siblingIndex = int(i);
}

void TreeNodes::detach(TreeNode *node)
{
    // The stored sibling index goes stale here, but siblingIndex() answers -1 once the tree
    // pointer is null.
    node->m_tree = nullptr;
    node->m_parent = nullptr;
    node->m_children.clear();
}

void TreeNodes::Remove(const QString &Key)
{
    const Pointer node = Item(Key);
    if (!node)
        throw vb::RuntimeError(ErrorNumber::ElementNotFound, u"找不到关键字为“%1”的节点"_s.arg(Key), {});

    // Collects the node and its descendants while the child lists still exist, since detach
    // empties them.
    QSet<TreeNode *> removed;
    std::vector<TreeNode *> pending{node.get()};
    while (!pending.empty()) {
        TreeNode *current = pending.back();
        pending.pop_back();
        removed.insert(current);
        pending.insert(pending.end(), current->m_children.begin(), current->m_children.end());
    }

    // Chosen before unlinking, because Next, Previous and the parent are read from the links. The
    // candidates are relatives of the removed node itself, even when a deeper descendant was
    // selected, so none of them can be among the nodes that go.
    TreeNode *newSelection = m_tree.m_selected;
    const bool selectionGoes = removed.contains(m_tree.m_selected);
    if (selectionGoes) {
        if (const Pointer next = node->Next())
            newSelection = next.get();
        else if (node->m_parent)
            newSelection = node->m_parent;
        else if (const Pointer previous = node->Previous())
            newSelection = previous.get();
        else
            newSelection = nullptr;
    }

    Q_EMIT m_tree.nodeAboutToBeRemoved(node.get());

    auto &list = siblingsOf(node->m_parent);
    const size_t at = size_t(node->m_siblingIndex);
    list.erase(list.begin() + qsizetype(at));
    renumber(list, at);
    for (TreeNode *gone : removed)
        detach(gone);
    // Dropping the collection's references may free the removed nodes nobody else holds.
    vb::Collection<TreeNode> kept;
    // Positions in the collection start at 1. Copying the survivors in order, with their keys,
    // preserves the order of adding.
    for (int i = 1; i <= m_items.Count(); ++i) {
        const Pointer item = m_items.Item(i);
        if (!removed.contains(item.get()))
            kept.Add(item, m_items.KeyAt(i));
    }
    m_items = std::move(kept);

    if (selectionGoes) {
        m_tree.m_selected = newSelection;
        Q_EMIT m_tree.selectionChanged();
    }
}

void TreeNodes::Clear()
{
    const bool hadSelection = m_tree.m_selected != nullptr;
    for (const Pointer &node : m_items)
        detach(node.get());
    m_items.Clear();
    m_roots.clear();
    // Reset before the signals go out, so a listener that redraws on nodesCleared finds neither
    // nodes nor a selection.
    m_tree.m_selected = nullptr;
    Q_EMIT m_tree.nodesCleared();
    if (hadSelection)
        Q_EMIT m_tree.selectionChanged();
}

// ---- Tree

Tree::Tree(QObject *parent) : QObject(parent) {}

Tree::~Tree() = default;

TreeNode::Pointer Tree::SelectedItem() const { return m_selected ? m_selected->shared_from_this() : nullptr; }

void Tree::setSelectedItem(TreeNode *node)
{
    // A removed node has no tree and is refused here too; null passes and clears the selection.
    if (node && node->tree() != this)
        throw vb::RuntimeError(vb::ErrorNumber::InvalidCall);
    if (m_selected == node)
        return;
    m_selected = node;
    Q_EMIT selectionChanged();
}

void Tree::setImageList(std::shared_ptr<widgets::ImageList> imageList)
{
    m_imageList = std::move(imageList);
    Q_EMIT imageListChanged();
}

} // namespace widgets

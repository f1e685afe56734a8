#pragma once

#include "platform/widgets/imagelist.h"

#include "platform/vb/collection.h"
#include "platform/vb/variant.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

// The page trees' model, free of widgets: nodes with keys, texts, tags, images, relationships and expansion.
// TreeView shows one; the file code reads and writes one without a view.
namespace widgets {

class Tree;

// Where Nodes().Add places a node relative to another.
enum class Relationship {
    Next = 2,     // right after the relative node, as its sibling
    Previous = 3, // right before it
    Child = 4,    // as its last child
};

// Ownership: a node is owned by its tree's Nodes collection and shared with whoever holds a Pointer. A removed
// node stays readable for its holders but is cut off: no tree, parent, children or siblings.
class TreeNode : public std::enable_shared_from_this<TreeNode>
{
    struct Passkey
    {
    };

public:
    using Pointer = std::shared_ptr<TreeNode>;

    TreeNode(Passkey, Tree *tree, const QString &key, const QString &text, const vb::Variant &image,
             const vb::Variant &selectedImage);
    TreeNode(const TreeNode &) = delete;
    TreeNode &operator=(const TreeNode &) = delete;

    const QString &Key() const { return m_key; }
    const QString &Text() const { return m_text; }
    void setText(const QString &text);
    // Kept with its type: an Integer tag stays an Integer, a Long a Long.
    const vb::Variant &Tag() const { return m_tag; }
    void setTag(const vb::Variant &tag) { m_tag = tag; }
    // An index (whole number) or a key (text) of the tree's image list, as given to Add.
    const vb::Variant &Image() const { return m_image; }
    const vb::Variant &SelectedImage() const { return m_selectedImage; }
    bool Expanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    bool Selected() const;
    void setSelected(bool selected);
    // Expands every ancestor and asks the view to scroll the node into sight.
    void EnsureVisible();

    // Navigation; each gives no node at the end of its way.
    Pointer Parent() const;
    Pointer Child() const;
    vb::Long Children() const { return vb::Long(m_children.size()); }
    Pointer Next() const;
    Pointer Previous() const;
    Pointer FirstSibling() const;

    Tree *tree() const { return m_tree; }
    // Children in sibling order, and the node's place among its siblings (0-based; -1 once removed).
    const std::vector<TreeNode *> &childNodes() const { return m_children; }
    int siblingIndex() const;

private:
    friend class TreeNodes;
    const std::vector<TreeNode *> *siblings() const;
    Pointer pointerTo(const TreeNode *node) const;

    Tree *m_tree = nullptr;
    TreeNode *m_parent = nullptr;
    std::vector<TreeNode *> m_children;
    QString m_key;
    QString m_text;
    vb::Variant m_tag;
    vb::Variant m_image;
    vb::Variant m_selectedImage;
    bool m_expanded = false;
    int m_siblingIndex = 0; // kept by TreeNodes, so that walking a chain of siblings is linear
};

// A tree's node collection: enumerated in the order the nodes were added (every parent before its children);
// keys are unique without regard to case, and a node may have none.
class TreeNodes
{
public:
    using Pointer = TreeNode::Pointer;

    explicit TreeNodes(Tree &tree) : m_tree(tree) {}
    ~TreeNodes();
    TreeNodes(const TreeNodes &) = delete;
    TreeNodes &operator=(const TreeNodes &) = delete;

    // A top-level node at the end.
    Pointer Add(const QString &Key, const QString &Text, const vb::Variant &Image = {},
                const vb::Variant &SelectedImage = {});
    // A node placed relative to the node keyed Relative. A missing relative fails (35601), a key already in
    // the tree fails (35602); either way nothing changes.
    Pointer Add(const QString &Relative, Relationship relationship, const QString &Key, const QString &Text,
                const vb::Variant &Image = {}, const vb::Variant &SelectedImage = {});

    Pointer Item(const QString &Key) const { return m_items.Item(Key); }
    vb::Long Count() const { return m_items.Count(); }
    // Removes the node with its descendants; a missing key fails (35601). When the selected node goes, the
    // selection moves to its next sibling, else its parent, else its previous sibling.
    void Remove(const QString &Key);
    void Clear();

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    // The top-level nodes in sibling order.
    const std::vector<TreeNode *> &roots() const { return m_roots; }

private:
    friend class TreeNode;
    Pointer insert(TreeNode *parent, size_t at, const QString &key, const QString &text, const vb::Variant &image,
                   const vb::Variant &selectedImage);
    std::vector<TreeNode *> &siblingsOf(TreeNode *parent) { return parent ? parent->m_children : m_roots; }
    void detach(TreeNode *node);
    // Gives the siblings from position from on their new places.
    static void renumber(std::vector<TreeNode *> &siblings, size_t from);

    Tree &m_tree;
    vb::Collection<TreeNode> m_items;
    std::vector<TreeNode *> m_roots;
};

// A tree: its nodes, the selected node and the image list its nodes' images refer to. Signals tell a view
// what changed; the model never waits for one.
class Tree : public QObject
{
    Q_OBJECT

public:
    explicit Tree(QObject *parent = nullptr);
    ~Tree() override;

    TreeNodes &Nodes() { return m_nodes; }
    const TreeNodes &Nodes() const { return m_nodes; }

    TreeNode::Pointer SelectedItem() const;
    // Selects a node of this tree, or none; a node of another tree is refused (error 5).
    void setSelectedItem(TreeNode *node);

    // Shared: both page trees of a document use one list.
    const std::shared_ptr<widgets::ImageList> &ImageList() const { return m_imageList; }
    void setImageList(std::shared_ptr<widgets::ImageList> imageList);

Q_SIGNALS:
    void nodeAdded(widgets::TreeNode *node);
    void nodeAboutToBeRemoved(widgets::TreeNode *node); // the node and its descendants are still in place
    void nodesCleared();
    void nodeChanged(widgets::TreeNode *node); // text or expansion
    void selectionChanged();
    void ensureVisibleRequested(widgets::TreeNode *node);
    void imageListChanged();

private:
    friend class TreeNodes;
    friend class TreeNode;

    TreeNodes m_nodes{*this};
    TreeNode *m_selected = nullptr;
    std::shared_ptr<widgets::ImageList> m_imageList;
};

} // namespace widgets

#pragma once

#include "platform/widgets/tree.h"

#include <QHash>
#include <QPointer>
#include <QTreeWidget>

#include <memory>

namespace widgets {

// A page tree on screen: shows a Tree (its own, or one a document owns) and passes the user's clicks, expansions
// and selections back into it. Changes made to the model show at once.
class TreeView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit TreeView(QWidget *parent = nullptr);
    ~TreeView() override;

    widgets::Tree &tree() { return *m_tree; }
    const widgets::Tree &tree() const { return *m_tree; }
    // Shows another tree from now on. When that tree goes first, the view shows its own empty tree again.
    void setTree(widgets::Tree &tree);
    TreeNodes &Nodes() { return m_tree->Nodes(); }
    TreeNode::Pointer SelectedItem() const { return m_tree->SelectedItem(); }

    QTreeWidgetItem *itemOf(const TreeNode *node) const { return m_itemByNode.value(node); }
    TreeNode *nodeOf(const QTreeWidgetItem *item) const { return m_nodeByItem.value(item); }

Q_SIGNALS:
    // The user clicked a node (also the one already selected); the node is selected by then.
    void NodeClick(widgets::TreeNode *Node);
    // A mouse button was released over the tree. Button: 1 left, 2 right, 4 middle; Shift: 1 shift, 2 ctrl,
    // 4 alt; X and Y in twips from the tree's top left.
    void MouseUp(int Button, int Shift, float X, float Y);
    void GotFocus();

protected:
    // Only the left button selects: a right or middle click leaves the selected node as it is, so a popup shown
    // on MouseUp and the commands it offers act on the node whose page is shown.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void addItem(TreeNode *node);
    void removeItem(TreeNode *node);
    void updateItem(TreeNode *node);
    void rebuild();
    void follow(widgets::Tree &tree);
    void showSelection();
    QIcon iconFor(const vb::Variant &image) const;

    std::unique_ptr<widgets::Tree> m_ownTree; // shown until setTree, and after a shown tree went
    QPointer<widgets::Tree> m_tree; // a document's tree may go before the view
    QHash<const TreeNode *, QTreeWidgetItem *> m_itemByNode;
    QHash<const QTreeWidgetItem *, TreeNode *> m_nodeByItem;
    TreeNode *m_shownSelected = nullptr;
    bool m_syncing = false; // set while the view follows the model, so its own signals are not fed back
};

} // namespace widgets

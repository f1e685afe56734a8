/*
 * Mirrors a Tree in a QTreeWidget and feeds the user's actions back into it. The model's signals
 * add, remove and refresh items, and two hashes that must change together map nodes to items and
 * back. The widget's own signals call the model's setters, whose signals return to the view. The
 * m_syncing flag breaks that loop: it is set while items change on the model's behalf, and the
 * expansion and current-item handlers ignore what arrives meanwhile.
 */
#include "platform/widgets/treeview.h"

#include "platform/ui/eventedge.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace widgets {

namespace {

constexpr float twipsPerPixel = 15.0f;

} // namespace

// m_tree is initialised from m_ownTree, which works because the header declares m_ownTree first.
TreeView::TreeView(QWidget *parent)
    : QTreeWidget(parent), m_ownTree(std::make_unique<Tree>()), m_tree(m_ownTree.get())
{
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);

    follow(*m_tree);

    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) {
        if (TreeNode *node = nodeOf(item); node && !m_syncing)
            node->setExpanded(true);
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) {
        if (TreeNode *node = nodeOf(item); node && !m_syncing)
            node->setExpanded(false);
    });
    // Losing the current item gives a null item, which maps to a null node and so clears the
    // model's selection.
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (!m_syncing)
            m_tree->setSelectedItem(nodeOf(current));
    });
    // Clicking the item that is already current raises no currentItemChanged, so NodeClick needs
    // this separate signal. Selecting again is a no-op when the node is already selected.
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        TreeNode *node = nodeOf(item);
        if (!node)
            return;
        ui::atEventEdge(u"TreeView NodeClick"_s, [&] {
            m_tree->setSelectedItem(node);
            Q_EMIT NodeClick(node);
        });
    });
}

TreeView::~TreeView()
{
    // The model outlives nothing that listens to it.
    if (m_tree)
        m_tree->disconnect(this);
}

void TreeView::follow(Tree &tree)
{
    // The own tree gets no such handler, since the handler falls back on that very tree.
    if (&tree != m_ownTree.get()) {
        // A document's tree may go first: the view then shows its own, empty tree again.
        connect(&tree, &QObject::destroyed, this, [this] {
            // Set before rebuild, which reads the nodes through m_tree. follow is needed again
            // because setTree cut the own tree's connections when the view left it.
            m_tree = m_ownTree.get();
            rebuild();
            follow(*m_tree);
        });
    }
    connect(&tree, &Tree::nodeAdded, this, &TreeView::addItem);
    connect(&tree, &Tree::nodeAboutToBeRemoved, this, &TreeView::removeItem);
    connect(&tree, &Tree::nodesCleared, this, &TreeView::rebuild);
    connect(&tree, &Tree::nodeChanged, this, &TreeView::updateItem);
    connect(&tree, &Tree::selectionChanged, this, &TreeView::showSelection);
    connect(&tree, &Tree::imageListChanged, this, &TreeView::rebuild);
    connect(&tree, &Tree::ensureVisibleRequested, this, [this](TreeNode *node) {
        if (QTreeWidgetItem *item = itemOf(node))
            scrollToItem(item);
    });
}

void TreeView::setTree(Tree &tree)
{
    if (&tree == m_tree)
        return;
    // Otherwise changes in the old tree would go on altering the items shown for the new one.
    if (m_tree)
        m_tree->disconnect(this);
    m_tree = &tree;
    follow(tree);
    rebuild();
}

QIcon TreeView::iconFor(const vb::Variant &image) const
{
    // Without an image list, a matching entry or a picture, the node gets an empty icon.
    const auto &images = m_tree->ImageList();
    if (!images)
        return {};
    const ImageList::ListImage *entry = images->ListImages(image);
    if (!entry || entry->Picture.isNull())
        return {};
    return QIcon(QPixmap::fromImage(entry->Picture));
}

void TreeView::addItem(TreeNode *node)
{
    // The rollback restores the previous value rather than false, so a nested call, as from
    // rebuild, leaves the flag set until the outermost one returns.
    const QScopedValueRollback guard(m_syncing, true);
    auto *item = new QTreeWidgetItem;
    item->setText(0, node->Text());
    item->setIcon(0, iconFor(node == m_tree->SelectedItem().get() ? node->SelectedImage() : node->Image()));
    m_itemByNode.insert(node, item);
    m_nodeByItem.insert(item, node);

    // The parent's item and the earlier siblings' items must already exist, as siblingIndex is
    // used as the insert position. rebuild and the loop below ensure this by going parent first
    // and in sibling order.
    const auto parentNode = node->Parent();
    if (parentNode) {
        QTreeWidgetItem *parentItem = itemOf(parentNode.get());
        parentItem->insertChild(node->siblingIndex(), item);
        parentItem->setExpanded(parentNode->Expanded());
    } else {
        insertTopLevelItem(node->siblingIndex(), item);
    }
    // A newly added node has no children yet; the recursion serves rebuild, which adds whole
    // branches.
    for (TreeNode *child : node->childNodes())
        addItem(child);
    // Expansion has no effect on an item outside a widget, so it is applied after the insertion.
    item->setExpanded(node->Expanded());
}

void TreeView::removeItem(TreeNode *node)
{
    const QScopedValueRollback guard(m_syncing, true);
    // Runs while the model's links are intact, so the descendants can still be walked. Their hash
    // entries must go as well, or they would keep pointers to deleted items and possibly freed
    // nodes.
    QTreeWidgetItem *item = itemOf(node);
    std::vector<TreeNode *> pending{node};
    while (!pending.empty()) {
        TreeNode *current = pending.back();
        pending.pop_back();
        m_nodeByItem.remove(m_itemByNode.take(current));
        if (current == m_shownSelected)
            m_shownSelected = nullptr;
        pending.insert(pending.end(), current->childNodes().begin(), current->childNodes().end());
    }
    // Qt may pick another current item during the delete; the guard keeps that choice out of the
    // model, which settles the new selection itself.
    delete item; // takes the children's items with it
}

void TreeView::updateItem(TreeNode *node)
{
    QTreeWidgetItem *item = itemOf(node);
    if (!item)
        return;
    const QScopedValueRollback guard(m_syncing, true);
    item->setText(0, node->Text());
    item->setExpanded(node->Expanded());
}

void TreeView::rebuild()
{
    const QScopedValueRollback guard(m_syncing, true);
    clear();
    m_itemByNode.clear();
    m_nodeByItem.clear();
    // Dropped without being read, since the node may already be gone with its tree.
    m_shownSelected = nullptr;
    for (TreeNode *root : m_tree->Nodes().roots())
        addItem(root);
    showSelection();
}

void TreeView::showSelection()
{
    const QScopedValueRollback guard(m_syncing, true);
    // The previously selected node gets its normal icon back before the new one gets its selected
    // icon. removeItem and rebuild reset this pointer, so it does not outlast its node.
    if (m_shownSelected) {
        if (QTreeWidgetItem *item = itemOf(m_shownSelected))
            item->setIcon(0, iconFor(m_shownSelected->Image()));
    }
    const auto selected = m_tree->SelectedItem();
    m_shownSelected = selected.get();
    QTreeWidgetItem *item = itemOf(selected.get());
    if (item)
        item->setIcon(0, iconFor(selected->SelectedImage()));
    // A null item, when nothing is selected, clears the current item.
    setCurrentItem(item);
}

void TreeView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // Accepting keeps the press from travelling on to the parent widget.
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void TreeView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QTreeWidget::mouseDoubleClickEvent(event);
}

void TreeView::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class raises itemClicked from the left release, so NodeClick comes before MouseUp.
    if (event->button() == Qt::LeftButton)
        QTreeWidget::mouseReleaseEvent(event);
    else
        event->accept();
    int button = 0;
    switch (event->button()) {
    case Qt::LeftButton:
        button = 1;
        break;
    case Qt::RightButton:
        button = 2;
        break;
    case Qt::MiddleButton:
        button = 4;
        break;
    default:
        // Other buttons, such as back and forward, raise no MouseUp.
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // The bits add up: Shift with Ctrl gives 1 + 2 = 3.
    const int shift = (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
                      | (modifiers & Qt::AltModifier ? 4 : 0);
    const QPointF at = event->position();
    ui::atEventEdge(u"TreeView MouseUp"_s, [&] {
        // A release at pixel (10, 4) is reported as (150, 60).
        Q_EMIT MouseUp(button, shift, float(at.x()) * twipsPerPixel, float(at.y()) * twipsPerPixel);
    });
}

void TreeView::focusInEvent(QFocusEvent *event)
{
    QTreeWidget::focusInEvent(event);
    ui::atEventEdge(u"TreeView GotFocus"_s, [&] { Q_EMIT GotFocus(); });
}

} // namespace widgets

/*
 * Drives TreeView and its Tree model from both ends: changes to nodes must show in the Qt items,
 * and what the user does must come back as model state and as NodeClick or MouseUp. The fixture
 * builds a small page tree whose icons are plain colours, so one pixel tells which image is shown.
 * itemOf and nodeOf lead from one side to the other. Further tests replace the shown tree, destroy
 * it before the view, and throw from the host's handlers.
 */
#include "platform/widgets/treeview.h"

#include "platform/ui/scriptedservice.h"
#include "platform/vb/error.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace widgets;

namespace {

QImage swatch(QRgb colour)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

QRgb iconColour(const QTreeWidgetItem *item)
{
    // Samples the middle of the 16 x 16 icon. The swatches are filled with one colour, so a single
    // pixel identifies the image.
    return item->icon(0).pixmap(16, 16).toImage().pixel(8, 8);
}

class ViewOfAPageTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto images = std::make_shared<ImageList>();
        // Indexes follow the order of adding: 1 is the red group image, 2 the green page image and
        // 3 the blue one for a selected page. The nodes below depend on this order.
        images->Add(u"group"_s, swatch(qRgb(255, 0, 0)));
        images->Add(u"page"_s, swatch(qRgb(0, 255, 0)));
        images->Add(u"pageSelected"_s, swatch(qRgb(0, 0, 255)));
        view.tree().setImageList(images);
        // Expanded while it still has no children, so the view must have the item open once the
        // pages have arrived.
        nodes().Add(u"JiXie"_s, u"机械表"_s, vb::Integer(1), vb::Integer(1))->setExpanded(true);
        nodes().Add(u"JiXie"_s, Relationship::Child, u"JiXie1"_s, u"机械页1"_s, vb::Integer(2), vb::Integer(3));
        // Names by key the same two images that the first page names by index, so both ways of
        // lookup are covered.
        nodes().Add(u"JiXie"_s, Relationship::Child, u"JiXie2"_s, u"机械页2"_s, u"page"_s, u"pageSelected"_s);
        nodes().Add(u"YiQi"_s, u"仪器表"_s, vb::Integer(1), vb::Integer(1));
    }
    TreeNodes &nodes() { return view.Nodes(); }
    QTreeWidgetItem *item(const QString &key) { return view.itemOf(nodes().Item(key).get()); }

    // Presses and releases a mouse button over the node's row, as the user does.
    void clickOn(const QString &key, Qt::MouseButton button)
    {
        // Only a row that is laid out has a rectangle, so the node's ancestors must be expanded
        // for the click to hit it.
        const QPoint at = view.visualItemRect(item(key)).center();
        const QPoint global = view.viewport()->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &press);
        // On release the button is no longer held, so the set of pressed buttons is empty.
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &release);
    }

    TreeView view;
};

TEST_F(ViewOfAPageTree, ShowsTheNodesInPlace)
{
    ASSERT_EQ(view.topLevelItemCount(), 2);
    EXPECT_EQ(view.topLevelItem(0)->text(0), u"机械表"_s);
    EXPECT_EQ(view.topLevelItem(1)->text(0), u"仪器表"_s);
    ASSERT_EQ(view.topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(view.topLevelItem(0)->child(1)->text(0), u"机械页2"_s);
    EXPECT_TRUE(item(u"JiXie"_s)->isExpanded());
    EXPECT_EQ(iconColour(item(u"JiXie"_s)), qRgb(255, 0, 0));
    EXPECT_EQ(iconColour(item(u"JiXie2"_s)), qRgb(0, 255, 0));

    // Goes in ahead of JiXie2, so it takes position 1 and pushes JiXie2 to 2.
    nodes().Add(u"JiXie2"_s, Relationship::Previous, u"JiXie3"_s, u"机械页3"_s, vb::Integer(2), vb::Integer(3));
    EXPECT_EQ(view.topLevelItem(0)->child(1)->text(0), u"机械页3"_s);
    // A change of text after the item was made must reach the existing item.
    nodes().Item(u"JiXie3"_s)->setText(u"改名"_s);
    EXPECT_EQ(item(u"JiXie3"_s)->text(0), u"改名"_s);
}

TEST_F(ViewOfAPageTree, RemovalAndClearingFollowTheModel)
{
    nodes().Remove(u"JiXie"_s);
    // The two pages go with their group, which leaves a single top-level item. The way back from
    // item to node must still be right for it.
    ASSERT_EQ(view.topLevelItemCount(), 1);
    EXPECT_EQ(view.topLevelItem(0)->text(0), u"仪器表"_s);
    EXPECT_EQ(view.nodeOf(view.topLevelItem(0)), nodes().Item(u"YiQi"_s).get());
    nodes().Clear();
    EXPECT_EQ(view.topLevelItemCount(), 0);
}

TEST_F(ViewOfAPageTree, SelectionShowsTheSelectedImage)
{
    nodes().Item(u"JiXie2"_s)->setSelected(true);
    EXPECT_EQ(view.currentItem(), item(u"JiXie2"_s));
    EXPECT_EQ(iconColour(item(u"JiXie2"_s)), qRgb(0, 0, 255));
    nodes().Item(u"JiXie1"_s)->setSelected(true);
    // Moving the selection has to refresh two items: the one left goes back to its green image and
    // the new one turns blue.
    EXPECT_EQ(iconColour(item(u"JiXie2"_s)), qRgb(0, 255, 0));
    EXPECT_EQ(iconColour(item(u"JiXie1"_s)), qRgb(0, 0, 255));
}

TEST_F(ViewOfAPageTree, UserActionsReachTheModel)
{
    std::vector<TreeNode *> clicked;
    QObject::connect(&view, &TreeView::NodeClick, [&](TreeNode *node) { clicked.push_back(node); });

    Q_EMIT view.itemClicked(item(u"JiXie1"_s), 0);
    Q_EMIT view.itemClicked(item(u"JiXie1"_s), 0); // a click on the selected node is reported again
    ASSERT_EQ(clicked.size(), 2u);
    EXPECT_EQ(clicked[0], nodes().Item(u"JiXie1"_s).get());
    EXPECT_EQ(view.SelectedItem(), nodes().Item(u"JiXie1"_s));

    // Changing the current item moves the model's selection but is no click, so the count of
    // NodeClick stays at 2.
    view.setCurrentItem(item(u"YiQi"_s)); // as the keyboard does
    EXPECT_EQ(view.SelectedItem(), nodes().Item(u"YiQi"_s));
    EXPECT_EQ(clicked.size(), 2u);

    // Collapsing and expanding in the widget must be written back to the node, or the model would
    // keep a stale flag.
    view.collapseItem(item(u"JiXie"_s));
    EXPECT_FALSE(nodes().Item(u"JiXie"_s)->Expanded());
    view.expandItem(item(u"JiXie"_s));
    EXPECT_TRUE(nodes().Item(u"JiXie"_s)->Expanded());
}

// The popup of a right click and the page commands act on the selected node, which must stay the one whose page
// the last left click showed.
TEST_F(ViewOfAPageTree, OnlyTheLeftButtonSelects)
{
    view.resize(300, 300);
    view.show();
    std::vector<TreeNode *> clicked;
    QObject::connect(&view, &TreeView::NodeClick, [&](TreeNode *node) { clicked.push_back(node); });
    std::vector<int> buttonsUp;
    QObject::connect(&view, &TreeView::MouseUp, [&](int button, int, float, float) { buttonsUp.push_back(button); });

    clickOn(u"JiXie1"_s, Qt::LeftButton);
    clickOn(u"YiQi"_s, Qt::RightButton);
    clickOn(u"JiXie2"_s, Qt::MiddleButton);
    // Qt toggles an expandable item on a double click. With the right button the group must stay
    // open, and the selection must stay on JiXie1.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, view.visualItemRect(item(u"JiXie"_s)).center(),
                            view.viewport()->mapToGlobal(view.visualItemRect(item(u"JiXie"_s)).center()),
                            Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &doubleClick);

    EXPECT_EQ(view.SelectedItem(), nodes().Item(u"JiXie1"_s));
    EXPECT_EQ(view.currentItem(), item(u"JiXie1"_s));
    EXPECT_TRUE(nodes().Item(u"JiXie"_s)->Expanded());
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], nodes().Item(u"JiXie1"_s).get());
    // MouseUp reports every button, left as 1, right as 2 and middle as 4. The double click was
    // sent without a release and adds no entry.
    EXPECT_EQ(buttonsUp, (std::vector<int>{1, 2, 4}));

    clickOn(u"YiQi"_s, Qt::LeftButton);
    EXPECT_EQ(view.SelectedItem(), nodes().Item(u"YiQi"_s));
    EXPECT_EQ(clicked.size(), 2u);
}

// A host's handler that throws shows the failure box; the view goes on, and the next click is reported.
TEST_F(ViewOfAPageTree, AThrowingHandlerShowsTheFailureBoxAndTheViewGoesOn)
{
    // Receives the failure boxes, so that their titles can be read at the end of the test.
    ui::ScriptedService scripted;
    view.resize(300, 300);
    view.show();
    QStringList events;
    QObject::connect(&view, &TreeView::NodeClick, [&](TreeNode *node) {
        events << node->Key();
        // This handler fails for JiXie1 only, while the MouseUp handler below fails each time, so
        // two clicks give three boxes.
        if (node->Key() == u"JiXie1"_s)
            throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
    });
    QObject::connect(&view, &TreeView::MouseUp, [&](int button, int, float, float) {
        events << u"up %1"_s.arg(button);
        throw vb::RuntimeError(vb::ErrorNumber::Overflow);
    });
    clickOn(u"JiXie1"_s, Qt::LeftButton);
    clickOn(u"YiQi"_s, Qt::LeftButton);
    // NodeClick comes before MouseUp within a click, and a failure in the first must not keep the
    // second from being raised.
    EXPECT_EQ(events, (QStringList{u"JiXie1"_s, u"up 1"_s, u"YiQi"_s, u"up 1"_s}));
    EXPECT_EQ(view.SelectedItem(), nodes().Item(u"YiQi"_s));
    QStringList titles;
    for (const ui::MessageBox &box : scripted.boxes())
        titles << box.title;
    EXPECT_EQ(titles, (QStringList{u"Errer Code:TreeView NodeClick"_s, u"Errer Code:TreeView MouseUp"_s,
                                   u"Errer Code:TreeView MouseUp"_s}));
}

// A document's tree shown in place of the view's own: the view follows it, and no longer the tree it left.
TEST_F(ViewOfAPageTree, ShowsAnotherTreeAndFollowsOnlyIt)
{
    // A local variable, so it is destroyed before the fixture's view, which still shows it at that
    // moment.
    Tree documentTree;
    documentTree.Nodes().Add(u"RenYuan"_s, u"人员表"_s);
    documentTree.Nodes().Add(u"RenYuan"_s, Relationship::Child, u"RenYuan1"_s, u"人员1"_s);
    // This reference is used again after setTree, so the view's own tree has to stay alive once it
    // is no longer shown.
    Tree &left = view.tree();
    view.setTree(documentTree);
    EXPECT_EQ(&view.tree(), &documentTree);
    ASSERT_EQ(view.topLevelItemCount(), 1);
    EXPECT_EQ(view.topLevelItem(0)->text(0), u"人员表"_s);

    documentTree.Nodes().Add(u"JiXie"_s, u"机械表"_s);
    EXPECT_EQ(view.topLevelItemCount(), 2);
    // A node added to the tree that was left must not appear, so the count stays at 2.
    left.Nodes().Add(u"Other"_s, u"另一棵"_s);
    EXPECT_EQ(view.topLevelItemCount(), 2);
    // The selection is wired to the new tree too: setting it in the model moves the view's current
    // item.
    documentTree.setSelectedItem(documentTree.Nodes().Item(u"RenYuan1"_s).get());
    EXPECT_EQ(view.currentItem(), view.itemOf(documentTree.Nodes().Item(u"RenYuan1"_s).get()));
}

// A tree that goes before its view leaves the view harmless until it is given another.
TEST(TreeViewOfADocument, OutlivesTheTreeItShowed)
{
    TreeView view;
    {
        // The inner scope destroys the tree while the view is still showing it.
        Tree documentTree;
        documentTree.Nodes().Add(u"RenYuan"_s, u"人员表"_s);
        view.setTree(documentTree);
    }
    EXPECT_EQ(view.topLevelItemCount(), 0);
    // After the loss tree() must still refer to a usable, empty tree and not to the destroyed one.
    EXPECT_EQ(view.tree().Nodes().Count(), 0);
    Tree next;
    next.Nodes().Add(u"JiXie"_s, u"机械表"_s);
    view.setTree(next);
    ASSERT_EQ(view.topLevelItemCount(), 1);
    EXPECT_EQ(view.topLevelItem(0)->text(0), u"机械表"_s);
}

} // namespace

/*
 * Checks moving a page's node up or down among its siblings and emptying a group of nodes in the
 * Tr0 tree. A refused move of an existing node answers false and shows a box through the scripted
 * service; a completed one answers true, shows none and leaves the node selected.
 */
#include "bid/document/equipmentpages.h"
#include "bid/document/treemoves.h"

#include "tests/bid/document/pagesfixture.h"

using namespace Qt::StringLiterals;

namespace {

class TreeMoves : public PagesFixture
{
protected:
    // Machinery pages 1 (from the new bid, an Integer Tag), 2 and 3 (Long Tags).
    void SetUp() override
    {
        // The new bid brings page 1 and these two calls append 2 and 3, giving a first, a middle
        // and a last sibling.
        bidpages::AddPageDir(context(), bid.MachinePages, bid.MachinePageCount);
        bidpages::AddPageDir(context(), bid.MachinePages, bid.MachinePageCount);
    }
    widgets::TreeNode::Pointer node(const QString &key) const { return bid.Tr0.Nodes().Item(key); }
    // Checks icon and title of the boxes while collecting their texts, so reading them is itself a
    // test.
    QStringList boxes() const
    {
        QStringList texts;
        for (const ui::MessageBox &box : service.boxes()) {
            EXPECT_EQ(box.icon, ui::Icon::Critical);
            EXPECT_EQ(box.title, u"警告"_s);
            texts << box.text;
        }
        return texts;
    }
};

TEST_F(TreeMoves, RefusedMovesShowTheirBoxAndChangeNothing)
{
    struct Case
    {
        QString key;
        bool up;
        QString refusal;
    };
    // Group nodes are refused with one text; pages at the end of their group, JiXie1 upwards and
    // JiXie3 downwards, with another for each direction.
    const Case cases[] = {
        {u"JiXie"_s, true, u"不能移动！"_s},
        {u"JiXie"_s, false, u"不能移动！"_s},
        {u"YiQi"_s, false, u"不能移动！"_s},
        {u"JiXie1"_s, true, u"不能继续上移！"_s},
        {u"JiXie3"_s, false, u"不能继续下移！"_s},
    };
    for (const Case &c : cases) {
        service.clearBoxes();
        const bool moved = c.up ? bidpages::MoveNodeUp(bid.Tr0, node(c.key)) : bidpages::MoveNodeDown(bid.Tr0, node(c.key));
        EXPECT_FALSE(moved);
        EXPECT_EQ(boxes(), QStringList{c.refusal}) << c.key.toStdString();
        EXPECT_EQ(childKeys(u"JiXie"_s), (QStringList{u"JiXie1"_s, u"JiXie2"_s, u"JiXie3"_s}));
    }
    service.clearBoxes();
    // A null node is refused without a box.
    EXPECT_FALSE(bidpages::MoveNodeUp(bid.Tr0, nullptr));
    EXPECT_TRUE(service.boxes().isEmpty());
}

TEST_F(TreeMoves, AMovedNodeKeepsWhatItCarriesAndIsSelected)
{
    const auto first = node(u"JiXie1"_s);
    // Copied before the move, to compare with the node looked up again by key afterwards.
    const vb::Variant integerTag = first->Tag();
    ASSERT_EQ(integerTag.type(), vb::VarType::Integer);

    EXPECT_TRUE(bidpages::MoveNodeDown(bid.Tr0, first));
    EXPECT_EQ(childKeys(u"JiXie"_s), (QStringList{u"JiXie2"_s, u"JiXie1"_s, u"JiXie3"_s}));
    const auto moved = node(u"JiXie1"_s);
    EXPECT_EQ(moved->Text(), u"机械页1"_s);
    EXPECT_EQ(moved->Tag(), integerTag);
    EXPECT_EQ(moved->Tag().type(), vb::VarType::Integer);
    EXPECT_EQ(moved->Image(), first->Image());
    EXPECT_EQ(moved->SelectedImage(), first->SelectedImage());
    EXPECT_EQ(selectedKey(), u"JiXie1"_s);

    // From 2, 1, 3 the last node goes up one place, past JiXie1, to give 2, 3, 1.
    EXPECT_TRUE(bidpages::MoveNodeUp(bid.Tr0, node(u"JiXie3"_s)));
    EXPECT_EQ(childKeys(u"JiXie"_s), (QStringList{u"JiXie2"_s, u"JiXie3"_s, u"JiXie1"_s}));
    EXPECT_EQ(node(u"JiXie3"_s)->Tag(), vb::Variant(vb::Long(3)));
    EXPECT_EQ(selectedKey(), u"JiXie3"_s);
    // Only the tree's order changes.
    EXPECT_EQ(bid.MachinePages.Count(), 3);
    EXPECT_TRUE(service.boxes().isEmpty());
}

TEST_F(TreeMoves, RemoveChildNodesEmptiesOnlyThatGroup)
{
    // Selecting a node about to go shows where the selection lands: on the emptied group.
    select(u"JiXie2"_s);
    bidpages::RemoveChildNodes(bid.Tr0, node(u"JiXie"_s));
    EXPECT_TRUE(childKeys(u"JiXie"_s).isEmpty());
    EXPECT_TRUE(node(u"JiXie"_s));
    EXPECT_EQ(selectedKey(), u"JiXie"_s);
    EXPECT_EQ(childKeys(u"YiQi"_s), QStringList{u"YiQi1"_s});
    EXPECT_EQ(childKeys(u"RenYuan"_s), QStringList{u"RenYuan1"_s});
    bidpages::RemoveChildNodes(bid.Tr0, node(u"JiXie"_s)); // none left: nothing
}

} // namespace

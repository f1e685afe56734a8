/*
 * Checks the tree model without any view: placing, navigating, removing, selecting and expanding
 * nodes, and finding images by index or key. Many tests start from the same two groups, A with A1
 * and A2, and B. The node collection runs in the order of adding, while the links between nodes
 * give the order of siblings, so the tests read both. Pointers held across a removal show what
 * remains of a node that has left its tree.
 */
#include "platform/widgets/tree.h"

#include "platform/vb/error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace widgets;

namespace {

// Keeps the order of the vector, which for childNodes and roots is the order of the siblings.
QStringList keysOf(const std::vector<TreeNode *> &nodes)
{
    QStringList keys;
    for (const TreeNode *node : nodes)
        keys << node->Key();
    return keys;
}

// Walks the collection itself and so gives the order of adding, which differs from the sibling
// order once a node has been inserted before another.
QStringList keysInAddingOrder(const TreeNodes &nodes)
{
    QStringList keys;
    for (const auto &node : nodes)
        keys << node->Key();
    return keys;
}

template <typename F>
int errorNumberOf(F &&call)
{
    // 0 stands for a call that went through, so an error that fails to appear shows up as a plain
    // mismatch.
    try {
        call();
    } catch (const vb::RuntimeError &e) {
        return e.number();
    }
    return 0;
}

// Counts a signal's emissions.
template <typename Signal>
std::shared_ptr<int> countOf(Tree &tree, Signal signal)
{
    // The counter is shared between the test and the connected lambda, so it stays valid after
    // this function has returned.
    auto count = std::make_shared<int>(0);
    QObject::connect(&tree, signal, &tree, [count] { ++*count; });
    return count;
}

// Two groups as a page tree has them: A with A1 and A2, and B.
void addTwoGroups(Tree &tree)
{
    // Both groups go in before the children, so the order of adding is A, B, A1, A2, while the
    // children still hang under A.
    tree.Nodes().Add(u"A"_s, u"甲组"_s, vb::Integer(1), vb::Integer(1));
    tree.Nodes().Add(u"B"_s, u"乙组"_s, vb::Integer(2), vb::Integer(2));
    tree.Nodes().Add(u"A"_s, Relationship::Child, u"A1"_s, u"甲1"_s, vb::Integer(16), vb::Integer(17));
    tree.Nodes().Add(u"A"_s, Relationship::Child, u"A2"_s, u"甲2"_s, vb::Integer(16), vb::Integer(17));
}

class TwoGroups : public ::testing::Test
{
protected:
    void SetUp() override { addTwoGroups(tree); }
    // The key must be in the tree: Item answers null for an unknown key, and that null would be
    // dereferenced here.
    TreeNode &node(const QString &key) { return *tree.Nodes().Item(key); }
    Tree tree;
};

TEST_F(TwoGroups, RelationshipsPlaceTheNewNode)
{
    tree.Nodes().Add(u"A1"_s, Relationship::Next, u"A1b"_s, u"后"_s);
    tree.Nodes().Add(u"A1"_s, Relationship::Previous, u"A0"_s, u"前"_s);
    tree.Nodes().Add(u"B"_s, Relationship::Previous, u"AB"_s, u"顶层"_s);
    // Starting from A1, A2, the Next insertion goes directly behind A1 and not to the end, and the
    // Previous insertion goes directly ahead of it.
    EXPECT_EQ(keysOf(node(u"A"_s).childNodes()), (QStringList{u"A0"_s, u"A1"_s, u"A1b"_s, u"A2"_s}));
    EXPECT_EQ(keysOf(tree.Nodes().roots()), (QStringList{u"A"_s, u"AB"_s, u"B"_s}));
    EXPECT_EQ(keysInAddingOrder(tree.Nodes()),
              (QStringList{u"A"_s, u"B"_s, u"A1"_s, u"A2"_s, u"A1b"_s, u"A0"_s, u"AB"_s}));
    EXPECT_EQ(tree.Nodes().Count(), 7);
    EXPECT_EQ(node(u"A0"_s).Parent().get(), &node(u"A"_s));
    // A node placed beside a root becomes a root itself and has no parent.
    EXPECT_EQ(node(u"AB"_s).Parent(), nullptr);
}

TEST_F(TwoGroups, NavigationEndsWithNoNode)
{
    TreeNode &a = node(u"A"_s);
    TreeNode &a1 = node(u"A1"_s);
    TreeNode &a2 = node(u"A2"_s);
    EXPECT_EQ(a.Children(), 2);
    EXPECT_EQ(a.Child().get(), &a1);
    EXPECT_EQ(a1.Next().get(), &a2);
    // Next stays within the siblings: A2 is the last child of A and does not lead on to B.
    EXPECT_EQ(a2.Next(), nullptr);
    EXPECT_EQ(a2.Previous().get(), &a1);
    EXPECT_EQ(a1.Previous(), nullptr);
    EXPECT_EQ(a2.FirstSibling().get(), &a1);
    EXPECT_EQ(a.Next().get(), &node(u"B"_s));
    // Roots have no parent but count as siblings of one another, so B finds A as the first.
    EXPECT_EQ(node(u"B"_s).FirstSibling().get(), &a);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(node(u"B"_s).Child(), nullptr);
    EXPECT_EQ(node(u"B"_s).Children(), 0);
}

TEST_F(TwoGroups, RefusedAddsChangeNothing)
{
    // Keys are compared without regard to case, so "a1" collides with "A1".
    EXPECT_EQ(errorNumberOf([&] { tree.Nodes().Add(u"A"_s, Relationship::Child, u"a1"_s, u"重"_s); }),
              ErrorNumber::KeyNotUnique);
    EXPECT_EQ(errorNumberOf([&] { tree.Nodes().Add(u"B"_s, u"重"_s); }), ErrorNumber::KeyNotUnique);
    EXPECT_EQ(errorNumberOf([&] { tree.Nodes().Add(u"X"_s, Relationship::Child, u"X1"_s, u"无父"_s); }),
              ErrorNumber::ElementNotFound);
    EXPECT_EQ(errorNumberOf([&] { tree.Nodes().Remove(u"X"_s); }), ErrorNumber::ElementNotFound);
    // A refused add must leave neither an entry in the collection nor a link under its parent,
    // hence both counts.
    EXPECT_EQ(tree.Nodes().Count(), 4);
    EXPECT_EQ(node(u"A"_s).Children(), 2);
    EXPECT_EQ(node(u"A1"_s).Text(), u"甲1"_s);
}

TEST_F(TwoGroups, TagsKeepTheirTypeAndImagesStayAsGiven)
{
    node(u"A"_s).setTag(vb::Integer(-1));
    node(u"A1"_s).setTag(vb::Long(1));
    // Integer and Long are separate types in a variant, and a tag must come back as the one it was
    // given, not as whichever holds the number.
    EXPECT_EQ(node(u"A"_s).Tag().type(), vb::VarType::Integer);
    EXPECT_EQ(node(u"A1"_s).Tag().type(), vb::VarType::Long);
    EXPECT_EQ(node(u"A1"_s).Tag().wholeValue(), 1);
    // Images can be named by key as well as by index. This tree has been given no image list, so
    // the values are stored without being looked up.
    const auto keyed = tree.Nodes().Add(u"K"_s, u"按键"_s, u"book"_s, u"bookOpen"_s);
    EXPECT_EQ(keyed->Image(), vb::Variant(u"book"_s));
    EXPECT_EQ(node(u"A1"_s).SelectedImage(), vb::Variant(vb::Integer(17)));
}

TEST_F(TwoGroups, RemoveTakesTheDescendantsAndCutsThemOff)
{
    // Holding the pointer keeps A1 alive after its ancestor A has been removed.
    const auto held = tree.Nodes().Item(u"A1"_s);
    tree.Nodes().Remove(u"A"_s);
    EXPECT_EQ(keysInAddingOrder(tree.Nodes()), (QStringList{u"B"_s}));
    EXPECT_EQ(tree.Nodes().Item(u"A1"_s), nullptr);
    EXPECT_EQ(held->Text(), u"甲1"_s);
    // A node that was cut off keeps its text but none of its links, so each step of navigation
    // from it ends in null.
    EXPECT_EQ(held->tree(), nullptr);
    EXPECT_EQ(held->Parent(), nullptr);
    EXPECT_EQ(held->Next(), nullptr);
    EXPECT_EQ(held->FirstSibling(), nullptr);
    // The keys are free again.
    tree.Nodes().Add(u"B"_s, Relationship::Child, u"A1"_s, u"新"_s);
    EXPECT_EQ(node(u"A1"_s).Parent().get(), &node(u"B"_s));
}

struct SelectionCase
{
    QString selected;
    QString removed;
    QString selectedAfter; // empty: none
};

TEST(TreeSelection, RemovingTheSelectedNodeSelectsANeighbour)
{
    // The order of choice is next sibling, parent, previous sibling. A2 shows that the parent wins
    // over the previous sibling, since A1 was there to take. When A is removed with A2 selected,
    // the choice starts from A, whose next sibling is B.
    const SelectionCase cases[] = {
        {u"A1"_s, u"A1"_s, u"A2"_s}, // next sibling first
        {u"A2"_s, u"A2"_s, u"A"_s},  // then the parent
        {u"B"_s, u"B"_s, u"A"_s},    // then the previous sibling
        {u"A2"_s, u"A"_s, u"B"_s},   // a selected descendant goes with its ancestor
        {u"B"_s, u"A1"_s, u"B"_s},   // another node's removal leaves the selection alone
    };
    for (const SelectionCase &c : cases) {
        // Each case needs a tree of its own, because the removal changes it.
        Tree tree;
        addTwoGroups(tree);
        tree.Nodes().Item(c.selected)->setSelected(true);
        tree.Nodes().Remove(c.removed);
        const auto after = tree.SelectedItem();
        EXPECT_EQ(after ? after->Key() : QString(), c.selectedAfter) << c.removed.toStdString();
    }
    Tree tree;
    // Add returns the new node, so it can be selected at once. Its removal leaves no neighbour to
    // take over, and the selection ends empty.
    tree.Nodes().Add(u"Only"_s, u"唯一"_s)->setSelected(true);
    tree.Nodes().Remove(u"Only"_s);
    EXPECT_EQ(tree.SelectedItem(), nullptr);
}

TEST_F(TwoGroups, SelectionBelongsToTheTree)
{
    const auto changes = countOf(tree, &Tree::selectionChanged);
    node(u"A2"_s).setSelected(true);
    EXPECT_TRUE(node(u"A2"_s).Selected());
    EXPECT_EQ(tree.SelectedItem().get(), &node(u"A2"_s));
    node(u"B"_s).setSelected(true);
    EXPECT_FALSE(node(u"A2"_s).Selected());
    node(u"A2"_s).setSelected(false); // not selected: nothing happens
    EXPECT_TRUE(node(u"B"_s).Selected());
    node(u"B"_s).setSelected(false);
    EXPECT_EQ(tree.SelectedItem(), nullptr);
    // The three changes are to A2, to B and to nothing. Moving from A2 to B counts once, and
    // deselecting A2 when it is not selected counts for nothing.
    EXPECT_EQ(*changes, 3);

    Tree other;
    const auto stranger = other.Nodes().Add(u"S"_s, u"别处"_s);
    // A node can be selected only in the tree that holds it; one from another tree is refused with
    // an error.
    EXPECT_EQ(errorNumberOf([&] { tree.setSelectedItem(stranger.get()); }), vb::ErrorNumber::InvalidCall);
}

TEST_F(TwoGroups, ClearRemovesEveryNodeAndTheSelection)
{
    node(u"A1"_s).setSelected(true);
    const auto held = tree.Nodes().Item(u"A"_s);
    tree.Nodes().Clear();
    EXPECT_EQ(tree.Nodes().Count(), 0);
    EXPECT_TRUE(tree.Nodes().roots().empty());
    EXPECT_EQ(tree.SelectedItem(), nullptr);
    // Clearing also cuts the links inside the held node, so A no longer reports A1 and A2.
    EXPECT_EQ(held->Children(), 0);
    tree.Nodes().Add(u"A"_s, u"又"_s);
    EXPECT_EQ(tree.Nodes().Count(), 1);
}

TEST_F(TwoGroups, EnsureVisibleExpandsTheAncestors)
{
    tree.Nodes().Add(u"A1"_s, Relationship::Child, u"A1x"_s, u"孙"_s);
    const auto requests = countOf(tree, &Tree::ensureVisibleRequested);
    node(u"A1x"_s).EnsureVisible();
    EXPECT_TRUE(node(u"A"_s).Expanded());
    EXPECT_TRUE(node(u"A1"_s).Expanded());
    // Only the nodes above the target are expanded, never the target itself. The request is raised
    // once, although two ancestors opened.
    EXPECT_FALSE(node(u"A1x"_s).Expanded());
    EXPECT_FALSE(node(u"B"_s).Expanded());
    EXPECT_EQ(*requests, 1);
}

TEST(ImageList, EntriesByIndexOrKey)
{
    ImageList images;
    EXPECT_EQ(images.Add(u"folder"_s), 1);
    // An entry without a key still takes the next index, counted from 1, and can be found by that
    // index alone.
    EXPECT_EQ(images.Add(), 2);
    EXPECT_EQ(images.Add(u"page"_s), 3);
    EXPECT_EQ(images.ListImages(u"page"_s)->Index, 3);
    EXPECT_EQ(images.ListImages(u"PAGE"_s)->Index, 3);
    EXPECT_EQ(images.ListImages(vb::Integer(2))->Index, 2);
    EXPECT_EQ(images.ListImages(vb::Long(1))->Key, u"folder"_s);
    // Valid indexes run from 1 to 3 here. An index outside them, an unknown key and an empty
    // variant all give null, whereas adding a key twice raises an error.
    EXPECT_EQ(images.ListImages(vb::Integer(0)), nullptr);
    EXPECT_EQ(images.ListImages(vb::Integer(4)), nullptr);
    EXPECT_EQ(images.ListImages(u"none"_s), nullptr);
    EXPECT_EQ(images.ListImages(vb::Variant()), nullptr);
    EXPECT_EQ(errorNumberOf([&] { images.Add(u"Folder"_s); }), ErrorNumber::KeyNotUnique);
    EXPECT_EQ(images.Count(), 3);
}

} // namespace

/*
 * Runs the add, insert and delete commands of person, machine and instrument pages, then
 * AddPageDir and AddManWithRen, which leave the grid alone. A table of lambdas gives the three
 * kinds one shape, so the same tests run for each. A command reads the selection in Tr0, changes
 * the page collection and the tree together, and then shows the resulting page and sets the
 * changed flag. Adding also moves the counter, while deleting leaves it. The tests compare these
 * parts after success, refusal and failure.
 */
#include "bid/document/equipmentpages.h"
#include "bid/document/personpages.h"

#include "tests/bid/document/pagesfixture.h"

#include "platform/vb/error.h"

#include <functional>

using namespace Qt::StringLiterals;
using bidpages::AfterDelete;

namespace {

// One paged kind of the first tree as its page commands reach it.
struct Kind
{
    const char *name;
    QString group;
    QString templateName;
    QString textStem; // the new node's text is the stem and the ID
    // The node's normal picture; its selected picture is this number plus one, so 14 and 15 for
    // persons.
    int image;
    std::function<void(const bidpages::PageContext &, bidfiles::BidData &)> add;
    std::function<void(const bidpages::PageContext &, bidfiles::BidData &)> insert;
    std::function<AfterDelete(const bidpages::PageContext &, bidfiles::BidData &)> remove;
    // Returned by reference so that a test can also set the counter, for instance back to 3
    // between cases.
    std::function<vb::Long &(bidfiles::BidData &)> counter;
    std::function<bool(const bidfiles::BidData &, vb::Long)> holds;
};

// A further kind needs more than an entry here: two tests pick a neighbouring kind by the group
// name, and one removes the page itself by group, with instruments as the fallback branch.
const Kind kinds[] = {
    {"Persons", u"RenYuan"_s, u"Staff.111"_s, u"人员"_s, 14,
     [](auto &c, auto &bid) { bidpages::AddMan(c, bid.RenYuans, bid.RenYuanCount); },
     [](auto &c, auto &bid) { bidpages::InsertMan(c, bid.RenYuans, bid.RenYuanCount); },
     [](auto &c, auto &bid) { return bidpages::DeleteMan(c, bid.RenYuans); },
     [](auto &bid) -> vb::Long & { return bid.RenYuanCount; },
     [](const auto &bid, vb::Long ID) { return bid.RenYuans.Item(ID) != nullptr; }},
    {"Machinery", u"JiXie"_s, u"Mach.111"_s, u"机械页"_s, 16,
     [](auto &c, auto &bid) { bidpages::AddPage(c, bid.MachinePages, bid.MachinePageCount); },
     [](auto &c, auto &bid) { bidpages::InsertPage(c, bid.MachinePages, bid.MachinePageCount); },
     [](auto &c, auto &bid) { return bidpages::DeletePage(c, bid.MachinePages); },
     [](auto &bid) -> vb::Long & { return bid.MachinePageCount; },
     [](const auto &bid, vb::Long ID) { return bid.MachinePages.Item(ID) != nullptr; }},
    {"Instruments", u"YiQi"_s, u"YiQi.111"_s, u"仪器页"_s, 18,
     [](auto &c, auto &bid) { bidpages::AddPage(c, bid.YiQiPages, bid.YiQiPageCount); },
     [](auto &c, auto &bid) { bidpages::InsertPage(c, bid.YiQiPages, bid.YiQiPageCount); },
     [](auto &c, auto &bid) { return bidpages::DeletePage(c, bid.YiQiPages); },
     [](auto &bid) -> vb::Long & { return bid.YiQiPageCount; },
     [](const auto &bid, vb::Long ID) { return bid.YiQiPages.Item(ID) != nullptr; }},
};

class PageCommands : public PagesFixture, public ::testing::WithParamInterface<Kind>
{
protected:
    void SetUp() override { loadTemplate(GetParam().templateName); }

    QString key(int ID) const { return GetParam().group + QString::number(ID); }
    QStringList keys(std::initializer_list<int> IDs) const
    {
        QStringList list;
        for (int ID : IDs)
            list << key(ID);
        return list;
    }
    QStringList children() const { return childKeys(GetParam().group); }
    void add() { GetParam().add(context(), bid); }
    void insert() { GetParam().insert(context(), bid); }
    AfterDelete remove() { return GetParam().remove(context(), bid); }
    vb::Long &counter() { return GetParam().counter(bid); }

    // Pages 1, 2 and 3, nothing changed yet.
    void threePages()
    {
        // With nothing selected the first add goes last. It leaves page 2 selected, so the next
        // one lands after it and the order is 1, 2, 3. The flag is cleared below because the adds
        // set it.
        bid.Tr0.setSelectedItem(nullptr);
        add();
        add();
        IsDirty = false;
        // A failed ASSERT ends this helper alone; the calling test carries on.
        ASSERT_EQ(children(), keys({1, 2, 3}));
    }

    // The node of a page the commands made: selected, shown, marked.
    void expectNewPage(int ID)
    {
        const auto node = bid.Tr0.Nodes().Item(key(ID));
        ASSERT_TRUE(node);
        EXPECT_EQ(node->Text(), GetParam().textStem + QString::number(ID));
        EXPECT_EQ(node->Tag(), vb::Variant(vb::Long(ID)));
        EXPECT_EQ(node->Image(), vb::Variant(vb::Long(GetParam().image)));
        EXPECT_EQ(node->SelectedImage(), vb::Variant(vb::Long(GetParam().image + 1)));
        EXPECT_EQ(selectedKey(), key(ID));
        EXPECT_TRUE(GetParam().holds(bid, ID));
        EXPECT_EQ(counter(), ID);
        EXPECT_EQ(grid->TableID, ID);
        ASSERT_FALSE(shownNodes.isEmpty());
        EXPECT_EQ(shownNodes.last(), std::pair(bidmodel::ClassOfNode(GetParam().group), vb::Long(ID)))
            << "shown as a click on its node shows it";
        EXPECT_TRUE(IsDirty);
    }
};

TEST_P(PageCommands, AddPutsTheNewPageAfterTheSelectedPageOrLast)
{
    struct Case
    {
        QString selected; // empty: nothing
        QStringList order;
    };
    // Page 4 follows the selection when that is a page of this kind. The group node counts as no
    // page, so with it selected the new page goes to the end.
    const Case cases[] = {
        {{}, keys({1, 2, 3, 4})},
        {GetParam().group, keys({1, 2, 3, 4})},
        {key(2), keys({1, 2, 4, 3})},
        // A node of another group: the page still goes into its own group, at its end.
        {GetParam().group == u"JiXie"_s ? u"YiQi1"_s : u"JiXie1"_s, keys({1, 2, 3, 4})},
    };
    threePages();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.selected.toStdString());
        if (c.selected.isEmpty())
            bid.Tr0.setSelectedItem(nullptr);
        else
            select(c.selected);
        add();
        EXPECT_EQ(children(), c.order);
        expectNewPage(4);
        // Back to pages 1 to 3 for the next case.
        select(key(4));
        remove();
        // Deleting does not lower the counter, so it is set by hand. Without that the next case
        // would make page 5 and miss its expected order.
        counter() = 3;
        IsDirty = false;
    }
}

TEST_P(PageCommands, InsertPutsTheNewPageBeforeTheSelectedPage)
{
    threePages();
    select(key(2));
    insert();
    EXPECT_EQ(children(), keys({1, 4, 2, 3}));
    expectNewPage(4);
}

TEST_P(PageCommands, InsertAndDeleteWantASelectedPageOfTheirKind)
{
    const QString otherKindsPage = GetParam().group == u"JiXie"_s ? u"YiQi1"_s : u"JiXie1"_s;
    for (const QString &selected : {QString(), GetParam().group, otherKindsPage}) {
        SCOPED_TRACE(selected.toStdString());
        if (selected.isEmpty())
            bid.Tr0.setSelectedItem(nullptr);
        else
            select(selected);
        // Unlike add, insert has no fallback position: without a page of its kind selected it
        // makes nothing. Delete answers Nothing, and the other kind's page survives although it is
        // the selected node in the third round.
        insert();
        EXPECT_EQ(remove(), AfterDelete::Nothing);
        EXPECT_EQ(children(), keys({1}));
        EXPECT_EQ(counter(), 1);
        EXPECT_TRUE(bid.Tr0.Nodes().Item(otherKindsPage));
        EXPECT_FALSE(IsDirty);
    }
}

TEST_P(PageCommands, AHiddenTreeChangesNothing)
{
    select(key(1));
    treeShown = false;
    add();
    insert();
    EXPECT_EQ(remove(), AfterDelete::Nothing);
    EXPECT_EQ(children(), keys({1}));
    EXPECT_EQ(counter(), 1);
    EXPECT_FALSE(IsDirty);
}

TEST_P(PageCommands, ADeletedIDIsNotGivenAgain)
{
    threePages();
    select(key(3));
    EXPECT_EQ(remove(), AfterDelete::EmptyTemplate); // the last child goes: the tree selects the group
    EXPECT_FALSE(GetParam().holds(bid, 3));
    // The page is gone but the counter stays at 3, so the next page is 4. Reusing 3 would let
    // anything still holding the old ID point at a different page.
    EXPECT_EQ(counter(), 3);
    add();
    EXPECT_EQ(children(), keys({1, 2, 4}));
}

TEST_P(PageCommands, DeletingInTheMiddleShowsThePageSelectedNext)
{
    threePages();
    select(key(2));
    // Once node 2 goes, the selection passes to its next sibling, 3, and the delete itself shows
    // that page.
    EXPECT_EQ(remove(), AfterDelete::PageShown);
    EXPECT_EQ(children(), keys({1, 3}));
    EXPECT_EQ(selectedKey(), key(3));
    EXPECT_EQ(grid->TableID, 3);
    EXPECT_EQ(shownNodes.last(), std::pair(bidmodel::ClassOfNode(GetParam().group), vb::Long(3)));
    EXPECT_FALSE(GetParam().holds(bid, 2));
    EXPECT_TRUE(IsDirty);
}

TEST_P(PageCommands, DeletingTheOnlyPageLeavesTheGroupForTheEmptyTemplate)
{
    select(key(1));
    // No sibling is left, so the selection falls to the group, and the result tells the caller
    // that no page took the deleted one's place.
    EXPECT_EQ(remove(), AfterDelete::EmptyTemplate);
    EXPECT_TRUE(children().isEmpty());
    EXPECT_EQ(selectedKey(), GetParam().group);
    EXPECT_TRUE(IsDirty);
}

TEST_P(PageCommands, ATakenIDOrKeyFailsWithNothingMade)
{
    counter() = 0; // a bid whose counter lags behind its pages: the next ID, 1, is taken
    select(key(1));
    try {
        add();
        ADD_FAILURE() << "no error";
    } catch (const vb::RuntimeError &error) {
        EXPECT_EQ(error.number(), vb::ErrorNumber::DuplicateKey);
    }
    EXPECT_EQ(children(), keys({1}));
    // The counter still reads 0 after the error, so a failed add uses up no ID.
    EXPECT_EQ(counter(), 0);
    EXPECT_FALSE(IsDirty);
}

TEST_P(PageCommands, ANodeWithoutItsPageFailsBeforeTheTreeChanges)
{
    add(); // page 2
    select(key(2));
    GetParam().remove(context(), bid); // both go
    add(); // page 3
    // Page 3's node stays while the page itself has gone elsewhere.
    if (GetParam().group == u"RenYuan"_s)
        bid.RenYuans.Remove(3);
    else if (GetParam().group == u"JiXie"_s)
        bid.MachinePages.Remove(3);
    else
        bid.YiQiPages.Remove(3);
    select(key(3));
    // The missing page is noticed before the node is removed, so the error leaves the tree whole.
    // In the other order node 3 would be gone with the delete half done.
    EXPECT_THROW(remove(), vb::RuntimeError);
    EXPECT_TRUE(bid.Tr0.Nodes().Item(key(3)));
}

// These names become part of the test names, where GoogleTest accepts letters, digits and
// underscores, so a new entry's name must have no spaces.
INSTANTIATE_TEST_SUITE_P(FirstTree, PageCommands, ::testing::ValuesIn(kinds),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- what only the library windows call

class LibraryAdds : public PagesFixture
{
};

TEST_F(LibraryAdds, AddPageDirLeavesTheGridAndTheChangedFlag)
{
    loadTemplate(u"Mach.111"_s);
    // TableID starts at 1 and must still be 1 after two adds, although the selection and CurID
    // move on to page 3.
    grid->TableID = 1;
    select(u"JiXie1"_s);
    const auto first = bidpages::AddPageDir(context(), bid.MachinePages, bid.MachinePageCount);
    const auto second = bidpages::AddPageDir(context(), bid.MachinePages, bid.MachinePageCount);
    EXPECT_EQ(first->ID, 2);
    EXPECT_EQ(second->ID, 3);
    EXPECT_EQ(childKeys(u"JiXie"_s), (QStringList{u"JiXie1"_s, u"JiXie2"_s, u"JiXie3"_s}));
    EXPECT_EQ(selectedKey(), u"JiXie3"_s);
    EXPECT_EQ(CurID, 3);
    EXPECT_EQ(grid->TableID, 1);
    EXPECT_FALSE(IsDirty);
}

TEST_F(LibraryAdds, AddPageDirAfterTheSelectedPageStaysInItsGroup)
{
    struct Case
    {
        QString selected;
        QStringList order;
    };
    bidpages::AddPageDir(context(), bid.YiQiPages, bid.YiQiPageCount); // YiQi2
    // The cases build on each other, since no page is removed in between: 1, 2 becomes 1, 3, 2,
    // and then 4 and 5 go to the end. The final true in the call asks for a place after the
    // selected page, which takes effect when that is an instrument page.
    const Case cases[] = {
        {u"YiQi1"_s, {u"YiQi1"_s, u"YiQi3"_s, u"YiQi2"_s}},
        {u"YiQi"_s, {u"YiQi1"_s, u"YiQi3"_s, u"YiQi2"_s, u"YiQi4"_s}},
        {u"RenYuan1"_s, {u"YiQi1"_s, u"YiQi3"_s, u"YiQi2"_s, u"YiQi4"_s, u"YiQi5"_s}},
    };
    for (const Case &c : cases) {
        select(c.selected);
        bidpages::AddPageDir(context(), bid.YiQiPages, bid.YiQiPageCount, true);
        EXPECT_EQ(childKeys(u"YiQi"_s), c.order) << c.selected.toStdString();
    }
    EXPECT_EQ(childKeys(u"RenYuan"_s), QStringList{u"RenYuan1"_s});
}

TEST_F(LibraryAdds, AddManWithRenAppendsCopiesInCallOrderAndLeavesTheSelection)
{
    loadTemplate(u"Staff.111"_s);
    select(u"RenYuan1"_s);
    grid->TableID = 1;
    for (const QString &name : {u"张三"_s, u"李四"_s, u"王五"_s}) {
        bidmodel::RenYuan entry;
        // The entry's own ID is dropped: the copies get 2, 3 and 4 from the counter.
        entry.ID = 77;
        entry.Name = name;
        entry.Age = u"40"_s;
        // A text on a nested line shows that the lines are copied along with the flat fields.
        entry.JingLis.Item(16)->Remark = name + u"备注"_s;
        bidpages::AddManWithRen(context(), bid.RenYuans, bid.RenYuanCount, entry);
    }
    EXPECT_EQ(childKeys(u"RenYuan"_s),
              (QStringList{u"RenYuan1"_s, u"RenYuan2"_s, u"RenYuan3"_s, u"RenYuan4"_s}));
    EXPECT_EQ(bid.Tr0.Nodes().Item(u"RenYuan3"_s)->Text(), u"李四"_s);
    EXPECT_EQ(bid.Tr0.Nodes().Item(u"RenYuan3"_s)->Tag(), vb::Variant(vb::Long(3)));
    const auto copied = bid.RenYuans.Item(4);
    EXPECT_EQ(copied->ID, 4);
    EXPECT_EQ(copied->Age, u"40"_s);
    EXPECT_EQ(copied->JingLis.Item(16)->Remark, u"王五备注"_s);
    // Unlike with AddPageDir, the selection stays where it was, yet the changed flag is set.
    EXPECT_EQ(selectedKey(), u"RenYuan1"_s);
    EXPECT_EQ(grid->TableID, 1);
    EXPECT_EQ(bid.RenYuanCount, 4);
    EXPECT_TRUE(IsDirty);
}

TEST_F(LibraryAdds, AddManDefaultsAsTheCommandsMakeThem)
{
    loadTemplate(u"Staff.111"_s);
    select(u"RenYuan"_s);
    bidpages::AddMan(context(), bid.RenYuans, bid.RenYuanCount);
    const auto person = bid.RenYuans.Item(2);
    EXPECT_EQ(person->Name, u"人员2"_s);
    EXPECT_TRUE(person->IsFirst);
    EXPECT_EQ(person->GraduateSchool, u"（学校）"_s);
    EXPECT_EQ(person->SchoolMajor, u"（专业）"_s);
    EXPECT_EQ(person->SchoolMajorTag, u"专业，"_s);
    // Adding also shows the person: the default name reaches its cell, and the default IsFirst
    // leaves the subtitle cell empty.
    EXPECT_EQ(cell(1, 2), u"人员2"_s);
    EXPECT_EQ(subCell(1, 1), QString());
}

} // namespace

// Vitaroll's persons as the document window keeps them: 增页, inserting and deleting, the page map both ways,
// the node that follows the name, "续上页" and the tree's clicks.
#include "vitarollfixture.h"

#include "bid/model/recordfields.h"

#include "controls/frame/orvanxpframe.h"
#include "platform/widgets/treeview.h"

using namespace Qt::StringLiterals;

namespace {

// Edits are followed between three things that must agree: the person objects, the tree's nodes
// and the grid. A node's key is "RenYuan" with the person's ID, and the grid's TableID names the
// person on show, 0 standing for the bare template. Selecting a node and showing its person are
// separate matters: select() moves just the selection, while clickNode() also brings the person
// into the grid. Adding and inserting go by the selected node, whereas typed text goes to the
// person on show.
class VitarollPages : public VitarollProgram
{
protected:
    void SetUp() override
    {
        VitarollProgram::SetUp();
        ASSERT_TRUE(start());
        ASSERT_TRUE(active());
    }
};

TEST_F(VitarollPages, 增页InANewDocumentShowsPerson1WithItsPresetsAndLeavesItUnchanged)
{
    window().AddPage();
    EXPECT_EQ(childKeys(), QStringList{u"RenYuan1"_s});
    const auto node = nodes().Item(u"RenYuan1"_s);
    EXPECT_EQ(node->Text(), u"人员1"_s);
    EXPECT_EQ(node->Tag().toLong(), 1);
    EXPECT_TRUE(node->Selected());
    EXPECT_EQ(window().QG->TableID, 1);
    EXPECT_EQ(cellText(1, 2), u"人员1"_s);
    EXPECT_EQ(cellText(3, 6), u"（学校）"_s);
    EXPECT_EQ(cellText(3, 8), u"（专业）"_s);
    EXPECT_EQ(cellText(3, 9), u"专业，"_s);
    // The place is empty because IsFirst is true; for a person with IsFirst false it reads 续上页.
    EXPECT_EQ(subCellText(1), QString());
    EXPECT_TRUE(persons().Item(1)->IsFirst);
    EXPECT_FALSE(window().IsDirty);
}

// IDs come from a counter and say nothing of the position. With person 2 selected, adding puts
// person 4 behind it and inserting puts person 5 before it, giving 1, 5, 2, 4, 3.
TEST_F(VitarollPages, AddingAfterInsertingBeforeAndDeletingPerson2)
{
    addPersons(3);
    select(u"RenYuan2"_s);
    window().AddPage();
    EXPECT_EQ(childKeys(), (QStringList{u"RenYuan1"_s, u"RenYuan2"_s, u"RenYuan4"_s, u"RenYuan3"_s}));
    EXPECT_TRUE(window().IsDirty);
    window().IsDirty = false;
    select(u"RenYuan2"_s);
    window().InsertPage();
    EXPECT_EQ(childKeys(),
              (QStringList{u"RenYuan1"_s, u"RenYuan5"_s, u"RenYuan2"_s, u"RenYuan4"_s, u"RenYuan3"_s}));
    EXPECT_EQ(nodes().Item(u"RenYuan5"_s)->Text(), u"人员5"_s);
    EXPECT_EQ(window().QG->TableID, 5);
    EXPECT_TRUE(window().IsDirty);
    // Inserting with the root selected does nothing.
    select(u"RenYuan"_s);
    window().InsertPage();
    // The counter still at 5 shows that the refused insertion used up no ID.
    EXPECT_EQ(window().kind().PageCounter, 5);
    // No ID is used twice.
    select(u"RenYuan2"_s);
    window().DeletePage();
    EXPECT_FALSE(persons().Item(2));
    select(u"RenYuan"_s);
    window().AddPage();
    // Persons 1, 5, 4 and 3 are left, yet the next one is 6, not 5 or the freed 2. A reused ID
    // would give two persons the same key in the course of a document.
    EXPECT_EQ(nodes().Item(u"RenYuan6"_s)->Text(), u"人员6"_s);
}

TEST_F(VitarollPages, DeletingTheOnlyPersonReloadsTheTemplateAndLaterEditsGoNowhere)
{
    window().AddPage();
    window().QG_CellTextChange(1, 7, u"45"_s);
    window().DeletePage();
    EXPECT_EQ(window().QG->TableID, 0);
    EXPECT_EQ(cellText(1, 2), QString());
    EXPECT_EQ(nodes().Count(), 1);
    EXPECT_TRUE(window().IsDirty);
    // TableID is 0, so there is no person to take the name. The edit must neither create one nor
    // rename the root, which is the only node left.
    window().QG_CellTextChange(1, 2, u"张三"_s);
    EXPECT_EQ(persons().Count(), 0);
    EXPECT_EQ(nodes().Item(u"RenYuan"_s)->Text(), u"表2 拟在本合同工程任职的Vitaroll表"_s);
    // The root selected: 删除 does nothing and says nothing.
    m_ui.clearBoxes();
    select(u"RenYuan"_s);
    window().DeletePage();
    EXPECT_TRUE(m_ui.boxes().isEmpty());
}

TEST_F(VitarollPages, CommittedCellsGoIntoThePersonOnShow)
{
    window().AddPage();
    struct Case
    {
        vb::Long row, col;
        int line;       // 0: the person's own field
        QString field;  // empty: stored nowhere
    };
    const Case cases[] = {
        {1, 7, 0, u"Age"_s},           {1, 10, 0, u"CurrentMajor"_s}, {2, 2, 0, u"Title"_s},
        {2, 7, 0, u"GeneralPost"_s},   {2, 10, 0, u"CurrentPost"_s},  {3, 2, 0, u"GraduateYear"_s},
        {3, 4, 0, u"GraduateMonth"_s}, {3, 6, 0, u"GraduateSchool"_s}, {3, 8, 0, u"SchoolMajor"_s},
        {3, 9, 0, u"SchoolMajorTag"_s}, {3, 11, 0, u"SchoolingLenth"_s}, {6, 1, 1, u"BeginEndYear"_s},
        {6, 2, 1, u"ProjectName"_s},   {13, 8, 8, u"ProjectPost"_s},  {21, 10, 16, u"Remark"_s},
        {21, 1, 16, u"BeginEndYear"_s}, {4, 2, 0, {}},                 {5, 1, 0, {}},
        {6, 3, 0, {}},                 {22, 1, 0, {}},                {1, 3, 0, {}},
    };
    bidmodel::RenYuan &person = *persons().Item(1);
    for (const Case &c : cases) {
        // Row and column are part of the text, as in "值 13,8", so a value stored in a wrong field
        // can't pass for the right one.
        const QString text = u"值 %1,%2"_s.arg(c.row).arg(c.col);
        window().QG_CellTextChange(c.row, c.col, text);
        if (c.field.isEmpty())
            continue;
        const QString *field = c.line == 0 ? bidmodel::textField(person, c.field)
                                           : bidmodel::textField(*person.JingLis.Item(c.line), c.field);
        ASSERT_TRUE(field) << c.field.toStdString();
        EXPECT_EQ(*field, text) << c.row << "," << c.col;
    }
    // Nothing else of the person changed: the unmapped cells stored nowhere.
    int filledLines = 0;
    for (const auto &line : person.JingLis)
        filledLines += line->BeginEndYear.isEmpty() && line->ProjectName.isEmpty() && line->ProjectPost.isEmpty() &&
                               line->Remark.isEmpty()
                           ? 0
                           : 1;
    EXPECT_EQ(filledLines, 3); // lines 1, 8 and 16
    EXPECT_EQ(person.Name, u"人员1"_s);
}

TEST_F(VitarollPages, TypingANameRenamesTheNodeOfThePersonOnShowWhicheverNodeIsSelected)
{
    addPersons(2); // person 2 on show
    // Selection and display now differ on purpose: person 1 is selected while TableID stays 2. A
    // rename that followed the selection would change the wrong node.
    select(u"RenYuan1"_s); // selected, not shown
    window().QG_CellTextChange(1, 2, u"李四"_s);
    EXPECT_EQ(persons().Item(2)->Name, u"李四"_s);
    EXPECT_EQ(nodes().Item(u"RenYuan2"_s)->Text(), u"李四"_s);
    EXPECT_EQ(nodes().Item(u"RenYuan1"_s)->Text(), u"人员1"_s);
    EXPECT_EQ(persons().Item(1)->Name, u"人员1"_s);
}

TEST_F(VitarollPages, APersonWhoseResumeContinuesShows续上页AndShowingAnotherClearsEveryMappedCell)
{
    addPersons(2);
    bidmodel::RenYuan &second = *persons().Item(2);
    second.IsFirst = false;
    second.Age = u"38"_s;
    second.JingLis.Item(16)->Remark = u"在建"_s;
    // The fields above were set in the object behind the grid's back. A click on the node already
    // on show doesn't reload it, so the test goes to person 1 and back to person 2.
    clickNode(u"RenYuan1"_s);
    clickNode(u"RenYuan2"_s);
    EXPECT_EQ(subCellText(1), u"续上页"_s);
    EXPECT_EQ(cellText(1, 7), u"38"_s);
    EXPECT_EQ(cellText(21, 10), u"在建"_s);
    // A cell no field maps keeps what was typed into it; the mapped ones follow the person.
    window().QG->setCellText(4, 2, u"附注"_s);
    clickNode(u"RenYuan1"_s);
    EXPECT_EQ(subCellText(1), QString());
    EXPECT_EQ(cellText(1, 7), QString());
    EXPECT_EQ(cellText(21, 10), QString());
    EXPECT_EQ(cellText(4, 2), u"附注"_s);
    // The root shows nothing else; a click on the node on show changes nothing.
    clickNode(u"RenYuan"_s);
    EXPECT_EQ(window().QG->TableID, 1);
    clickNode(u"RenYuan1"_s);
    EXPECT_EQ(window().QG->TableID, 1);
}

// Adding, inserting and deleting are each tried while the frame is rolled up. The single key shows
// that no person came or went, and the counter at 1 that no ID was spent.
TEST_F(VitarollPages, WithTheFrameRolledUpThePersonOperationsDoNothing)
{
    window().AddPage();
    Q_EMIT window().Frame->UpClick();
    window().AddPage();
    select(u"RenYuan1"_s);
    window().InsertPage();
    window().DeletePage();
    EXPECT_EQ(childKeys(), QStringList{u"RenYuan1"_s});
    EXPECT_EQ(window().kind().PageCounter, 1);
}

TEST_F(VitarollPages, DeleteAllManLeavesTheRootTheTemplateAChangedDocumentAndStartsAgainAtOne)
{
    addPersons(3);
    window().IsDirty = false;
    click(u"DeleteAllMan"_s);
    EXPECT_EQ(nodes().Count(), 1);
    EXPECT_EQ(persons().Count(), 0);
    EXPECT_EQ(window().QG->TableID, 0);
    EXPECT_EQ(cellText(1, 2), QString());
    EXPECT_TRUE(window().IsDirty);
    window().AddPage();
    // Clearing the document also sets the counter back, unlike DeletePage, which leaves it. After
    // three persons the next would otherwise be RenYuan4.
    EXPECT_EQ(nodes().Item(u"RenYuan1"_s)->Text(), u"人员1"_s);
}

} // namespace

// Gaugery's pages as the document window keeps them: 增页, inserting and deleting, the page map both ways, the
// pages made for the library window and a library entry written into a row.
#include "gaugeryfixture.h"

#include "bid/model/recordfields.h"

#include "platform/vb/error.h"

using namespace Qt::StringLiterals;

namespace {

// Calls the document window's page methods and checks that the page collection, the tree's child
// nodes and the grid still agree. The selected node decides where a new page goes, and TableID
// tells which page the grid shows, 0 meaning the blank template. Cell edits travel from the grid
// to the page's rows, and ShowPage brings rows back to the grid. Page row n is grid row n + 1.
class GaugeryPages : public GaugeryProgram
{
protected:
    void SetUp() override
    {
        GaugeryProgram::SetUp();
        ASSERT_TRUE(start());
        ASSERT_TRUE(active());
    }
};

TEST_F(GaugeryPages, 增页InANewDocumentShowsPage1EmptyAndLeavesItUnchanged)
{
    // This text goes into the grid alone and belongs to no page, so it must vanish when page 1 is
    // shown.
    window().QG->setCellText(2, 2, u"前一页"_s);
    window().AddPage();
    EXPECT_EQ(childKeys(), QStringList{u"YiQi1"_s});
    EXPECT_EQ(nodes().Item(u"YiQi1"_s)->Text(), u"仪器页1"_s);
    EXPECT_TRUE(nodes().Item(u"YiQi1"_s)->Selected());
    EXPECT_EQ(window().QG->TableID, 1);
    EXPECT_EQ(cellText(2, 2), QString()); // all twenty rows written
    EXPECT_EQ(pages().Item(1)->cYiQis.Count(), 20);
    EXPECT_FALSE(window().IsDirty);
}

TEST_F(GaugeryPages, AddingAfterInsertingBeforeAndIDsNeverUsedTwice)
{
    addPages(3);
    // With a page selected instead of the root, AddPage puts the new page right after it: 4 lands
    // between 2 and 3.
    select(u"YiQi2"_s);
    window().AddPage();
    EXPECT_EQ(childKeys(), (QStringList{u"YiQi1"_s, u"YiQi2"_s, u"YiQi4"_s, u"YiQi3"_s}));
    EXPECT_TRUE(window().IsDirty);
    select(u"YiQi2"_s);
    window().InsertPage();
    EXPECT_EQ(childKeys(), (QStringList{u"YiQi1"_s, u"YiQi5"_s, u"YiQi2"_s, u"YiQi4"_s, u"YiQi3"_s}));
    EXPECT_EQ(nodes().Item(u"YiQi5"_s)->Text(), u"仪器页5"_s);
    select(u"YiQi5"_s);
    window().DeletePage();
    select(u"YiQi3"_s);
    window().DeletePage();
    window().AddPage();
    // IDs 5 and 3 were deleted, yet the new page gets 6: deleting a page does not turn the counter
    // back.
    EXPECT_EQ(window().kind().PageCounter, 6);
    EXPECT_FALSE(pages().Item(5));
}

TEST_F(GaugeryPages, DeletingTheOnlyPageLoadsTheBlankTemplate)
{
    window().AddPage();
    // Written straight into the page, so the grid learns of it only through ShowPage.
    pages().Item(1)->cYiQis.Item(1)->MC = u"全站仪"_s;
    window().ShowPage(1);
    EXPECT_EQ(cellText(2, 2), u"全站仪"_s);
    window().DeletePage();
    EXPECT_EQ(nodes().Count(), 1);
    EXPECT_EQ(window().QG->TableID, 0);
    EXPECT_EQ(cellText(2, 2), QString());
    // CurPageID still holds the deleted page's ID; TableID is what tells that no page is shown.
    EXPECT_EQ(window().CurPageID, 1);
    EXPECT_TRUE(window().IsDirty);
}

TEST_F(GaugeryPages, CommittedCellsGoIntoTheRowsOfThePageOnShow)
{
    window().AddPage();
    struct Case
    {
        vb::Long row, col;
        int position; // 0: stored nowhere
        QString field;
    };
    // Rows 2 to 21 and columns 1 to 6 are stored, so grid row 9 goes to page row 8. Rows 1 and 22
    // and columns 0 and 7 lie just outside.
    const Case cases[] = {
        {2, 1, 1, u"Index"_s},     {2, 2, 1, u"MC"_s},      {2, 3, 1, u"XingHao"_s}, {9, 4, 8, u"DanWei"_s},
        {9, 5, 8, u"ShuLiang"_s},  {21, 6, 20, u"BeiZhu"_s}, {1, 2, 0, {}},          {22, 2, 0, {}},
        {5, 7, 0, {}},             {5, 0, 0, {}},
    };
    for (const Case &c : cases) {
        const QString text = u"值 %1,%2"_s.arg(c.row).arg(c.col);
        window().QG_CellTextChange(c.row, c.col, text);
        if (c.position == 0)
            continue;
        auto &row = *pages().Item(1)->cYiQis.Item(c.position);
        EXPECT_EQ(*bidmodel::textField(row, c.field), text) << c.row << "," << c.col;
    }
    // The six stored texts fall into three rows; a text from an outside cell kept in another row
    // would raise the count.
    int filled = 0;
    for (const auto &row : pages().Item(1)->cYiQis)
        filled += row->IsEmpty() ? 0 : 1;
    EXPECT_EQ(filled, 3); // rows 1, 8 and 20
}

TEST_F(GaugeryPages, PagesForTheLibraryGoLastOrAfterTheSelectedPageUnshown)
{
    addPages(2);
    // Cleared so that the last check speaks for AddPageDir alone.
    window().IsDirty = false;
    select(u"YiQi"_s);
    EXPECT_EQ(window().AddPageDir(true), 3);
    EXPECT_EQ(childKeys(), (QStringList{u"YiQi1"_s, u"YiQi2"_s, u"YiQi3"_s}));
    select(u"YiQi1"_s);
    EXPECT_EQ(window().AddPageDir(true), 4);
    EXPECT_EQ(childKeys(), (QStringList{u"YiQi1"_s, u"YiQi4"_s, u"YiQi2"_s, u"YiQi3"_s}));
    EXPECT_TRUE(nodes().Item(u"YiQi4"_s)->Selected());
    EXPECT_EQ(window().CurPageID, 4);
    // With false the page goes last, although page 4 is selected.
    EXPECT_EQ(window().AddPageDir(false), 5);
    EXPECT_EQ(childKeys().last(), u"YiQi5"_s);
    EXPECT_EQ(window().QG->TableID, 2); // still the page shown before
    EXPECT_FALSE(window().IsDirty);
}

TEST_F(GaugeryPages, ALibraryEntryRefillsARowButItsIndex)
{
    window().AddPage();
    bidmodel::cYiQi entry;
    entry.ID = 9;
    entry.Index = u"9"_s;
    entry.MC = u"水准仪"_s;
    entry.XingHao = u"DS3"_s;
    entry.DanWei = u"台"_s;
    entry.ShuLiang = u"2"_s;
    entry.BeiZhu = u"自有"_s;
    // The index is put into the page and into the grid separately, so that losing it in either
    // place would show.
    window().QG_CellTextChange(21, 1, u"20"_s);
    window().QG->setCellText(21, 1, u"20"_s);
    // Rows 1 and 22 belong to no page row and must change nothing; only 21 reaches page row 20.
    for (const vb::Long row : {1, 21, 22})
        window().RefreshRowWithmJ(row, entry);
    const bidmodel::cYiQi &last = *pages().Item(1)->cYiQis.Item(20);
    // The row keeps its own ID and index, not the 9 the entry carries.
    EXPECT_EQ(last.ID, 20);
    EXPECT_EQ(last.Index, u"20"_s);
    EXPECT_EQ(last.MC, u"水准仪"_s);
    EXPECT_EQ(last.BeiZhu, u"自有"_s);
    EXPECT_EQ(cellText(21, 1), u"20"_s);
    EXPECT_EQ(cellText(21, 2), u"水准仪"_s);
    EXPECT_EQ(cellText(21, 6), u"自有"_s);
    EXPECT_TRUE(pages().Item(1)->cYiQis.Item(1)->IsEmpty());
    EXPECT_FALSE(window().IsDirty);
}

TEST_F(GaugeryPages, RowsIntoTheLibraryOnlyFromFilledRowsOfAPage)
{
    window().AddPage();
    // Rows 2 and 21 are the page's first and last rows, still empty; 1 and 22 are outside it.
    for (const vb::Long row : {1, 2, 21, 22})
        EXPECT_FALSE(window().AddRowToModel(row)) << row;
    // Row 1 is filled next, but with TableID 0 there is no page to take it from.
    window().QG->TableID = 0;
    pages().Item(1)->cYiQis.Item(1)->MC = u"全站仪"_s;
    EXPECT_FALSE(window().AddRowToModel(2));
}

TEST_F(GaugeryPages, DeleteAllPageLeavesTheRootTheTemplateAChangedDocumentAndStartsAgainAtOne)
{
    addPages(3);
    window().IsDirty = false;
    click(u"DeleteAllPage"_s);
    EXPECT_EQ(nodes().Count(), 1);
    EXPECT_EQ(pages().Count(), 0);
    EXPECT_EQ(window().QG->TableID, 0);
    EXPECT_TRUE(window().IsDirty);
    // Unlike single deletions, deleting all pages resets the counter: after pages 1 to 3 the next
    // is 1, not 4.
    window().AddPage();
    EXPECT_EQ(nodes().Item(u"YiQi1"_s)->Text(), u"仪器页1"_s);
}

} // namespace

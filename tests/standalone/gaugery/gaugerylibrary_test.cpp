// Gaugery with its instrument library window: entries appended to pages, written into a row, new entries,
// rows handed to the library.
#include "gaugeryfixture.h"

#include "bid/libraries/librarywindow.h"

using namespace Qt::StringLiterals;

namespace {

// Moves instrument entries between the library window and the document's pages, in both
// directions. Ticked library lines go into page rows through cmdAddToEnd and cmdAddToRow; filled
// rows go back through AddRowToModel and AddAllToModel. SetUp starts the program and requires an
// active document, and a failure there keeps the test body from running. Page row n stands in grid
// row n + 1.
class GaugeryLibrary : public GaugeryProgram
{
protected:
    void SetUp() override
    {
        GaugeryProgram::SetUp();
        ASSERT_TRUE(start());
        ASSERT_TRUE(active());
    }
    bidlibraries::frmYiQiModel &library() const
    {
        return *dynamic_cast<bidlibraries::frmYiQiModel *>(main().libraryWindow());
    }
    // count entries named 仪器1, 仪器2 ..., all ticked.
    void fillLibrary(int count) const
    {
        for (int i = 1; i <= count; ++i) {
            bidmodel::cYiQi entry;
            entry.MC = u"仪器%1"_s.arg(i);
            library().AddYiQi(entry);
        }
        for (const auto &row : library().LV().ListItems())
            row->setChecked(true);
    }
};

TEST_F(GaugeryLibrary, TwentyFiveAppendedToAnEmptyPageFillItAndFiveRowsOfANewPageAfterIt)
{
    addPages(2);
    clickNode(u"YiQi1"_s);
    fillLibrary(25);
    library().click(u"cmdAddToEnd"_s);
    // A page has 20 rows, so 25 entries leave 5 over. Page 1 is full and its first empty index is
    // 21, one past the end; page 3 holds entries 21 to 25, which makes its first empty index 6.
    EXPECT_EQ(pages().Item(1)->LastEmptyIndex(), 21);
    EXPECT_EQ(pages().Item(1)->cYiQis.Item(20)->MC, u"仪器20"_s);
    ASSERT_TRUE(pages().Item(3));
    EXPECT_EQ(pages().Item(3)->LastEmptyIndex(), 6);
    EXPECT_EQ(pages().Item(3)->cYiQis.Item(5)->MC, u"仪器25"_s);
    // The new page follows page 1 directly; the empty page 2 is not used for the overflow.
    EXPECT_EQ(childKeys(), (QStringList{u"YiQi1"_s, u"YiQi3"_s, u"YiQi2"_s}));
    EXPECT_EQ(window().QG->TableID, 3);
    EXPECT_EQ(cellText(6, 2), u"仪器25"_s);
    EXPECT_TRUE(window().IsDirty);
}

TEST_F(GaugeryLibrary, AnEntryIntoTheSelectedRowNeedsATickedLine)
{
    addPages(1);
    fillLibrary(2);
    library().LV().ListItems().Item(1)->setChecked(false);
    library().LV().setSelectedItem(library().LV().ListItems().Item(1).get());
    // Grid row 3 is page row 2, the row checked below.
    window().QG->setCurrentRow(3);
    m_ui.clearBoxes();
    library().click(u"cmdAddToRow"_s);
    ASSERT_EQ(m_ui.boxes().size(), 1);
    EXPECT_EQ(m_ui.boxes()[0].text, u"尚未选定要添加的仪器名称！"_s);
    EXPECT_TRUE(pages().Item(1)->cYiQis.Item(2)->IsEmpty());
    // Ticked: the row behind the cursor takes it, the document is changed.
    library().LV().setSelectedItem(library().LV().ListItems().Item(2).get());
    library().click(u"cmdAddToRow"_s);
    EXPECT_EQ(pages().Item(1)->cYiQis.Item(2)->MC, u"仪器2"_s);
    EXPECT_EQ(cellText(3, 2), u"仪器2"_s);
    EXPECT_TRUE(window().IsDirty);
}

TEST_F(GaugeryLibrary, TheAddCommandNamesItsEntryWithTheNewID)
{
    // The add command's entry, without the record editor it then opens.
    ASSERT_TRUE(library().NumberNewEntries);
    library().addEntry(library().NumberNewEntries);
    ASSERT_EQ(library().cYiQis().Count(), 1);
    EXPECT_EQ(library().cYiQis().Item(1)->MC, u"新添仪器1"_s);
}

TEST_F(GaugeryLibrary, RowsOfThePagesGoToTheLibrary)
{
    addPages(2);
    pages().Item(1)->cYiQis.Item(1)->MC = u"全站仪"_s;
    pages().Item(1)->cYiQis.Item(1)->Index = u"1"_s;
    pages().Item(2)->cYiQis.Item(4)->MC = u"水准仪"_s;
    window().QG->TableID = 1;
    // Works on the page named by TableID: grid row 2 is the filled row 1, grid row 3 the empty row
    // 2.
    EXPECT_TRUE(window().AddRowToModel(2));
    EXPECT_FALSE(window().AddRowToModel(3));
    click(u"AddAllToModel"_s);
    QStringList names;
    for (const auto &entry : library().cYiQis())
        names << entry->MC;
    // The first name comes from the single row, the other two from AddAllToModel: an entry already
    // in the library is added again, and the empty rows of both pages are left out.
    EXPECT_EQ(names, (QStringList{u"全站仪"_s, u"全站仪"_s, u"水准仪"_s}));
    EXPECT_FALSE(window().IsDirty);
}

} // namespace

// Editing the title and highway lines in place, the Text property that commits an edit, and ForceRefresh.
#include "../view/viewtesting.h"
#include "edittesting.h"


using namespace Qt::StringLiterals;
using lattix::QGrid2ViewAccess;

namespace {

// One editor widget serves the cells, the title and the highway line, so opening it for one of
// them while it is open on another has to commit first. The tests below depend on that order.
class LineEditing : public viewtesting::ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        grid.ForceReset();
        sizeAndPaint(1000, 1300);
        viewtesting::scripted().clearBoxes();
    }
    QTextEdit &editor() const { return QGrid2ViewAccess::text1(grid); }
    // The editor open on a main-body cell with some typed text, as a double click leaves it.
    void typeIntoCell(vb::Long row, vb::Long col, const QString &typed)
    {
        grid.GotFocus = true;
        grid.setCurrentRow(row);
        grid.setCurrentCol(col);
        QGrid2ViewAccess::openEditor(grid, row, col, 1);
        editor().setPlainText(typed);
    }
};

TEST_F(LineEditing, EditTitleOpensTheEditorOverTheTitleLineWithTheTitleSelected)
{
    // Half zoom makes scaled and unscaled sizes differ; at zoom 1 a forgotten zoom factor would go
    // unnoticed.
    grid.setZoomFactor(0.5f);
    grid.TitleFont()->setSize(16);
    // The body starts with the focus so that the check below shows EditTitle taking it away, not
    // merely setting its own flag.
    grid.GotFocus = true;
    grid.EditTitle();
    EXPECT_TRUE(grid.TitleGotFocus);
    EXPECT_FALSE(grid.GotFocus || grid.SubGotFocus || grid.FootGotFocus || grid.HighwayGotFocus);
    const QTextEdit &e = editor();
    EXPECT_FALSE(e.isHidden());
    EXPECT_TRUE(QGrid2ViewAccess::focusRect(grid).isHidden());
    EXPECT_EQ(e.toPlainText(), grid.Title());
    // With the whole title selected, the first key typed replaces it.
    EXPECT_EQ(e.textCursor().selectedText(), grid.Title());
    EXPECT_EQ(e.font().pixelSize(), 10); // 16 points are 21 pixels at zoom 1: 10 at 0.5, 7.5 points
    // A widget lies on whole pixels of 15 twips each, hence the tolerance of 15 in the comparisons
    // with unrounded twip positions.
    const QRectF box = lattix::geometryTwips(e);
    EXPECT_NEAR(box.height(), 150, 15); // 20 x the 7.5 points it reports, in whole pixels
    const auto body = QGrid2ViewAccess::body(grid);
    EXPECT_NEAR(box.left(), body.left, 15);
    EXPECT_NEAR(box.right(), body.right, 15);
    const double lineTop = body.subTop - grid.TitleHeight() * 0.5;
    EXPECT_NEAR(box.center().y(), lineTop + grid.TitleHeight() * 0.5 / 2, 15);
    // Compared exactly: the stored line height is that of the box as placed, after rounding to
    // pixels.
    EXPECT_EQ(QGrid2ViewAccess::editLineHeight(grid), float(box.height()));
}

TEST_F(LineEditing, EditHighwayLiesOverTheHighwayLine)
{
    grid.CanEditHighwayName = true;
    grid.EditHighway();
    EXPECT_TRUE(grid.HighwayGotFocus);
    EXPECT_EQ(editor().toPlainText(), grid.HighWayTitle());
    const auto body = QGrid2ViewAccess::body(grid);
    const double z = grid.ZoomFactor();
    // The highway line lies above the title line, so both heights are taken off. With a title of
    // 400 and a highway line of 300 at zoom 0.5, the top is 350 above the sub-title band and the
    // centre 275 above it.
    const double top = body.subTop - (grid.TitleHeight() + grid.HighWayHeight()) * z;
    EXPECT_NEAR(lattix::geometryTwips(editor()).center().y(), top + grid.HighWayHeight() * z / 2, 15);
}

// A refused edit still moves the focus flags from one line to the other; the editor just stays
// hidden.
TEST_F(LineEditing, ALineThatMayNotBeEditedOnlyTakesTheFocus)
{
    grid.EditHighway(); // CanEditHighwayName starts False
    EXPECT_TRUE(grid.HighwayGotFocus);
    EXPECT_TRUE(editor().isHidden());
    grid.CanEditTableTitle = false;
    grid.EditTitle();
    EXPECT_TRUE(grid.TitleGotFocus);
    EXPECT_FALSE(grid.HighwayGotFocus);
    EXPECT_TRUE(editor().isHidden());
}

// EditTitle moves the focus to the title while the editor still holds a cell's text. If the flags
// moved before the commit, the typed text would land in the title, which the checks on Title and
// TitleTextChange rule out.
TEST_F(LineEditing, EditTitleFirstCommitsTheEditorWhereItWasOpened)
{
    const auto cell = edittesting::record(&grid, &lattix::QGrid2::CellTextChange);
    const auto title = edittesting::record(&grid, &lattix::QGrid2::TitleTextChange);
    const QString before = grid.Title();
    // The editor holds a bare line feed, but the cell and its event get a carriage return and line
    // feed.
    typeIntoCell(4, 2, u"输入\n两行"_s);
    grid.EditTitle();
    EXPECT_EQ(grid.Cell(4, 2)->Text(), u"输入\r\n两行"_s);
    ASSERT_EQ(cell->count(), 1);
    EXPECT_EQ((*cell)[0], (QVariantList{4, 2, u"输入\r\n两行"_s}));
    EXPECT_EQ(grid.Title(), before);
    EXPECT_EQ(title->count(), 0);
    EXPECT_TRUE(grid.PaintMe);

    grid.EditTitle(); // the second call commits the first title edit, unchanged
    ASSERT_EQ(title->count(), 1);
    EXPECT_EQ((*title)[0].at(0).toString(), before);
    EXPECT_EQ(editor().textCursor().selectedText(), before);
}

// A commit draws what it changed from the page: the surface is what a whole repaint leaves.
TEST_F(LineEditing, ACommitShowsTheCommittedText)
{
    // Returns the image by value. QImage shares its data until one side is written, so the copy
    // taken before a repaint keeps its old pixels and can be compared with the new surface.
    const auto surface = [&] { return QGrid2ViewAccess::back1(grid).image(); };
    // A long old text and a back colour make leftovers visible: drawing the short new text over
    // the old one without restoring the background would not match a full repaint.
    grid.Cell(4, 2)->setText(u"原来很长的文字"_s);
    grid.Cell(4, 2)->setBackColor(0xC0FFFF);
    QGrid2ViewAccess::paint(grid);
    typeIntoCell(4, 2, u"改"_s);
    grid.EditTitle();
    const QImage committed = surface();
    QGrid2ViewAccess::paint(grid);
    EXPECT_EQ(committed, surface());

    // The previous EditTitle left the editor open on the title, so this text belongs to the title
    // and the next call commits it.
    editor().setPlainText(u"新的表名"_s);
    grid.EditTitle();
    EXPECT_EQ(grid.Title(), u"新的表名"_s);
    const QImage titled = surface();
    QGrid2ViewAccess::paint(grid);
    EXPECT_EQ(titled, surface());
}

// ---- Text, through which the editor commits ----

TEST_F(LineEditing, TextWritesWhatHasTheFocus)
{
    const auto cell = edittesting::record(&grid, &lattix::QGrid2::CellTextChange);
    const auto sub = edittesting::record(&grid, &lattix::QGrid2::SubCellTextChange);
    const auto highway = edittesting::record(&grid, &lattix::QGrid2::HighWayTextChange);
    const auto notified = edittesting::record(&grid, &lattix::QGrid2::propertyChanged);
    auto range = viewtesting::addBodyRange(grid, 2, 4, 3, 5, QString());
    grid.GotFocus = true;
    // Cell (3, 5) is the range's bottom-right corner. The text goes to the range, and the event
    // names its top-left cell, (2, 4).
    grid.setCurrentRow(3);
    grid.setCurrentCol(5);
    grid.setText(u"合并"_s);
    EXPECT_EQ(range->Text(), u"合并"_s);
    EXPECT_EQ((*cell)[0], (QVariantList{2, 4, u"合并"_s}));

    // The flags are set by hand here, so the old region's flag is cleared before the next one is
    // raised and one region at a time is named.
    grid.GotFocus = false;
    grid.SubGotFocus = true;
    grid.SubCurrentRow = 1;
    grid.SubCurrentCol = 2;
    grid.setText(u"第一合同段"_s);
    EXPECT_EQ(grid.SubCell(1, 2)->Text(), u"第一合同段"_s);
    EXPECT_EQ((*sub)[0], (QVariantList{1, 2, u"第一合同段"_s}));

    grid.SubGotFocus = false;
    grid.HighwayGotFocus = true;
    grid.setText(u"某某公路"_s);
    EXPECT_EQ(grid.HighWayTitle(), u"某某公路"_s);
    EXPECT_EQ((*highway)[0].at(0).toString(), u"某某公路"_s);

    grid.HighwayGotFocus = false;
    // Emptied so that it shows just the next write, which finds no focused region and must be
    // dropped without a notification. The total of 3 below is one text event for each earlier
    // write.
    notified->clear();
    grid.setText(u"无处可写"_s);
    EXPECT_TRUE(notified->isEmpty());
    EXPECT_EQ(cell->count() + sub->count() + highway->count(), 3);
}

// ---- ForceRefresh ----

TEST_F(LineEditing, ForceRefreshCommitsAndHidesAnOpenEditorAndRepaints)
{
    const auto cell = edittesting::record(&grid, &lattix::QGrid2::CellTextChange);
    typeIntoCell(5, 3, u"已输入"_s);
    // Starts with repainting turned off, so the single extra paint also shows that the commit
    // turned it on before the refresh drew, and that commit and refresh together paint once, not
    // twice.
    grid.PaintMe = false;
    const int paints = QGrid2ViewAccess::paintCount(grid);
    grid.ForceRefresh();
    EXPECT_TRUE(editor().isHidden());
    EXPECT_EQ(grid.Cell(5, 3)->Text(), u"已输入"_s);
    EXPECT_EQ(cell->count(), 1);
    EXPECT_TRUE(grid.PaintMe); // the commit turns repainting back on
    EXPECT_EQ(QGrid2ViewAccess::paintCount(grid), paints + 1);
    // Checks the page's draw calls too, so the text is known to be drawn and not just stored in
    // the cell.
    const QList<gdi::DrawCall> texts = viewtesting::recordPage(grid);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const gdi::DrawCall &c) { return c.text == u"已输入"_s; }));
}

// The typed text is committed although a pick list was open, instead of vanishing with the hidden editor.
TEST_F(LineEditing, ForceRefreshWithAPickListOpenKeepsTheTypedText)
{
    const auto cell = edittesting::record(&grid, &lattix::QGrid2::CellTextChange);
    typeIntoCell(2, 2, u"2026年12月17日"_s);
    // The list is shown directly, without the steps that normally open it. The refresh has to hide
    // both the list and the editor, and commit before the editor's text is lost.
    QGrid2ViewAccess::lstRiQi(grid).show();
    grid.ForceRefresh();
    EXPECT_TRUE(editor().isHidden());
    EXPECT_TRUE(QGrid2ViewAccess::lstRiQi(grid).isHidden());
    EXPECT_EQ(grid.Cell(2, 2)->Text(), u"2026年12月17日"_s);
    EXPECT_EQ(cell->count(), 1);
}

// With no edit pending there is nothing to commit, so no text event is raised and no box appears,
// yet one paint still takes place.
TEST_F(LineEditing, ForceRefreshWithNothingOpenOnlyRepaints)
{
    const auto cell = edittesting::record(&grid, &lattix::QGrid2::CellTextChange);
    const int paints = QGrid2ViewAccess::paintCount(grid);
    grid.ForceRefresh();
    EXPECT_EQ(QGrid2ViewAccess::paintCount(grid), paints + 1);
    EXPECT_EQ(cell->count(), 0);
    EXPECT_TRUE(boxes().isEmpty());
}

} // namespace

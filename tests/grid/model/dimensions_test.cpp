// Page size, the new-instance page, and the row and column counts of the main body.
#include "gridtesting.h"

#include "platform/gdi/fonts.h"

#include <cmath>

using namespace Qt::StringLiterals;
using gridtesting::scripted;
using lattix::QGrid2Access;

namespace {

// Tests start on the page of a new instance, 2 rows by 3 columns with nothing fixed. The helpers
// below mark cells and ranges so that they can be recognised after a count change has given them
// other keys.
class DimensionsTest : public gridtesting::GridTest
{
protected:
    // Labels every body cell with its position, so that moves can be followed.
    void labelCells()
    {
        for (vb::Long r = 1; r <= grid.Rows(); ++r) {
            for (vb::Long c = 1; c <= grid.Cols(); ++c)
                grid.Cell(r, c)->setText(u"%1,%2"_s.arg(r).arg(c));
        }
    }
    // Finds cells by the key formula instead of through grid.Cell, so that a cell left under an
    // old key is noticed. Columns beyond labelledCols must be empty, as they were made after the
    // labels were written.
    void expectLabelsAt(vb::Long rows, vb::Long cols, vb::Long labelledCols)
    {
        for (vb::Long r = 1; r <= rows; ++r) {
            for (vb::Long c = 1; c <= cols; ++c) {
                const auto cell = grid.Cells->Item((r - 1) * cols + c);
                // Leaves this helper only, before the null cell is used; the calling test goes on.
                ASSERT_NE(cell, nullptr) << r << "," << c;
                EXPECT_EQ(cell->Text(), c <= labelledCols ? u"%1,%2"_s.arg(r).arg(c) : QString()) << r << "," << c;
            }
        }
    }
    // A merged block of the body, its cells marked as a merge marks them.
    std::shared_ptr<lattix::MergedRange> merge(vb::Long r1, vb::Long c1, vb::Long r2, vb::Long c2)
    {
        // A range is stored under the key of its top-left cell: from 2,2 in a body of 3 columns
        // this is (2 - 1) * 3 + 2 = 5. The column count must therefore be final before merging.
        // Positions start at 1 and both corners belong to the range.
        const vb::Long key = (r1 - 1) * grid.Cols() + c1;
        auto range = grid.MergedRanges->Add(key);
        range->BeginRow = r1;
        range->BeginCol = c1;
        range->EndRow = r2;
        range->EndCol = c2;
        // Range and cells refer to each other: the range by its corners, each cell by its flag and
        // the range's key. A count change that re-keys the range has to rewrite the key in the
        // cells as well.
        for (vb::Long r = r1; r <= r2; ++r) {
            for (vb::Long c = c1; c <= c2; ++c) {
                grid.Cell(r, c)->Merged = true;
                grid.Cell(r, c)->MergedRangeID = key;
            }
        }
        return range;
    }
    // Takes the common base, so it serves cells and ranges alike; the order is left, top, right,
    // bottom.
    static QList<vb::Long> widths(const lattix::CellBase &item)
    {
        return {item.LineWidthL, item.LineWidthT, item.LineWidthR, item.LineWidthB};
    }
};

// ---- The page of a new instance ----

TEST_F(DimensionsTest, NewInstanceIsATwoByThreeA4Page)
{
    // Lengths are in twips. As 34020 twips are 600 mm, one mm is 56.7: the page is 11907 / 56.7 =
    // 210 mm wide and 16839.9 / 56.7 = 297 mm high, and the offsets of 1134 and 2268 are 20 and 40
    // mm.
    EXPECT_EQ(grid.PageWidth(), 11907.0f);
    EXPECT_EQ(grid.PageHeight(), 16839.9f);
    EXPECT_EQ(grid.Orientation, 1);
    EXPECT_EQ(grid.ZoomFactor(), 1.0f);
    EXPECT_EQ(QList<vb::Long>({grid.Rows(), grid.Cols(), grid.FixedRows(), grid.FixedCols()}),
              QList<vb::Long>({2, 3, 0, 0}));
    EXPECT_EQ(QList<vb::Long>({grid.SubRows(), grid.SubCols(), grid.FootRows(), grid.FootCols()}),
              QList<vb::Long>({1, 2, 1, 2}));
    EXPECT_EQ(QList<float>({grid.OffsetL(), grid.OffsetT(), grid.OffsetR(), grid.OffsetB()}),
              QList<float>({1134, 2268, 1134, 1134}));
    EXPECT_EQ(grid.SubRowHeight(), 340.2f);
    EXPECT_EQ(grid.FootRowHeight(), 340.2f);
    EXPECT_EQ(grid.BorderLineWidth(), 2);
    EXPECT_EQ(grid.InsideLineWidth(), 1);
    EXPECT_EQ(QList<vb::Long>({grid.GridColor(), grid.SubShadeColor(), grid.FootShadeColor()}),
              QList<vb::Long>({13421772, 13421772, 13421772}));
    EXPECT_EQ(grid.BackColor(), 16777215);
    EXPECT_EQ(grid.BackColorBk(), vb::rgb(102, 102, 102));
    EXPECT_EQ(grid.ShadeColor(), 0);
    EXPECT_EQ(grid.BorderColor(), 0);
    EXPECT_EQ(grid.Title(), u"XXXXXXXXXXX表"_s);
    EXPECT_EQ(grid.HighWayTitle(), u"XXXX―――XXXX高速公路"_s);
    EXPECT_EQ(grid.TitleHeight(), 453.6f);
    EXPECT_EQ(grid.HighWayHeight(), 340.2f);
    EXPECT_EQ(grid.PasswordKey(), u"Tuvak"_s);
    EXPECT_FALSE(grid.IsEmpty);
    EXPECT_TRUE(grid.PaintMe);
    EXPECT_EQ(paints(), 0); // the container paints when it shows the control

    // The expected size goes through realisedPointSize because a font takes a size that fits whole
    // pixels. At 96 pixels to the inch, 20 points would be 26.67 pixels, and 27 pixels are 20.25
    // points; 12 points are exactly 16 pixels and stay as they are.
    const struct
    {
        gdi::StdFont *font;
        QString name;
        double size;
    } fonts[] = {{grid.Font(), u"宋体"_s, 12}, {grid.TitleFont(), u"黑体"_s, 20}, {grid.HighWayFont(), u"黑体"_s, 12},
                 {grid.SubTitleFont(), u"宋体"_s, 12}, {grid.FootFont(), u"宋体"_s, 12}};
    for (const auto &f : fonts) {
        EXPECT_EQ(f.font->Name(), f.name);
        EXPECT_EQ(f.font->Size(), gdi::realisedPointSize(f.size)); // 20 is realised as 20.25
        EXPECT_FALSE(f.font->Bold() || f.font->Italic() || f.font->Underline() || f.font->Strikethrough());
    }

    for (const auto &cell : *grid.Cells) {
        EXPECT_EQ(cell->FontName(), u"宋体"_s);
        EXPECT_EQ(cell->FontSize(), 12.0f);
        EXPECT_EQ(cell->AlignMent(), 37);
        EXPECT_EQ(cell->TagFlag, -1);
        EXPECT_FALSE(cell->Locked);
    }
    // A side on the edge of the body has the border width 2, an inner side 1. In a body of 2 x 3,
    // cell 1,1 touches the left and top edges, 2,2 only the bottom, and 2,3 the right and the
    // bottom.
    EXPECT_EQ(widths(*grid.Cell(1, 1)), QList<vb::Long>({2, 2, 1, 1}));
    EXPECT_EQ(widths(*grid.Cell(2, 2)), QList<vb::Long>({1, 1, 1, 2}));
    EXPECT_EQ(widths(*grid.Cell(2, 3)), QList<vb::Long>({1, 1, 2, 2}));
    EXPECT_EQ(grid.SubCell(1, 1)->AlignMent(), lattix::CellLeftCenter);
    EXPECT_EQ(grid.SubCell(1, 2)->AlignMent(), lattix::CellRightCenter);
    EXPECT_EQ(grid.FootCell(1, 1)->AlignMent(), lattix::CellLeftCenter);
    EXPECT_EQ(QGrid2Access::rowList(grid).Item(2)->Height, 340.2f);
    EXPECT_EQ(QGrid2Access::colList(grid).Item(3)->Width, 1100.0f);
    EXPECT_TRUE(boxes().isEmpty());
    expectConsistent();
}

// A failure inside the defaults still leaves the control repainting.
TEST(NewInstanceFailureTest, PaintMeIsOnAfterAFailure)
{
    // There is no fixture here, so boxes left by earlier tests are cleared by hand. The grid is
    // local because the handler must be connected before the defaults are set.
    gridtesting::scripted().clearBoxes();
    lattix::QGrid2 grid;
    // The handler runs while Title is being set, which makes the defaults fail partway: after the
    // page size, before the row count.
    QObject::connect(&grid, &lattix::QGrid2::propertyChanged, [](const QString &name) {
        if (name == u"Title"_s)
            throw vb::RuntimeError(vb::ErrorNumber::OutOfMemory);
    });
    grid.UserControl_InitProperties();
    // Were PaintMe left off after the failure, later changes to the control would not be drawn.
    EXPECT_TRUE(grid.PaintMe);
    EXPECT_EQ(gridtesting::scripted().boxes(),
              QList<ui::MessageBox>({gridtesting::GridTest::failure(u"UserControl_InitProperties"_s, u"内存不足"_s)}));
    EXPECT_EQ(grid.PageWidth(), 11907.0f); // what was set before the failure stays
    EXPECT_EQ(grid.Rows(), 0);
}

// ---- Page size ----

TEST_F(DimensionsTest, PageSidesAreRefusedOutsideZeroTo34020)
{
    const QString width = u"页面宽度太大，要求不大于 34020 缇(600毫米)！"_s;
    const QString height = u"页面高度太大，要求不大于 34020 缇(600毫米)！"_s;
    const QString positive = u"请输入正数！"_s;
    // The limit 34020 is still accepted, while 0 is not. NaN makes every ordered comparison false,
    // so a test for "zero or less" alone would let it through; it has to be refused like a number
    // that is not positive.
    const struct
    {
        bool isWidth;
        float value;
        QString refusal; // empty: accepted
    } cases[] = {
        {true, 34020, {}}, {true, 34020.5f, width}, {true, 0, positive}, {true, -1, positive},
        {true, NAN, positive}, {false, 34020, {}}, {false, 40000, height}, {false, -0.5f, positive},
    };
    for (const auto &c : cases) {
        // Accepted values stay on the page, so both sides are reset for each case. The resets
        // themselves notify and paint, which is why the records are cleared and the paint count is
        // read only afterwards.
        grid.setPageWidth(11907);
        grid.setPageHeight(16839.9f);
        scripted().clearBoxes();
        notified.clear();
        const int before = paints();
        c.isWidth ? grid.setPageWidth(c.value) : grid.setPageHeight(c.value);
        const float stored = c.isWidth ? grid.PageWidth() : grid.PageHeight();
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(stored, c.value);
            // An accepted value gives one notification and one paint; a refused one gives neither
            // and leaves the old value.
            EXPECT_EQ(notified, QStringList(c.isWidth ? u"PageWidth"_s : u"PageHeight"_s));
            EXPECT_EQ(paints(), before + 1);
            EXPECT_TRUE(boxes().isEmpty());
        } else {
            EXPECT_EQ(stored, c.isWidth ? 11907.0f : 16839.9f) << c.value;
            EXPECT_TRUE(notified.isEmpty());
            EXPECT_EQ(paints(), before);
            EXPECT_EQ(boxes(), QList<ui::MessageBox>({critical(c.refusal, u"无效属性值"_s)})) << c.value;
        }
    }
}

TEST_F(DimensionsTest, OrientationFollowsThePageSize)
{
    // Orientation is 2 only while the page is wider than high. 11907 x 11907 gives 1, 16839.9 wide
    // by 11907 high gives 2, and raising the height to 20000 gives 1 again.
    grid.setPageHeight(11907);
    EXPECT_EQ(grid.Orientation, 1); // square
    grid.setPageWidth(16839.9f);
    EXPECT_EQ(grid.Orientation, 2);
    grid.setPageHeight(20000);
    EXPECT_EQ(grid.Orientation, 1);
    grid.setPageWidth(-5); // refused: orientation kept
    EXPECT_EQ(grid.Orientation, 1);
    EXPECT_FALSE(layoutDirty());
}

// ---- Rows ----

TEST_F(DimensionsTest, SameRowCountOnlyClearsFocusOrEmptiness)
{
    // Both flags are set so that the difference shows: repeating a positive count clears IsEmpty
    // but keeps the focus. There is no notification and no paint, since the body is unchanged.
    grid.GotFocus = true;
    grid.IsEmpty = true;
    const int before = paints();
    grid.setRows(2);
    EXPECT_FALSE(grid.IsEmpty);
    EXPECT_TRUE(grid.GotFocus);
    EXPECT_TRUE(notified.isEmpty());
    EXPECT_EQ(paints(), before);
}

TEST_F(DimensionsTest, NegativeRowCountIsRefused)
{
    grid.GotFocus = true;
    grid.IsEmpty = true;
    // The refusal comes before the flags are touched, so focus and emptiness remain along with the
    // rows.
    grid.setRows(-1);
    EXPECT_EQ(boxes(), QList<ui::MessageBox>({critical(u"行数不能小于0！"_s, u"错误"_s)}));
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_TRUE(grid.GotFocus);
    EXPECT_TRUE(grid.IsEmpty);
    EXPECT_TRUE(notified.isEmpty());
    expectConsistent();
}

TEST_F(DimensionsTest, ZeroRowsEmptiesTheBody)
{
    grid.GotFocus = true;
    // With a range in the body and the selection on its last row, the test also shows that ranges
    // go with their cells and that the selection falls back to 0 instead of pointing at a missing
    // row.
    merge(1, 1, 2, 2);
    grid.CurrentFromRow = 2;
    grid.CurrentToRow = 2;
    grid.setCurrentRow(2);
    grid.setRows(0);
    EXPECT_FALSE(grid.GotFocus);
    EXPECT_FALSE(grid.IsEmpty);
    EXPECT_EQ(grid.Cells->Count(), 0);
    EXPECT_EQ(grid.MergedRanges->Count(), 0);
    EXPECT_EQ(QGrid2Access::rowList(grid).Count(), 0);
    EXPECT_EQ(QList<vb::Long>({grid.CurrentFromRow, grid.CurrentToRow, grid.CurrentRow()}), QList<vb::Long>({0, 0, 0}));
    // CurrentRow is announced before Rows, so the selection is corrected before listeners hear of
    // the new count.
    EXPECT_EQ(notifiedByTheSetter(), QStringList({u"CurrentRow"_s, u"Rows"_s}));
    expectConsistent();
}

TEST_F(DimensionsTest, GrownRowsFollowTheFixedAreaAndTheEdgeRule)
{
    grid.setRows(3);
    grid.setCols(4);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    // With painting off and the flag cleared, a dirty layout at the end can only come from
    // setRows.
    grid.PaintMe = false;
    QGrid2Access::setLayoutDirty(grid, false);
    grid.setRows(5);
    for (vb::Long r = 4; r <= 5; ++r) {
        // The new rows lie below the one fixed row, so only the fixed column locks their cells.
        for (vb::Long c = 1; c <= 4; ++c)
            EXPECT_EQ(grid.Cell(r, c)->Locked, c == 1) << r << "," << c;
    }
    // In the new 5 x 4 body, cell 5,1 lies on the left and bottom edges and 4,4 on the right edge
    // only.
    EXPECT_EQ(widths(*grid.Cell(5, 1)), QList<vb::Long>({2, 1, 1, 2}));
    EXPECT_EQ(widths(*grid.Cell(4, 4)), QList<vb::Long>({1, 1, 2, 1}));
    EXPECT_EQ(grid.Cell(3, 2)->LineWidthB, 2); // the former last row keeps its bottom width
    EXPECT_EQ(QGrid2Access::rowList(grid).Item(5)->Height, 340.2f);
    EXPECT_TRUE(layoutDirty());
    EXPECT_EQ(notified.last(), u"Rows"_s);
    expectConsistent();
}

TEST_F(DimensionsTest, ShrunkRowsCutRangesBackAndDropThoseBelow)
{
    grid.setRows(6);
    // In 6 rows of 3 columns these ranges get the keys 4 and 14. The first crosses the cut after
    // row 4, the second lies wholly below it.
    const auto cutBack = merge(2, 1, 6, 1);
    const auto below = merge(5, 2, 6, 3);
    cutBack->setText(u"保留"_s);
    // Set to the inner width on purpose, so that the 2 found later must have been written by the
    // cut.
    cutBack->LineWidthB = 1;
    const int pumps = scripted().processEventsCalls();
    grid.setRows(4);
    EXPECT_EQ(grid.MergedRanges->Count(), 1);
    // Changing the rows leaves keys as they are, because the key formula contains only the column
    // count. The range therefore stays the same object under the same key, unlike after a change
    // of columns.
    EXPECT_EQ(grid.MergedRanges->Item(cutBack->RangeID), cutBack);
    EXPECT_EQ(cutBack->EndRow, 4);
    EXPECT_EQ(cutBack->LineWidthB, 2);
    EXPECT_EQ(cutBack->Text(), u"保留"_s);
    EXPECT_EQ(grid.Cells->Count(), 12);
    EXPECT_EQ(scripted().processEventsCalls(), pumps); // no events run while the body is half cut
    expectConsistent();
}

TEST_F(DimensionsTest, RowsWithoutColumnsAreRowObjectsOnly)
{
    grid.setCols(0);
    // Rows exist independently of cells. Four rows without columns hold no cell; giving them 2
    // columns then makes all 4 * 2 = 8.
    grid.setRows(4);
    EXPECT_EQ(QGrid2Access::rowList(grid).Count(), 4);
    EXPECT_EQ(grid.Cells->Count(), 0);
    grid.setCols(2);
    EXPECT_EQ(grid.Cells->Count(), 8);
    expectConsistent();
}

// ---- Columns ----

// Rows 3, Cols 3 to 5 and back, with a range over rows 2-3 and columns 2-3.
TEST_F(DimensionsTest, ColumnsReKeyCellsAndRanges)
{
    grid.setRows(3);
    labelCells();
    // The key is (row - 1) * columns + column. Going from 3 to 5 columns moves cell 2,3 from 6 to
    // 8 and cell 3,1 from 7 to 11, while row 1 keeps its keys.
    const auto cell23 = grid.Cell(2, 3);
    const auto cell31 = grid.Cell(3, 1);
    ASSERT_EQ(cell23->Index, 6);
    ASSERT_EQ(cell31->Index, 7);
    // Stored under (2 - 1) * 3 + 2 = 5. At 5 columns the same corner gives 7, and back at 3
    // columns it gives 5 again.
    merge(2, 2, 3, 3)->setText(u"合并"_s);
    expectConsistent();

    grid.setCols(5);
    EXPECT_EQ(grid.Cells->Item(8)->Text(), u"2,3"_s);
    EXPECT_EQ(grid.Cells->Item(11)->Text(), u"3,1"_s);
    // The new cells: 4, 9 and 14 form column 4, and 5, 10 and 15 form column 5. Text here would
    // mean that an old cell was left under a key it no longer owns.
    for (const vb::Long key : {4, 9, 14, 5, 10, 15})
        EXPECT_TRUE(grid.Cells->Item(key)->Text().isEmpty()) << key;
    EXPECT_EQ(grid.Cells->Item(4)->Col, 4);
    EXPECT_EQ(grid.Cells->Item(15)->Row, 3);
    expectLabelsAt(3, 5, 3);
    ASSERT_EQ(grid.MergedRanges->Count(), 1);
    const auto range = grid.MergedRanges->Item(7);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->RangeID, 7);
    EXPECT_EQ(range->Text(), u"合并"_s);
    // The cells 2,2 and 2,3 and 3,2 and 3,3 under their new keys. Each must name the range's new
    // key, as the old 5 now belongs to cell 1,5.
    for (const vb::Long key : {7, 8, 12, 13})
        EXPECT_EQ(grid.Cells->Item(key)->MergedRangeID, 7) << key;
    EXPECT_EQ(grid.Cells->Item(8)->LineWidthR, 1); // column 3 is no longer the last
    // Keys in row 1 do not depend on the column count, so its cells are not moved and the old
    // border of column 3 stays there, while the moved cell 2,3 gets its width by its new position.
    EXPECT_EQ(grid.Cells->Item(3)->LineWidthR, 2); // row 1 keeps its widths
    EXPECT_EQ(grid.Cells->Item(10)->LineWidthR, 2);
    expectConsistent();

    grid.setCols(3);
    EXPECT_EQ(grid.Cells->Item(4)->Text(), u"2,1"_s);
    EXPECT_EQ(grid.Cells->Item(9)->Text(), u"3,3"_s);
    // Shrinking must also remove the highest keys, as 3 x 3 cells need only 1 to 9.
    for (vb::Long key = 10; key <= 15; ++key)
        EXPECT_EQ(grid.Cells->Item(key), nullptr) << key;
    expectLabelsAt(3, 3, 3);
    ASSERT_NE(grid.MergedRanges->Item(5), nullptr);
    for (const vb::Long key : {5, 6, 8, 9})
        EXPECT_EQ(grid.Cells->Item(key)->MergedRangeID, 5) << key;
    expectConsistent();
}

TEST_F(DimensionsTest, ReKeyedRangeKeepsEverythingButItsEdgeWidths)
{
    grid.setRows(3);
    // Growing to 4 columns moves this range from key 5 to (2 - 1) * 4 + 2 = 6. The values set
    // below differ from the defaults, so one that is not carried over shows up. A property added
    // to ranges needs a line both here and among the checks.
    const auto old = merge(2, 2, 3, 3);
    old->setText(u"甲\r\n乙"_s);
    old->setForeColor(255);
    old->setBackColor(65280);
    old->setAlignMent(lattix::CellLeftTop);
    old->setFontName(u"黑体"_s);
    old->setFontSize(14);
    old->setFontBold(true);
    old->Locked = true;
    old->Encrypted = true;
    old->setAlreadyEncrypt(true);
    old->setPassword(u"secret"_s);
    old->setPasswordKey(u"K2"_s);
    old->setPasswordType(lattix::toSign);
    old->TagFlag = 1;
    old->TagMin = 1.5f;
    old->TagMax = 9.5f;
    old->TagMethod = u"m"_s;
    old->TagString = u"s"_s;
    old->TagWeight = 0.25f;
    old->TagScore = 3;
    old->TagPassed = true;
    old->FlagDay = 2;
    old->setLeftDiagonal(true);
    old->setRightDiagonal(true);
    old->setRightLineLocked(true);
    old->setBottomLineLocked(true);

    grid.setCols(4);
    const auto range = grid.MergedRanges->Item(6);
    ASSERT_NE(range, nullptr);
    // Re-keying makes a new range and copies into it. A pointer taken before the column change
    // still refers to the old object, which is no longer the one in the collection.
    EXPECT_NE(range, old);
    EXPECT_EQ(range->Text(), u"甲\r\n乙"_s);
    EXPECT_EQ(range->nTexts()->texts(), QStringList({u"甲"_s, u"乙"_s}));
    EXPECT_EQ(range->ForeColor(), 255);
    EXPECT_EQ(range->BackColor(), 65280);
    EXPECT_EQ(range->AlignMent(), lattix::CellLeftTop);
    EXPECT_EQ(range->FontName(), u"黑体"_s);
    EXPECT_EQ(range->FontSize(), 14.0f);
    EXPECT_TRUE(range->FontBold());
    EXPECT_EQ(QList<vb::Long>({range->BeginRow, range->BeginCol, range->EndRow, range->EndCol}),
              QList<vb::Long>({2, 2, 3, 3}));
    EXPECT_TRUE(range->Locked && range->Encrypted && range->AlreadyEncrypt());
    // The password is checked with cipher::verify and not by comparing strings.
    EXPECT_TRUE(cipher::verify(range->Password(), u"secret"_s));
    EXPECT_EQ(range->PasswordKey(), u"K2"_s);
    EXPECT_EQ(range->PasswordType(), lattix::toSign);
    EXPECT_EQ(range->TagFlag, 1);
    EXPECT_EQ(range->TagMin, 1.5f);
    EXPECT_EQ(range->TagMax, 9.5f);
    EXPECT_EQ(range->TagMethod, u"m"_s);
    EXPECT_EQ(range->TagString, u"s"_s);
    EXPECT_EQ(range->TagWeight, 0.25f);
    EXPECT_EQ(range->TagScore, 3.0f);
    EXPECT_TRUE(range->TagPassed);
    EXPECT_EQ(range->FlagDay, 2);
    EXPECT_TRUE(range->LeftDiagonal() && range->RightDiagonal());
    EXPECT_TRUE(range->RightLineLocked() && range->BottomLineLocked());
    // The range ends in row 3, the last one, which gives the bottom width 2. It ends in column 3
    // of 4, so its right side is an inner one.
    EXPECT_EQ(widths(*range), QList<vb::Long>({1, 1, 1, 2})); // by position in a 3 x 4 body
    expectConsistent();
}

TEST_F(DimensionsTest, ShrunkColumnsCutRangesBackAndDropThoseToTheRight)
{
    grid.setRows(2);
    const auto cutBack = merge(1, 2, 1, 3);
    // This range lies wholly in column 3 and has to vanish, while the first one keeps its part in
    // column 2.
    merge(2, 3, 2, 3);
    cutBack->setText(u"留"_s);
    grid.setCols(2);
    ASSERT_EQ(grid.MergedRanges->Count(), 1);
    const auto range = grid.MergedRanges->Item(2);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->EndCol, 2);
    // Column 2 is now the last, so the shortened range takes over the border width on its right.
    EXPECT_EQ(range->LineWidthR, 2);
    EXPECT_EQ(range->Text(), u"留"_s);
    expectConsistent();
}

TEST_F(DimensionsTest, CellsKeepTheirDiagonalsThroughColumnChanges)
{
    grid.setRows(3);
    grid.Cell(3, 2)->setLeftDiagonal(true);
    grid.Cell(2, 1)->setRightDiagonal(true);
    // At 5 columns cell 3,2 moves from key 8 to 12 and cell 2,1 from 4 to 6; at 2 columns they end
    // under 6 and 3. The diagonals must travel with the cells through both moves.
    grid.setCols(5);
    EXPECT_TRUE(grid.Cell(3, 2)->LeftDiagonal());
    EXPECT_TRUE(grid.Cell(2, 1)->RightDiagonal());
    grid.setCols(2);
    EXPECT_TRUE(grid.Cell(3, 2)->LeftDiagonal());
    EXPECT_TRUE(grid.Cell(2, 1)->RightDiagonal());
    // Counting over the whole body finds a diagonal left behind or copied to another cell, which
    // the checks by position would miss.
    int diagonals = 0;
    for (const auto &cell : *grid.Cells)
        diagonals += cell->LeftDiagonal() + cell->RightDiagonal();
    EXPECT_EQ(diagonals, 2);
    expectConsistent();
}

TEST_F(DimensionsTest, ColumnsOfOneRowMoveNoCell)
{
    grid.setRows(1);
    // In a single row the key is the column number, whatever the column count. The pointers show
    // that the cells are kept as they are and not made anew.
    const auto first = grid.Cell(1, 1);
    const auto last = grid.Cell(1, 3);
    grid.setCols(6);
    EXPECT_EQ(grid.Cell(1, 1), first);
    EXPECT_EQ(grid.Cell(1, 3), last);
    grid.setCols(3);
    EXPECT_EQ(grid.Cell(1, 3), last);
    expectConsistent();
}

TEST_F(DimensionsTest, GrownColumnsLockTheFixedArea)
{
    grid.setRows(3);
    grid.setFixedRows(1);
    grid.setCols(5);
    // Cells 1,4 and 1,5 are made by the column change and must be locked because row 1 is fixed;
    // row 3 lies outside the fixed area.
    for (vb::Long c = 1; c <= 5; ++c) {
        EXPECT_TRUE(grid.Cell(1, c)->Locked) << c;
        EXPECT_FALSE(grid.Cell(3, c)->Locked) << c;
    }
    expectConsistent();
}

TEST_F(DimensionsTest, ShrunkColumnsClampTheSelection)
{
    grid.setCols(6);
    // Each value above the new count is brought down to it, separately from the others: at 4
    // columns 2, 6 and 5 become 2, 4 and 4. At 2 columns the start of the selection is cut as
    // well.
    grid.CurrentFromCol = 2;
    grid.CurrentToCol = 6;
    grid.setCurrentCol(5);
    grid.setCols(4);
    EXPECT_EQ(QList<vb::Long>({grid.CurrentFromCol, grid.CurrentToCol, grid.CurrentCol()}), QList<vb::Long>({2, 4, 4}));
    grid.CurrentFromCol = 4;
    grid.setCols(2);
    EXPECT_EQ(QList<vb::Long>({grid.CurrentFromCol, grid.CurrentToCol}), QList<vb::Long>({2, 2}));
}

TEST_F(DimensionsTest, NegativeColumnCountIsRefused)
{
    grid.setCols(-2);
    EXPECT_EQ(boxes(), QList<ui::MessageBox>({critical(u"列数不能小于0！"_s, u"错误"_s)}));
    EXPECT_EQ(grid.Cols(), 3);
    expectConsistent();
}

// A count of 0 takes the focus from the body; a positive count clears IsEmpty only when the other count
// is positive too; a refused count touches neither.
TEST_F(DimensionsTest, CountSettersClearFocusAndEmptinessOnlyAsTheyShould)
{
    const struct
    {
        bool rows; // Rows, else Cols
        vb::Long otherCount;
        vb::Long value;
        bool gotFocus, isEmpty; // afterwards, both True before
    } cases[] = {
        {true, 3, 0, false, true},   {false, 2, 0, false, true},   {true, 3, 4, true, false},
        {false, 2, 5, true, false},  {true, 0, 4, true, true},     {false, 0, 5, true, true},
        {true, 3, -1, true, true},   {false, 2, -1, true, true},   {true, 3, 2, true, false},
    };
    for (const auto &c : cases) {
        // An earlier case may have left a count of 0, so the body is rebuilt first. The flags are
        // set after the other count, because that setter can change them too.
        grid.setRows(2);
        grid.setCols(3);
        c.rows ? grid.setCols(c.otherCount) : grid.setRows(c.otherCount);
        grid.GotFocus = true;
        grid.IsEmpty = true;
        c.rows ? grid.setRows(c.value) : grid.setCols(c.value);
        EXPECT_EQ(grid.GotFocus, c.gotFocus) << (c.rows ? "Rows " : "Cols ") << c.value << " with " << c.otherCount;
        EXPECT_EQ(grid.IsEmpty, c.isEmpty) << (c.rows ? "Rows " : "Cols ") << c.value << " with " << c.otherCount;
        expectConsistent();
    }
}

// A count whose last cell key would leave the Long range fails before anything is made.
TEST_F(DimensionsTest, KeyOverflowFailsBeforeTheModelChanges)
{
    grid.setRows(3);
    // Three rows of 1000000000 columns end at key 3000000000, and 800000000 rows of 3 columns at
    // 2400000000; both exceed 2147483647. The key has to be checked before the first column or row
    // is made, or the lists would already have grown when the error came.
    grid.setCols(1000000000);
    EXPECT_EQ(boxes(), QList<ui::MessageBox>({failure(u"Let Cols"_s, u"溢出"_s)}));
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(QGrid2Access::colList(grid).Count(), 3);
    expectConsistent();

    scripted().clearBoxes();
    grid.setRows(800000000);
    EXPECT_EQ(boxes(), QList<ui::MessageBox>({failure(u"Let Rows"_s, u"溢出"_s)}));
    EXPECT_EQ(grid.Rows(), 3);
    expectConsistent();
}

// ---- Fixed rows and columns ----

TEST_F(DimensionsTest, FixedCountsAboveTheBodyAreRefused)
{
    // One more than the body has in each direction. A count equal to the total is accepted, as the
    // next test does with 3 fixed columns out of 3.
    grid.setFixedRows(3);
    grid.setFixedCols(4);
    EXPECT_EQ(boxes(), QList<ui::MessageBox>({critical(u"固定行数不能大于总行数！"_s, u"无效属性值"_s),
                                              critical(u"固定列数不能大于总列数！"_s, u"无效属性值"_s)}));
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(grid.FixedCols(), 0);
    EXPECT_TRUE(notified.isEmpty());
}

TEST_F(DimensionsTest, FixedColumnsLockAndNeverUnlock)
{
    // Lies inside the columns to be fixed, to show that the lock reaches the range itself and not
    // only its cells.
    const auto range = merge(1, 2, 2, 3);
    const int before = paints();
    grid.setFixedCols(3);
    for (const auto &cell : *grid.Cells)
        EXPECT_TRUE(cell->Locked);
    EXPECT_TRUE(range->Locked);
    EXPECT_EQ(notified, QStringList(u"FixedCols"_s));
    EXPECT_EQ(paints(), before);

    // Lowering the count leaves every lock in place. Locked therefore does not tell whether a cell
    // is in the fixed area now.
    grid.setFixedCols(1);
    for (const auto &cell : *grid.Cells)
        EXPECT_TRUE(cell->Locked);

    grid.setFixedRows(-1);
    EXPECT_EQ(grid.FixedRows(), -1);
    // New cells follow the counts in force when they are made: with one fixed column and no fixed
    // row, only 4,1 is locked, although every older cell is.
    grid.setRows(4);
    EXPECT_FALSE(grid.Cell(4, 2)->Locked);
    EXPECT_TRUE(grid.Cell(4, 1)->Locked);
}

TEST_F(DimensionsTest, LoweringRowsLeavesFixedRows)
{
    grid.setRows(5);
    grid.setFixedRows(4);
    grid.setRows(2);
    // FixedRows is checked against the body only when it is set. After the rows are lowered it may
    // exceed them, here 4 against 2, so code that loops over fixed rows must also stop at Rows.
    EXPECT_EQ(grid.FixedRows(), 4);
    expectConsistent();
}

} // namespace

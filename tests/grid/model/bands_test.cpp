// The sub-title and foot band counts.
#include "gridtesting.h"

using namespace Qt::StringLiterals;
using gridtesting::scripted;
using lattix::QGrid2Access;

namespace {

// Changes the row and column counts of the two bands and checks what the setters do to cells,
// merged ranges, selections, notifications and painting. Cells are keyed from 1, row by row, as
// (row - 1) * columns + column, so a new column count moves the cells of every row after the first
// to other keys, and the ranges with them. Each band starts with one row of two columns. Every
// test except the one on refused counts ends with expectConsistent, after its own checks.
class BandsTest : public gridtesting::GridTest
{
protected:
    // Lists the alignments in key order. A key without a cell gives -1, so a gap shows up as a
    // failed comparison.
    static QList<vb::Long> alignments(const lattix::Cells &cells)
    {
        QList<vb::Long> result;
        for (vb::Long key = 1; key <= cells.Count(); ++key)
            result << (cells.Item(key) ? cells.Item(key)->AlignMent() : -1);
        return result;
    }
    // A merged block of a band, its cells marked as a merge marks them.
    static std::shared_ptr<lattix::MergedRange> merge(lattix::Cells &cells, lattix::MergedRanges &ranges,
                                                      vb::Long cols, vb::Long r1, vb::Long c1, vb::Long r2,
                                                      vb::Long c2)
    {
        // The key is that of the block's top left cell, so cols must be the band's column count at
        // the time of the call: with 3 columns, a block starting at 2,2 gets key 5. The block must
        // lie inside the band, since its cells are used without a check.
        const vb::Long key = (r1 - 1) * cols + c1;
        auto range = ranges.Add(key);
        range->BeginRow = r1;
        range->BeginCol = c1;
        range->EndRow = r2;
        range->EndCol = c2;
        for (vb::Long r = r1; r <= r2; ++r) {
            for (vb::Long c = c1; c <= c2; ++c) {
                cells.Item((r - 1) * cols + c)->Merged = true;
                cells.Item((r - 1) * cols + c)->MergedRangeID = key;
            }
        }
        return range;
    }
};

// Growing from two to three columns gives the new last cell 38 and leaves the former last at 38.
// Back at one column, the first cell is also the last and changes from 36 to 38.
TEST_F(BandsTest, AddedColumnIsRightCentredAndTheFormerLastKeepsItsAlignment)
{
    grid.setSubCols(3);
    EXPECT_EQ(alignments(*grid.SubCells), QList<vb::Long>({36, 38, 38}));
    EXPECT_EQ(notifiedByTheSetter(), QStringList(u"SubCols"_s));
    grid.setSubCols(1);
    EXPECT_EQ(alignments(*grid.SubCells), QList<vb::Long>({38}));
    expectConsistent();
}

// With two columns the new row takes keys 3 and 4, and its alignments repeat the 36, 38 of the
// first row.
TEST_F(BandsTest, AddedRowHasPlainAlignedCells)
{
    grid.setSubRows(2);
    EXPECT_EQ(alignments(*grid.SubCells), QList<vb::Long>({36, 38, 36, 38}));
    for (const vb::Long key : {3, 4}) {
        const auto cell = grid.SubCells->Item(key);
        EXPECT_FALSE(cell->Locked);
        EXPECT_EQ(QList<vb::Long>({cell->LineWidthL, cell->LineWidthT, cell->LineWidthR, cell->LineWidthB}),
                  QList<vb::Long>({1, 1, 1, 1}));
    }
    EXPECT_EQ(QGrid2Access::subRowList(grid).Item(2)->Row, 2);
    expectConsistent();
}

// Cell 2,1 has key 3 with two columns and key 5 with four. Key 3 then belongs to a new cell in row
// 1, so finding it empty shows that the text moved and was not left behind.
TEST_F(BandsTest, FootColumnsSpreadTheSecondRow)
{
    grid.setFootRows(2);
    grid.FootCell(2, 1)->setText(u"脚"_s);
    grid.setFootCols(4);
    EXPECT_EQ(grid.FootCells->Item(5)->Text(), u"脚"_s);
    for (const vb::Long key : {3, 4, 7, 8}) {
        EXPECT_TRUE(grid.FootCells->Item(key)->Text().isEmpty()) << key;
        EXPECT_EQ(grid.FootCells->Item(key)->LineWidthR, 1) << key;
    }
    EXPECT_EQ(grid.FootCells->Item(5)->AlignMent(), lattix::CellLeftCenter);
    EXPECT_EQ(grid.FootCells->Item(8)->AlignMent(), lattix::CellRightCenter);
    expectConsistent();
}

// The band's end column and current column drop from 3 to the new last column 2, while the start
// at 1 is still valid. The body's selection, also at column 3, must not follow the band.
TEST_F(BandsTest, ShrunkColumnsClampTheBandSelectionOnly)
{
    grid.setSubCols(3);
    grid.SubCurrentFromCol = 1;
    grid.SubCurrentToCol = 3;
    grid.SubCurrentCol = 3;
    grid.CurrentFromCol = 3;
    grid.CurrentToCol = 3;
    grid.setSubCols(2);
    EXPECT_EQ(QList<vb::Long>({grid.SubCurrentFromCol, grid.SubCurrentToCol, grid.SubCurrentCol}),
              QList<vb::Long>({1, 2, 2}));
    EXPECT_EQ(QList<vb::Long>({grid.CurrentFromCol, grid.CurrentToCol}), QList<vb::Long>({3, 3}));
    expectConsistent();
}

// Losing its last row also takes the focus from the band, along with its cells, ranges and row
// list. The body keeps its 6 cells and IsEmpty keeps its value.
TEST_F(BandsTest, ZeroFootRowsEmptiesOnlyTheFootBand)
{
    merge(*grid.FootCells, *grid.FootRanges, 2, 1, 1, 1, 2);
    grid.FootGotFocus = true;
    grid.IsEmpty = true;
    grid.setFootRows(0);
    EXPECT_FALSE(grid.FootGotFocus);
    EXPECT_EQ(grid.FootCells->Count(), 0);
    EXPECT_EQ(grid.FootRanges->Count(), 0);
    EXPECT_EQ(QGrid2Access::footRowList(grid).Count(), 0);
    EXPECT_TRUE(grid.IsEmpty);
    EXPECT_EQ(grid.Cells->Count(), 6);
    expectConsistent();
}

// The range at 2,2 to 2,3 has key 5 with three columns. With two, its start gets key 4 and its end
// is cut to column 2, which leaves a range of a single cell that is still kept. The properties set
// here must all be found again under the new key, and the cell must refer to that key too.
TEST_F(BandsTest, ReKeyedBandRangeKeepsItsFormatLinesAndLocks)
{
    grid.setFootCols(3);
    grid.setFootRows(2);
    const auto old = merge(*grid.FootCells, *grid.FootRanges, 3, 2, 2, 2, 3);
    old->setText(u"签字"_s);
    old->setFontBold(true);
    old->LineWidthL = 3;
    old->LineWidthB = 0;
    old->setRightLineLocked(true);
    old->setBottomLineLocked(true);
    old->FlagDay = 3;

    grid.setFootCols(2);
    ASSERT_EQ(grid.FootRanges->Count(), 1);
    const auto range = grid.FootRanges->Item(4);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(QList<vb::Long>({range->BeginRow, range->BeginCol, range->EndRow, range->EndCol}),
              QList<vb::Long>({2, 2, 2, 2}));
    EXPECT_EQ(range->Text(), u"签字"_s);
    EXPECT_TRUE(range->FontBold());
    EXPECT_EQ(QList<vb::Long>({range->LineWidthL, range->LineWidthT, range->LineWidthR, range->LineWidthB}),
              QList<vb::Long>({3, 1, 1, 0}));
    EXPECT_TRUE(range->RightLineLocked() && range->BottomLineLocked());
    EXPECT_EQ(range->FlagDay, 3);
    EXPECT_EQ(grid.FootCells->Item(4)->MergedRangeID, 4);
    expectConsistent();
}

// One range spans rows 1 to 3 and is cut to end at row 2; the other lies wholly in the removed row
// 3 and goes. The setter must not process events on the way, hence the count taken before it.
TEST_F(BandsTest, ShrunkBandRowsCutRangesWithoutTouchingTheirLines)
{
    grid.setSubRows(3);
    const auto kept = merge(*grid.SubCells, *grid.SubRanges, 2, 1, 1, 3, 1);
    const auto dropped = merge(*grid.SubCells, *grid.SubRanges, 2, 3, 2, 3, 2);
    kept->LineWidthB = 1;
    const int pumps = scripted().processEventsCalls();
    grid.setSubRows(2);
    EXPECT_EQ(grid.SubRanges->Count(), 1);
    EXPECT_EQ(kept->EndRow, 2);
    EXPECT_EQ(kept->LineWidthB, 1);
    EXPECT_EQ(grid.SubRanges->Item(dropped->RangeID), nullptr);
    EXPECT_EQ(scripted().processEventsCalls(), pumps);
    expectConsistent();
}

// Both bands share the same two texts, so the boxes follow the order of the calls: rows, columns,
// rows, columns. A refused count leaves the focus and all four counts as they were and notifies
// nobody.
TEST_F(BandsTest, NegativeBandCountsAreRefused)
{
    grid.SubGotFocus = true;
    grid.setSubRows(-1);
    grid.setSubCols(-1);
    grid.setFootRows(-3);
    grid.setFootCols(-3);
    const auto rows = critical(u"行数不能小于0！"_s, u"错误"_s);
    const auto cols = critical(u"列数不能小于0！"_s, u"错误"_s);
    EXPECT_EQ(boxes(), QList<ui::MessageBox>({rows, cols, rows, cols}));
    EXPECT_TRUE(grid.SubGotFocus);
    EXPECT_EQ(QList<vb::Long>({grid.SubRows(), grid.SubCols(), grid.FootRows(), grid.FootCols()}),
              QList<vb::Long>({1, 2, 1, 2}));
    EXPECT_TRUE(notified.isEmpty());
}

// With PaintMe off the setter only marks the layout; with it on, the next setter paints exactly
// once. The band ends at 3 rows by 5 columns, 15 cells, and both setters have notified.
TEST_F(BandsTest, BandCountsMarkTheLayoutAndRepaint)
{
    grid.PaintMe = false;
    grid.setFootRows(3);
    EXPECT_TRUE(layoutDirty());
    EXPECT_EQ(paints(), 0);
    grid.PaintMe = true;
    grid.setFootCols(5);
    EXPECT_EQ(paints(), 1);
    EXPECT_EQ(grid.FootCells->Count(), 15);
    EXPECT_EQ(notifiedByTheSetter(), QStringList({u"FootRows"_s, u"FootCols"_s}));
    expectConsistent();
}

} // namespace

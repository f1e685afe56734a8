// Splitting merged ranges and the lock checks of the three regions and of pasting.
#include "structuretesting.h"

using namespace Qt::StringLiterals;
using gridtesting::Block;
using gridtesting::scripted;
using lattix::QGrid2Access;

namespace {

// Checks how DisMerge splits merged ranges and how the lock checks judge a block of cells before
// an edit or a paste. The split tests set the selection, call DisMerge and look at ranges, texts
// and paint count; the region with the focus is the one that is split. The lock checks return
// false with one warning for the first guard met, and throw for a block outside the region. Blocks
// are written as {key, first row, first column, last row, last column}, with key (row - 1) *
// columns + column.
class SplitTest : public gridtesting::StructureTest
{
protected:
    void SetUp() override
    {
        StructureTest::SetUp();
        makeBody(4, 4);
    }
    void select(vb::Long fromRow, vb::Long fromCol, vb::Long toRow, vb::Long toCol)
    {
        grid.CurrentFromRow = fromRow;
        grid.CurrentFromCol = fromCol;
        grid.CurrentToRow = toRow;
        grid.CurrentToCol = toCol;
    }
};

// Of the selected cells 3,4 and 4,4 just the first belongs to the range, key (2 - 1) * 4 + 2 = 6.
// That is enough to split all of it: the text goes to the top left cell and the other five stay
// empty.
TEST_F(SplitTest, ASelectionTouchingOneCellSplitsTheWholeRange)
{
    // Set before the merge, so the color belongs to the cell and can be seen again after the
    // split.
    grid.Cell(3, 4)->setBackColor(255);
    mergeBody(2, 2, 3, 4, u"二乘三"_s);
    select(3, 4, 4, 4);
    grid.CurrentRanID = 6;
    const int paintsBefore = paints();

    grid.DisMerge();

    EXPECT_EQ(grid.MergedRanges->Count(), 0);
    EXPECT_EQ(text(2, 2), u"二乘三"_s);
    for (vb::Long r = 2; r <= 3; ++r) {
        for (vb::Long c = 2; c <= 4; ++c) {
            EXPECT_FALSE(grid.Cell(r, c)->Merged);
            EXPECT_EQ(rangeIdAt(r, c), 0);
            if (r != 2 || c != 2) {
                EXPECT_EQ(text(r, c), QString()) << r << "," << c;
            }
        }
    }
    EXPECT_EQ(grid.Cell(3, 4)->BackColor(), 255); // the cells' own format comes back
    EXPECT_EQ(grid.CurrentRanID, 0);
    EXPECT_EQ(paints(), paintsBefore + 1);
    EXPECT_TRUE(grid.PaintMe);
    expectConsistent();
}

// Neither corner set reaches the range in row 1; the second is all zeros. The range stays, but the
// current range is still cleared and one repaint runs.
TEST_F(SplitTest, ASelectionWithoutRangesOnlyClearsTheCurrentRange)
{
    mergeBody(1, 1, 1, 2);
    for (const auto &corners : {std::array<vb::Long, 4>{3, 3, 4, 4}, std::array<vb::Long, 4>{0, 0, 0, 0}}) {
        select(corners[0], corners[1], corners[2], corners[3]);
        grid.CurrentRanID = 1;
        grid.PaintMe = false;
        const int paintsBefore = paints();
        grid.DisMerge();
        EXPECT_EQ(bodyBlocks(), (std::vector<Block>{{1, 1, 1, 1, 2}}));
        EXPECT_EQ(grid.CurrentRanID, 0);
        EXPECT_EQ(paints(), paintsBefore + 1);
        EXPECT_TRUE(grid.PaintMe);
    }
    EXPECT_TRUE(boxes().isEmpty());
}

// Band and body both hold a range over rows 1..2 and columns 1..2, so a split in the wrong region
// would show.
TEST_F(SplitTest, TheFocusedBandIsSplit)
{
    grid.GotFocus = false;
    grid.setSubRows(2);
    grid.setSubCols(3);
    grid.SubGotFocus = true;
    grid.SubCurrentFromRow = 1;
    grid.SubCurrentFromCol = 1;
    grid.SubCurrentToRow = 2;
    grid.SubCurrentToCol = 2;
    grid.Merge();
    grid.SubRanges->Item(1)->setText(u"分项"_s);
    mergeBody(1, 1, 2, 2);
    // The selection shrinks to row 2 and touches the band's range without its top left cell.
    grid.SubCurrentFromRow = 2;

    grid.DisMerge();

    EXPECT_EQ(grid.SubRanges->Count(), 0);
    EXPECT_EQ(grid.SubCell(1, 1)->Text(), u"分项"_s);
    EXPECT_EQ(grid.SubCurrentRanID, 0);
    EXPECT_EQ(grid.MergedRanges->Count(), 1); // the body keeps its range
    expectConsistent();
}

// The free range is met before the guarded one, key (3 - 1) * 4 + 1 = 9. Both must survive, so the
// whole selection has to be checked before the first split.
TEST_F(SplitTest, ALockedOrProtectedRangeIsNotSplit)
{
    struct Case
    {
        bool locked;
        QString warning;
    };
    const Case cases[] = {
        {true, u"选定区域中包含被锁定的合并单元格，操作被拒绝！"_s},
        {false, u"选定区域中包含被加密了的合并单元格，操作被拒绝！"_s},
    };
    for (const Case &c : cases) {
        grid.MergedRanges->Clear();
        for (const auto &cell : *grid.Cells) {
            cell->Merged = false;
            cell->MergedRangeID = 0;
        }
        mergeBody(1, 1, 1, 2, u"左"_s);
        auto guarded = mergeBody(3, 1, 4, 2, u"守"_s);
        if (c.locked) {
            guarded->Locked = true;
        } else {
            guarded->Encrypted = true;
            guarded->setAlreadyEncrypt(true);
        }
        select(1, 1, 3, 1); // reaches both ranges; the guarded one is met second
        grid.PaintMe = false;
        scripted().clearBoxes();

        grid.DisMerge();

        EXPECT_EQ(boxes(), QList<ui::MessageBox>{warning(c.warning)});
        EXPECT_EQ(bodyBlocks(), (std::vector<Block>{{1, 1, 1, 1, 2}, {9, 3, 1, 4, 2}}));
        // The text still belongs to the range; a split would have put it into this cell.
        EXPECT_EQ(text(1, 1), QString());
        EXPECT_TRUE(grid.PaintMe);
        expectConsistent();
    }
}

// The locked cell 2,1 is selected but not merged, and splitting is stopped by guarded ranges, not
// by such cells.
TEST_F(SplitTest, ALockedPlainCellBesideTheRangeDoesNotStopTheSplit)
{
    mergeBody(1, 1, 1, 2);
    grid.Cell(2, 1)->Locked = true;
    select(1, 1, 2, 2);
    grid.DisMerge();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(grid.MergedRanges->Count(), 0);
}

// A locked table ends the call early: no box, no paint, and even CurrentRanID keeps its value.
TEST_F(SplitTest, ALockedTableKeepsItsRanges)
{
    mergeBody(1, 1, 2, 2);
    select(1, 1, 1, 1);
    grid.CurrentRanID = 1;
    grid.PaintMe = false;
    QGrid2Access::setTableLockedStore(grid, true);
    const int paintsBefore = paints();

    grid.DisMerge();

    EXPECT_EQ(bodyBlocks(), (std::vector<Block>{{1, 1, 1, 2, 2}}));
    EXPECT_EQ(grid.CurrentRanID, 1);
    EXPECT_EQ(paints(), paintsBefore);
    EXPECT_TRUE(boxes().isEmpty());
}

// ---- Lock checks ----

class LockCheckTest : public gridtesting::StructureTest
{
protected:
    void SetUp() override
    {
        StructureTest::SetUp();
        makeBody(3, 3);
    }
    enum class Guard { LockedRange, ProtectedRange, LockedCell, ProtectedCell };
    // Guards the item at (2, 2): the cell itself, or a range of row 2 holding it.
    void guard(Guard kind)
    {
        // Cells and ranges share CellBase, so one pointer serves both. For the range kinds the
        // cell 2,2 itself stays unguarded.
        lattix::CellBase *item = grid.Cell(2, 2).get();
        if (kind == Guard::LockedRange || kind == Guard::ProtectedRange) item = mergeBody(2, 2, 2, 3).get();
        if (kind == Guard::LockedRange || kind == Guard::LockedCell) {
            item->Locked = true;
        } else {
            item->Encrypted = true;
            item->setAlreadyEncrypt(true);
        }
    }
};

// The bounds are passed as first row, last row, first column, last column. The edit check and the
// paste check find the same guard and differ in their wording.
TEST_F(LockCheckTest, EachGuardGivesItsOwnWarningInEitherWording)
{
    struct Case
    {
        Guard guard;
        QString selection;
        QString paste;
    };
    const Case cases[] = {
        {Guard::LockedRange, u"选定区域中包含被锁定的合并单元格，操作被拒绝！"_s,
         u"即将被粘贴的区域中包含被锁定的合并单元格，不能执行粘贴操作！"_s},
        {Guard::ProtectedRange, u"选定区域中包含被加密了的合并单元格，操作被拒绝！"_s,
         u"即将被粘贴的区域中包含被加密了的合并单元格，不能执行粘贴操作！"_s},
        {Guard::LockedCell, u"选定区域中包含被锁定的单元格，操作被拒绝！"_s,
         u"即将被粘贴的区域中包含被锁定的单元格，不能执行粘贴操作！"_s},
        {Guard::ProtectedCell, u"选定区域中包含被被加密了的单元格，操作被拒绝！"_s,
         u"即将被粘贴的区域中包含被被加密了的单元格，不能执行粘贴操作！"_s},
    };
    for (const Case &c : cases) {
        grid.MergedRanges->Clear();
        for (const auto &cell : *grid.Cells) {
            cell->Merged = false;
            cell->MergedRangeID = 0;
            cell->Locked = false;
            cell->Encrypted = false;
            cell->setAlreadyEncrypt(false);
        }
        guard(c.guard);
        scripted().clearBoxes();
        EXPECT_FALSE(grid.CheckMainLockEncrypt(1, 3, 1, 3));
        EXPECT_FALSE(QGrid2Access::checkPasteLockEncrypt(grid, 1, 3, 1, 3));
        EXPECT_TRUE(grid.CheckMainLockEncrypt(1, 1, 1, 3)); // row 1 holds nothing guarded
        EXPECT_EQ(boxes(), (QList<ui::MessageBox>{warning(c.selection), warning(c.paste)}));
    }
}

// Cells are visited row by row, so 1,2 with its protected range comes before the locked cell 2,1.
// Going column by column would meet 2,1 first and give the other warning.
TEST_F(LockCheckTest, RowsAreVisitedFirstAndTheFirstGuardDecides)
{
    auto range = mergeBody(1, 2, 1, 3);
    range->Encrypted = true;
    range->setAlreadyEncrypt(true);
    grid.Cell(2, 1)->Locked = true;
    EXPECT_FALSE(grid.CheckMainLockEncrypt(1, 2, 1, 3));
    EXPECT_EQ(boxes(), QList<ui::MessageBox>{warning(u"选定区域中包含被加密了的合并单元格，操作被拒绝！"_s)});
}

// Both marked cells lie under a range without guards, so their own marks do not count and the
// check passes.
TEST_F(LockCheckTest, AMergedCellIsJudgedByItsRangeAlone)
{
    mergeBody(1, 1, 2, 2);
    grid.Cell(1, 1)->Locked = true;
    grid.Cell(2, 2)->Encrypted = true;
    grid.Cell(2, 2)->setAlreadyEncrypt(true);
    EXPECT_TRUE(grid.CheckMainLockEncrypt(1, 2, 1, 2));
    EXPECT_TRUE(boxes().isEmpty());
}

// Reversed rows or columns make an empty block, which passes although the locked cell 2,2 lies
// between the bounds. Callers have to order the corners first.
TEST_F(LockCheckTest, ReversedBoundsPassWithoutAVisit)
{
    grid.Cell(2, 2)->Locked = true;
    EXPECT_TRUE(grid.CheckMainLockEncrypt(3, 1, 1, 3));
    EXPECT_TRUE(grid.CheckMainLockEncrypt(1, 3, 3, 1));
    EXPECT_TRUE(grid.CheckMainLockEncrypt(5, 3, 1, 1)); // no cell is looked at, so none is missing
    EXPECT_TRUE(boxes().isEmpty());
}

// Band cell 2,1 has key (2 - 1) * 4 + 1 = 5 with the band's four columns; the body's eight would
// give 9. Key 5 in the body is cell 1,5, which must not be taken for the locked one.
TEST_F(LockCheckTest, ABandIsKeyedByItsOwnColumnCount)
{
    grid.setCols(8);
    grid.setSubRows(2);
    grid.setSubCols(4);
    grid.setFootRows(2);
    grid.setFootCols(4);
    grid.SubCell(2, 1)->Locked = true; // band key 5
    EXPECT_EQ(grid.SubCells->Item(5), grid.SubCell(2, 1));
    scripted().clearBoxes();
    EXPECT_FALSE(grid.CheckSubLockEncrypt(2, 2, 1, 1));
    EXPECT_TRUE(grid.CheckFootLockEncrypt(2, 2, 1, 1));
    EXPECT_TRUE(grid.CheckMainLockEncrypt(1, 1, 5, 5));
    EXPECT_EQ(boxes(), QList<ui::MessageBox>{warning(u"选定区域中包含被锁定的单元格，操作被拒绝！"_s)});
}

// With three columns, row 1 and column 4 give key 4, which is also the key of cell 2,1. The bounds
// must therefore be checked before a key is used, and the caller gets error 9, subscript out of
// range, instead of a box.
TEST_F(LockCheckTest, ABlockOutsideTheRegionIsAnErrorForTheCaller)
{
    grid.Cell(2, 1)->Locked = true; // what column 4 of row 1 would wrongly name
    for (const auto &corners : {std::array<vb::Long, 4>{1, 1, 1, 4}, std::array<vb::Long, 4>{0, 1, 1, 1},
                                std::array<vb::Long, 4>{1, 4, 1, 1}}) {
        try {
            grid.CheckMainLockEncrypt(corners[0], corners[1], corners[2], corners[3]);
            ADD_FAILURE() << "no error for " << corners[0] << ".." << corners[1] << " x " << corners[2]
                          << ".." << corners[3];
        } catch (const vb::RuntimeError &error) {
            EXPECT_EQ(error.number(), 9);
        }
    }
    EXPECT_TRUE(boxes().isEmpty());
}

} // namespace

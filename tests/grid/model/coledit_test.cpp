// Inserting and deleting columns of the main body.
#include "structuretesting.h"

using namespace Qt::StringLiterals;
using gridtesting::Block;
using gridtesting::scripted;
using lattix::QGrid2Access;

namespace {

class ColEditTest : public gridtesting::StructureTest
{
protected:
    // The body of the worked example: 3 x 4, A rows 1..2 x columns 2..3 (key 2), B rows 2..3 x column 4
    // (key 8), columns c of width 100 c, the selection column 3.
    void makeExample()
    {
        makeBody(3, 4);
        mergeBody(1, 2, 2, 3, u"A"_s);
        mergeBody(2, 4, 3, 4, u"B"_s);
        for (vb::Long c = 1; c <= 4; ++c)
            grid.setColWidth(c, vb::Single(100 * c));
        selectCols(3, 3);
        scripted().clearBoxes();
        notified.clear();
    }
};

TEST_F(ColEditTest, InsertColsOpensTheWorkedExample)
{
    makeExample();
    const auto oldRanges = grid.MergedRanges;
    const int paintsBefore = paints();

    grid.InsertCols();

    EXPECT_EQ(grid.Cols(), 5);
    EXPECT_EQ(bodyBlocks(), (std::vector<Block>{{2, 1, 2, 2, 4}, {10, 2, 5, 3, 5}}));
    EXPECT_NE(grid.MergedRanges, oldRanges);
    EXPECT_EQ(grid.MergedRanges->Item(2)->Text(), u"A"_s);
    EXPECT_EQ(grid.MergedRanges->Item(10)->Text(), u"B"_s);
    for (vb::Long r = 1; r <= 2; ++r) {
        for (vb::Long c = 2; c <= 4; ++c)
            EXPECT_EQ(rangeIdAt(r, c), 2) << r << "," << c;
    }
    EXPECT_EQ(rangeIdAt(2, 5), 10);
    EXPECT_EQ(rangeIdAt(3, 5), 10);
    EXPECT_EQ(colTexts(3), QStringList({{}, {}, {}}));
    EXPECT_EQ(rowTexts(3), QStringList({u"3,1"_s, u"3,2"_s, QString(), u"3,3"_s, QString()}));
    EXPECT_EQ(colWidths(), (std::vector<vb::Single>{100, 200, 300, 300, 400}));
    EXPECT_EQ(QList<vb::Long>({grid.CurrentFromCol, grid.CurrentToCol}), QList<vb::Long>({3, 3}));
    EXPECT_EQ(notifiedByTheSetter(), QStringList{u"Cols"_s});
    EXPECT_EQ(paints(), paintsBefore + 1);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(QGrid2Access::structEditIdle(grid));
    expectConsistent();
}

TEST_F(ColEditTest, DeleteColsClosesTheWorkedExample)
{
    makeExample();
    const int paintsBefore = paints();

    grid.DeleteCols();

    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.Cells->Count(), 9);
    EXPECT_EQ(QGrid2Access::colList(grid).Count(), 3);
    EXPECT_EQ(bodyBlocks(), (std::vector<Block>{{2, 1, 2, 2, 2}, {6, 2, 3, 3, 3}}));
    EXPECT_EQ(rangeIdAt(1, 2), 2);
    EXPECT_EQ(rangeIdAt(2, 2), 2);
    EXPECT_EQ(rangeIdAt(2, 3), 6);
    EXPECT_EQ(rangeIdAt(3, 3), 6);
    EXPECT_EQ(rangeIdAt(1, 3), 0);
    EXPECT_EQ(rowTexts(1), QStringList({u"1,1"_s, QString(), u"1,4"_s}));
    EXPECT_EQ(rowTexts(3), QStringList({u"3,1"_s, u"3,2"_s, QString()}));
    EXPECT_EQ(colWidths(), (std::vector<vb::Single>{100, 200, 400}));
    // Told as every other change of the count is.
    EXPECT_EQ(notifiedByTheSetter(), QStringList{u"Cols"_s});
    EXPECT_EQ(paints(), paintsBefore + 1);
    EXPECT_TRUE(boxes().isEmpty());
    expectConsistent();
}

TEST_F(ColEditTest, InsertedColumnsTakeTheFormatOfTheColumnThatStoodThere)
{
    makeBody(3, 4);
    grid.setColWidth(2, 777);
    for (vb::Long r = 1; r <= 3; ++r) {
        auto cell = grid.Cell(r, 2);
        cell->setBackColor(255);
        cell->setFontBold(true);
        cell->Locked = true;
        cell->Encrypted = true;
        cell->setAlreadyEncrypt(true);
        cell->setPassword(u"pw"_s);
    }
    selectCols(3, 2);

    grid.InsertCols();

    EXPECT_EQ(grid.Cols(), 6);
    for (vb::Long c = 2; c <= 3; ++c) {
        EXPECT_EQ(grid.ColWidth(c), 777.0f);
        for (vb::Long r = 1; r <= 3; ++r) {
            const auto &cell = *grid.Cell(r, c);
            EXPECT_EQ(cell.Text(), QString());
            EXPECT_EQ(cell.BackColor(), 255);
            EXPECT_TRUE(cell.FontBold());
            EXPECT_FALSE(cell.Locked);
            EXPECT_FALSE(cell.Encrypted || cell.AlreadyEncrypt());
            EXPECT_EQ(cell.Password(), QString());
        }
    }
    // Every cell sits under its key for six columns.
    for (vb::Long r = 1; r <= 3; ++r) {
        EXPECT_EQ(grid.Cells->Item((r - 1) * 6 + 1)->Text(), label(r, 1));
        EXPECT_EQ(grid.Cells->Item((r - 1) * 6 + 4)->Text(), label(r, 2));
        EXPECT_EQ(grid.Cells->Item((r - 1) * 6 + 6)->Text(), label(r, 4));
        EXPECT_TRUE(grid.Cell(r, 4)->Locked); // the protected column moved with what it holds
        EXPECT_TRUE(grid.Cell(r, 4)->AlreadyEncrypt());
    }
    EXPECT_EQ(grid.ColWidth(4), 777.0f);
    expectConsistent();
}

TEST_F(ColEditTest, OnlyARangeOutsideRowOneChangesItsKeyForAFarColumn)
{
    makeBody(3, 6);
    mergeBody(1, 1, 1, 2, u"首"_s);
    mergeBody(2, 1, 3, 2, u"次"_s);
    grid.InsertCol(6, 1);
    EXPECT_EQ(bodyBlocks(), (std::vector<Block>{{1, 1, 1, 1, 2}, {8, 2, 1, 3, 2}}));
    selectCols(7, 7);
    grid.DeleteCols();
    EXPECT_EQ(bodyBlocks(), (std::vector<Block>{{1, 1, 1, 1, 2}, {7, 2, 1, 3, 2}}));
    EXPECT_EQ(grid.MergedRanges->Item(7)->Text(), u"次"_s);
    expectConsistent();
}

TEST_F(ColEditTest, ARangeKeepsEveryFieldWhenAColumnBeforeItIsDeleted)
{
    makeBody(3, 4);
    fill(*mergeBody(2, 3, 3, 4));
    selectCols(1, 1);
    grid.DeleteCols();
    ASSERT_EQ(bodyBlocks(), (std::vector<Block>{{5, 2, 2, 3, 3}}));
    expectFilled(*grid.MergedRanges->Item(5));
    expectConsistent();
}

TEST_F(ColEditTest, DeletingEveryColumnKeepsTheFirst)
{
    makeBody(2, 4);
    mergeBody(2, 1, 2, 3, u"宽"_s);
    selectCols(1, 4);
    grid.DeleteCols();
    EXPECT_EQ(grid.Cols(), 1);
    EXPECT_EQ(colTexts(1), QStringList({u"1,1"_s, QString()}));
    EXPECT_EQ(bodyBlocks(), (std::vector<Block>{{2, 2, 1, 2, 1}}));
    EXPECT_EQ(notifiedByTheSetter(), QStringList{u"Cols"_s});
    expectConsistent();
}

TEST_F(ColEditTest, DeletingTheLastColumnClampsTheSelectionAndCurrentColumn)
{
    makeBody(2, 4);
    selectCols(4, 4);
    grid.setCurrentCol(4);
    grid.DeleteCols();
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(QList<vb::Long>({grid.CurrentFromCol, grid.CurrentToCol, grid.CurrentCol()}),
              QList<vb::Long>({3, 3, 3}));
    EXPECT_EQ(colTexts(3), QStringList({u"1,3"_s, u"2,3"_s}));
    expectConsistent();
}

TEST_F(ColEditTest, ACountPastTheLastColumnDeletesUpToTheLastColumn)
{
    makeBody(2, 5);
    selectCols(4, 4);
    grid.DeleteCol(9);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(rowTexts(2), QStringList({u"2,1"_s, u"2,2"_s, u"2,3"_s}));
    expectConsistent();
}

TEST_F(ColEditTest, WithoutACurrentRowOnlyTheRepaintRuns)
{
    makeBody(2, 3);
    grid.setCurrentRow(0);
    selectCols(2, 2);
    const int paintsBefore = paints();
    grid.InsertCols();
    grid.DeleteCols();
    grid.InsertCol(0, 1);
    grid.InsertCol(1, 0);
    grid.DeleteCol(0);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(paints(), paintsBefore + 5);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(ColEditTest, InsertColPastTheLastColumnFailsBeforeAnyChange)
{
    makeBody(2, 3);
    grid.InsertCol(4, 1);
    EXPECT_EQ(boxes(), QList<ui::MessageBox>{failure(u"InsertCol"_s, vb::runtimeErrorText(91))});
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_TRUE(QGrid2Access::structEditIdle(grid));
    EXPECT_TRUE(grid.PaintMe);
    grid.InsertCol(3, 1);
    EXPECT_EQ(grid.Cols(), 4);
    expectConsistent();
}

struct ColCase
{
    vb::Long beginCol, endCol; // a range over rows 2..3 of a 3 x 8 body
    vb::Long first, last; // the columns deleted, or inserted in front of first (last - first + 1 of them)
    std::vector<Block> expected;
};

class ColRangeTest : public ColEditTest, public testing::WithParamInterface<ColCase>
{
};

TEST_P(ColRangeTest, DeletionMovesCutsOrDropsTheRange)
{
    const ColCase &c = GetParam();
    makeBody(3, 8);
    mergeBody(2, c.beginCol, 3, c.endCol, u"区"_s);
    selectCols(c.last, c.first);
    grid.DeleteCols();
    EXPECT_EQ(grid.Cols(), 8 - (c.last - c.first + 1));
    EXPECT_EQ(bodyBlocks(), c.expected);
    expectConsistent();
}

INSTANTIATE_TEST_SUITE_P(
    Deletion, ColRangeTest,
    testing::Values(ColCase{1, 2, 3, 4, {{7, 2, 1, 3, 2}}},    // left of the deleted columns
                    ColCase{2, 6, 3, 4, {{8, 2, 2, 3, 4}}},    // across
                    ColCase{3, 7, 3, 4, {{9, 2, 3, 3, 5}}},    // from the first deleted column on
                    ColCase{3, 4, 3, 4, {}},                   // covered
                    ColCase{4, 5, 3, 6, {}},                   // inside
                    ColCase{2, 4, 3, 6, {{6, 2, 2, 3, 2}}},    // cut back to the columns before
                    ColCase{4, 7, 3, 4, {{9, 2, 3, 3, 5}}},    // begins among the deleted columns
                    ColCase{6, 7, 3, 4, {{10, 2, 4, 3, 5}}})); // right of them

class ColInsertRangeTest : public ColEditTest, public testing::WithParamInterface<ColCase>
{
};

TEST_P(ColInsertRangeTest, InsertionMovesOrStretchesTheRange)
{
    const ColCase &c = GetParam();
    makeBody(3, 8);
    mergeBody(2, c.beginCol, 3, c.endCol, u"区"_s);
    grid.InsertCol(c.first, c.last - c.first + 1);
    EXPECT_EQ(grid.Cols(), 8 + (c.last - c.first + 1));
    EXPECT_EQ(bodyBlocks(), c.expected);
    EXPECT_EQ(grid.MergedRanges->Item(c.expected[0][0])->Text(), u"区"_s);
    expectConsistent();
}

INSTANTIATE_TEST_SUITE_P(
    Insertion, ColInsertRangeTest,
    testing::Values(ColCase{3, 5, 2, 3, {{15, 2, 5, 3, 7}}},   // left of it: moved
                    ColCase{3, 5, 3, 4, {{15, 2, 5, 3, 7}}},   // at its first column: moved intact
                    ColCase{3, 5, 4, 5, {{13, 2, 3, 3, 7}}},   // inside: stretched
                    ColCase{3, 5, 5, 6, {{13, 2, 3, 3, 7}}},   // at its last column: stretched
                    ColCase{3, 5, 6, 7, {{13, 2, 3, 3, 5}}})); // right of it: re-keyed only

TEST_F(ColEditTest, DeletingALockedColumnOrInALockedTableIsRefused)
{
    makeBody(3, 4);
    grid.Cell(3, 2)->Locked = true;
    selectCols(2, 3);
    grid.DeleteCols();
    EXPECT_EQ(boxes(), QList<ui::MessageBox>{warning(u"选定区域中包含被锁定的单元格，操作被拒绝！"_s)});
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(rowTexts(3), QStringList({u"3,1"_s, u"3,2"_s, u"3,3"_s, u"3,4"_s}));

    grid.Cell(3, 2)->Locked = false;
    QGrid2Access::setTableLockedStore(grid, true);
    scripted().clearBoxes();
    grid.DeleteCols();
    grid.DeleteCol(1);
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_TRUE(boxes().isEmpty());
    expectConsistent();
}

} // namespace

// Inserting and deleting rows of the main body.
#include "structuretesting.h"

#include "platform/cipher/verifier.h"

using namespace Qt::StringLiterals;
using gridtesting::Block;
using gridtesting::scripted;
using lattix::QGrid2Access;

namespace {

// Checks what inserting and deleting body rows does to texts, formats, heights, merged ranges,
// selection and repainting. The tests build a body, set the selection from which InsertRows and
// DeleteRows take their rows, run the edit and compare the grid with blocks written as {key, first
// row, first column, last row, last column}. A key is (row - 1) * columns + column of the top left
// cell, so a range that changes its first row gets a new key. The last tests cover locks and calls
// made while an edit is running.
class RowEditTest : public gridtesting::StructureTest
{
protected:
    // The body of the worked example: 6 x 3, A rows 2..3 x columns 1..2 (key 4), B rows 4..5 x column 3
    // (key 12), rows r of height 100 r, the selection rows 3..4.
    void makeExample()
    {
        makeBody(6, 3);
        mergeBody(2, 1, 3, 2, u"A"_s);
        mergeBody(4, 3, 5, 3, u"B"_s);
        for (vb::Long r = 1; r <= 6; ++r)
            grid.setRowHeight(r, vb::Single(100 * r));
        selectRows(3, 4);
        // Boxes and notifications left by the setup are dropped, so a test counts just those of
        // its own edit.
        scripted().clearBoxes();
        notified.clear();
    }
};

// Two empty rows open at row 3. That point lies inside A, which stretches from 2..3 to 2..5 and
// keeps key 4; B lies below and moves to 6..7, key (6 - 1) * 3 + 3 = 18.
TEST_F(RowEditTest, InsertRowsOpensTheWorkedExample)
{
    makeExample();
    // Kept for the comparison after the edit: MergedRanges is then a different collection, so one
    // fetched earlier is no longer the grid's own.
    const auto oldRanges = grid.MergedRanges;
    const int paintsBefore = paints();
    const int eventsBefore = scripted().processEventsCalls();

    grid.InsertRows();

    EXPECT_EQ(grid.Rows(), 8);
    EXPECT_EQ(bodyBlocks(), (std::vector<Block>{{4, 2, 1, 5, 2}, {18, 6, 3, 7, 3}}));
    EXPECT_NE(grid.MergedRanges, oldRanges);
    EXPECT_EQ(grid.MergedRanges->Item(4)->Text(), u"A"_s);
    EXPECT_EQ(grid.MergedRanges->Item(18)->Text(), u"B"_s);
    EXPECT_EQ(rowTexts(3), QStringList({{}, {}, {}}));
    EXPECT_EQ(rowTexts(4), QStringList({{}, {}, {}}));
    EXPECT_EQ(text(5, 3), u"3,3"_s);
    EXPECT_EQ(rowTexts(8), QStringList({u"6,1"_s, u"6,2"_s, u"6,3"_s}));
    for (vb::Long r = 3; r <= 5; ++r) {
        EXPECT_EQ(rangeIdAt(r, 1), 4);
        EXPECT_EQ(rangeIdAt(r, 2), 4);
    }
    EXPECT_EQ(rangeIdAt(6, 3), 18);
    EXPECT_EQ(rangeIdAt(7, 3), 18);
    EXPECT_EQ(rangeIdAt(3, 3), 0);
    // Both new rows take the height 300 of old row 3, which now sits at row 5.
    EXPECT_EQ(rowHeights(), (std::vector<vb::Single>{100, 200, 300, 300, 300, 400, 500, 600}));
    EXPECT_EQ(QList<vb::Long>({grid.CurrentFromRow, grid.CurrentToRow}), QList<vb::Long>({3, 4}));
    EXPECT_EQ(notifiedByTheSetter(), QStringList{u"Rows"_s});
    EXPECT_EQ(paints(), paintsBefore + 1);
    EXPECT_TRUE(grid.PaintMe);
    EXPECT_TRUE(QGrid2Access::structEditIdle(grid));
    EXPECT_EQ(scripted().busyDepth(), 0);
    EXPECT_EQ(scripted().processEventsCalls(), eventsBefore);
    EXPECT_TRUE(boxes().isEmpty());
    expectConsistent();
}

// Deleting rows 3..4 takes the last row of A and the first of B. A shrinks to row 2; what is left
// of B, old row 5, becomes row 3 with key (3 - 1) * 3 + 3 = 9.
TEST_F(RowEditTest, DeleteRowsClosesTheWorkedExample)
{
    makeExample();
    const int paintsBefore = paints();
    const int eventsBefore = scripted().processEventsCalls();

    grid.DeleteRows();

    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(bodyBlocks(), (std::vector<Block>{{4, 2, 1, 2, 2}, {9, 3, 3, 3, 3}}));
    EXPECT_EQ(grid.MergedRanges->Item(9)->Text(), u"B"_s);
    EXPECT_EQ(rangeIdAt(3, 3), 9);
    EXPECT_EQ(rangeIdAt(3, 1), 0);
    // The third cell of old row 5 reads empty because B's text is held by the range, not by the
    // cell under it.
    EXPECT_EQ(rowTexts(3), QStringList({u"5,1"_s, u"5,2"_s, QString()}));
    EXPECT_EQ(rowTexts(4), QStringList({u"6,1"_s, u"6,2"_s, u"6,3"_s}));
    EXPECT_EQ(rowHeights(), (std::vector<vb::Single>{100, 200, 500, 600}));
    EXPECT_EQ(notifiedByTheSetter(), QStringList{u"Rows"_s});
    EXPECT_EQ(paints(), paintsBefore + 1);
    // Deletion lets pending events run once, while insertion leaves this count unchanged.
    EXPECT_EQ(scripted().processEventsCalls(), eventsBefore + 1);
    EXPECT_EQ(scripted().busyDepth(), 0);
    EXPECT_TRUE(boxes().isEmpty());
    expectConsistent();
}

// For a selection from 4 up to 3 the smaller number counts: two rows open at row 3 and copy the
// height, format, TagString and FlagDay of the row that stood there. The selection itself keeps
// its upward direction.
TEST_F(RowEditTest, AnUpwardSelectionInsertsInFrontOfItsTopRow)
{
    makeBody(10, 3);
    for (vb::Long c = 1; c <= 3; ++c) {
        auto cell = grid.Cell(3, c);
        cell->setForeColor(255);
        cell->setFontName(u"黑体"_s);
        cell->setFontSize(10.5f);
        cell->setBackColor(65535);
        cell->TagFlag = 0;
        cell->TagString = u"合格"_s;
        cell->FlagDay = 2;
    }
    grid.setRowHeight(3, 500);
    selectRows(4, 3);

    grid.InsertRows();

    EXPECT_EQ(grid.Rows(), 12);
    for (vb::Long r = 3; r <= 4; ++r) {
        EXPECT_EQ(grid.RowHeight(r), 500.0f);
        for (vb::Long c = 1; c <= 3; ++c) {
            const auto &cell = *grid.Cell(r, c);
            EXPECT_EQ(cell.Text(), QString());
            EXPECT_EQ(cell.ForeColor(), 255);
            EXPECT_EQ(cell.FontName(), u"黑体"_s);
            EXPECT_EQ(cell.FontSize(), 10.5f);
            EXPECT_EQ(cell.BackColor(), 65535);
            EXPECT_EQ(cell.TagString, u"合格"_s);
            EXPECT_EQ(cell.FlagDay, 2);
        }
    }
    EXPECT_EQ(rowTexts(5), QStringList({u"3,1"_s, u"3,2"_s, u"3,3"_s}));
    EXPECT_EQ(rowTexts(12), QStringList({u"10,1"_s, u"10,2"_s, u"10,3"_s}));
    EXPECT_EQ(QList<vb::Long>({grid.CurrentFromRow, grid.CurrentToRow}), QList<vb::Long>({4, 3}));
    expectConsistent();
}

// New rows copy the look of old row 2 but not its guards: lock, encryption and password settings
// start at their defaults, and the diagonal is left out too. The guarded row ends up at row 4.
TEST_F(RowEditTest, InsertedRowsTakeNoLockPasswordSignatureOrProtection)
{
    makeBody(4, 2);
    for (vb::Long c = 1; c <= 2; ++c) {
        auto cell = grid.Cell(2, c);
        cell->Locked = true;
        cell->Encrypted = true;
        cell->setPassword(u"sign"_s);
        cell->setPasswordType(lattix::toSign);
        cell->setAlreadyEncrypt(true);
        cell->setPasswordKey(u"Other"_s);
        cell->setLeftDiagonal(true);
        cell->setFontBold(true);
    }
    // Password() gives back a verifier, not the plain text, so the stored value is kept to show
    // that the move leaves it unchanged.
    const QString verifier = grid.Cell(2, 1)->Password();

    grid.InsertRow(2, 2);

    for (vb::Long r = 2; r <= 3; ++r) {
        for (vb::Long c = 1; c <= 2; ++c) {
            const auto &cell = *grid.Cell(r, c);
            EXPECT_FALSE(cell.Locked);
            EXPECT_FALSE(cell.Encrypted);
            EXPECT_FALSE(cell.AlreadyEncrypt());
            EXPECT_EQ(cell.Password(), QString());
            EXPECT_EQ(cell.PasswordType(), lattix::ToEdit);
            EXPECT_EQ(cell.PasswordKey(), lattix::defaults::passwordKey());
            EXPECT_FALSE(cell.LeftDiagonal());
            EXPECT_TRUE(cell.FontBold()); // the format stays
        }
    }
    // The signed row itself moved down with everything it holds.
    const auto &moved = *grid.Cell(4, 1);
    EXPECT_EQ(moved.Text(), u"2,1"_s);
    EXPECT_TRUE(moved.Locked);
    EXPECT_TRUE(moved.AlreadyEncrypt());
    EXPECT_EQ(moved.Password(), verifier);
    EXPECT_TRUE(cipher::verify(moved.Password(), u"sign"_s));
    EXPECT_EQ(moved.PasswordType(), lattix::toSign);
    EXPECT_TRUE(moved.LeftDiagonal());
    expectConsistent();
}

// The lock follows the header size, not the copied row: with one fixed row, new row 1 is locked
// and new row 2 is not.
TEST_F(RowEditTest, ANewFirstRowInAFixedHeaderIsLocked)
{
    makeBody(3, 2);
    grid.setFixedRows(1);
    grid.InsertRow(1, 2);
    EXPECT_EQ(grid.Rows(), 5);
    EXPECT_TRUE(grid.Cell(1, 1)->Locked);
    EXPECT_TRUE(grid.Cell(1, 2)->Locked);
    EXPECT_FALSE(grid.Cell(2, 1)->Locked); // outside the header, whatever row 1 held
    EXPECT_TRUE(grid.Cell(3, 1)->Locked);  // the old header row
    EXPECT_EQ(text(3, 1), u"1,1"_s);
    expectConsistent();
}

// The insertion points run around a range of rows 3..5. At row 3 or above the range moves to 5..7,
// key (5 - 1) * 3 + 1 = 13; at row 4 or 5 it stretches to 3..7 and keeps key 7.
TEST_F(RowEditTest, RangesMoveOrStretchByWhereTheyLieAgainstTheInsertion)
{
    struct Case
    {
        vb::Long beginRow;
        Block expected; // for a range of rows 3..5 x columns 1..2, two rows inserted at beginRow
    };
    const Case cases[] = {
        {2, {13, 5, 1, 7, 2}}, // above: moved
        {3, {13, 5, 1, 7, 2}}, // at its first row: moved intact
        {4, {7, 3, 1, 7, 2}},  // inside: stretched
        {5, {7, 3, 1, 7, 2}},  // at its last row: stretched
        {6, {7, 3, 1, 5, 2}},  // below it: unchanged
    };
    for (const Case &c : cases) {
        makeBody(6, 3);
        // Merge state sits in the collection and also in the cells' Merged and MergedRangeID, so
        // both are reset before the next case.
        grid.MergedRanges->Clear();
        for (const auto &cell : *grid.Cells) {
            cell->Merged = false;
            cell->MergedRangeID = 0;
        }
        grid.setRows(6);
        mergeBody(3, 1, 5, 2, u"区"_s);
        grid.InsertRow(c.beginRow, 2);
        EXPECT_EQ(bodyBlocks(), std::vector<Block>{c.expected}) << "inserted at " << c.beginRow;
        EXPECT_EQ(grid.MergedRanges->Item(c.expected[0])->Text(), u"区"_s);
        expectConsistent();
        grid.setRows(6);
    }
}

// The range starts with key (3 - 1) * 3 + 2 = 8, gets 11 when a row is inserted above it and 8
// again when that row is deleted. Its fields are checked after both moves.
TEST_F(RowEditTest, ARangeKeepsEveryFieldWhenItMoves)
{
    makeBody(4, 3);
    fill(*mergeBody(3, 2, 4, 3));

    grid.InsertRow(1, 1);
    ASSERT_EQ(bodyBlocks(), (std::vector<Block>{{11, 4, 2, 5, 3}}));
    expectFilled(*grid.MergedRanges->Item(11));
    fill(*grid.MergedRanges->Item(11));
    selectRows(1, 1);
    grid.DeleteRows();
    ASSERT_EQ(bodyBlocks(), (std::vector<Block>{{8, 3, 2, 4, 3}}));
    expectFilled(*grid.MergedRanges->Item(8));
    expectConsistent();
}

// Row 5 goes to row 6 and back. Cell 5,1 is checked in between because the diagonal must also
// leave its old place.
TEST_F(RowEditTest, ACellDiagonalTravelsWithItsText)
{
    makeBody(6, 2);
    grid.Cell(5, 1)->setLeftDiagonal(true);
    grid.InsertRow(2, 1);
    EXPECT_EQ(text(6, 1), u"5,1"_s);
    EXPECT_TRUE(grid.Cell(6, 1)->LeftDiagonal());
    EXPECT_FALSE(grid.Cell(5, 1)->LeftDiagonal());
    selectRows(2, 2);
    grid.DeleteRows();
    EXPECT_EQ(text(5, 1), u"5,1"_s);
    EXPECT_TRUE(grid.Cell(5, 1)->LeftDiagonal());
    expectConsistent();
}

// In a body of three rows, row 4 is no valid insertion point, not even for appending. The failure
// shows a box with the text of error 91, and the edit state must return to idle, since an edit
// still marked as running would make the later InsertRows do nothing.
TEST_F(RowEditTest, InsertRowPastTheLastRowFailsBeforeAnyChangeAndLaterEditsStillRun)
{
    makeBody(3, 2);
    grid.InsertRow(4, 1);
    EXPECT_EQ(boxes(), QList<ui::MessageBox>{failure(u"InsertRow"_s, vb::runtimeErrorText(91))});
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_TRUE(notifiedByTheSetter().isEmpty());
    EXPECT_TRUE(QGrid2Access::structEditIdle(grid));
    EXPECT_TRUE(grid.PaintMe);
    EXPECT_EQ(scripted().busyDepth(), 0);

    selectRows(2, 2);
    grid.InsertRows();
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(text(3, 1), u"2,1"_s);
    expectConsistent();
}

// Zero and negative counts are ignored without a box, for insertion and deletion alike. Insertion
// at row 0 leaves the row count as it was too.
TEST_F(RowEditTest, CountsBelowOneChangeNothing)
{
    makeBody(3, 2);
    for (const vb::Long count : {0, -2}) {
        grid.InsertRow(2, count);
        grid.DeleteRow(count);
        EXPECT_EQ(grid.Rows(), 3);
        EXPECT_EQ(rowTexts(3), QStringList({u"3,1"_s, u"3,2"_s}));
    }
    EXPECT_TRUE(boxes().isEmpty());
    grid.InsertRow(0, 1);
    EXPECT_EQ(grid.Rows(), 3);
}

// The first pass has no focus, the second has focus but current row 0. Neither call changes rows,
// yet both switch PaintMe on and paint, hence the + 2.
TEST_F(RowEditTest, WithoutFocusOrCurrentRowOnlyTheRepaintRuns)
{
    makeBody(3, 2);
    for (const bool focus : {false, true}) {
        grid.GotFocus = focus;
        grid.setCurrentRow(focus ? 0 : 1);
        grid.PaintMe = false;
        const int paintsBefore = paints();
        grid.InsertRows();
        grid.DeleteRows();
        EXPECT_EQ(grid.Rows(), 3);
        EXPECT_TRUE(grid.PaintMe);
        EXPECT_EQ(paints(), paintsBefore + 2);
    }
    expectConsistent();
}

// One row has to remain, so a selection of rows 4 up to 1 deletes just 2..4. The range over rows
// 1..3 is cut back to one cell and still counts as a range.
TEST_F(RowEditTest, DeletingEveryRowKeepsTheFirst)
{
    makeBody(4, 2);
    mergeBody(1, 1, 3, 1, u"长"_s);
    selectRows(4, 1);
    const int paintsBefore = paints();
    grid.DeleteRows();
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(bodyBlocks(), (std::vector<Block>{{1, 1, 1, 1, 1}}));
    EXPECT_EQ(text(1, 2), u"1,2"_s);
    EXPECT_EQ(notifiedByTheSetter(), QStringList{u"Rows"_s});
    EXPECT_EQ(paints(), paintsBefore + 1);
    EXPECT_EQ(QList<vb::Long>({grid.CurrentFromRow, grid.CurrentToRow}), QList<vb::Long>({1, 1}));
    expectConsistent();

    grid.PaintMe = false;
    grid.DeleteRows(); // the only row: nothing changes and nothing is painted
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(paints(), paintsBefore + 1);
    EXPECT_TRUE(grid.PaintMe);
}

// Selection bounds of 9 and 10 and a current row of 10 would point past the end, so they are
// pulled back to the new last row, 8.
TEST_F(RowEditTest, DeletingTheLastRowsClampsTheSelectionAndCurrentRow)
{
    makeBody(10, 2);
    selectRows(9, 10);
    grid.setCurrentRow(10);
    grid.DeleteRows();
    EXPECT_EQ(grid.Rows(), 8);
    EXPECT_EQ(QList<vb::Long>({grid.CurrentFromRow, grid.CurrentToRow, grid.CurrentRow()}),
              QList<vb::Long>({8, 8, 8}));
    EXPECT_EQ(rowTexts(8), QStringList({u"8,1"_s, u"8,2"_s}));
    expectConsistent();
}

// Five rows counted from row 8 would reach row 12. The count is cut off at row 10, so three rows
// go and seven stay.
TEST_F(RowEditTest, ACountPastTheLastRowDeletesDownToTheLastRow)
{
    makeBody(10, 2);
    selectRows(8, 8);
    grid.DeleteRow(5);
    EXPECT_EQ(grid.Rows(), 7);
    EXPECT_EQ(rowTexts(7), QStringList({u"7,1"_s, u"7,2"_s}));
    expectConsistent();
}

// One deletion against one range. The expected list is empty when no row of the range survives; a
// range starting at row 4, column 2 has key (4 - 1) * 3 + 2 = 11.
struct DeleteCase
{
    vb::Long beginRow, endRow; // a range over columns 2..3 of a 10 x 3 body
    vb::Long firstDeleted, lastDeleted;
    std::vector<Block> expected;
};

class RowDeleteRangeTest : public RowEditTest, public testing::WithParamInterface<DeleteCase>
{
};

TEST_P(RowDeleteRangeTest, TheRangeIsMovedCutOrDropped)
{
    const DeleteCase &c = GetParam();
    makeBody(10, 3);
    mergeBody(c.beginRow, 2, c.endRow, 3, u"区"_s);
    // The later row is passed first, so the multi-row cases also run through an upward selection.
    selectRows(c.lastDeleted, c.firstDeleted);
    grid.DeleteRows();
    EXPECT_EQ(grid.Rows(), 10 - (c.lastDeleted - c.firstDeleted + 1));
    EXPECT_EQ(bodyBlocks(), c.expected);
    if (!c.expected.empty()) {
        EXPECT_EQ(grid.MergedRanges->Item(c.expected[0][0])->Text(), u"区"_s);
    }
    EXPECT_TRUE(boxes().isEmpty());
    expectConsistent();
}

// A range keeps its surviving rows, closed up. Of 2..6 with 3..4 deleted, rows 2, 5 and 6 stay and
// become 2..4. Of 4..8, rows 5..8 stay and start at the first deleted row, giving 3..6 and key (3
// - 1) * 3 + 2 = 8.
INSTANTIATE_TEST_SUITE_P(
    Ranges, RowDeleteRangeTest,
    testing::Values(DeleteCase{1, 2, 3, 4, {{2, 1, 2, 2, 3}}}, // above
                    DeleteCase{2, 6, 3, 4, {{5, 2, 2, 4, 3}}}, // across
                    DeleteCase{3, 8, 3, 4, {{8, 3, 2, 6, 3}}}, // from the first deleted row on
                    DeleteCase{3, 4, 3, 4, {}},                // covered
                    DeleteCase{4, 5, 3, 6, {}},                // inside
                    DeleteCase{2, 4, 3, 3, {{5, 2, 2, 3, 3}}},
                    DeleteCase{2, 4, 3, 6, {{5, 2, 2, 2, 3}}},    // cut back
                    DeleteCase{4, 8, 3, 4, {{8, 3, 2, 6, 3}}},    // begins among the deleted rows
                    DeleteCase{6, 7, 3, 4, {{11, 4, 2, 5, 3}}})); // below

// ---- Locks and re-entry ----

TEST_F(RowEditTest, DeletingALockedOrProtectedRowIsRefusedWithNothingChanged)
{
    makeBody(5, 3);
    mergeBody(1, 3, 3, 3, u"锁"_s)->Locked = true;
    struct Case
    {
        // Row 0 means that no extra cell is locked and the locked range alone must cause the
        // refusal.
        vb::Long row, col; // a guarded cell, or none
        vb::Long from, to;
        QString warning;
    };
    const Case cases[] = {
        {4, 2, 4, 5, u"选定区域中包含被锁定的单元格，操作被拒绝！"_s},
        {0, 0, 3, 3, u"选定区域中包含被锁定的合并单元格，操作被拒绝！"_s},
        // All rows: row 1 stays and the range would be cut back to it.
        {5, 1, 1, 5, u"选定区域中包含被锁定的合并单元格，操作被拒绝！"_s},
    };
    // In the last case both the locked cell 5,1 and the locked range are selected, and the box
    // names the range. Rows, texts and blocks are compared each time because a refusal must leave
    // nothing half done.
    for (const Case &c : cases) {
        if (c.row > 0) grid.Cell(c.row, c.col)->Locked = true;
        selectRows(c.from, c.to);
        scripted().clearBoxes();
        grid.DeleteRows();
        EXPECT_EQ(boxes(), QList<ui::MessageBox>{warning(c.warning)});
        EXPECT_EQ(grid.Rows(), 5);
        EXPECT_EQ(rowTexts(5), QStringList({u"5,1"_s, u"5,2"_s, u"5,3"_s}));
        EXPECT_EQ(bodyBlocks(), (std::vector<Block>{{3, 1, 3, 3, 3}}));
        EXPECT_TRUE(grid.PaintMe);
        if (c.row > 0) grid.Cell(c.row, c.col)->Locked = false;
    }
    // Inserting moves locked rows like any other.
    selectRows(2, 2);
    // Row 2 lies inside the locked range, which stretches from 1..3 to 1..4.
    grid.InsertRows();
    EXPECT_EQ(bodyBlocks(), (std::vector<Block>{{3, 1, 3, 4, 3}}));
    expectConsistent();
}

// With the table lock on, both ways of deleting do nothing and, unlike with a locked cell, show no
// box. setRows is not held back by this lock.
TEST_F(RowEditTest, ALockedTableRefusesDeletionButNotLoading)
{
    makeBody(4, 2);
    QGrid2Access::setTableLockedStore(grid, true);
    selectRows(2, 3);
    grid.DeleteRows();
    grid.DeleteRow(1);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_TRUE(boxes().isEmpty());
    grid.setRows(2); // what the table-file reader does
    EXPECT_EQ(grid.Rows(), 2);
    expectConsistent();
}

// The change of the row count is announced while the edit is still running. A deletion and an
// insertion called from the handler must be ignored, so the result equals the plain worked example
// with keys 4 and 18.
TEST_F(RowEditTest, ACallFromTheRowsNotificationDoesNothing)
{
    makeExample();
    grid.PaintMe = true;
    int nestedCalls = 0;
    bool paintMeDuringNested = true;
    QObject::connect(&grid, &lattix::QGrid2::propertyChanged, [&](const QString &name) {
        // The counter limits the handler to its first run, so a nested edit that did get through
        // could not recurse without end.
        if (name != u"Rows"_s || nestedCalls > 0) return;
        ++nestedCalls;
        grid.DeleteRows();
        grid.InsertRow(1, 1);
        paintMeDuringNested = grid.PaintMe;
    });

    grid.InsertRows();

    EXPECT_EQ(nestedCalls, 1);
    EXPECT_FALSE(paintMeDuringNested);
    EXPECT_EQ(grid.Rows(), 8);
    EXPECT_EQ(bodyBlocks(), (std::vector<Block>{{4, 2, 1, 5, 2}, {18, 6, 3, 7, 3}}));
    EXPECT_TRUE(QGrid2Access::structEditIdle(grid));
    EXPECT_TRUE(grid.PaintMe);
    expectConsistent();
}

// The edit does not restore the host's PaintMe value but ends with it switched on. Busy calls must
// balance, or the busy state would outlast the edit.
TEST_F(RowEditTest, AHostThatSwitchedPaintMeOffFindsItOn)
{
    makeBody(3, 2);
    grid.PaintMe = false;
    selectRows(2, 2);
    grid.DeleteRows();
    EXPECT_TRUE(grid.PaintMe);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_GT(scripted().busyCalls(), 0);
    EXPECT_EQ(scripted().busyDepth(), 0);
}

} // namespace

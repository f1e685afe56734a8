// Merging cells of the main body and of the two bands.
#include "structuretesting.h"

#include "platform/automation/dispatch.h"

using namespace Qt::StringLiterals;
using gridtesting::Block;
using gridtesting::scripted;
using lattix::QGrid2Access;

namespace {

// Checks that merging a block of cells builds one range under the key of the block's top-left
// cell, with the right text, format, lines and locks, and that a refused merge leaves the model as
// it was. Merge works from the selection fields, while MergeCell also takes corners by reference
// and hands back the ordered block. The focus flags decide whether the body or a band is merged,
// so each fixture sets them to suit its region. The band tests run once for each band and cover
// the points where bands differ from the body, such as which text wins and how lines and locks are
// set.
class MergeTest : public gridtesting::StructureTest
{
protected:
    // A 5 x 5 body of empty cells.
    void makePlainBody()
    {
        makeBody(5, 5);
        // makeBody leaves texts such as 1,1 in the cells, and a merge would pick one up; they are
        // emptied so that only text a test sets can end up in a range.
        for (const auto &cell : *grid.Cells)
            cell->setText({});
    }
    void selectBody(vb::Long fromRow, vb::Long fromCol, vb::Long toRow, vb::Long toCol)
    {
        // The corners are stored as given, without ordering, so a test can select upwards or
        // leftwards.
        grid.CurrentFromRow = fromRow;
        grid.CurrentFromCol = fromCol;
        grid.CurrentToRow = toRow;
        grid.CurrentToCol = toCol;
    }
    static QList<vb::Long> widths(const lattix::CellBase &item)
    {
        return {item.LineWidthL, item.LineWidthT, item.LineWidthR, item.LineWidthB};
    }
};

TEST_F(MergeTest, MergesTheWorkedExampleUnderTheTopLeftKey)
{
    makePlainBody();
    // The texts are set out of reading order on purpose: what counts is position, and with (2, 2)
    // empty the first text met is the one at (2, 3).
    grid.Cell(2, 4)->setText(u"乙"_s);
    grid.Cell(3, 2)->setText(u"丙"_s);
    grid.Cell(2, 3)->setText(u"甲"_s);
    selectBody(2, 2, 3, 4);
    const int paintsBefore = paints();

    grid.Merge();

    // A block lists the key, then first row, first column, last row and last column; the key is (2
    // - 1) * 5 + 2 = 7.
    EXPECT_EQ(bodyBlocks(), (std::vector<Block>{{7, 2, 2, 3, 4}}));
    EXPECT_EQ(grid.MergedRanges->Item(7)->Text(), u"甲"_s); // the first text met row by row
    // Every covered cell ends up marked, naming range 7 and holding no text of its own; the text
    // now lives in the range alone.
    for (vb::Long r = 2; r <= 3; ++r) {
        for (vb::Long c = 2; c <= 4; ++c) {
            EXPECT_TRUE(grid.Cell(r, c)->Merged);
            EXPECT_EQ(rangeIdAt(r, c), 7);
            EXPECT_EQ(text(r, c), QString());
        }
    }
    EXPECT_EQ(grid.CurrentRanID, 7);
    EXPECT_EQ(
        QList<vb::Long>({grid.CurrentFromRow, grid.CurrentFromCol, grid.CurrentToRow, grid.CurrentToCol}),
        QList<vb::Long>({2, 2, 3, 4}));
    EXPECT_TRUE(grid.PaintMe);
    EXPECT_EQ(paints(), paintsBefore + 1);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(notifiedByTheSetter().isEmpty());
    expectConsistent();
}

TEST_F(MergeTest, AnUpwardSelectionTakesItsFormatFromTheFirstCorner)
{
    makePlainBody();
    auto &anchor = *grid.Cell(3, 4);
    anchor.setForeColor(255);
    anchor.setBackColor(65280);
    anchor.setAlignMent(lattix::CellRightBottom);
    anchor.setFontName(u"黑体"_s);
    anchor.setFontSize(10.5f);
    anchor.setFontBold(true);
    anchor.setFontItalic(true);
    anchor.Encrypted = true; // protectable, no password in force: the lock check lets it pass
    anchor.setPasswordType(lattix::toSign);
    anchor.setPasswordKey(u"Qwert"_s);
    anchor.TagFlag = 0;
    anchor.TagString = u"合格"_s;
    anchor.TagMin = 1;
    anchor.TagMax = 9;
    anchor.TagMethod = u"等于"_s;
    // The top-left cell gets a colour of its own, so a range formatted from that cell instead of
    // the first corner would show 16711680 and not 255.
    grid.Cell(2, 2)->setForeColor(16711680);

    // The corners must be variables because MergeCell takes them by reference and writes the
    // ordered block back.
    vb::Long fromRow = 3, fromCol = 4, toRow = 2, toCol = 2;
    EXPECT_EQ(grid.MergeCell(fromRow, fromCol, toRow, toCol), 0);

    EXPECT_EQ(QList<vb::Long>({fromRow, fromCol, toRow, toCol}), QList<vb::Long>({2, 2, 3, 4}));
    EXPECT_EQ(bodyBlocks(), (std::vector<Block>{{7, 2, 2, 3, 4}}));
    const auto &range = *grid.MergedRanges->Item(7);
    EXPECT_EQ(range.ForeColor(), 255);
    EXPECT_EQ(range.BackColor(), 65280);
    EXPECT_EQ(range.AlignMent(), lattix::CellRightBottom);
    EXPECT_EQ(range.FontName(), u"黑体"_s);
    EXPECT_EQ(range.FontSize(), 10.5f); // kept as it stands, not rounded to 10
    EXPECT_TRUE(range.FontBold());
    EXPECT_TRUE(range.FontItalic());
    EXPECT_TRUE(range.Encrypted);
    EXPECT_EQ(range.PasswordType(), lattix::toSign);
    EXPECT_EQ(range.PasswordKey(), u"Qwert"_s);
    EXPECT_EQ(range.TagFlag, 0);
    EXPECT_EQ(range.TagString, u"合格"_s);
    EXPECT_EQ(range.TagMin, 1.0f);
    EXPECT_EQ(range.TagMax, 9.0f);
    EXPECT_EQ(range.TagMethod, u"等于"_s);
    EXPECT_EQ(range.TagWeight, 0.0f); // the grading result stays the new range's
    EXPECT_FALSE(range.LeftDiagonal());
    expectConsistent();
}

TEST_F(MergeTest, MergeCellLeavesAnOrderedBlockInItsArguments)
{
    makePlainBody();
    // Only the rows run backwards here; they are swapped while the columns stay, giving (2, 1) to
    // (4, 3) under key (2 - 1) * 5 + 1 = 6.
    vb::Long fromRow = 4, fromCol = 1, toRow = 2, toCol = 3;
    grid.MergeCell(fromRow, fromCol, toRow, toCol);
    EXPECT_EQ(QList<vb::Long>({fromRow, fromCol, toRow, toCol}), QList<vb::Long>({2, 1, 4, 3}));
    EXPECT_EQ(bodyBlocks(), (std::vector<Block>{{6, 2, 1, 4, 3}}));
    // The selection fields are not the block: they stay as they were.
    EXPECT_EQ(
        QList<vb::Long>({grid.CurrentFromRow, grid.CurrentFromCol, grid.CurrentToRow, grid.CurrentToCol}),
        QList<vb::Long>({1, 1, 1, 1}));
}

TEST_F(MergeTest, MergeCellIsReachedByNameWithItsArguments)
{
    makePlainBody();
    const QVariant result =
        automation::callMethod(grid, lattix::QGrid2::dispatchInterface(), u"MergeCell"_s, {3, 3, 1, 2});
    EXPECT_EQ(result.toInt(), 0);
    // The corners (3, 3) and (1, 2) are ordered to (1, 2) and (3, 3), so the range gets key 2.
    EXPECT_EQ(bodyBlocks(), (std::vector<Block>{{2, 1, 2, 3, 3}}));
}

TEST_F(MergeTest, SidesOnTheOutlineTakeTheBorderWidth)
{
    struct Case
    {
        vb::Long r1, c1, r2, c2;
        QList<vb::Long> widths; // L, T, R, B
    };
    // A side takes the border width of 3 only where the block touches the body's edge. For (1, 2)
    // to (2, 5) that is the top and the right, which gives 1, 3, 3, 1.
    const Case cases[] = {
        {1, 1, 5, 5, {3, 3, 3, 3}},
        {2, 2, 4, 4, {1, 1, 1, 1}},
        {1, 2, 2, 5, {1, 3, 3, 1}},
        {4, 1, 5, 2, {3, 1, 1, 3}},
    };
    for (const Case &c : cases) {
        makePlainBody();
        // The range list and the marks in the cells are reset together, since a cell that still
        // named a removed range would break the model.
        grid.MergedRanges->Clear();
        for (const auto &cell : *grid.Cells) {
            cell->Merged = false;
            cell->MergedRangeID = 0;
        }
        grid.setBorderLineWidth(3);
        grid.setInsideLineWidth(1);
        // Set on the bottom-right cell, from which the range takes its right line lock, and lifted
        // again at the end of the pass so that it does not carry over.
        grid.Cell(c.r2, c.c2)->setRightLineLocked(true);
        const auto range = mergeBody(c.r1, c.c1, c.r2, c.c2);
        // An ASSERT and not an EXPECT, because the range is dereferenced right after it.
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(widths(*range), c.widths) << c.r1 << "," << c.c1 << " to " << c.r2 << "," << c.c2;
        EXPECT_TRUE(range->RightLineLocked()); // from the bottom-right cell
        EXPECT_FALSE(range->BottomLineLocked());
        grid.Cell(c.r2, c.c2)->setRightLineLocked(false);
        expectConsistent();
    }
}

TEST_F(MergeTest, AnOverlappedRangeIsDissolvedWholeAndGivesItsText)
{
    makePlainBody();
    mergeBody(2, 1, 3, 2, u"旧区"_s);
    mergeBody(1, 2, 2, 3); // covers half of the old range

    // The two blocks meet at cell (2, 2), and that is enough to remove the old range completely;
    // its text is the first one found and moves to the new range.
    EXPECT_EQ(bodyBlocks(), (std::vector<Block>{{2, 1, 2, 2, 3}}));
    EXPECT_EQ(grid.MergedRanges->Item(2)->Text(), u"旧区"_s);
    // These cells of the old range lie outside the new block. They must be released, or they would
    // go on naming a range that no longer exists.
    for (const auto &[r, c] : {std::pair{2, 1}, std::pair{3, 1}, std::pair{3, 2}}) {
        EXPECT_FALSE(grid.Cell(r, c)->Merged) << r << "," << c;
        EXPECT_EQ(rangeIdAt(r, c), 0);
        EXPECT_EQ(text(r, c), QString());
    }
    expectConsistent();
}

TEST_F(MergeTest, AnEmptyRangeNeverWipesTheTextCarriedBeforeIt)
{
    makePlainBody();
    mergeBody(1, 1, 1, 2, u"前"_s);
    mergeBody(2, 1, 2, 2, u""_s);
    grid.Cell(1, 3)->setText(u"格"_s);

    mergeBody(1, 1, 2, 3);

    EXPECT_EQ(bodyBlocks(), (std::vector<Block>{{1, 1, 1, 2, 3}}));
    // Row by row the merge meets the range with text, then the text of cell (1, 3), then the empty
    // range on row 2. The first text stays, and neither of the later two replaces it.
    EXPECT_EQ(grid.MergedRanges->Item(1)->Text(), u"前"_s);
    expectConsistent();
}

TEST_F(MergeTest, ARangeUnderTheKeyThatNoCellNamesIsReused)
{
    makePlainBody();
    // A range left under key 7 whose cells do not name it, as a damaged model may hold.
    auto stray = grid.MergedRanges->Add(7);
    stray->setText(u"留"_s);
    stray->setFontSize(20);
    // The anchor's size differs from the 20 points of the range already there, which tells reused
    // format apart from copied format.
    grid.Cell(2, 2)->setFontSize(10.5f);
    grid.Cell(2, 3)->setText(u"新"_s);

    mergeBody(2, 2, 3, 3);

    EXPECT_EQ(bodyBlocks(), (std::vector<Block>{{7, 2, 2, 3, 3}}));
    // The same object is kept under the key. Its own text wins over the text of cell (2, 3), while
    // its format is overwritten from the anchor.
    EXPECT_EQ(grid.MergedRanges->Item(7), stray);
    EXPECT_EQ(stray->Text(), u"留"_s);
    EXPECT_EQ(stray->FontSize(), 10.5f);
    expectConsistent();
}

// ---- Refusals ----

TEST_F(MergeTest, ABlockHoldingALockedCellIsRefusedWithNothingChanged)
{
    makePlainBody();
    grid.Cell(1, 1)->setText(u"表头"_s);
    // The locked cell is neither corner of the block, so the check has to look at all the cells
    // inside.
    grid.Cell(2, 3)->Locked = true;
    // Switched off beforehand to show that a refused merge still leaves PaintMe True, although it
    // does not repaint.
    grid.PaintMe = false;
    const int paintsBefore = paints();

    vb::Long fromRow = 3, fromCol = 3, toRow = 1, toCol = 1;
    grid.MergeCell(fromRow, fromCol, toRow, toCol);

    EXPECT_EQ(boxes(), QList<ui::MessageBox>{warning(u"选定区域中包含被锁定的单元格，操作被拒绝！"_s)});
    EXPECT_EQ(grid.MergedRanges->Count(), 0);
    EXPECT_EQ(text(1, 1), u"表头"_s);
    EXPECT_FALSE(grid.Cell(1, 1)->Merged);
    EXPECT_EQ(grid.CurrentRanID, 0);
    // The corners come back ordered even though the merge was refused, so ordering takes place
    // before the lock check.
    EXPECT_EQ(QList<vb::Long>({fromRow, fromCol, toRow, toCol}), QList<vb::Long>({1, 1, 3, 3}));
    EXPECT_TRUE(grid.PaintMe);
    EXPECT_EQ(paints(), paintsBefore);
    grid.setOffsetL(1200); // later changes repaint as before
    EXPECT_EQ(paints(), paintsBefore + 1);
    expectConsistent();
}

TEST_F(MergeTest, ABlockReachingOutsideTheBodyIsRefusedWithNothingChanged)
{
    makePlainBody();
    grid.PaintMe = false;
    vb::Long fromRow = 1, fromCol = 4, toRow = 2, toCol = 6; // column 6 would be row 2's first cell
    grid.MergeCell(fromRow, fromCol, toRow, toCol);
    // The block is not cut back to the body; the attempt ends as a trapped failure under the
    // method's own label.
    EXPECT_EQ(boxes(), QList<ui::MessageBox>{failure(u"MergeCell"_s, vb::runtimeErrorText(9))});
    EXPECT_EQ(grid.MergedRanges->Count(), 0);
    EXPECT_TRUE(grid.PaintMe);
    expectConsistent();
}

TEST_F(MergeTest, OneCellOrNoFocusDoesNothing)
{
    makePlainBody();
    grid.PaintMe = false;
    const int paintsBefore = paints();
    selectBody(2, 2, 2, 2);
    grid.Merge();
    // With the body's focus off and no band focused, there is no region to merge, whatever the
    // selection says.
    grid.GotFocus = false;
    selectBody(1, 1, 3, 3);
    grid.Merge();
    vb::Long fromRow = 3, fromCol = 3, toRow = 1, toCol = 1;
    grid.MergeCell(fromRow, fromCol, toRow, toCol);

    EXPECT_EQ(grid.MergedRanges->Count(), 0);
    // Here the method leaves before it orders its arguments or touches PaintMe, unlike a merge
    // refused for a lock.
    EXPECT_EQ(QList<vb::Long>({fromRow, fromCol, toRow, toCol}), QList<vb::Long>({3, 3, 1, 1}));
    EXPECT_FALSE(grid.PaintMe);
    EXPECT_EQ(paints(), paintsBefore);
    EXPECT_TRUE(boxes().isEmpty());
}

// The anchor is the first corner as selected: the top-left cell only for a selection made downwards and
// rightwards. The key is always that of the top-left cell.
TEST_F(MergeTest, TheAnchorIsTheFirstCornerWhicheverWayTheSelectionRuns)
{
    struct Case
    {
        vb::Long fromRow, fromCol, toRow, toCol;
    };
    // All four selections cover rows 2 to 3 and columns 2 to 4, so the range key is 7 each time
    // and only the anchor moves.
    const Case cases[] = {
        {2, 2, 3, 4}, // down and right: top-left
        {2, 4, 3, 2}, // leftwards: top-right
        {3, 2, 2, 4}, // upwards: bottom-left
        {3, 4, 2, 2}, // up and left: bottom-right
    };
    for (const Case &c : cases) {
        makePlainBody();
        grid.MergedRanges->Clear();
        for (const auto &cell : *grid.Cells) {
            cell->Merged = false;
            cell->MergedRangeID = 0;
            // Each cell carries its own key as colour and as font size, so the values found on the
            // range name the cell they were copied from.
            cell->setForeColor(cell->Index); // tells the cells apart
            cell->setFontSize(float(cell->Index));
        }
        selectBody(c.fromRow, c.fromCol, c.toRow, c.toCol);

        grid.Merge();

        // Worked through for the four cases this gives 7, 9, 12 and 14.
        const vb::Long anchorKey = (c.fromRow - 1) * 5 + c.fromCol;
        EXPECT_EQ(bodyBlocks(), (std::vector<Block>{{7, 2, 2, 3, 4}})) << anchorKey;
        const auto &range = *grid.MergedRanges->Item(7);
        EXPECT_EQ(range.ForeColor(), anchorKey);
        EXPECT_EQ(range.FontSize(), float(anchorKey));
        // Merge leaves the selection fields running the way they were selected; only the arguments
        // of MergeCell are put in order.
        EXPECT_EQ(QList<vb::Long>({grid.CurrentFromRow, grid.CurrentFromCol, grid.CurrentToRow, grid.CurrentToCol}),
                  QList<vb::Long>({c.fromRow, c.fromCol, c.toRow, c.toCol}));
        expectConsistent();
    }
}

// A block holding any guarded item is refused by its region's lock check before anything changes: an
// unguarded range in the same block is not dissolved and no cell loses its text.
TEST_F(MergeTest, ABlockHoldingAGuardedItemChangesNothing)
{
    enum Guard { LockedCell, ProtectedCell, LockedRange, ProtectedRange };
    const struct
    {
        Guard guard;
        QString warning;
    } cases[] = {
        {LockedCell, u"选定区域中包含被锁定的单元格，操作被拒绝！"_s},
        {ProtectedCell, u"选定区域中包含被被加密了的单元格，操作被拒绝！"_s},
        {LockedRange, u"选定区域中包含被锁定的合并单元格，操作被拒绝！"_s},
        {ProtectedRange, u"选定区域中包含被加密了的合并单元格，操作被拒绝！"_s},
    };
    for (const auto &c : cases) {
        // The texts are left in place this time, so the test can see that no cell loses its own.
        makeBody(5, 5);
        grid.MergedRanges->Clear();
        for (const auto &cell : *grid.Cells) {
            cell->Merged = false;
            cell->MergedRangeID = 0;
            // All guards are lifted for each case, so a refusal can only come from the one set
            // below.
            cell->Locked = false;
            cell->Encrypted = false;
            cell->setAlreadyEncrypt(false);
        }
        const auto open = mergeBody(2, 2, 2, 3, u"开放"_s);
        // Cells and ranges share this base class, so one pointer serves all four cases; the grid
        // owns the item and keeps it alive.
        lattix::CellBase *guarded = grid.Cell(4, 4).get();
        if (c.guard == LockedRange || c.guard == ProtectedRange) guarded = mergeBody(4, 3, 4, 4, u"守"_s).get();
        if (c.guard == LockedCell || c.guard == LockedRange) {
            guarded->Locked = true;
        } else {
            // Both flags are needed: an item that is merely marked Encrypted, with no password in
            // force, passes the lock check.
            guarded->Encrypted = true;
            guarded->setAlreadyEncrypt(true);
        }
        const std::vector<Block> before = bodyBlocks();
        // An arbitrary number that belongs to no range here, so any write to the field during the
        // refused merge would show.
        grid.CurrentRanID = 3;
        grid.PaintMe = false;
        const int paintsBefore = paints();
        // Cleared after the setup merges, so that the one box expected is the refusal.
        scripted().clearBoxes();

        selectBody(1, 1, 4, 4);
        grid.Merge();

        EXPECT_EQ(boxes(), QList<ui::MessageBox>{warning(c.warning)});
        EXPECT_EQ(bodyBlocks(), before);
        // Compares pointers: the open range must be the very same object, not one dissolved and
        // built again.
        EXPECT_EQ(grid.MergedRanges->Item(7), open);
        EXPECT_EQ(open->Text(), u"开放"_s);
        EXPECT_EQ(text(1, 1), u"1,1"_s);
        EXPECT_EQ(text(3, 4), u"3,4"_s);
        EXPECT_FALSE(grid.Cell(1, 1)->Merged);
        EXPECT_EQ(grid.CurrentRanID, 3);
        EXPECT_TRUE(grid.PaintMe);
        EXPECT_EQ(paints(), paintsBefore);
        expectConsistent();
    }
}

// ---- Bands ----

class BandMergeTest : public MergeTest, public testing::WithParamInterface<bool>
{
protected:
    // The parameter picks the band: false for the Sub band, true for the Foot band. The helpers
    // below branch on it, so each test body is written once.
    bool foot() const { return GetParam(); }
    void SetUp() override
    {
        MergeTest::SetUp();
        makePlainBody();
        // The focus flags route a merge, so the body gives up the focus and exactly one band
        // receives it.
        grid.GotFocus = false;
        if (foot()) {
            grid.setFootRows(2);
            grid.setFootCols(4);
            grid.FootGotFocus = true;
        } else {
            grid.setSubRows(2);
            grid.setSubCols(4);
            grid.SubGotFocus = true;
        }
        scripted().clearBoxes();
    }
    std::shared_ptr<lattix::Cell> bandCell(vb::Long r, vb::Long c)
    {
        return foot() ? grid.FootCell(r, c) : grid.SubCell(r, c);
    }
    // Returns the live collection of the chosen band, so a test can also plant a range in it.
    lattix::MergedRanges &ranges() { return foot() ? *grid.FootRanges : *grid.SubRanges; }
    void selectBand(vb::Long fromRow, vb::Long fromCol, vb::Long toRow, vb::Long toCol)
    {
        (foot() ? grid.FootCurrentFromRow : grid.SubCurrentFromRow) = fromRow;
        (foot() ? grid.FootCurrentFromCol : grid.SubCurrentFromCol) = fromCol;
        (foot() ? grid.FootCurrentToRow : grid.SubCurrentToRow) = toRow;
        (foot() ? grid.FootCurrentToCol : grid.SubCurrentToCol) = toCol;
    }
    vb::Long currentRanID() const { return foot() ? grid.FootCurrentRanID : grid.SubCurrentRanID; }
};

TEST_P(BandMergeTest, MergeCellMergesTheBandSelectionAndHandsItBack)
{
    selectBand(2, 3, 1, 1);
    // These corners differ from the selection on purpose: with a band focused they are ignored,
    // and the ordered band selection is written over them.
    vb::Long fromRow = 1, fromCol = 1, toRow = 1, toCol = 1;
    grid.MergeCell(fromRow, fromCol, toRow, toCol);
    EXPECT_EQ(QList<vb::Long>({fromRow, fromCol, toRow, toCol}), QList<vb::Long>({1, 1, 2, 3}));
    EXPECT_EQ(blocks(ranges()), (std::vector<Block>{{1, 1, 1, 2, 3}}));
    EXPECT_EQ(currentRanID(), 1);
    EXPECT_EQ(grid.MergedRanges->Count(), 0);
    expectConsistent();
}

TEST_P(BandMergeTest, ARangeHasThinLinesAndTheLockOnlyInTheFootBand)
{
    // A border of 3 makes the difference visible: the block touches the band's left, top and
    // bottom edges, yet all four of its lines stay at 1.
    grid.setBorderLineWidth(3);
    selectBand(1, 1, 1, 2);
    grid.Merge();
    bandCell(1, 1)->Locked = true; // inside an unlocked range, so the lock check lets it pass
    // In the body the bottom-right cell passes this lock on to the range; in a band it does not.
    bandCell(2, 2)->setRightLineLocked(true);
    selectBand(1, 1, 2, 2);

    grid.Merge();

    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(blocks(ranges()), (std::vector<Block>{{1, 1, 1, 2, 2}}));
    const auto &range = *ranges().Item(1);
    EXPECT_EQ(widths(range), QList<vb::Long>({1, 1, 1, 1}));
    EXPECT_FALSE(range.RightLineLocked());
    // The lock of the anchor cell (1, 1) passes to the new range in the Foot band only.
    EXPECT_EQ(range.Locked, foot());
    expectConsistent();
}

TEST_P(BandMergeTest, TheAnchorTextComesFirstAndAnyOtherTextIsKept)
{
    bandCell(1, 1)->setText(u"左"_s);
    bandCell(1, 2)->setText(u"右"_s);
    // Selected leftwards, so (1, 2) is the anchor and its text wins, although (1, 1) comes first
    // in reading order; in the body the reading order would decide.
    selectBand(1, 2, 1, 1);
    grid.Merge();
    EXPECT_EQ(ranges().Item(1)->Text(), u"右"_s);

    bandCell(2, 4)->setText(u"末"_s);
    selectBand(2, 3, 2, 4); // the anchor (2, 3) is empty
    grid.Merge();
    // The band has 4 columns, so the top-left cell (2, 3) has key (2 - 1) * 4 + 3 = 7.
    EXPECT_EQ(ranges().Item(7)->Text(), u"末"_s);
    expectConsistent();
}

TEST_P(BandMergeTest, ARangeLeftUnderTheNewKeyRefusesTheMergeBeforeAnyChange)
{
    // This range shares cell (1, 3) with the block merged later, so it would be dissolved if that
    // merge got as far as changing anything.
    selectBand(1, 3, 1, 4);
    grid.Merge();
    ranges().Item(3)->setText(u"保留"_s);
    // A range under key 1 that no cell names, as a damaged band may hold.
    ranges().Add(1)->setText(u"残"_s);
    grid.PaintMe = false;
    selectBand(1, 1, 2, 3);

    grid.Merge();

    // A key already taken is an error in a band, trapped and shown under the label Merge, whereas
    // the body reuses such a range.
    EXPECT_EQ(boxes(), QList<ui::MessageBox>{failure(u"Merge"_s, vb::runtimeErrorText(457))});
    // The ranges are listed in the order they were added, 3 before 1. The planted one has zero
    // corners because none were set.
    EXPECT_EQ(blocks(ranges()), (std::vector<Block>{{3, 1, 3, 1, 4}, {1, 0, 0, 0, 0}}));
    EXPECT_EQ(ranges().Item(3)->Text(), u"保留"_s);
    // The cells still name range 3 as well, so the key is tested before any overlapped range is
    // dissolved.
    EXPECT_EQ(bandCell(1, 3)->MergedRangeID, 3);
    EXPECT_TRUE(bandCell(1, 4)->Merged);
    EXPECT_TRUE(grid.PaintMe);
}

TEST_P(BandMergeTest, ALockedBandCellRefusesTheMergeWithNothingChanged)
{
    bandCell(1, 1)->setText(u"甲"_s);
    bandCell(2, 3)->setText(u"乙"_s);
    // The lock sits on the last cell of the block, so the whole block must be checked before the
    // first text is moved.
    bandCell(2, 3)->Locked = true;
    grid.PaintMe = false;
    selectBand(1, 1, 2, 3);

    grid.Merge();

    EXPECT_EQ(boxes(), QList<ui::MessageBox>{warning(u"选定区域中包含被锁定的单元格，操作被拒绝！"_s)});
    EXPECT_EQ(ranges().Count(), 0);
    EXPECT_EQ(bandCell(1, 1)->Text(), u"甲"_s);
    EXPECT_EQ(bandCell(2, 3)->Text(), u"乙"_s);
    EXPECT_EQ(currentRanID(), 0);
    EXPECT_TRUE(grid.PaintMe);
    expectConsistent();
}

INSTANTIATE_TEST_SUITE_P(SubAndFoot, BandMergeTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) {
                             // Names the two runs Sub and Foot in the test output, in place of a
                             // bare index.
                             return info.param ? "Foot" : "Sub";
                         });

} // namespace

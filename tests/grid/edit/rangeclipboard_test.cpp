// The range clipboard of the main body: Copy and Cut take the selection with its merged ranges, Paste tiles
// the block over the selection, clipped at the table.
#include "../view/viewtesting.h"

#include "grid/model/gridinvariants.h"
#include "platform/cipher/verifier.h"
#include "tests/support/testpaths.h"

#include <functional>

using namespace Qt::StringLiterals;
using lattix::QGrid2ViewAccess;

namespace {

// Fixture that starts each test on a 20 by 10 table in which every body cell holds its own
// coordinates, such as "3,2". After a paste, the text in a cell therefore tells which source cell
// it came from. The helpers set a selection, run Copy, Cut or Paste on it and read back cells or
// merged ranges.
class RangeClipboard : public viewtesting::ViewTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first; the reset then clears the page before the body is
        // built at this fixture's size.
        ViewTest::SetUp();
        grid.ForceReset();
        table(20, 10);
    }
    // Gives the table the asked size and writes the coordinates into each cell, rows and columns
    // counted from 1. Tests that call it again call ForceReset before it, so that neither ranges
    // nor pasted texts of an earlier case remain.
    void table(vb::Long rows, vb::Long cols)
    {
        grid.setRows(rows);
        grid.setCols(cols);
        grid.GotFocus = true;
        for (vb::Long r = 1; r <= rows; ++r)
            for (vb::Long c = 1; c <= cols; ++c)
                grid.Cell(r, c)->setText(name(r, c));
        // Drops any box recorded during the set-up, so that a test counts only its own.
        viewtesting::scripted().clearBoxes();
    }
    static QString name(vb::Long r, vb::Long c) { return u"%1,%2"_s.arg(r).arg(c); }
    // Writes the four selection corners directly and leaves CurrentRow and CurrentCol alone; a
    // test that expects a current cell after a paste therefore checks what Paste did.
    void select(vb::Long r1, vb::Long c1, vb::Long r2, vb::Long c2)
    {
        grid.CurrentFromRow = r1;
        grid.CurrentFromCol = c1;
        grid.CurrentToRow = r2;
        grid.CurrentToCol = c2;
    }
    // Selects the block and returns the answer of Cut or Copy: true when the block was taken,
    // false when it was refused or there was nothing to take.
    bool copy(vb::Long r1, vb::Long c1, vb::Long r2, vb::Long c2, bool cut = false)
    {
        select(r1, c1, r2, c2);
        return cut ? grid.Cut() : grid.Copy();
    }
    void pasteAt(vb::Long r1, vb::Long c1, vb::Long r2, vb::Long c2)
    {
        select(r1, c1, r2, c2);
        grid.Paste();
    }
    // The text shown at a cell: its range's when covered.
    QString shown(vb::Long r, vb::Long c)
    {
        const auto cell = grid.Cell(r, c);
        return cell->MergedRangeID ? grid.MergedRanges->Item(cell->MergedRangeID)->Text() : cell->Text();
    }
    // The merged range covering a cell, or null when its MergedRangeID is 0. Tests use the null to
    // show that a range was dissolved.
    std::shared_ptr<lattix::MergedRange> rangeAt(vb::Long r, vb::Long c)
    {
        const auto cell = grid.Cell(r, c);
        return cell->MergedRangeID ? grid.MergedRanges->Item(cell->MergedRangeID) : nullptr;
    }
    std::array<vb::Long, 4> selection() const
    {
        return {grid.CurrentFromRow, grid.CurrentFromCol, grid.CurrentToRow, grid.CurrentToCol};
    }
    // checkModel lists what is inconsistent in the page, so an empty list is a pass and a failure
    // prints the entries.
    void expectConsistent() { EXPECT_EQ(lattix::checkModel(grid.page()), QStringList()); }
    // Builds the expected refusal for a selection that cuts a merged range. The number is the row
    // or column where the range begins, whichever side the selection cuts, and the unit says which
    // of the two is meant.
    QString crossing(vb::Long line, const QString &unit) const
    {
        return u"您所选定的复制区域穿越由第"_s + QString::number(line) + unit +
               u"开始的合并区域的中间，程序不能执行请求的操作，如果您确信要连同该区域一起复制，请确定您所选定的区域完全包含该合并区域！"_s;
    }
};

// ---- Tiling ----

TEST_F(RangeClipboard, TilesTheBlockOverTheSelectionWithWholeBlocksClippedAtTheTable)
{
    // Each case gives the table's rows, the copied block, the selection pasted over and the area
    // that must be filled. In the second, a block two rows high over rows 1 to 5 needs three tiles
    // and ends in row 6; the third has only five rows, so the last tile loses its second row.
    const struct
    {
        vb::Long rows;
        std::array<vb::Long, 4> block, target, pasted;
    } cases[] = {
        {20, {1, 1, 2, 3}, {5, 2, 5, 2}, {5, 2, 6, 4}},    // a selection smaller than the block takes one block
        {20, {1, 1, 2, 2}, {1, 4, 5, 5}, {1, 4, 6, 5}},    // three blocks down reach past the selection's end
        {5, {1, 1, 2, 2}, {1, 4, 5, 5}, {1, 4, 5, 5}},     // ... but not past the table's
        {20, {2, 2, 2, 2}, {3, 3, 4, 5}, {3, 3, 4, 5}},    // one cell fills the selection
        {20, {1, 1, 1, 3}, {19, 9, 20, 10}, {19, 9, 20, 10}}, // clipped at the right edge
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(u"%1 rows, target %2,%3"_s.arg(c.rows).arg(c.target[0]).arg(c.target[1]).toStdString());
        grid.ForceReset();
        table(c.rows, 10);
        ASSERT_TRUE(copy(c.block[0], c.block[1], c.block[2], c.block[3]));
        pasteAt(c.target[0], c.target[1], c.target[2], c.target[3]);
        // Paste moves the selection to the area it really filled and makes its top left cell the
        // current one.
        EXPECT_EQ(selection(), c.pasted);
        EXPECT_EQ(grid.CurrentRow(), c.pasted[0]);
        EXPECT_EQ(grid.CurrentCol(), c.pasted[1]);
        // Height and width of the block; the remainder by them leads from a pasted cell back to
        // its source. In the second case cell 6,5 lies 5 rows and 1 column into the area, and 5 %
        // 2 = 1 and 1 % 2 = 1 lead to source cell 2,2.
        const vb::Long H = c.block[2] - c.block[0] + 1, W = c.block[3] - c.block[1] + 1;
        for (vb::Long r = c.pasted[0]; r <= c.pasted[2]; ++r)
            for (vb::Long col = c.pasted[1]; col <= c.pasted[3]; ++col)
                EXPECT_EQ(grid.Cell(r, col)->Text(),
                          name(c.block[0] + (r - c.pasted[0]) % H, c.block[1] + (col - c.pasted[1]) % W))
                    << r << "," << col;
        // Around the pasted area nothing changed.
        if (c.pasted[2] < c.rows) {
            // Looked at only when there is a row below the pasted area; the check on the right
            // likewise needs a further column.
            EXPECT_EQ(grid.Cell(c.pasted[2] + 1, c.pasted[1])->Text(), name(c.pasted[2] + 1, c.pasted[1]));
        }
        if (c.pasted[3] < 10) {
            EXPECT_EQ(grid.Cell(c.pasted[0], c.pasted[3] + 1)->Text(), name(c.pasted[0], c.pasted[3] + 1));
        }
        expectConsistent();
        EXPECT_TRUE(boxes().isEmpty());
        EXPECT_TRUE(grid.PaintMe);
    }
}

TEST_F(RangeClipboard, RangesOfTheBlockAreMadeAgainInEveryTileAndCutAtTheTable)
{
    // A small table, so that the right edge falls exactly at the end of a tile and the bottom edge
    // in the middle of one.
    grid.ForceReset();
    table(5, 6);
    viewtesting::addBodyRange(grid, 1, 1, 2, 1, u"竖"_s); // two rows
    viewtesting::addBodyRange(grid, 2, 2, 2, 3, u"横"_s); // starts in the block's second row
    auto source = viewtesting::addBodyRange(grid, 1, 2, 1, 3, u"上"_s);
    source->setForeColor(0x0000FF);
    source->setFontBold(true);
    source->TagFlag = 0;
    source->TagString = u"合格"_s;
    source->FlagDay = 2;
    ASSERT_TRUE(copy(1, 1, 2, 3));
    // Counted before the paste, so the final sum measures only the ranges that the paste adds.
    const vb::Long before = grid.MergedRanges->Count();

    // Three tiles down over rows 1-5 of the columns 4-6: the third has only the block's first row.
    pasteAt(1, 4, 5, 4);
    EXPECT_EQ(selection(), (std::array<vb::Long, 4>{1, 4, 5, 6}));
    for (vb::Long top : {1, 3}) {
        const auto tall = rangeAt(top, 4);
        ASSERT_TRUE(tall) << top;
        // The ID follows from the range's top left cell, counted row by row through the six
        // columns: 4 for the tile at row 1 and 2 * 6 + 4 = 16 for the tile at row 3.
        EXPECT_EQ(tall->RangeID, (top - 1) * 6 + 4);
        EXPECT_EQ((std::array{tall->BeginRow, tall->BeginCol, tall->EndRow, tall->EndCol}),
                  (std::array<vb::Long, 4>{top, 4, top + 1, 4}));
        EXPECT_EQ(tall->Text(), u"竖"_s);
        EXPECT_EQ(shown(top + 1, 5), u"横"_s);
        const auto upper = rangeAt(top, 5);
        ASSERT_TRUE(upper);
        EXPECT_EQ(upper->ForeColor(), 0x0000FF);
        EXPECT_TRUE(upper->FontBold());
        EXPECT_EQ(upper->TagString, u"合格"_s);
        EXPECT_EQ(upper->FlagDay, 2);
    }
    // The last row: the two-row range is cut to one row and is still a range; the second-row range is not made.
    const auto cut = rangeAt(5, 4);
    ASSERT_TRUE(cut);
    // A whole copy would end in row 6, which this table does not have.
    EXPECT_EQ(cut->EndRow, 5);
    EXPECT_EQ(shown(5, 5), u"上"_s);
    // The two whole tiles bring three ranges each; the clipped third brings the shortened tall one
    // and the upper one.
    EXPECT_EQ(grid.MergedRanges->Count(), before + 3 + 3 + 2);
    expectConsistent();
}

TEST_F(RangeClipboard, ATargetRangeReachingOutOfTheBlockGoesWholeAndItsOuterCellsShowTheirOwnText)
{
    // The range covers rows 6 and 7 over four columns, while the paste fills only 6,1 and 6,2. The
    // cells keep their own texts beneath the range, which is why 6,3 and 7,4 show their
    // coordinates again once it is gone.
    viewtesting::addBodyRange(grid, 6, 1, 7, 4, u"旧区域"_s);
    ASSERT_TRUE(copy(1, 1, 1, 2));
    pasteAt(6, 1, 6, 1);
    EXPECT_EQ(rangeAt(6, 3), nullptr);
    EXPECT_EQ(rangeAt(7, 1), nullptr);
    EXPECT_EQ(shown(6, 1), name(1, 1));
    EXPECT_EQ(shown(6, 3), name(6, 3));
    EXPECT_EQ(shown(7, 4), name(7, 4));
    expectConsistent();
}

TEST_F(RangeClipboard, ARangeMetInSeveralCellsIsTakenOnce)
{
    // The two by two range is met in four cells of the copied block, yet the paste must add a
    // single range.
    viewtesting::addBodyRange(grid, 2, 2, 3, 3, u"块"_s);
    ASSERT_TRUE(copy(1, 1, 4, 4));
    const vb::Long before = grid.MergedRanges->Count();
    pasteAt(10, 5, 10, 5);
    EXPECT_EQ(grid.MergedRanges->Count(), before + 1);
    // The block moves from 1,1 to 10,5, that is 9 rows down and 4 columns right, so the range at
    // 2,2 to 3,3 comes to lie at 11,6 to 12,7.
    const auto range = rangeAt(11, 6);
    ASSERT_TRUE(range);
    EXPECT_EQ((std::array{range->BeginRow, range->BeginCol, range->EndRow, range->EndCol}),
              (std::array<vb::Long, 4>{11, 6, 12, 7}));
    EXPECT_EQ(range->Text(), u"块"_s);
    expectConsistent();
}

// ---- What travels ----

TEST_F(RangeClipboard, FormatTagsAndKindsTravelButNoLockPasswordSignatureOrDiagonal)
{
    // Three source cells, each with a different protection: a lock, a password in force and a
    // signature. A locked range stands below them, so both cells and ranges are tried.
    auto locked = grid.Cell(1, 1);
    locked->Locked = true;
    locked->setBackColor(0x00FFFF);
    locked->setAlignMent(lattix::CellRightBottom);
    locked->LineWidthB = 3;
    locked->TagFlag = 1;
    locked->TagMin = 2;
    locked->TagMax = 9;
    locked->TagWeight = 0.5f;
    locked->FlagDay = 1;
    locked->setRightLineLocked(true);
    locked->setLeftDiagonal(true);
    auto guarded = grid.Cell(1, 2);
    guarded->Encrypted = true;
    guarded->setPassword(u"pw"_s);
    guarded->setAlreadyEncrypt(true);
    auto signedCell = grid.Cell(1, 3);
    signedCell->Encrypted = true;
    signedCell->setPasswordType(lattix::toSign);
    signedCell->setAlreadyEncrypt(true);
    signedCell->setText(u"张三"_s);
    auto range = viewtesting::addBodyRange(grid, 2, 1, 2, 3, u"锁区"_s);
    range->Locked = true;
    range->setRightDiagonal(true);
    // The target gets a diagonal and an Encrypted flag of its own, to show that Paste leaves these
    // as they were instead of resetting them.
    auto target = grid.Cell(6, 1);
    target->setRightDiagonal(true);
    target->Encrypted = true; // protectable, no password in force

    ASSERT_TRUE(copy(1, 1, 2, 3));
    pasteAt(6, 1, 6, 1);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(target->Text(), name(1, 1));
    // Comparing the whole format covers the colour and alignment set above together with the
    // format values left at their defaults.
    EXPECT_EQ(target->format(), locked->format());
    EXPECT_EQ(target->LineWidthB, 3);
    EXPECT_EQ(target->tag(), locked->tag());
    EXPECT_EQ(target->FlagDay, 1);
    EXPECT_TRUE(target->RightLineLocked());
    EXPECT_FALSE(target->Locked);
    EXPECT_FALSE(target->LeftDiagonal());
    EXPECT_TRUE(target->RightDiagonal());
    EXPECT_TRUE(target->Encrypted);
    // Neither the password nor the signature protection arrives, and as these target cells had no
    // Encrypted flag of their own, it stays off.
    for (vb::Long c : {2, 3}) {
        const auto cell = grid.Cell(6, c);
        EXPECT_FALSE(cell->AlreadyEncrypt()) << c;
        EXPECT_TRUE(cell->Password().isEmpty()) << c;
        EXPECT_FALSE(cell->Encrypted) << c;
    }
    EXPECT_EQ(grid.Cell(6, 2)->Text(), name(1, 2));
    EXPECT_EQ(grid.Cell(6, 3)->Text(), QString()); // the signer's name stays with the signature
    const auto pasted = rangeAt(7, 1);
    ASSERT_TRUE(pasted);
    EXPECT_EQ(pasted->Text(), u"锁区"_s);
    EXPECT_FALSE(pasted->Locked);
    EXPECT_FALSE(pasted->RightDiagonal());
    // The new range carries the default key, as one that was never given a password.
    EXPECT_EQ(pasted->PasswordKey(), lattix::defaults::passwordKey());
}

// ---- Refusals ----

TEST_F(RangeClipboard, ASelectionCuttingARangeIsRefusedAndTheClipboardStaysAsItWas)
{
    // One range over rows and columns 3 to 4, which each selection below covers only in part. When
    // it is cut in both directions, the row message is expected.
    viewtesting::addBodyRange(grid, 3, 3, 4, 4, u"中"_s);
    const struct
    {
        std::array<vb::Long, 4> selection;
        QString message;
    } cases[] = {
        {{4, 1, 6, 6}, crossing(3, u"行"_s)}, // sticks out above
        {{1, 3, 3, 4}, crossing(3, u"行"_s)}, // below
        {{4, 4, 6, 6}, crossing(3, u"行"_s)}, // above and to the left: the row message
        {{1, 1, 6, 3}, crossing(3, u"列"_s)}, // only to the right
        {{3, 4, 4, 6}, crossing(3, u"列"_s)}, // only to the left
    };
    // The copy pass has to come first: the cut pass empties the cells in row 10, and a later pass
    // would no longer find their coordinates there.
    for (bool cut : {false, true}) {
        // A first, successful Cut or Copy; the refused ones must leave it and its mode alone.
        ASSERT_TRUE(copy(10, 1, 10, 2, cut));
        for (const auto &c : cases) {
            viewtesting::scripted().clearBoxes();
            EXPECT_FALSE(copy(c.selection[0], c.selection[1], c.selection[2], c.selection[3], false));
            EXPECT_FALSE(copy(c.selection[0], c.selection[1], c.selection[2], c.selection[3], true));
            // One box from the refused Copy and one from the refused Cut, with the same wording.
            ASSERT_EQ(boxes().size(), 2);
            for (const ui::MessageBox &box : boxes())
                EXPECT_EQ(box, (ui::MessageBox{c.message, ui::Icon::Information, ui::Buttons::Ok, u"提示消息"_s}));
        }
        // A refusal must not leave the user interface in its busy state.
        EXPECT_FALSE(ui::service().isBusy());
        pasteAt(15, 5, 15, 5);
        EXPECT_EQ(grid.Cell(15, 5)->Text(), name(10, 1));
        EXPECT_EQ(grid.Cell(15, 6)->Text(), name(10, 2));
        EXPECT_EQ(grid.Cell(10, 1)->Text(), cut ? QString() : name(10, 1)) << "cut mode kept: " << cut;
    }
}

TEST_F(RangeClipboard, CutRefusesALockedOrProtectedSourceAndKeepsTheEarlierBlock)
{
    ASSERT_TRUE(copy(12, 1, 12, 1));
    // The first refused Cut meets this locked cell inside 1,1 to 3,3, the second the protected
    // range inside row 5. Each gives its own warning, compared in that order.
    grid.Cell(2, 2)->Locked = true;
    auto guarded = viewtesting::addBodyRange(grid, 5, 5, 5, 6, u"密"_s);
    guarded->Encrypted = true;
    guarded->setAlreadyEncrypt(true);
    EXPECT_FALSE(copy(1, 1, 3, 3, true));
    EXPECT_FALSE(copy(5, 4, 5, 7, true));
    EXPECT_EQ(boxes(), (QList<ui::MessageBox>{
                           {u"选定区域中包含被锁定的单元格，操作被拒绝！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s},
                           {u"选定区域中包含被加密了的合并单元格，操作被拒绝！"_s, ui::Icon::Critical, ui::Buttons::Ok,
                            u"警告"_s},
                       }));
    EXPECT_FALSE(ui::service().isBusy());
    pasteAt(15, 1, 15, 1);
    EXPECT_EQ(grid.Cell(15, 1)->Text(), name(12, 1));
    EXPECT_EQ(grid.Cell(12, 1)->Text(), name(12, 1)); // the copy's mode, not a cut
    // Copy reads a guarded block as it is.
    EXPECT_TRUE(copy(1, 1, 3, 3));
}

TEST_F(RangeClipboard, PasteOntoAGuardedItemAlsoBeyondTheSelectionChangesNothing)
{
    // A two by two block pasted at 10,1 fills 10,1 to 11,2 although only one cell is selected.
    // Each guard lies in that area but outside the selection, so checking the selected cell alone
    // would miss it.
    const struct
    {
        QString what;
        std::function<void()> guard;
        QString warning;
    } cases[] = {
        {u"locked cell"_s, [&] { grid.Cell(11, 1)->Locked = true; },
         u"即将被粘贴的区域中包含被锁定的单元格，不能执行粘贴操作！"_s},
        {u"cell under a password, beyond the selection"_s,
         [&] {
             auto cell = grid.Cell(11, 2);
             cell->Encrypted = true;
             cell->setAlreadyEncrypt(true);
         },
         u"即将被粘贴的区域中包含被被加密了的单元格，不能执行粘贴操作！"_s},
        {u"locked range"_s, [&] { viewtesting::addBodyRange(grid, 10, 2, 10, 3, u"锁"_s)->Locked = true; },
         u"即将被粘贴的区域中包含被锁定的合并单元格，不能执行粘贴操作！"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        grid.ForceReset();
        table(20, 10);
        ASSERT_TRUE(copy(1, 1, 2, 2));
        // The guard is set after the copy, so the refusal can come only from the target.
        c.guard();
        // Takes the shown texts of the target and of cells around it, one row above and below and
        // two columns to the right, so that even a partly done paste would be noticed.
        const QStringList before = [&] {
            QStringList texts;
            for (vb::Long r = 9; r <= 12; ++r)
                for (vb::Long col = 1; col <= 4; ++col) texts << shown(r, col);
            return texts;
        }();
        viewtesting::scripted().clearBoxes();
        pasteAt(10, 1, 10, 1);
        EXPECT_EQ(boxes(), (QList<ui::MessageBox>{{c.warning, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s}}));
        QStringList after;
        for (vb::Long r = 9; r <= 12; ++r)
            for (vb::Long col = 1; col <= 4; ++col) after << shown(r, col);
        EXPECT_EQ(after, before);
        // A refused paste keeps the selection as the user made it, not widened to the block.
        EXPECT_EQ(selection(), (std::array<vb::Long, 4>{10, 1, 10, 1}));
        EXPECT_TRUE(grid.PaintMe);
    }
}

// ---- Cut ----

TEST_F(RangeClipboard, ACutEmptiesItsSourceOnceAfterTheFirstPasteAndNeverWhatThePasteFilled)
{
    // Source 1,1 to 2,2 and target 2,2 to 3,3 share cell 2,2. The paste fills that cell, so the
    // emptying must pass over it and clear only the other three.
    ASSERT_TRUE(copy(1, 1, 2, 2, true));
    EXPECT_EQ(grid.Cell(1, 1)->Text(), name(1, 1)); // nothing moves before the paste
    pasteAt(2, 2, 2, 2);
    EXPECT_EQ(selection(), (std::array<vb::Long, 4>{2, 2, 3, 3}));
    EXPECT_EQ(grid.Cell(1, 1)->Text(), QString());
    EXPECT_EQ(grid.Cell(1, 2)->Text(), QString());
    EXPECT_EQ(grid.Cell(2, 1)->Text(), QString());
    EXPECT_EQ(grid.Cell(2, 2)->Text(), name(1, 1));
    // This text was read from 2,2 before the paste wrote over that cell.
    EXPECT_EQ(grid.Cell(3, 3)->Text(), name(2, 2));

    // A later paste is a copy: what was typed into the source since stays.
    grid.Cell(1, 1)->setText(u"新"_s);
    pasteAt(8, 8, 8, 8);
    EXPECT_EQ(grid.Cell(8, 8)->Text(), name(1, 1));
    EXPECT_EQ(grid.Cell(1, 1)->Text(), u"新"_s);
}

TEST_F(RangeClipboard, ACutWhoseSourceMovedOrWentBecomesACopy)
{
    // The block keeps the texts read at the time of the cut, so the paste still delivers row 3
    // after the rows have moved.
    ASSERT_TRUE(copy(3, 1, 3, 2, true));
    grid.setCurrentRow(1);
    grid.setCurrentCol(1);
    grid.InsertRow(1, 1); // the cut cells now stand in row 4
    pasteAt(10, 1, 10, 1);
    EXPECT_EQ(grid.Cell(10, 1)->Text(), name(3, 1));
    EXPECT_EQ(grid.Cell(4, 1)->Text(), name(3, 1));
    EXPECT_EQ(grid.Cell(4, 2)->Text(), name(3, 2));
    // Row 3 now holds the former row 2. Emptying by the old position would destroy it, while
    // emptying by the moved cells would clear row 4; both must stay.
    EXPECT_EQ(grid.Cell(3, 2)->Text(), name(2, 2));

    ASSERT_TRUE(copy(5, 1, 5, 2, true));
    // Taking in a page, even the grid's own, also ends the cut, so the source text must survive
    // the next paste.
    grid.replacePage(grid.page());
    pasteAt(12, 1, 12, 1);
    // Compared with the source cell and not with its coordinates, because the inserted row has
    // shifted the texts.
    EXPECT_EQ(grid.Cell(12, 1)->Text(), grid.Cell(5, 1)->Text());
    EXPECT_FALSE(grid.Cell(5, 1)->Text().isEmpty());
}

TEST_F(RangeClipboard, ACutEmptiesMergedSourceTextsButLeavesWhatWasGuardedSince)
{
    auto range = viewtesting::addBodyRange(grid, 1, 1, 1, 2, u"合"_s);
    ASSERT_TRUE(copy(1, 1, 2, 2, true));
    // Locked between the cut and the paste: the guard is looked at again when the source is
    // emptied, and only this cell is spared.
    grid.Cell(2, 2)->Locked = true;
    pasteAt(10, 1, 10, 1);
    // Only the text goes.
    EXPECT_EQ(range->Text(), QString());
    EXPECT_EQ(grid.Cell(2, 1)->Text(), QString());
    EXPECT_EQ(grid.Cell(2, 2)->Text(), name(2, 2));
    EXPECT_EQ(shown(10, 2), u"合"_s);
}

// ---- Nothing to paste, nothing selected ----

TEST_F(RangeClipboard, WithoutABlockOrASelectionNothingHappens)
{
    pasteAt(1, 1, 1, 1);
    EXPECT_EQ(grid.Cell(1, 1)->Text(), name(1, 1));
    // Zeros stand for no selection: Copy returns false without a box and leaves nothing behind for
    // the next paste.
    EXPECT_FALSE(copy(0, 0, 0, 0));
    pasteAt(2, 2, 2, 2);
    EXPECT_EQ(grid.Cell(2, 2)->Text(), name(2, 2));
    EXPECT_TRUE(boxes().isEmpty());
    // A selection beyond the table is the routine's failure, in its box.
    EXPECT_FALSE(copy(1, 1, 30, 2));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().front().title, u"Errer Code:Copy"_s);
}

// Compares the picture right after a paste with one drawn by a full paint, so a cell, line or
// range that the paste fails to redraw shows up as a difference in pixels.
TEST_F(RangeClipboard, APastedBlockShowsOnThePageAsAWholeRepaintDrawsIt)
{
    sizeAndPaint(1000, 1300);
    viewtesting::addBodyRange(grid, 1, 1, 2, 2, u"合并\r\n两行"_s)->setBackColor(0xC0FFC0);
    grid.Cell(1, 3)->setFontBold(true);
    ASSERT_TRUE(copy(1, 1, 2, 3));
    QGrid2ViewAccess::focusRect(grid).show();
    // The block is two rows by three columns, so it fits the selection exactly twice and the
    // pasted area ends in row 7.
    pasteAt(4, 2, 7, 4);
    const QImage pasted = QGrid2ViewAccess::back1(grid).image();
    EXPECT_TRUE(pasted.save(testpaths::outputFile(u"grid-range-pasted.png"_s)));
    QGrid2ViewAccess::paint(grid);
    EXPECT_EQ(pasted, QGrid2ViewAccess::back1(grid).image());
    // The focus rectangle covers the pasted area.
    const QRectF frame = lattix::geometryTwips(QGrid2ViewAccess::focusRect(grid));
    // The frame lies on whole pixels of 15 twips, hence one pixel of tolerance here and two at the
    // bottom, which is measured against the top of row 8.
    EXPECT_NEAR(frame.left(), QGrid2ViewAccess::colLeft(grid, 2), 15);
    EXPECT_NEAR(frame.top(), QGrid2ViewAccess::rowTop(grid, 4), 15);
    EXPECT_NEAR(frame.bottom(), QGrid2ViewAccess::rowTop(grid, 8), 30);
}

} // namespace

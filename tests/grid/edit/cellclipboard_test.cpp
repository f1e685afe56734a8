// The one-cell clipboard: CopyCell and CutCell fill it from the current cell or its range, PasteCell writes
// it over the selection. A paste carries no lock, password or signature, and both changes tell the host.
#include "inputtesting.h"

using namespace Qt::StringLiterals;
using namespace inputtesting;

namespace {

using TextChange = QVariantList;

class CellClipboard : public InputTest
{
protected:
    // A source cell with every field the clipboard carries set away from the defaults.
    void dress(lattix::CellBase &item)
    {
        // The line break makes this two texts in nTexts(), so a paste that copied only the raw
        // string would be noticed.
        item.setText(u"甲\r\n乙"_s);
        item.setFontName(u"黑体"_s);
        item.setFontSize(14);
        item.setFontBold(true);
        item.setFontItalic(true);
        item.setFontUnderline(true);
        item.setFontStrikethru(true);
        item.setForeColor(0x0000FF);
        item.setBackColor(0x00FFFF);
        item.setAlignMent(38);
        // These line locks travel with a paste, unlike the cell's own Locked flag.
        item.setRightLineLocked(true);
        item.setBottomLineLocked(true);
        // The five tag fields that follow are the ones a paste carries; weight, score and passed
        // mark stay with the target.
        item.TagFlag = 1;
        item.TagMin = 2;
        item.TagMax = 9;
        item.TagMethod = u"<"_s;
        item.TagString = u"合格"_s;
    }
    std::shared_ptr<QList<QVariantList>> textChanges()
    {
        // Recording starts with this call, so tests make it after their own setText calls to keep
        // those out of the list. Each entry holds row, column and new text.
        return edittesting::record(&grid, &lattix::QGrid2::CellTextChange);
    }
};

TEST_F(CellClipboard, NothingIsCopiedWithoutACurrentCellNorPastedWithoutACopy)
{
    const auto changes = textChanges();
    // Row 0 means no current cell. The copy then ends quietly, without a box, and CanPaste stays
    // false.
    grid.setCurrentRow(0);
    grid.CopyCell();
    EXPECT_FALSE(grid.CanPaste);
    press(bodyCell(2, 2));
    grid.PasteCell();
    EXPECT_EQ(grid.Cell(2, 2)->Text(), QString());
    EXPECT_TRUE(changes->isEmpty());
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(CellClipboard, APasteGivesEveryCellTheCopiedFieldsAndKeepsItsOwnPlaceLinesAndGuards)
{
    dress(*grid.Cell(1, 1));
    auto target = grid.Cell(3, 4);
    // These are fields the clipboard must leave alone. They are set on one target cell only and
    // read back after the paste.
    target->LineWidthL = 5;
    target->setLeftDiagonal(true);
    target->TagWeight = 3;
    target->TagScore = 4;
    target->TagPassed = true;
    target->FlagDay = 2;
    target->Encrypted = true; // protectable, no password in force
    press(bodyCell(1, 1));
    grid.CopyCell();
    EXPECT_TRUE(grid.CanPaste);
    grid.Cell(1, 1)->setText(u"改了"_s); // the clipboard holds its own copy

    // Press and drag select rows 2 to 3 and columns 3 to 4, so four cells are written and four
    // events are expected, row by row.
    press(bodyCell(2, 3));
    drag(bodyCell(3, 4));
    const auto changes = textChanges();
    EventLog log(grid);
    grid.PasteCell();
    const lattix::Cell &source = *grid.Cell(1, 1);
    for (vb::Long r = 2; r <= 3; ++r) {
        for (vb::Long c = 3; c <= 4; ++c) {
            const lattix::Cell &cell = *grid.Cell(r, c);
            EXPECT_EQ(cell.Text(), u"甲\r\n乙"_s);
            EXPECT_EQ(cell.nTexts()->Count(), 2);
            EXPECT_EQ(cell.format(), source.format());
            EXPECT_TRUE(cell.RightLineLocked() && cell.BottomLineLocked());
            // The casts compare only the grading rule part of the tags. Whole tags would differ,
            // because weight, score and passed mark are the target's own.
            EXPECT_EQ(static_cast<const lattix::GradingRule &>(cell.tag()),
                      static_cast<const lattix::GradingRule &>(source.tag()));
            // Assigning the whole source cell would bring its position (1, 1) along, so the place
            // is checked for each target.
            EXPECT_EQ(std::pair(cell.Row, cell.Col), std::pair(r, c));
        }
    }
    EXPECT_EQ(target->LineWidthL, 5);
    EXPECT_TRUE(target->LeftDiagonal());
    EXPECT_EQ(std::tuple(target->TagWeight, target->TagScore, target->TagPassed, target->FlagDay),
              std::tuple(3.0f, 4.0f, true, 2));
    EXPECT_TRUE(target->Encrypted);
    EXPECT_EQ(*changes, (QList<TextChange>{{2, 3, u"甲\r\n乙"_s}, {2, 4, u"甲\r\n乙"_s},
                                           {3, 3, u"甲\r\n乙"_s}, {3, 4, u"甲\r\n乙"_s}}));
    EXPECT_FALSE(log.names().contains(u"Changed"_s));
    EXPECT_TRUE(grid.PaintMe);

    changes->clear();
    press(bodyCell(5, 5));
    grid.PasteCell(); // one copy pastes any number of times
    EXPECT_EQ(grid.Cell(5, 5)->Text(), u"甲\r\n乙"_s);
    EXPECT_EQ(changes->size(), 1);
}

TEST_F(CellClipboard, ARangeIsCopiedAndPastedAsAWhole)
{
    const auto source = viewtesting::addBodyRange(grid, 1, 1, 1, 2, QString());
    dress(*source);
    const auto target = viewtesting::addBodyRange(grid, 3, 2, 4, 3, u"旧"_s);
    // The press lands on the second cell of the range, and the copy must still find the range that
    // covers it.
    press(bodyCell(1, 2));
    grid.CopyCell();
    EXPECT_EQ(grid.Cell(1, 1)->Text(), QString()); // the range's fields were taken, not the cell's

    // The drag covers rows 4 to 5 of column 2 and touches the range in rows 3 to 4, columns 2 to
    // 3. The block grows to rows 3 to 5, columns 2 to 3, which leaves (5, 2) and (5, 3) as plain
    // cells.
    press(bodyCell(5, 2));
    drag(bodyCell(4, 2)); // the block holds one cell of the range: it grows over the whole range
    const auto changes = textChanges();
    grid.PasteCell();
    EXPECT_EQ(target->Text(), u"甲\r\n乙"_s);
    EXPECT_EQ(target->format(), source->format());
    EXPECT_EQ(std::tuple(target->BeginRow, target->BeginCol, target->EndRow, target->EndCol),
              std::tuple(3, 2, 4, 3));
    // One event for the range, under its top-left cell, beside those of the plain cells.
    EXPECT_EQ(*changes, (QList<TextChange>{{3, 2, u"甲\r\n乙"_s}, {5, 2, u"甲\r\n乙"_s}, {5, 3, u"甲\r\n乙"_s}}));
}

TEST_F(CellClipboard, APasteOverALockedOrProtectedItemChangesNothing)
{
    const struct
    {
        const char *name;
        bool range;
        bool locked;
        QString warning;
    } cases[] = {
        {"locked cell", false, true, u"即将被粘贴的区域中包含被锁定的单元格，不能执行粘贴操作！"_s},
        {"protected cell", false, false, u"即将被粘贴的区域中包含被被加密了的单元格，不能执行粘贴操作！"_s},
        {"locked range", true, true, u"即将被粘贴的区域中包含被锁定的合并单元格，不能执行粘贴操作！"_s},
        {"protected range", true, false, u"即将被粘贴的区域中包含被加密了的合并单元格，不能执行粘贴操作！"_s},
    };
    for (const auto &c : cases) {
        // Each case starts on a reset grid, so a lock or range left by the case before cannot
        // decide which warning appears.
        grid.ForceReset();
        grid.setRows(6);
        grid.setCols(5);
        QGrid2ViewAccess::paint(grid);
        dress(*grid.Cell(1, 1));
        press(bodyCell(1, 1));
        grid.CopyCell();
        // The cast gives both branches the common base type, so one piece of code can guard a cell
        // or a range.
        lattix::CellBase &guarded = c.range ? static_cast<lattix::CellBase &>(*viewtesting::addBodyRange(grid, 4, 4, 4, 5, u"旧"_s))
                                            : *grid.Cell(4, 4);
        if (c.locked) {
            guarded.Locked = true;
        } else {
            // Both flags are needed: a cell with Encrypted alone, and no password in force, still
            // takes a paste.
            guarded.Encrypted = true;
            guarded.setAlreadyEncrypt(true);
        }
        // The selection begins with the free cell (3, 3) and ends on the guarded item. The free
        // cell must stay empty too, so the guards have to be looked at before the first cell is
        // written.
        press(bodyCell(3, 3));
        drag(bodyCell(4, 4));
        scripted().clearBoxes();
        const auto changes = textChanges();
        grid.PasteCell();
        ASSERT_EQ(boxes().size(), 1) << c.name;
        EXPECT_EQ(boxes().front().text, c.warning) << c.name;
        EXPECT_EQ(grid.Cell(3, 3)->Text(), QString()) << c.name;
        EXPECT_TRUE(changes->isEmpty()) << c.name;
    }
}

// Copying a guarded cell is allowed, but its lock, password and signature stay with it.
TEST_F(CellClipboard, APasteCarriesNoLockPasswordOrSignature)
{
    auto source = grid.Cell(1, 1);
    dress(*source);
    source->Locked = true;
    source->Encrypted = true;
    source->setProtection({true, u"$argon2id$v=19$verifier"_s, u"钥"_s, 1});
    press(bodyCell(1, 1));
    grid.CopyCell();
    press(bodyCell(2, 2));
    grid.PasteCell();
    const lattix::Cell &target = *grid.Cell(2, 2);
    EXPECT_EQ(target.Text(), u"甲\r\n乙"_s);
    EXPECT_FALSE(target.Locked);
    EXPECT_FALSE(target.Encrypted);
    // An untouched cell gives the unprotected state to compare with.
    EXPECT_EQ(grid.Cell(3, 3)->protection(), target.protection());
}

TEST_F(CellClipboard, APasteWithoutASelectionShowsItsBoxAndChangesNothing)
{
    press(bodyCell(1, 1));
    grid.Cell(1, 1)->setText(u"甲"_s);
    grid.CopyCell();
    // Clears the selection directly, after the copy has succeeded, so the paste has something to
    // write but nowhere to put it. Unlike a paste without a copy, this ends in a box.
    grid.CurrentFromRow = grid.CurrentFromCol = grid.CurrentToRow = grid.CurrentToCol = 0;
    grid.PasteCell();
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().front().title, u"Errer Code:PasteCell"_s);
    // PaintMe must be true after a failed paste just as after one that works.
    EXPECT_TRUE(grid.PaintMe);
    EXPECT_EQ(grid.Cell(2, 2)->Text(), QString());
}

TEST_F(CellClipboard, ACopyOfACellOutsideTheBodyShowsItsBoxAndKeepsCanPaste)
{
    // Unlike row 0, which counts as no current cell, this row lies outside the body and makes the
    // copy fail with a box.
    grid.setCurrentRow(40);
    grid.setCurrentCol(1);
    grid.CopyCell();
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().front().title, u"Errer Code:CopyCell"_s);
    EXPECT_FALSE(grid.CanPaste);
}

TEST_F(CellClipboard, ACutTakesTheTextIntoTheClipboardAndTellsTheHost)
{
    const auto range = viewtesting::addBodyRange(grid, 2, 2, 3, 3, u"合并"_s);
    grid.Cell(1, 1)->setText(u"甲"_s);
    const auto changes = textChanges();
    EventLog log(grid);
    press(bodyCell(1, 1));
    grid.CutCell();
    EXPECT_TRUE(grid.CanPaste);
    EXPECT_EQ(grid.Cell(1, 1)->Text(), QString());
    // This is the bottom right cell of the range, yet the cut empties the whole range and reports
    // it under its top left cell, (2, 2).
    press(bodyCell(3, 3));
    grid.CutCell();
    EXPECT_EQ(range->Text(), QString());
    EXPECT_EQ(*changes, (QList<TextChange>{{1, 1, QString()}, {2, 2, QString()}}));
    EXPECT_FALSE(log.names().contains(u"Changed"_s));

    // The second cut replaced what the first had put in the clipboard, so the range's text is
    // pasted here.
    press(bodyCell(5, 5));
    grid.PasteCell();
    EXPECT_EQ(grid.Cell(5, 5)->Text(), u"合并"_s);
}

TEST_F(CellClipboard, ACutOfALockedOrProtectedItemIsRefused)
{
    grid.Cell(1, 1)->setText(u"甲"_s);
    grid.Cell(1, 1)->Locked = true;
    const auto range = viewtesting::addBodyRange(grid, 2, 2, 2, 3, u"合并"_s);
    range->Encrypted = true;
    range->setAlreadyEncrypt(true);
    const auto changes = textChanges();
    press(bodyCell(1, 1));
    grid.CutCell();
    press(bodyCell(2, 3));
    grid.CutCell();
    EXPECT_EQ(grid.Cell(1, 1)->Text(), u"甲"_s);
    EXPECT_EQ(range->Text(), u"合并"_s);
    // A copy of a guarded cell is allowed, but a refused cut must not fill the clipboard on its
    // way.
    EXPECT_FALSE(grid.CanPaste);
    EXPECT_TRUE(changes->isEmpty());
    ASSERT_EQ(boxes().size(), 2);
    EXPECT_EQ(boxes()[0].text, u"选定区域中包含被锁定的单元格，操作被拒绝！"_s);
    EXPECT_EQ(boxes()[1].text, u"选定区域中包含被加密了的合并单元格，操作被拒绝！"_s);
}

} // namespace

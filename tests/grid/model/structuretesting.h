/*
 * Sets up a labelled grid body for the structure-edit tests and takes comparable snapshots of it.
 * makeBody comes first, as it sizes the grid and writes the texts; mergeBody then adds ranges, and
 * the select helpers place the selection. Snapshots of ranges, sizes and texts are plain vectors
 * and lists, so a test can compare the state after an edit with an expected value in one
 * assertion. fill and expectFilled are a pair: what the first sets, the second checks on a copy.
 */
#pragma once

// Shared fixture of the structure-edit tests: a main body whose cells are labelled with their positions,
// merges made through the control, and a compact view of the merged ranges.
#include "gridtesting.h"

#include <array>
#include <vector>

namespace gridtesting {

// One merged range: key, BeginRow, BeginCol, EndRow, EndCol.
using Block = std::array<vb::Long, 5>;

// Holds no fields of its own: the helpers share the grid, the box script and the notification list
// that come from GridTest.
class StructureTest : public GridTest
{
protected:
    // A rows x cols body holding the focus at (1, 1), every cell's text "row,col"; no boxes, no
    // notifications.
    void makeBody(vb::Long rows, vb::Long cols)
    {
        // The counts are set before the texts because the loop below reaches for every cell up to
        // (rows, cols); makeBody(5, 5) ends with the text "5,5".
        grid.setRows(rows);
        grid.setCols(cols);
        grid.GotFocus = true;
        for (vb::Long r = 1; r <= rows; ++r) {
            for (vb::Long c = 1; c <= cols; ++c)
                grid.Cell(r, c)->setText(label(r, c));
        }
        // Done last, so that whatever the resizing and the setText calls raise is not counted
        // against the test.
        scripted().clearBoxes();
        notified.clear();
    }
    // Static and free of the grid, so expected texts can be built from positions alone: label(2,
    // 3) gives "2,3".
    static QString label(vb::Long r, vb::Long c) { return QStringLiteral("%1,%2").arg(r).arg(c); }
    // Merges a body block through MergeCell and gives the range a text of its own.
    std::shared_ptr<lattix::MergedRange> mergeBody(vb::Long r1, vb::Long c1, vb::Long r2, vb::Long c2,
                                                   const QString &text = {})
    {
        // The caller's GotFocus comes back after the merge, so preparing a range does not change
        // it for the test. SubGotFocus and FootGotFocus are not touched.
        const bool focus = grid.GotFocus;
        grid.GotFocus = true;
        grid.MergeCell(r1, c1, r2, c2);
        grid.GotFocus = focus;
        // The key is the row-major number of the upper left cell, counted from 1: (2, 3) in a body
        // of 5 columns gives (2 - 1) * 5 + 3 = 8. So r1 and c1 have to be the upper left corner,
        // or the lookup misses the new range. A null result is passed on to the caller.
        auto range = grid.MergedRanges->Item((r1 - 1) * grid.Cols() + c1);
        // Null and empty differ here: leaving the argument out keeps the text the merge produced,
        // while an empty literal clears it.
        if (range && !text.isNull()) range->setText(text);
        scripted().clearBoxes();
        notified.clear();
        return range;
    }
    // Moves only the row half of the selection; the columns stay as they were, so selectRows and
    // selectCols together mark a block.
    void selectRows(vb::Long from, vb::Long to)
    {
        grid.CurrentFromRow = from;
        grid.CurrentToRow = to;
    }
    void selectCols(vb::Long from, vb::Long to)
    {
        grid.CurrentFromCol = from;
        grid.CurrentToCol = to;
    }
    QString text(vb::Long r, vb::Long c) { return grid.Cell(r, c)->Text(); }
    vb::Long rangeIdAt(vb::Long r, vb::Long c) { return grid.Cell(r, c)->MergedRangeID; }
    // Keeps the iteration order of the collection, so comparing with an expected vector checks
    // that order besides the numbers.
    static std::vector<Block> blocks(const lattix::MergedRanges &ranges)
    {
        std::vector<Block> result;
        for (const auto &range : ranges)
            result.push_back(
                {range->RangeID, range->BeginRow, range->BeginCol, range->EndRow, range->EndCol});
        return result;
    }
    std::vector<Block> bodyBlocks() const { return blocks(*grid.MergedRanges); }
    // The vector counts from 0 and the rows from 1: row r is at index r - 1.
    std::vector<vb::Single> rowHeights()
    {
        std::vector<vb::Single> heights;
        for (vb::Long r = 1; r <= grid.Rows(); ++r)
            heights.push_back(grid.RowHeight(r));
        return heights;
    }
    std::vector<vb::Single> colWidths()
    {
        std::vector<vb::Single> widths;
        for (vb::Long c = 1; c <= grid.Cols(); ++c)
            widths.push_back(grid.ColWidth(c));
        return widths;
    }
    // The texts of one body row, left to right.
    QStringList rowTexts(vb::Long r)
    {
        QStringList texts;
        for (vb::Long c = 1; c <= grid.Cols(); ++c)
            texts << text(r, c);
        return texts;
    }
    QStringList colTexts(vb::Long c)
    {
        QStringList texts;
        for (vb::Long r = 1; r <= grid.Rows(); ++r)
            texts << text(r, c);
        return texts;
    }
    static ui::MessageBox warning(const QString &text) { return critical(text, QStringLiteral("警告")); }

    // Sets every field of a range away from its default (text, format, lines, locks, protection, tags,
    // diagonals), so that a copy can be checked field by field with expectFilled.
    static void fill(lattix::MergedRange &range)
    {
        // The line break makes this a text of two lines, which expectFilled counts through nTexts.
        range.setText(QStringLiteral("全\r\n部"));
        range.setForeColor(1);
        range.setBackColor(2);
        range.setAlignMent(lattix::CellLeftTop);
        range.setFontName(QStringLiteral("黑体"));
        range.setFontSize(9.5f);
        range.setFontUnderline(true);
        range.setFontItalic(true);
        range.setFontBold(true);
        range.setFontStrikethru(true);
        // Four different widths, so that a copy which swaps two sides is noticed.
        range.LineWidthL = 4;
        range.LineWidthT = 5;
        range.LineWidthR = 6;
        range.LineWidthB = 7;
        range.setRightLineLocked(true);
        range.setBottomLineLocked(true);
        range.Locked = true;
        range.Encrypted = true;
        range.setPassword(QStringLiteral("pw"));
        range.setAlreadyEncrypt(true);
        range.setPasswordKey(QStringLiteral("Other"));
        range.setPasswordType(lattix::toSign);
        range.TagFlag = 1;
        range.TagMax = 8;
        range.TagMethod = QStringLiteral("区间");
        range.TagMin = 2;
        range.TagString = QStringLiteral("值");
        range.TagPassed = true;
        range.TagScore = 3;
        range.TagWeight = 0.5f;
        range.FlagDay = 1;
        range.setLeftDiagonal(true);
        range.setRightDiagonal(true);
    }
    // Uses EXPECT throughout, so one run reports every field a copy lost. A field added to fill
    // needs its check here.
    static void expectFilled(const lattix::MergedRange &range)
    {
        EXPECT_EQ(range.Text(), QStringLiteral("全\r\n部"));
        EXPECT_EQ(range.nTexts()->Count(), 2);
        EXPECT_EQ(QList<vb::Long>({range.ForeColor(), range.BackColor(), range.AlignMent()}),
                  QList<vb::Long>({1, 2, lattix::CellLeftTop}));
        EXPECT_EQ(range.FontName(), QStringLiteral("黑体"));
        EXPECT_EQ(range.FontSize(), 9.5f);
        EXPECT_TRUE(range.FontUnderline() && range.FontItalic() && range.FontBold() &&
                    range.FontStrikethru());
        EXPECT_EQ(QList<vb::Long>({range.LineWidthL, range.LineWidthT, range.LineWidthR, range.LineWidthB}),
                  QList<vb::Long>({4, 5, 6, 7}));
        EXPECT_TRUE(range.RightLineLocked() && range.BottomLineLocked());
        EXPECT_TRUE(range.Locked && range.Encrypted && range.AlreadyEncrypt());
        // Checked through verify and not by equality, so the test does not depend on the form in
        // which the password is stored.
        EXPECT_TRUE(cipher::verify(range.Password(), QStringLiteral("pw")));
        EXPECT_EQ(range.PasswordKey(), QStringLiteral("Other"));
        EXPECT_EQ(range.PasswordType(), lattix::toSign);
        EXPECT_EQ(range.TagFlag, 1);
        EXPECT_EQ(range.TagMax, 8.0f);
        EXPECT_EQ(range.TagMethod, QStringLiteral("区间"));
        EXPECT_EQ(range.TagMin, 2.0f);
        EXPECT_EQ(range.TagString, QStringLiteral("值"));
        EXPECT_TRUE(range.TagPassed);
        EXPECT_EQ(range.TagScore, 3.0f);
        EXPECT_EQ(range.TagWeight, 0.5f);
        EXPECT_EQ(range.FlagDay, 1);
        EXPECT_TRUE(range.LeftDiagonal() && range.RightDiagonal());
    }
};

} // namespace gridtesting

/*
 * Checks that SheetState turns a series of Sheet calls into the resulting state of the cells.
 * Calls on a block are spread over its cells, so the tests read single cells through cellAt and
 * compare text, font, fill and borders. Merges, row heights and column widths belong to the sheet
 * as a whole and are read separately. The last test covers the bound on how many cells one call
 * may format.
 */
#include "platform/workbook/sheetstate.h"

#include "platform/vb/error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace workbook;

namespace {

using Sides = std::array<std::optional<BorderLine>, cellSideCount>;

// Both lines have the same colour, so only the weight tells an outer edge from an inside line.
constexpr BorderLine thin{BorderWeight::Thin, gdi::rgb(0, 0, 255)};
constexpr BorderLine hair{BorderWeight::Hairline, gdi::rgb(0, 0, 255)};

// The parameters follow the order of the array: left, top, bottom, right. The last two places are
// the diagonals, which stay empty.
Sides sides(std::optional<BorderLine> left, std::optional<BorderLine> top, std::optional<BorderLine> bottom,
            std::optional<BorderLine> right)
{
    return {left, top, bottom, right, std::nullopt, std::nullopt};
}

// The grid lines of a table body: outer edges thin, the lines between cells hairline, no diagonals.
void drawGridLines(Sheet &sheet, const CellRange &range)
{
    // Draws a diagonal so that the clearing after it has a line to remove; the expected cells have
    // none.
    sheet.setBorder(range, BorderEdge::DiagonalDown, BorderWeight::Thin, 0);
    sheet.clearBorder(range, BorderEdge::DiagonalDown);
    sheet.clearBorder(range, BorderEdge::DiagonalUp);
    for (BorderEdge edge : {BorderEdge::Left, BorderEdge::Top, BorderEdge::Bottom, BorderEdge::Right})
        sheet.setBorder(range, edge, BorderWeight::Thin, thin.color);
    for (BorderEdge edge : {BorderEdge::InsideVertical, BorderEdge::InsideHorizontal})
        sheet.setBorder(range, edge, BorderWeight::Hairline, hair.color);
}

TEST(SheetState, BorderEdgesGoToTheCellsAlongThemAndInsideLinesBetweenCells)
{
    SheetState sheet;
    // Two rows by three columns, so column 3 has inside lines on both sides. An inside line is
    // stored in both cells that share it: as the right side of (4,2) and as the left side of
    // (4,3).
    drawGridLines(sheet, block(4, 2, 5, 4));

    struct Case { int row, column; Sides expected; };
    const Case cases[] = {
        {4, 2, sides(thin, thin, hair, hair)},
        {4, 3, sides(hair, thin, hair, hair)},
        {4, 4, sides(hair, thin, hair, thin)},
        {5, 2, sides(thin, hair, thin, hair)},
        {5, 3, sides(hair, hair, thin, hair)},
        {5, 4, sides(hair, hair, thin, thin)},
        {3, 2, Sides{}}, // outside the block: untouched
        {4, 1, Sides{}},
    };
    // The cells just outside stay empty even on the side where they touch the block's outer edge.
    for (const Case &c : cases)
        EXPECT_EQ(sheet.cellAt(c.row, c.column).format.borders, c.expected) << c.row << "," << c.column;
}

TEST(SheetState, OneCellBlockTakesEdgesButNoInsideLines)
{
    SheetState sheet;
    drawGridLines(sheet, cell(2, 2));
    // The hairline calls come last, but a single cell has no line between cells, so they must not
    // replace the thin edges.
    EXPECT_EQ(sheet.cellAt(2, 2).format.borders, sides(thin, thin, thin, thin));
}

TEST(SheetState, FormatsGoToEveryCellOfTheBlock)
{
    SheetState sheet;
    gdi::Font font;
    font.name = u"黑体"_s;
    font.bold = true;
    // The four calls cover different parts: (1,1) gets only the font and the right alignment,
    // (1,2) also the fill, (2,1) also the top alignment, and (2,2) both.
    sheet.setFont(block(1, 1, 2, 2), font, gdi::rgb(255, 0, 0));
    sheet.setHorizontalAlignment(block(1, 1, 2, 2), HorizontalAlignment::Right);
    sheet.setVerticalAlignment(block(2, 1, 2, 2), VerticalAlignment::Top);
    sheet.setFill(block(1, 2, 2, 2), 0xCCCCCC);

    for (int row = 1; row <= 2; ++row) {
        for (int column = 1; column <= 2; ++column) {
            const CellFormat format = sheet.cellAt(row, column).format;
            EXPECT_EQ(format.font, font);
            EXPECT_EQ(format.fontColor, gdi::rgb(255, 0, 0));
            EXPECT_EQ(format.horizontal, HorizontalAlignment::Right);
            // A property that was never set reads as no value, not as a default alignment or
            // colour.
            EXPECT_EQ(format.vertical, row == 2 ? std::optional(VerticalAlignment::Top) : std::nullopt);
            EXPECT_EQ(format.fill, column == 2 ? std::optional(0xCCCCCC) : std::nullopt);
        }
    }
    // A cell that no call has touched can still be read and gives the default format.
    EXPECT_TRUE(sheet.cellAt(3, 3).format.isDefault());
}

TEST(SheetState, MergeKeepsTheTopLeftTextOnly)
{
    SheetState sheet;
    sheet.setText(3, 1, u"单位：元"_s);
    sheet.setText(3, 2, u"covered"_s);
    sheet.setText(4, 1, u"below"_s);
    // The text of (3,2) is dropped for good, while (4,1) lies below the merged block and keeps its
    // text.
    sheet.merge(block(3, 1, 3, 2));
    EXPECT_EQ(sheet.cellAt(3, 1).text, u"单位：元"_s);
    EXPECT_EQ(sheet.cellAt(3, 2).text, QString());
    EXPECT_EQ(sheet.cellAt(4, 1).text, u"below"_s);
    EXPECT_EQ(sheet.merges(), std::vector{block(3, 1, 3, 2)});
}

TEST(SheetState, MergeOverEarlierMergesReplacesThemAndOneCellMergesNothing)
{
    SheetState sheet;
    sheet.merge(block(1, 1, 1, 3));
    sheet.merge(block(2, 1, 3, 1));
    sheet.merge(block(5, 5, 6, 6));
    // The new block shares cell (1,3) with the first merge, which goes as a whole. The merge in
    // column 1 shares row 2 with it but no cell, and stays. The new one is listed last.
    sheet.merge(block(1, 3, 2, 4)); // overlaps the first only
    sheet.merge(cell(8, 8));
    EXPECT_EQ(sheet.merges(), (std::vector{block(2, 1, 3, 1), block(5, 5, 6, 6), block(1, 3, 2, 4)}));
}

TEST(SheetState, RowHeightsAndColumnWidthsKeepTheLastValue)
{
    SheetState sheet;
    sheet.setRowHeight(4, 17.01);
    sheet.setRowHeight(4, 20);
    sheet.setColumnWidth(2, 1100.0 / 130);
    EXPECT_EQ(sheet.rowHeights(), (std::map<int, double>{{4, 20.0}}));
    // The width is kept as the exact double, so the same expression compares equal without a
    // tolerance.
    EXPECT_EQ(sheet.columnWidths(), (std::map<int, double>{{2, 1100.0 / 130}}));
}

TEST(SheetState, RefusesToFormatTheWholeSheetCellByCell)
{
    SheetState sheet;
    try {
        // This would need an entry for each of maxRows x maxColumns cells, so it is refused before
        // the first one is made.
        sheet.setFill(block(1, 1, maxRows, maxColumns), 0xCCCCCC);
        FAIL() << "accepted";
    } catch (const vb::RuntimeError &error) {
        EXPECT_EQ(error.number(), 1004);
    }
    EXPECT_TRUE(sheet.cells().empty());
    // Edges of a large block touch only the cells along them.
    sheet.setBorder(block(1, 1, maxRows, maxColumns), BorderEdge::Top, BorderWeight::Thin, 0);
    // The top edge concerns row 1 only, which makes one entry for each column. The bound therefore
    // depends on the cells a call touches, not on the size of its block.
    EXPECT_EQ(sheet.cells().size(), std::size_t(maxColumns));
}

} // namespace

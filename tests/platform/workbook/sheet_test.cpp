/*
 * Checks the cell range helpers and the limits that a Sheet sets on its calls, using
 * RecordingSheet, which turns each accepted call into a line of text. One test compares the exact
 * lines for a series of calls. Another runs a table of calls that must throw and leave the record
 * empty, and the last passes values that lie exactly on the limits.
 */
#include "platform/workbook/recordingsheet.h"

#include "platform/vb/error.h"

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace workbook;

namespace {

TEST(CellRange, BlockTakesItsCornersInEitherOrder)
{
    // The fields are first row, first column, last row and last column, so the corners (5,7) and
    // (2,3) are put in order.
    EXPECT_EQ(block(5, 7, 2, 3), (CellRange{2, 3, 5, 7}));
    EXPECT_EQ(cell(4, 9), (CellRange{4, 9, 4, 9}));
    // Both ends belong to a block: sharing the one cell (3,3) is an overlap, while a block that
    // starts at row 4 misses one that ends at row 3.
    EXPECT_TRUE(block(2, 2, 3, 3).intersects(block(3, 3, 4, 4)));
    EXPECT_FALSE(block(2, 2, 3, 3).intersects(block(4, 2, 4, 3)));
}

TEST(RecordingSheet, RecordsEveryCallInOrderWithNotesBetween)
{
    RecordingSheet sheet;
    gdi::Font highway;
    highway.name = u"黑体"_s;
    highway.size = 16;
    highway.bold = true;
    highway.underline = true;
    // The name is left unset, so the recorded line shows the default name of gdi::Font.
    gdi::Font body;
    body.size = 10.5;
    body.italic = true;
    body.strikethrough = true;

    sheet.merge(block(1, 1, 1, 10));
    sheet.setHorizontalAlignment(block(1, 1, 1, 10), HorizontalAlignment::Center);
    sheet.setVerticalAlignment(block(1, 1, 1, 10), VerticalAlignment::Bottom);
    sheet.setFont(block(1, 1, 1, 10), highway, gdi::rgb(255, 0, 0));
    // A note goes into the same list as the calls, so its place tells what had been done by then.
    sheet.note(u"progress 1"_s);
    sheet.setRowHeight(1, 17.01);
    // The quotes inside the text are recorded as they are, without escaping.
    sheet.setText(1, 1, u"某某高速公路 \"A\" 段"_s);
    sheet.setFont(cell(3, 2), body, 0);
    sheet.setFill(block(3, 1, 3, 2), 0xCCCCCC);
    // 1100 / 130 = 8.461538..., which the record shortens to six significant digits, 8.46154.
    sheet.setColumnWidth(1, 1100.0 / 130);
    sheet.clearBorder(block(4, 1, 8, 10), BorderEdge::DiagonalDown);
    sheet.setBorder(block(4, 1, 8, 10), BorderEdge::Left, BorderWeight::Thin, gdi::rgb(0, 0, 255));
    sheet.setBorder(block(4, 1, 8, 10), BorderEdge::InsideHorizontal, BorderWeight::Hairline, gdi::rgb(0, 0, 255));

    const QStringList expected = {
        u"merge R1C1:R1C10"_s,
        u"halign R1C1:R1C10 center"_s,
        u"valign R1C1:R1C10 bottom"_s,
        u"font R1C1:R1C10 黑体 16 bold underline rgb(255,0,0)"_s,
        u"progress 1"_s,
        u"row-height 1 17.01"_s,
        u"text R1C1 \"某某高速公路 \"A\" 段\""_s,
        u"font R3C2:R3C2 宋体 10.5 italic strikethrough rgb(0,0,0)"_s,
        u"fill R3C1:R3C2 rgb(204,204,204)"_s,
        u"column-width 1 8.46154"_s,
        u"border R4C1:R8C10 diagonal-down none"_s,
        u"border R4C1:R8C10 left thin rgb(0,0,255)"_s,
        u"border R4C1:R8C10 inside-horizontal hairline rgb(0,0,255)"_s,
    };
    EXPECT_EQ(sheet.calls(), expected);
}

// What the spreadsheet program refuses, every sheet refuses the same way: error 1004, nothing recorded.
TEST(Sheet, RefusesWhatTheSpreadsheetCannotHold)
{
    // This font must itself be acceptable: the colour case uses it so that only the colour is at
    // fault, and the other two differ from it in one field each.
    gdi::Font font;
    gdi::Font tiny = font;
    tiny.size = 0.5;
    gdi::Font nameless = font;
    nameless.name = u"  "_s;
    // Each entry breaks one limit and keeps its other arguments valid. NaN needs a case of its
    // own, because comparisons such as "below 0" or "above 409" are both false for it.
    const std::pair<const char *, std::function<void(Sheet &)>> cases[] = {
        {"row 0", [](Sheet &s) { s.setText(0, 1, u"x"_s); }},
        {"column 0", [](Sheet &s) { s.merge(block(1, 1, 1, 0)); }},
        {"row past the last", [](Sheet &s) { s.setRowHeight(maxRows + 1, 12); }},
        {"column past the last", [](Sheet &s) { s.setColumnWidth(maxColumns + 1, 8); }},
        {"text too long", [](Sheet &s) { s.setText(1, 1, QString(maxTextLength + 1, u'字')); }},
        {"row too high", [](Sheet &s) { s.setRowHeight(1, 409.5); }},
        {"negative height", [](Sheet &s) { s.setRowHeight(1, -1); }},
        {"column too wide", [](Sheet &s) { s.setColumnWidth(1, 255.5); }},
        {"height not a number", [](Sheet &s) { s.setRowHeight(1, std::nan("")); }},
        {"font too small", [&](Sheet &s) { s.setFont(cell(1, 1), tiny, 0); }},
        {"font without a name", [&](Sheet &s) { s.setFont(cell(1, 1), nameless, 0); }},
        {"system colour", [&](Sheet &s) { s.setFont(cell(1, 1), font, qint32(0x80000008)); }},
        {"colour past RGB", [](Sheet &s) { s.setFill(cell(1, 1), 0x1000000); }},
        {"border colour", [](Sheet &s) { s.setBorder(cell(1, 1), BorderEdge::Top, BorderWeight::Thin, -1); }},
    };
    for (const auto &[name, call] : cases) {
        RecordingSheet sheet;
        try {
            call(sheet);
            // Records the failure and goes on, so one accepted call does not hide the results of
            // the remaining cases.
            ADD_FAILURE() << name << ": accepted";
        } catch (const vb::RuntimeError &error) {
            EXPECT_EQ(error.number(), 1004) << name;
            EXPECT_FALSE(error.description().isEmpty()) << name;
        }
        // The arguments have to be checked before anything is recorded, or a refused call would
        // leave a line behind.
        EXPECT_TRUE(sheet.calls().isEmpty()) << name;
    }
}

TEST(Sheet, AcceptsTheLimitsThemselves)
{
    RecordingSheet sheet;
    gdi::Font font;
    font.size = 409;
    // The last row, the last column and the greatest text length are all still allowed; one more
    // of any of them is refused above.
    sheet.setText(maxRows, maxColumns, QString(maxTextLength, u'a'));
    // A height of 0 is valid, while -1 is refused.
    sheet.setRowHeight(1, 0);
    sheet.setRowHeight(2, 409);
    sheet.setColumnWidth(1, 255);
    sheet.setFont(cell(1, 1), font, 0xFFFFFF);
    EXPECT_EQ(sheet.calls().size(), 5);
}

} // namespace

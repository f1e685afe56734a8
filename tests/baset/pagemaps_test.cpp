// The page maps: one value per cell, every value inside the body the host needs, row objects on consecutive
// rows, and the places the document window and the record editors rely on.
#include "baset/maps/basefiles.h"
#include "baset/maps/pagemaps.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using pagemaps::PageKind;

namespace {

// Checks the rules that hold for every kind alike, whatever its page looks like.
TEST(PageMaps, EveryKindKeepsOneValuePerCellInsideTheBodyItNeeds)
{
    // A kind added or dropped fails here until this number is changed with it.
    ASSERT_EQ(pagemaps::pageKinds().size(), 10);
    for (PageKind kind : pagemaps::pageKinds()) {
        const pagemaps::PageMap &map = pagemaps::pageMap(kind);
        EXPECT_EQ(map.kind, kind);
        // Without this an empty map would pass, since the loop below would have nothing to check.
        ASSERT_FALSE(map.cells.isEmpty()) << int(kind);
        QSet<std::pair<int, int>> places;
        for (const pagemaps::ValueCell &cell : map.cells) {
            // The set keeps one entry for equal places, so two values on one cell leave it smaller
            // than the cell list.
            places.insert({cell.row, cell.col});
            EXPECT_GE(cell.row, 1) << int(kind);
            EXPECT_GE(cell.col, 1) << int(kind);
            EXPECT_LE(cell.row, map.minRows) << int(kind) << ' ' << qPrintable(cell.field);
            EXPECT_LE(cell.col, map.minCols) << int(kind) << ' ' << qPrintable(cell.field);
            // Compares addresses, not contents: the lookup must return the element of this very
            // list, so the map has to stay in place between calls.
            EXPECT_EQ(pagemaps::valueAt(kind, cell.row, cell.col), &cell);
        }
        EXPECT_EQ(places.size(), map.cells.size()) << int(kind) << ": two values on one cell";
    }
}

// Checks the kinds whose pages repeat a row object; PriceIndex and WeightCoefficients have no
// entry in the table.
TEST(PageMaps, RowObjectsRunDownConsecutiveRowsWithTheirFieldsInFixedColumns)
{
    const struct
    {
        PageKind kind;
        int firstRow;
        int lines;
        int fieldsPerLine;
    } cases[] = {{PageKind::Person, 6, 16, 4},
                 {PageKind::Machinery, 4, 20, 10},
                 {PageKind::Instrument, 2, 20, 6},
                 {PageKind::FundUse, 4, 21, 5},
                 {PageKind::LandUse, 3, 17, 9},
                 {PageKind::Subcontractor, 4, 30, 2},
                 {PageKind::SpecialSubcontractor, 4, 30, 2},
                 {PageKind::ProductivityPeriod, 2, 10, 8}};
    for (const auto &c : cases) {
        QHash<int, int> perLine;
        for (const pagemaps::ValueCell &cell : pagemaps::pageMap(c.kind).cells) {
            if (cell.line == 0) continue;
            EXPECT_EQ(cell.row, c.firstRow + cell.line - 1) << int(c.kind) << ' ' << qPrintable(cell.field);
            ++perLine[cell.line];
        }
        // Together with the loop below this rules out stray lines: if the number of distinct lines
        // is right and each of 1 to lines is filled, no other line number can exist.
        ASSERT_EQ(perLine.size(), c.lines) << int(c.kind);
        for (int line = 1; line <= c.lines; ++line)
            EXPECT_EQ(perLine.value(line), c.fieldsPerLine) << int(c.kind);
    }
}

// Spot checks of single cells, many of them the first or last of their block, where a map shifted
// by a row or column would show.
TEST(PageMaps, ValuesSitWhereTheHostsWriteAndReadThem)
{
    const struct
    {
        PageKind kind;
        int row;
        int col;
        const char16_t *field;
        // Counts from 1 within the row objects, 0 for a value outside them.
        int line;
        // Names the record a value belongs to where a page shows two, as the weight coefficients
        // do; empty in the other rows.
        const char16_t *object;
    } cases[] = {
        {PageKind::Person, 1, 2, u"Name", 0, u""},
        {PageKind::Person, 3, 9, u"SchoolMajorTag", 0, u""},
        {PageKind::Person, 3, 11, u"SchoolingLenth", 0, u""},
        {PageKind::Person, 21, 10, u"Remark", 16, u""},
        {PageKind::Machinery, 23, 10, u"JinChangShiJian", 20, u""},
        {PageKind::Instrument, 2, 1, u"Index", 1, u""},
        {PageKind::FundUse, 24, 7, u"LeiJiBaiFenBi", 21, u""},
        {PageKind::FundUse, 25, 3, u"TouBiaoJia", 0, u""},
        {PageKind::FundUse, 26, 2, u"Tips", 0, u""},
        {PageKind::LandUse, 19, 9, u"YouCe", 17, u""},
        {PageKind::Subcontractor, 2, 6, u"QuanlityNumber", 0, u""},
        {PageKind::SpecialSubcontractor, 4, 4, u"Tips", 0, u""},
        {PageKind::Subcontractor, 33, 2, u"JiaZhi", 30, u""},
        {PageKind::WeightCoefficients, 3, 3, u"GuDing", 0, u"ZhaoBiaoXiShu"},
        {PageKind::WeightCoefficients, 10, 6, u"HeJi", 0, u"TouBiaoXiShu"},
        {PageKind::PriceIndex, 2, 3, u"RiQi", 0, u""},
        {PageKind::PriceIndex, 9, 5, u"HeJi", 0, u""},
        {PageKind::ProductivityPeriod, 11, 8, u"Total", 10, u""},
    };
    for (const auto &c : cases) {
        const pagemaps::ValueCell *cell = pagemaps::valueAt(c.kind, c.row, c.col);
        // Stops the test on a missing cell, because the next lines read through the pointer.
        ASSERT_NE(cell, nullptr) << int(c.kind) << " (" << c.row << ',' << c.col << ')';
        EXPECT_EQ(cell->field, QString::fromUtf16(c.field));
        EXPECT_EQ(cell->line, c.line);
        EXPECT_EQ(cell->object, QString::fromUtf16(c.object));
    }
    // Cells that belong to the template: fund-use columns 2 and 3, subcontractor row 3, price-index column 4.
    EXPECT_EQ(pagemaps::valueAt(PageKind::FundUse, 4, 2), nullptr);
    EXPECT_EQ(pagemaps::valueAt(PageKind::FundUse, 4, 3), nullptr);
    // Row 3 lies between a heading value on row 2 and the first line on row 4.
    EXPECT_EQ(pagemaps::valueAt(PageKind::Subcontractor, 3, 2), nullptr);
    EXPECT_EQ(pagemaps::valueAt(PageKind::PriceIndex, 3, 2), nullptr);
    // Rows 5 and 22 are the neighbours of the person's line block, which runs from row 6 to row
    // 21.
    EXPECT_EQ(pagemaps::valueAt(PageKind::Person, 5, 1), nullptr);
    EXPECT_EQ(pagemaps::valueAt(PageKind::Person, 22, 1), nullptr);
    // The cast makes a kind from a bare number, and the lookup must answer null for it too.
    EXPECT_EQ(pagemaps::valueAt(PageKind(11), 1, 1), nullptr);
}

// A person's editor shows the whole page, while machinery and instrument editors show only one row
// object.
TEST(PageMaps, RecordEditorsShowOneRecordOfTheirKindsPage)
{
    const pagemaps::PageMap &person = pagemaps::editorMap(PageKind::Person);
    EXPECT_EQ(person.cells, pagemaps::pageMap(PageKind::Person).cells);
    EXPECT_EQ(person.minRows, 21);
    EXPECT_EQ(person.minCols, 11);

    const pagemaps::PageMap &machinery = pagemaps::editorMap(PageKind::Machinery);
    // Must stop the test on a wrong size, as the loop indexes the list directly.
    ASSERT_EQ(machinery.cells.size(), 10);
    for (int col = 1; col <= 10; ++col) {
        EXPECT_EQ(machinery.cells[col - 1].row, 4);
        EXPECT_EQ(machinery.cells[col - 1].col, col);
    }
    EXPECT_EQ(machinery.cells.first().field, u"MC"_s);
    EXPECT_EQ(machinery.cells.last().field, u"JinChangShiJian"_s);
    EXPECT_EQ(machinery.minRows, 4);
    EXPECT_EQ(machinery.minCols, 10);

    // Column 1 of the instrument editor shows "-" and stores nothing.
    const pagemaps::PageMap &instrument = pagemaps::editorMap(PageKind::Instrument);
    // Five cells for six columns, so the index is col - 2: column 2 is cell 0 and column 6 is cell
    // 4.
    ASSERT_EQ(instrument.cells.size(), 5);
    for (int col = 2; col <= 6; ++col) {
        EXPECT_EQ(instrument.cells[col - 2].row, 2);
        EXPECT_EQ(instrument.cells[col - 2].col, col);
    }
    EXPECT_EQ(instrument.cells.first().field, u"MC"_s);
    EXPECT_EQ(instrument.cells.last().field, u"BeiZhu"_s);
    EXPECT_EQ(instrument.minRows, 2);
    // Counts columns of the grid and not cells, so column 1 is included although it has no value.
    EXPECT_EQ(instrument.minCols, 6);

    // A kind without a record editor gives a map with no cells.
    EXPECT_TRUE(pagemaps::editorMap(PageKind::FundUse).cells.isEmpty());
}

} // namespace

namespace {

// Compares whole lists, so a changed order fails just as a missing name does.
TEST(BaseFiles, SeventeenInBuildOrderFourteenRequiredInCheckOrder)
{
    EXPECT_EQ(pagemaps::baseFiles(),
              QStringList({u"Staff.000"_s, u"Staff.111"_s, u"Staff.222"_s, u"Staff.333"_s, u"Mach.000"_s,
                           u"Mach.111"_s, u"Mach.333"_s, u"YiQi.000"_s, u"YiQi.111"_s, u"YiQi.333"_s,
                           u"YongKuan.111"_s, u"YongDi.111"_s, u"FenBao.111"_s, u"FenBaoT.111"_s,
                           u"TiaoJia.111"_s, u"JiQi.111"_s, u"ZhouQi.111"_s}));
    // The same order as above without Staff.000, Mach.000 and YiQi.000, which takes 17 names down
    // to 14.
    EXPECT_EQ(pagemaps::requiredBaseFiles(),
              QStringList({u"Staff.111"_s, u"Staff.222"_s, u"Staff.333"_s, u"Mach.111"_s, u"Mach.333"_s,
                           u"YiQi.111"_s, u"YiQi.333"_s, u"YongKuan.111"_s, u"YongDi.111"_s, u"FenBao.111"_s,
                           u"FenBaoT.111"_s, u"TiaoJia.111"_s, u"JiQi.111"_s, u"ZhouQi.111"_s}));
}

} // namespace

/*
 * Saves workbooks to disk and checks them from outside, through openpyxl run in a Python process,
 * so that a mistake shared by a writer and its own reader cannot hide. samplePage() builds one
 * page with merges, fonts, fills, sizes and borders, and several tests save it and compare the
 * JSON that readBack() returns with the values laid there. The remaining tests cover text
 * escaping, shared styles, replacing a file, failed saves and refused names. Expected values are
 * tied to samplePage(), so a change there has to be followed in the reader tests.
 */
#include "platform/workbook/xlsxworkbook.h"

#include "platform/vb/error.h"
#include "tests/platform/workbook/workbooktesting.h"
#include "tests/support/testpaths.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace workbook;

namespace {

QJsonObject readBack(const QString &path)
{
    return workbooktesting::readBack(testpaths::dataFile(u"readback.py"_s), path);
}

// A file that cannot be opened gives an empty array, so a comparison with real content fails
// instead of stopping the test.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

gdi::Font font(const QString &name, double size)
{
    gdi::Font result;
    result.name = name;
    result.size = size;
    return result;
}

// A small page laid as the export lays one: a heading merged across, a shaded band, a body with grid lines.
XlsxWorkbook samplePage()
{
    XlsxWorkbook book;
    Sheet &sheet = book.sheet();
    gdi::Font heading = font(u"黑体"_s, 16);
    heading.bold = true;
    // Rows 1 and 2 are merged before their text is set, and the text then goes to the top left
    // cell of the merge.
    sheet.merge(block(1, 1, 1, 4));
    sheet.setHorizontalAlignment(block(1, 1, 1, 4), HorizontalAlignment::Center);
    sheet.setVerticalAlignment(block(1, 1, 1, 4), VerticalAlignment::Center);
    sheet.setFont(block(1, 1, 1, 4), heading, gdi::rgb(255, 0, 0));
    sheet.setRowHeight(1, 30);
    sheet.setText(1, 1, u"某某高速公路"_s);

    gdi::Font title = font(u"宋体"_s, 14);
    title.underline = true;
    sheet.merge(block(2, 1, 2, 4));
    sheet.setFont(block(2, 1, 2, 4), title, 0);
    sheet.setText(2, 1, u"表1 人员表"_s);

    gdi::Font band = font(u"宋体"_s, 9);
    band.italic = true;
    band.strikethrough = true;
    // Here the text is set before the merge, the reverse of the rows above, and has to survive it
    // in A3.
    sheet.setText(3, 1, u"单位：元"_s);
    sheet.merge(block(3, 1, 3, 2));
    sheet.setFont(block(3, 1, 3, 2), band, 0);
    sheet.setHorizontalAlignment(block(3, 1, 3, 2), HorizontalAlignment::Left);
    sheet.setVerticalAlignment(block(3, 1, 3, 2), VerticalAlignment::Top);
    sheet.setFill(block(3, 1, 3, 2), 0xCCCCCC);
    sheet.setText(3, 3, u"第1页"_s);
    sheet.merge(block(3, 3, 3, 4));
    sheet.setHorizontalAlignment(block(3, 3, 3, 4), HorizontalAlignment::Right);
    sheet.setVerticalAlignment(block(3, 3, 3, 4), VerticalAlignment::Bottom);

    // 1.50 and =SUM(A1:A9) look like a number and a formula on purpose: a writer that guesses
    // types would lose the trailing zero or store a formula.
    const QString texts[2][4] = {{u"序号"_s, u"姓名"_s, u"金额"_s, u"备注"_s},
                                 {u"1"_s, u"张三"_s, u"1.50"_s, u"=SUM(A1:A9)"_s}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column)
            sheet.setText(4 + row, 1 + column, texts[row][column]);
    }
    sheet.setFill(cell(4, 2), gdi::rgb(0, 128, 255));
    // A point is 20 twips, so 340.2 twips are 17.01 points. The fraction shows whether heights are
    // rounded on the way to the file.
    sheet.setRowHeight(4, 340.2 / 20);
    sheet.setRowHeight(5, 24);
    // Divided by 130 these give about 8.46, 15.38, 5 and 0.1 characters. The last is below one
    // character, where the file's width follows a different formula.
    const double widthsTwips[] = {1100, 2000, 650, 13};
    for (int column = 0; column < 4; ++column)
        sheet.setColumnWidth(column + 1, widthsTwips[column] / 130);

    // Rows 4 and 5, columns A to D. The four outer edges apply to the rim of the range and the two
    // inside edges to the lines between its cells, so a cell's borders depend on where it lies in
    // the block.
    const CellRange body = block(4, 1, 5, 4);
    sheet.clearBorder(body, BorderEdge::DiagonalDown);
    sheet.clearBorder(body, BorderEdge::DiagonalUp);
    for (BorderEdge edge : {BorderEdge::Left, BorderEdge::Top, BorderEdge::Bottom, BorderEdge::Right})
        sheet.setBorder(body, edge, BorderWeight::Thin, gdi::rgb(0, 0, 255));
    for (BorderEdge edge : {BorderEdge::InsideVertical, BorderEdge::InsideHorizontal})
        sheet.setBorder(body, edge, BorderWeight::Hairline, gdi::rgb(0, 0, 255));
    EXPECT_TRUE(book.setSheetName(u"表1 人员表"_s));
    return book;
}

class XlsxWorkbookTest : public testing::Test
{
protected:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
};

TEST_F(XlsxWorkbookTest, AReaderFindsTextsMergesAndSizesWhereTheyWereLaid)
{
    // The macro skips by returning from the function it stands in, so it has to be in the test
    // body itself and before any reading back.
    SKIP_WITHOUT_PYTHON();
    const QString file = testpaths::outputFile(u"sample-page.xlsx"_s); // kept to look at in a spreadsheet
    samplePage().save(file);
    const QJsonObject book = readBack(file);
    const QJsonObject cells = book[u"cells"_s].toObject();

    EXPECT_EQ(book[u"sheets"_s].toVariant().toStringList(), QStringList{u"表1 人员表"_s});
    const std::pair<QString, QString> texts[] = {
        {u"A1"_s, u"某某高速公路"_s}, {u"A2"_s, u"表1 人员表"_s}, {u"A3"_s, u"单位：元"_s},
        {u"C3"_s, u"第1页"_s},       {u"A4"_s, u"序号"_s},       {u"D4"_s, u"备注"_s},
        {u"A5"_s, u"1"_s},          {u"C5"_s, u"1.50"_s},       {u"D5"_s, u"=SUM(A1:A9)"_s},
    };
    for (const auto &[name, text] : texts) {
        // Texts stay texts: no number, no formula.
        EXPECT_EQ(cells[name][u"value"_s].toString(), text) << name.toStdString();
        // openpyxl gives the type s to strings, n to numbers and f to formulas, so this catches a
        // converted cell even when its value prints the same.
        EXPECT_EQ(cells[name][u"type"_s].toString(), u"s"_s) << name.toStdString();
    }
    EXPECT_EQ(cells[u"B1"_s][u"value"_s].toString(), QString()); // covered by the merge

    EXPECT_EQ(book[u"merges"_s].toVariant().toStringList(),
              (QStringList{u"A1:D1"_s, u"A2:D2"_s, u"A3:B3"_s, u"C3:D3"_s}));

    const QJsonObject heights = book[u"rowHeights"_s].toObject();
    EXPECT_DOUBLE_EQ(heights[u"1"_s].toDouble(), 30);
    EXPECT_DOUBLE_EQ(heights[u"4"_s].toDouble(), 17.01);
    EXPECT_DOUBLE_EQ(heights[u"5"_s].toDouble(), 24);
    // Row 2 was never given a height, so the file must not state one for it.
    EXPECT_FALSE(heights.contains(u"2"_s));

    // The file keeps a width in characters plus the cell padding, to the pixel (7 pixels a character).
    const QJsonObject widths = book[u"columnWidths"_s].toObject();
    const std::pair<QString, double> expectedWidths[] = {{u"A"_s, 1100.0 / 130}, {u"B"_s, 2000.0 / 130},
                                                         {u"C"_s, 650.0 / 130},  {u"D"_s, 13.0 / 130}};
    for (const auto &[letter, width] : expectedWidths) {
        const double stored = widths[letter].toDouble();
        // From one character up, the width in pixels is 7 a character plus 5 of padding: 5
        // characters give 40. Below one, the padding shrinks with the width, 12 pixels for a full
        // character, so 0.1 gives 1.2. The tolerance of one pixel allows for rounding to whole
        // pixels.
        EXPECT_NEAR(stored * 7, width < 1 ? width * 12 : width * 7 + 5, 1.0) << letter.toStdString();
    }
}

TEST_F(XlsxWorkbookTest, AReaderFindsFontsAlignmentsFillsAndBorders)
{
    SKIP_WITHOUT_PYTHON();
    const QString file = path(u"p1.xlsx"_s);
    samplePage().save(file);
    const QJsonObject cells = readBack(file)[u"cells"_s].toObject();
    // A cell absent from the JSON comes back as an empty object, so the checks on its values fail
    // with a message rather than crash.
    const auto at = [&](const char *name) { return cells[QLatin1String(name)].toObject(); };

    const QJsonObject heading = at("A1")[u"font"_s].toObject();
    EXPECT_EQ(heading[u"name"_s].toString(), u"黑体"_s);
    EXPECT_EQ(heading[u"size"_s].toDouble(), 16);
    EXPECT_TRUE(heading[u"bold"_s].toBool());
    EXPECT_FALSE(heading[u"italic"_s].toBool());
    EXPECT_EQ(heading[u"color"_s].toString(), u"FF0000"_s);
    EXPECT_EQ(at("A1")[u"horizontal"_s].toString(), u"center"_s);
    EXPECT_EQ(at("A1")[u"vertical"_s].toString(), u"center"_s);

    const QJsonObject title = at("A2")[u"font"_s].toObject();
    EXPECT_EQ(title[u"underline"_s].toString(), u"single"_s);
    EXPECT_FALSE(title[u"bold"_s].toBool());
    EXPECT_EQ(title[u"color"_s].toString(), u"000000"_s);

    const QJsonObject band = at("A3")[u"font"_s].toObject();
    EXPECT_EQ(band[u"size"_s].toDouble(), 9);
    EXPECT_TRUE(band[u"italic"_s].toBool());
    EXPECT_TRUE(band[u"strike"_s].toBool());
    EXPECT_EQ(at("A3")[u"horizontal"_s].toString(), u"left"_s);
    EXPECT_EQ(at("A3")[u"vertical"_s].toString(), u"top"_s);
    EXPECT_EQ(at("C3")[u"horizontal"_s].toString(), u"right"_s);
    // Bottom is the file format's default, which a writer may leave unwritten.
    EXPECT_THAT(at("C3")[u"vertical"_s].toString(), testing::AnyOf(u"bottom"_s, QString()));

    EXPECT_EQ(at("A3")[u"fill"_s][u"pattern"_s].toString(), u"solid"_s);
    // Grey has equal channels and would pass with red and blue swapped; the check of B4 tells the
    // two orders apart.
    EXPECT_EQ(at("A3")[u"fill"_s][u"color"_s].toString(), u"CCCCCC"_s);
    EXPECT_EQ(at("B4")[u"fill"_s][u"color"_s].toString(), u"0080FF"_s); // red in the low byte of the colour
    // C4 is the neighbour of the filled B4, so this shows that a fill does not spill over.
    EXPECT_TRUE(at("C4")[u"fill"_s][u"pattern"_s].isNull());

    struct Lines { const char *cell, *left, *top, *bottom, *right; };
    // The rim of A4:D5 is thin and the lines inside are hair. B4 lies in the top row between two
    // neighbours, so just its top is thin; D5 is the bottom right corner, so its bottom and right
    // are. A line shared by two cells is expected on both, such as the right of A4 and the left of
    // B4.
    const Lines lines[] = {
        {"A4", "thin", "thin", "hair", "hair"},
        {"B4", "hair", "thin", "hair", "hair"},
        {"D4", "hair", "thin", "hair", "thin"},
        {"A5", "thin", "hair", "thin", "hair"},
        {"D5", "hair", "hair", "thin", "thin"},
    };
    for (const Lines &expected : lines) {
        const QJsonObject borders = at(expected.cell)[u"borders"_s].toObject();
        const std::pair<const char *, const char *> sides[] = {
            {"left", expected.left}, {"top", expected.top}, {"bottom", expected.bottom}, {"right", expected.right}};
        for (const auto &[side, style] : sides) {
            const QJsonObject line = borders[QLatin1String(side)].toObject();
            EXPECT_EQ(line[u"style"_s].toString(), QLatin1String(style)) << expected.cell << " " << side;
            EXPECT_EQ(line[u"color"_s].toString(), u"0000FF"_s) << expected.cell << " " << side;
        }
        EXPECT_TRUE(borders[u"diagonal"_s].isNull()) << expected.cell;
    }
    // A3 lies directly above the bordered block and must not pick up its left line.
    EXPECT_TRUE(at("A3")[u"borders"_s][u"left"_s].isNull());
}

TEST_F(XlsxWorkbookTest, TextsKeepLineBreaksControlCharactersAndEscapeLikeSequences)
{
    SKIP_WITHOUT_PYTHON();
    // XML 1.0 cannot hold U+0001, and a parser turns a raw carriage return into a line feed, so
    // the file format writes such characters as _xHHHH_. Text that already looks like this has to
    // be escaped itself, or x_x000D_y would come back with a carriage return. In _x005F_x0041_ two
    // candidate sequences share an underscore. _x12_ has too few digits to be an escape and has to
    // stay as it is.
    const QString texts[] = {u"第一行\r\n第二行"_s, u"a\tb\u0001c"_s, u"x_x000D_y"_s, u"_x005F_x0041_"_s, u"_x12_"_s};
    XlsxWorkbook book;
    for (int row = 0; row < int(std::size(texts)); ++row)
        book.sheet().setText(row + 1, 1, texts[row]);
    const QString file = path(u"texts.xlsx"_s);
    book.save(file);
    const QJsonObject cells = readBack(file)[u"cells"_s].toObject();
    for (int row = 0; row < int(std::size(texts)); ++row)
        EXPECT_EQ(cells[u"A%1"_s.arg(row + 1)][u"value"_s].toString(), texts[row]) << row;
}

TEST_F(XlsxWorkbookTest, EqualFormatsShareOneStyle)
{
    SKIP_WITHOUT_PYTHON();
    XlsxWorkbook book;
    book.sheet().setFill(block(1, 1, 30, 30), 0xCCCCCC);
    // The 900 cells already have a fill, so each gets its final format in two steps. The style
    // count below shows that the fill without this font does not end up in the file as a style of
    // its own.
    book.sheet().setFont(block(1, 1, 30, 30), gdi::Font{}, 0);
    book.sheet().setFill(cell(40, 1), 0xFFFFFF);
    const QString file = path(u"styles.xlsx"_s);
    book.save(file);
    const QJsonObject read = readBack(file);
    // Cells with a format but no text are written too: 900 from the block and one from A40.
    EXPECT_EQ(read[u"cells"_s].toObject().size(), 30 * 30 + 1);
    EXPECT_EQ(read[u"styleCount"_s].toInt(), 3); // the default, the block's and the single cell's
}

TEST_F(XlsxWorkbookTest, SaveReplacesAnExistingFileAndLeavesNothingBeside)
{
    SKIP_WITHOUT_PYTHON();
    // The capital suffix shows that the check of the extension ignores case; the listing at the
    // end shows that the name keeps its spelling.
    const QString file = path(u"p1.XLSX"_s);
    writeFile(file, "the previous workbook");
    samplePage().save(file);
    EXPECT_TRUE(contents(file).startsWith("PK"));
    EXPECT_EQ(readBack(file)[u"cells"_s][u"A1"_s][u"value"_s].toString(), u"某某高速公路"_s);
    // An exact listing, so a temporary file left in the folder would fail here.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{u"p1.XLSX"_s});
}

TEST_F(XlsxWorkbookTest, AFailedSaveIsReportedAndLeavesTheOldFileAsItWas)
{
    const QByteArray previous = "the previous workbook";
    // root may write anywhere, so the failures come from names and places no one can write to.
    const QString overlongName = QString(245, u'p') + u".xlsx"_s; // its temporary twin's name is too long
    writeFile(path(overlongName), previous);
    // The subfolder keeps folder.xlsx from being empty, so a rename cannot simply replace it, and
    // its survival is checked at the end.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(u"folder.xlsx/inside"_s));

    const std::pair<const char *, QString> cases[] = {
        {"missing folder", path(u"missing/p1.xlsx"_s)},
        {"temporary file cannot be made", path(overlongName)},
        {"a folder stands at the name", path(u"folder.xlsx"_s)},
    };
    for (const auto &[name, file] : cases) {
        try {
            samplePage().save(file);
            // Reached when save() returns without throwing. ADD_FAILURE records the failure and
            // lets the remaining cases run.
            ADD_FAILURE() << name << ": reported as saved";
        } catch (const vb::RuntimeError &error) {
            // The message has to name the file that was asked for, not a temporary one.
            EXPECT_TRUE(error.description().contains(file)) << name << ": " << error.what();
        }
    }
    EXPECT_EQ(contents(path(overlongName)), previous);
    EXPECT_TRUE(QFileInfo(path(u"folder.xlsx/inside"_s)).isDir());
    const QStringList left = QDir(m_dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    // Also shows that the missing folder was not created and that no temporary file stayed behind.
    EXPECT_EQ(left, (QStringList{u"folder.xlsx"_s, overlongName}));
}

TEST_F(XlsxWorkbookTest, ANameThatDoesNotEndInXlsxIsRefused)
{
    // No suffix, the suffix of the older format, and the right suffix followed by another one: the
    // name has to end in .xlsx, not just contain it.
    for (const QString &name : {u"p1"_s, u"p1.XLS"_s, u"p1.xlsx.bak"_s}) {
        try {
            samplePage().save(path(name));
            ADD_FAILURE() << name.toStdString() << ": saved";
        } catch (const vb::RuntimeError &error) {
            EXPECT_EQ(error.number(), vb::ErrorNumber::BadFileNameOrNumber);
        }
    }
    // The refusal has to come before anything is created on disk.
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST(XlsxWorkbookSheetName, RefusedNamesLeaveTheNameAsItWas)
{
    XlsxWorkbook book;
    EXPECT_EQ(book.sheetName(), u"Sheet1"_s);
    for (const QString &refused : {QString(), QString(32, u'表'), u"a/b"_s, u"a:b"_s, u"a\\b"_s, u"a?"_s, u"*"_s,
                                   u"[1]"_s, u"'quoted"_s, u"quoted'"_s}) {
        EXPECT_FALSE(book.setSheetName(refused)) << refused.toStdString();
        EXPECT_EQ(book.sheetName(), u"Sheet1"_s);
    }
    // 31 is the longest length accepted, counted in characters: in UTF-8 this name takes 93 bytes.
    EXPECT_TRUE(book.setSheetName(QString(31, u'表')));
    // An apostrophe inside the name is allowed, unlike one at either end.
    EXPECT_TRUE(book.setSheetName(u"it's 表1"_s));
    EXPECT_EQ(book.sheetName(), u"it's 表1"_s);
}

} // namespace

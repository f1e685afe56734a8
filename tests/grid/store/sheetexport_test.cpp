// The page laid into a worksheet (ReadData), saved as a workbook (SaveAsExcelFile) and shown in the desktop's
// spreadsheet program or, where there is none, saved where the user says (ExportToExcel).
#include "grid/store/sheetexport.h"
#include "grid/view/qgrid2.h"
#include "platform/automation/dispatch.h"
#include "platform/gdi/stdfont.h"
#include "platform/ui/scriptedservice.h"
#include "platform/vb/error.h"
#include "platform/widgets/commondialog.h"
#include "platform/workbook/recordingsheet.h"
#include "platform/workbook/sheetobject.h"
#include "tests/grid/view/viewtesting.h"
#include "tests/platform/workbook/workbooktesting.h"
#include "tests/support/testpaths.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void setFont(gdi::StdFont &font, const QString &name, double size)
{
    font.setName(name);
    font.setSize(size);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikethrough(false);
}

// The grid with a small page of every kind of item: a body of 2 x 3 under a sub-title band of 1 x 2 and over
// a foot band of 1 x 1, one merged range in the body, fills, alignments and fonts of their own.
class SheetExportTest : public testing::Test
{
protected:
    void SetUp() override
    {
        grid.UserControl_InitProperties();
        grid.PaintMe = false;
        grid.setHighWayTitle(u"某某高速公路"_s);
        grid.setHighWayHeight(340.2f);
        setFont(*grid.HighWayFont(), u"黑体"_s, 16);
        grid.HighWayFont()->setBold(true);
        grid.setHighWayColor(gdi::rgb(255, 0, 0));
        grid.setTitle(u"人员表"_s);
        grid.setTitleHeight(453.6f);
        setFont(*grid.TitleFont(), u"宋体"_s, 20);
        grid.TitleFont()->setUnderline(true);
        grid.setTitleColor(0);
        grid.setGridColor(gdi::rgb(0, 0, 255));
        grid.setFootCols(1);
        grid.setSubRowHeight(340.2f);
        grid.setFootRowHeight(340.2f);
        grid.PrintSubShade = false;
        grid.PrintFootShade = true;
        grid.setRowHeight(1, 340.2f);
        grid.setRowHeight(2, 500);
        grid.setColWidth(1, 1100);
        grid.setColWidth(2, 2600);
        grid.setColWidth(3, 1100);

        for (const auto &cells : {grid.SubCells, grid.Cells, grid.FootCells}) {
            for (const auto &cell : *cells) {
                cell->setFontName(u"宋体"_s);
                cell->setFontSize(12);
                cell->setForeColor(0);
                cell->setBackColor(0xFFFFFF);
                cell->setAlignMent(lattix::CellCenterCenter);
            }
        }
        grid.SubCell(1, 1)->setText(u"单位"_s);
        grid.SubCell(1, 2)->setText(u"第1页"_s);
        grid.SubCell(1, 2)->setAlignMent(lattix::CellRightBottom);
        grid.SubCell(1, 2)->setBackColor(gdi::rgb(255, 0, 255)); // a band's own fill does not go over
        grid.Cell(1, 1)->setText(u"序号"_s);
        grid.Cell(1, 1)->setAlignMent(lattix::CellLeftTop);
        grid.Cell(1, 1)->setBackColor(gdi::rgb(255, 255, 0));
        grid.Cell(1, 2)->setText(u"姓名"_s);
        grid.Cell(1, 2)->setLeftDiagonal(true); // diagonals stay behind
        grid.Cell(1, 3)->setText(u"金额"_s);
        grid.Cell(1, 3)->setFontBold(true);
        grid.Cell(1, 3)->setForeColor(gdi::rgb(0, 128, 0));
        grid.Cell(2, 1)->setText(u"1"_s);
        auto range = viewtesting::addBodyRange(grid, 2, 2, 2, 3, u"张三"_s);
        range->setBackColor(gdi::rgb(0, 128, 255));
        range->setAlignMent(lattix::CellLeftBottom);
        grid.FootCell(1, 1)->setText(u"合计"_s);
        grid.FootCell(1, 1)->setFontItalic(true);
        scripted().clearBoxes();
    }

    static ui::ScriptedService &scripted() { return viewtesting::scripted(); }

    // ReadData into a recording sheet, each progress report noted between the calls.
    QStringList readData()
    {
        workbook::RecordingSheet sheet;
        workbook::SheetObject object(sheet);
        const auto connection = QObject::connect(&grid, &lattix::QGrid2::ExportProgressChanged, [&] {
            sheet.note(u"progress "_s + QString::number(grid.ProgressValue));
        });
        grid.ReadData(&object);
        QObject::disconnect(connection);
        return sheet.calls();
    }

    lattix::QGrid2 grid;
};

TEST_F(SheetExportTest, ReadDataLaysEveryItemInOrderWithItsProgress)
{
    const int eventsProcessed = scripted().processEventsCalls();
    const QStringList expected = {
        // The highway and title lines across the table, in the sizes the fonts took (16 and 20 points are
        // 21.33 and 26.67 screen pixels: the font objects hold 21 and 27).
        u"merge R1C1:R1C3"_s, u"halign R1C1:R1C3 center"_s, u"valign R1C1:R1C3 center"_s,
        u"font R1C1:R1C3 黑体 15.75 bold rgb(255,0,0)"_s, u"progress 1"_s, u"row-height 1 17.01"_s,
        u"text R1C1 \"某某高速公路\""_s,
        u"merge R2C1:R2C3"_s, u"halign R2C1:R2C3 center"_s, u"valign R2C1:R2C3 center"_s,
        u"font R2C1:R2C3 宋体 20.25 underline rgb(0,0,0)"_s, u"progress 2"_s, u"row-height 2 22.68"_s,
        u"text R2C1 \"人员表\""_s,
        // The sub-title band: 3 columns over 2 band columns, one sheet column each; no shade, no own fill.
        u"text R3C1 \"单位\""_s, u"merge R3C1:R3C1"_s, u"font R3C1:R3C1 宋体 12 rgb(0,0,0)"_s,
        u"halign R3C1:R3C1 center"_s, u"valign R3C1:R3C1 center"_s, u"progress 2"_s,
        u"text R3C2 \"第1页\""_s, u"merge R3C2:R3C2"_s, u"font R3C2:R3C2 宋体 12 rgb(0,0,0)"_s,
        u"halign R3C2:R3C2 right"_s, u"valign R3C2:R3C2 bottom"_s, u"progress 3"_s,
        // Widths, then the body's heights with progress, then the band's without.
        u"column-width 1 8.46154"_s, u"progress 4"_s, u"column-width 2 20"_s, u"progress 5"_s,
        u"column-width 3 8.46154"_s, u"progress 6"_s,
        u"row-height 4 17.01"_s, u"progress 7"_s, u"row-height 5 25"_s, u"progress 8"_s,
        u"row-height 3 17.01"_s,
        // Body cells one by one in the collection's order (column by column here, as the columns were added),
        // unmerged; a fill only where the cell is not white; the covered cells count without being written.
        u"text R4C1 \"序号\""_s, u"font R4C1:R4C1 宋体 12 rgb(0,0,0)"_s, u"halign R4C1:R4C1 left"_s,
        u"valign R4C1:R4C1 top"_s, u"fill R4C1:R4C1 rgb(255,255,0)"_s, u"progress 9"_s,
        u"text R5C1 \"1\""_s, u"font R5C1:R5C1 宋体 12 rgb(0,0,0)"_s, u"halign R5C1:R5C1 center"_s,
        u"valign R5C1:R5C1 center"_s, u"progress 10"_s,
        u"text R4C2 \"姓名\""_s, u"font R4C2:R4C2 宋体 12 rgb(0,0,0)"_s, u"halign R4C2:R4C2 center"_s,
        u"valign R4C2:R4C2 center"_s, u"progress 11"_s, u"progress 12"_s,
        u"text R4C3 \"金额\""_s, u"font R4C3:R4C3 宋体 12 bold rgb(0,128,0)"_s, u"halign R4C3:R4C3 center"_s,
        u"valign R4C3:R4C3 center"_s, u"progress 13"_s, u"progress 14"_s,
        // The body's merged range with its own fill.
        u"text R5C2 \"张三\""_s, u"merge R5C2:R5C3"_s, u"font R5C2:R5C3 宋体 12 rgb(0,0,0)"_s,
        u"halign R5C2:R5C3 left"_s, u"valign R5C2:R5C3 bottom"_s, u"fill R5C2:R5C3 rgb(0,128,255)"_s,
        u"progress 15"_s,
        // The foot band: one band column over the whole table, shaded grey.
        u"row-height 6 17.01"_s,
        u"text R6C1 \"合计\""_s, u"merge R6C1:R6C3"_s, u"font R6C1:R6C3 宋体 12 italic rgb(0,0,0)"_s,
        u"halign R6C1:R6C3 center"_s, u"valign R6C1:R6C3 center"_s, u"fill R6C1:R6C3 rgb(204,204,204)"_s,
        u"progress 16"_s,
        // The body's grid lines; no diagonals whatever the cells say.
        u"border R4C1:R5C3 diagonal-down none"_s, u"border R4C1:R5C3 diagonal-up none"_s,
        u"border R4C1:R5C3 left thin rgb(0,0,255)"_s, u"border R4C1:R5C3 top thin rgb(0,0,255)"_s,
        u"border R4C1:R5C3 bottom thin rgb(0,0,255)"_s, u"border R4C1:R5C3 right thin rgb(0,0,255)"_s,
        u"border R4C1:R5C3 inside-vertical hairline rgb(0,0,255)"_s,
        u"border R4C1:R5C3 inside-horizontal hairline rgb(0,0,255)"_s,
    };
    EXPECT_EQ(readData().join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    EXPECT_EQ(grid.ProgressValue, 16);
    // The pending events are processed before every report.
    EXPECT_EQ(scripted().processEventsCalls() - eventsProcessed, int(expected.filter(u"progress"_s).size()));
}

TEST_F(SheetExportTest, BandColumnsStretchOverTheTableColumns)
{
    struct Case
    {
        vb::Long cols, subCols;
        QStringList merges;
    };
    const Case cases[] = {
        {10, 4, {u"R3C1:R3C2"_s, u"R3C3:R3C4"_s, u"R3C5:R3C6"_s, u"R3C7:R3C10"_s}}, // the last takes what is left
        {7, 4, {u"R3C1:R3C1"_s, u"R3C2:R3C2"_s, u"R3C3:R3C3"_s, u"R3C4:R3C4"_s}},  // one each, 5 to 7 stay empty
        {3, 4, {u"R3C1:R3C1"_s, u"R3C2:R3C2"_s, u"R3C3:R3C3"_s, u"R3C4:R3C4"_s}},  // the fourth right of the table
        {9, 2, {u"R3C1:R3C4"_s, u"R3C5:R3C9"_s}},
    };
    for (const Case &c : cases) {
        grid.setCols(c.cols);
        grid.setSubCols(c.subCols);
        QStringList merges = readData().filter(u"merge R3"_s);
        merges.replaceInStrings(u"merge "_s, QString());
        EXPECT_EQ(merges.join(u' ').toStdString(), c.merges.join(u' ').toStdString()) << c.cols << " x " << c.subCols;
    }
}

TEST_F(SheetExportTest, BandRangesStretchWithoutTheLastColumnsRest)
{
    grid.setCols(9);
    grid.setSubCols(4);
    viewtesting::addBandRange(*grid.SubCells, *grid.SubRanges, 4, 1, 2, 1, 4, u"单位：元"_s);
    const QStringList calls = readData();
    // K = 2: band columns 2 to 4 are sheet columns 3 to 8, though the table has 9.
    const qsizetype text = calls.indexOf(u"text R3C3 \"单位：元\""_s);
    ASSERT_GE(text, 0);
    EXPECT_EQ(calls[text + 1], u"merge R3C3:R3C8"_s);
    EXPECT_TRUE(calls.filter(u"merge R3C7"_s).isEmpty()); // the covered band cells are not written
}

// Each loop starts at the count its place gives (from the page's sizes, not what its lists hold): with two
// sub-title ranges and three body ranges the foot cells start at 2 + SubCols x SubRows + 2 + Cols + Rows +
// Cols x Rows + 3.
TEST_F(SheetExportTest, ProgressLoopsStartWhereThePagesSizesPutThem)
{
    grid.setSubRows(2);
    grid.setSubCols(3);
    viewtesting::addBandRange(*grid.SubCells, *grid.SubRanges, 3, 1, 1, 1, 2, u"甲"_s);
    viewtesting::addBandRange(*grid.SubCells, *grid.SubRanges, 3, 2, 1, 2, 3, u"乙"_s);
    grid.Cell(2, 2)->Merged = false; // the fixture's range goes; three others come
    grid.Cell(2, 3)->Merged = false;
    grid.MergedRanges->Clear();
    grid.setRows(4);
    viewtesting::addBodyRange(grid, 1, 1, 1, 2, u"a"_s);
    viewtesting::addBodyRange(grid, 2, 1, 3, 1, u"b"_s);
    viewtesting::addBodyRange(grid, 4, 2, 4, 3, u"c"_s);
    QList<float> reports;
    QObject::connect(&grid, &lattix::QGrid2::ExportProgressChanged, [&] { reports << grid.ProgressValue; });
    workbook::RecordingSheet sheet;
    workbook::SheetObject object(sheet);
    grid.ReadData(&object);

    const float subRanges = 2 + 3 * 2, cols = subRanges + 2, rows = cols + 3, cells = rows + 4,
                ranges = cells + 3 * 4, footCells = ranges + 3;
    ASSERT_EQ(footCells, 2 + 3 * 2 + 2 + 3 + 4 + 3 * 4 + 3);
    QList<float> expected{1, 2};
    const auto loop = [&](float start, int items) {
        for (int i = 0; i < items; ++i)
            expected << start + i;
    };
    loop(2, 6);
    loop(subRanges, 2);
    loop(cols, 3);
    loop(rows, 4);
    loop(cells, 12);
    loop(ranges, 3);
    loop(footCells, 1);
    EXPECT_EQ(reports, expected);
}

TEST_F(SheetExportTest, ProgressStartsFromZeroAtEveryRun)
{
    grid.ProgressValue = 99;
    float seenFirst = -1;
    QObject::connect(&grid, &lattix::QGrid2::ExportProgressChanged, [&] {
        if (seenFirst < 0)
            seenFirst = grid.ProgressValue;
    });
    workbook::RecordingSheet sheet;
    grid.setHighWayColor(-2147483640); // a system colour the sheet refuses: the run ends at the highway line
    workbook::SheetObject object(sheet);
    EXPECT_THROW(grid.ReadData(&object), vb::RuntimeError);
    EXPECT_EQ(grid.ProgressValue, 0);
    EXPECT_LT(seenFirst, 0);
}

TEST_F(SheetExportTest, BandsWithoutColumnsAndABodyWithoutRowsAreLeftOut)
{
    grid.setSubCols(0);
    grid.setFootCols(0);
    QStringList calls = readData();
    EXPECT_TRUE(calls.filter(u"R3C"_s).isEmpty());
    EXPECT_TRUE(calls.filter(u"R6C"_s).isEmpty());
    EXPECT_TRUE(calls.contains(u"border R4C1:R5C3 left thin rgb(0,0,255)"_s));

    grid.setSubCols(2);
    grid.setRows(0);
    calls = readData();
    EXPECT_TRUE(calls.filter(u"border"_s).isEmpty()); // no body: no lines on the bands' rows
    EXPECT_TRUE(calls.contains(u"merge R3C1:R3C1"_s));
}

TEST_F(SheetExportTest, AFailureEndsReadDataAndReachesTheCallerWithWhatWasLaid)
{
    grid.Cell(1, 2)->setFontName(QString()); // the sheet refuses a font without a name
    workbook::RecordingSheet sheet;
    workbook::SheetObject object(sheet);
    try {
        grid.ReadData(&object);
        FAIL() << "no failure";
    } catch (const vb::RuntimeError &error) {
        EXPECT_EQ(error.number(), workbook::refusedErrorNumber);
    }
    EXPECT_EQ(sheet.calls().last(), u"text R4C2 \"姓名\""_s); // its font is refused
    EXPECT_EQ(grid.ProgressValue, 10);
}

TEST_F(SheetExportTest, ReadDataTakesOnlyAWorksheet)
{
    const auto errorOf = [&](QObject *argument) {
        try {
            grid.ReadData(argument);
        } catch (const vb::RuntimeError &error) {
            return error.number();
        }
        return 0;
    };
    QObject other;
    EXPECT_EQ(errorOf(nullptr), vb::ErrorNumber::ObjectNotSet);
    EXPECT_EQ(errorOf(&other), vb::ErrorNumber::TypeMismatch);

    // Late-bound, as a host calls it.
    workbook::RecordingSheet sheet;
    workbook::SheetObject object(sheet);
    automation::callMethod(grid, lattix::QGrid2::dispatchInterface(), 0x600300D9,
                           QVariantList{QVariant::fromValue<QObject *>(&object)});
    EXPECT_EQ(sheet.calls().first(), u"merge R1C1:R1C3"_s);
}

class WorkbookFileTest : public SheetExportTest
{
protected:
    void SetUp() override
    {
        SheetExportTest::SetUp();
        workbook::setSpreadsheetProgram(&program);
    }
    void TearDown() override
    {
        workbook::setSpreadsheetProgram(nullptr);
        for (const QString &path : program.opened)
            QDir(QFileInfo(path).path()).removeRecursively();
    }
    static QJsonObject readBack(const QString &path)
    {
        return workbooktesting::readBack(testpaths::dataFile(u"../platform/workbook/readback.py"_s), path);
    }

    workbooktesting::FakeProgram program;
    QTemporaryDir dir;
};

TEST_F(WorkbookFileTest, SaveAsExcelFileWritesTheSheetAReaderFinds)
{
    SKIP_WITHOUT_PYTHON();
    program.installed = false; // writing a file needs no spreadsheet program
    grid.SaveAsExcelFile(dir.filePath(u"p1"_s));
    const QString file = dir.filePath(u"p1.xlsx"_s);
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(scripted().boxes().isEmpty());
    QFile::copy(file, testpaths::outputFile(u"grid-page.xlsx"_s)); // kept to look at in a spreadsheet

    const QJsonObject book = readBack(file);
    const QJsonObject cells = book[u"cells"_s].toObject();
    const auto at = [&](const char *name) { return cells[QLatin1String(name)].toObject(); };
    EXPECT_EQ(book[u"sheets"_s].toVariant().toStringList(), QStringList{u"人员表"_s});
    const std::pair<const char *, QString> texts[] = {
        {"A1", u"某某高速公路"_s}, {"A2", u"人员表"_s}, {"A3", u"单位"_s}, {"B3", u"第1页"_s}, {"A4", u"序号"_s},
        {"B4", u"姓名"_s},        {"C4", u"金额"_s},   {"A5", u"1"_s},    {"B5", u"张三"_s},   {"A6", u"合计"_s},
    };
    for (const auto &[name, text] : texts)
        EXPECT_EQ(at(name)[u"value"_s].toString(), text) << name;
    EXPECT_EQ(book[u"merges"_s].toVariant().toStringList(),
              (QStringList{u"A1:C1"_s, u"A2:C2"_s, u"A6:C6"_s, u"B5:C5"_s}));

    const QJsonObject heights = book[u"rowHeights"_s].toObject();
    EXPECT_NEAR(heights[u"2"_s].toDouble(), 22.68, 1e-6);
    EXPECT_NEAR(heights[u"5"_s].toDouble(), 25, 1e-6);
    const QJsonObject widths = book[u"columnWidths"_s].toObject();
    EXPECT_GT(widths[u"B"_s].toDouble(), widths[u"A"_s].toDouble() * 2); // 20 against 8.46 characters

    const QJsonObject heading = at("A1")[u"font"_s].toObject();
    EXPECT_EQ(heading[u"name"_s].toString(), u"黑体"_s);
    EXPECT_EQ(heading[u"size"_s].toDouble(), 15.75);
    EXPECT_TRUE(heading[u"bold"_s].toBool());
    EXPECT_EQ(heading[u"color"_s].toString(), u"FF0000"_s);
    EXPECT_EQ(at("C4")[u"font"_s][u"color"_s].toString(), u"008000"_s);
    EXPECT_EQ(at("A4")[u"fill"_s][u"color"_s].toString(), u"FFFF00"_s);
    EXPECT_EQ(at("A6")[u"fill"_s][u"color"_s].toString(), u"CCCCCC"_s);
    EXPECT_TRUE(at("B3")[u"fill"_s][u"pattern"_s].isNull());
    EXPECT_EQ(at("A4")[u"borders"_s][u"left"_s][u"style"_s].toString(), u"thin"_s);
    EXPECT_EQ(at("A4")[u"borders"_s][u"right"_s][u"style"_s].toString(), u"hair"_s);
    EXPECT_EQ(at("A4")[u"borders"_s][u"right"_s][u"color"_s].toString(), u"0000FF"_s);
}

// The file holds the xlsx format: a name that does not end in ".xlsx" (any letter case) gets it.
TEST_F(WorkbookFileTest, SaveAsExcelFileAddsTheExtensionWhereTheNameLacksIt)
{
    const std::pair<QString, QString> cases[] = {{u"p1.xls"_s, u"p1.xls.xlsx"_s},
                                                 {u"p2.xlsx"_s, u"p2.xlsx"_s},
                                                 {u"p3.XLSX"_s, u"p3.XLSX"_s},
                                                 {u"p4"_s, u"p4.xlsx"_s},
                                                 {u"p5.xlsx.bak"_s, u"p5.xlsx.bak.xlsx"_s}};
    for (const auto &[given, written] : cases) {
        grid.SaveAsExcelFile(dir.filePath(given));
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(written))) << qPrintable(given);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), std::size(cases));
    EXPECT_TRUE(scripted().boxes().isEmpty());
}

TEST_F(WorkbookFileTest, AFailedSaveIsShownAndWritesNothing)
{
    const QString missing = dir.filePath(u"no-such-folder/p1"_s);
    grid.SaveAsExcelFile(missing);
    ASSERT_EQ(scripted().boxes().size(), 1);
    EXPECT_EQ(scripted().boxes()[0].title, u"Errer Code:SaveAsExcelFile"_s);
    EXPECT_TRUE(scripted().boxes()[0].text.contains(u"p1.xlsx"_s));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_EQ(scripted().busyDepth(), 0);
}

TEST_F(WorkbookFileTest, ALayingFailureIsShownAndTheLaidPartStillSaved)
{
    grid.Cell(1, 2)->setFontName(QString());
    grid.SaveAsExcelFile(dir.filePath(u"p1"_s));
    ASSERT_EQ(scripted().boxes().size(), 1);
    EXPECT_EQ(scripted().boxes()[0].title, u"Errer Code:ReadData"_s);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(u"p1.xlsx"_s)));
}

TEST_F(WorkbookFileTest, ExportToExcelShowsTheWorkbookNamedAfterTheTable)
{
    grid.ExportToExcel();
    ASSERT_EQ(program.opened.size(), 1);
    EXPECT_EQ(QFileInfo(program.opened[0]).fileName(), u"人员表.xlsx"_s);
    EXPECT_EQ(program.firstBytes, "PK");
    EXPECT_TRUE(scripted().boxes().isEmpty());
    EXPECT_EQ(grid.ProgressValue, 16);
    EXPECT_EQ(scripted().busyDepth(), 0);
}

// A desktop without a program for workbooks: the user says where the workbook goes and is told where it went.
TEST_F(WorkbookFileTest, ExportToExcelWithoutAProgramSavesWhereTheUserSaysAndTellsWhere)
{
    SKIP_WITHOUT_PYTHON();
    program.installed = false;
    widgets::ScriptedPicker picker;
    const QString chosen = QDir::toNativeSeparators(dir.filePath(u"人员.xlsx"_s));
    picker.answerFile(chosen);
    grid.ExportToExcel();
    ASSERT_EQ(picker.filesShown().size(), 1);
    EXPECT_EQ(picker.filesShown()[0],
              (widgets::FileRequest{true, u"保存工作簿"_s, u"Excel 工作簿(*.xlsx)|*.xlsx"_s, u"xlsx"_s, u"人员表.xlsx"_s,
                                    widgets::FileFlags::OverwritePrompt | widgets::FileFlags::HideReadOnly |
                                        widgets::FileFlags::PathMustExist}));
    EXPECT_TRUE(program.opened.isEmpty());
    const ui::MessageBox told{u"工作簿已保存到：\r\n"_s + chosen, ui::Icon::Information, ui::Buttons::Ok, QString(), 1};
    EXPECT_EQ(scripted().boxes(), QList{told});
    for (const ui::MessageBox &box : scripted().boxes())
        EXPECT_FALSE(box.text.contains(u"Excel"_s));
    EXPECT_EQ(scripted().busyDepth(), 0);
    const QJsonObject cells = readBack(chosen)[u"cells"_s].toObject();
    EXPECT_EQ(cells[u"B5"_s].toObject()[u"value"_s].toString(), u"张三"_s);
    EXPECT_EQ(cells[u"A2"_s].toObject()[u"value"_s].toString(), u"人员表"_s);
}

TEST_F(WorkbookFileTest, ExportToExcelWithoutAProgramCancelledWritesNothingAndSaysNothing)
{
    program.installed = false;
    widgets::ScriptedPicker picker; // no answer: the user cancels
    grid.ExportToExcel();
    EXPECT_EQ(picker.filesShown().size(), 1);
    EXPECT_TRUE(scripted().boxes().isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_EQ(scripted().busyDepth(), 0);
}

TEST_F(WorkbookFileTest, ExportToExcelShowsWhatWasLaidBeforeAFailure)
{
    grid.Cell(1, 2)->setFontName(QString());
    grid.ExportToExcel();
    ASSERT_EQ(scripted().boxes().size(), 1);
    EXPECT_EQ(scripted().boxes()[0].title, u"Errer Code:ReadData"_s);
    EXPECT_EQ(program.opened.size(), 1);
}

TEST_F(WorkbookFileTest, ASheetNameTheProgramRefusesKeepsItsDefault)
{
    grid.setTitle(u"表[1]"_s);
    grid.ExportToExcel();
    ASSERT_EQ(program.opened.size(), 1);
    EXPECT_EQ(QFileInfo(program.opened[0]).fileName(), u"Sheet1.xlsx"_s);
}

} // namespace

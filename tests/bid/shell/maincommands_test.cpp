// The main window's command table at its edges: exact names, the commands that need a document window, the
// chart tools' flags and the paste tool, the tree pane, the windows' arrangement, the help file, and the
// export of a grid page to a workbook read back with openpyxl.
#include "bid/shell/basepaths.h"
#include "bid/shell/commandlock.h"
#include "bid/shell/filecommands.h"
#include "bid/shell/frmmain.h"
#include "bid/shell/inifile.h"
#include "bid/shell/recentfiles.h"
#include "bid/shell/toolcommands.h"
#include "bid/shell/windowcommands.h"

#include "baset/maps/pagemaps.h"
#include "bid/document/frmchild.h"
#include "bid/model/tablekind.h"
#include "charts/barchart/hengdao.h"
#include "charts/curve/managecurve.h"
#include "charts/slope/xielv.h"
#include "grid/view/qgrid2.h"
#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/ui/scriptedservice.h"
#include "platform/widgets/commondialog.h"
#include "platform/widgets/treeview.h"
#include "platform/workbook/spreadsheetprogram.h"
#include "tests/platform/workbook/workbooktesting.h"
#include "tests/bid/shell/mainwindowtest.h"
#include "tests/support/testpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace bidshell;
using biddocument::frmChild;

namespace {

// Sends commands by tool name through click() and adds to the base fixture a helper that opens a
// bid and a lookup in the command table.
class MainCommands : public MainWindowTest
{
protected:
    void TearDown() override
    {
        // The export tests hand over the address of a FakeProgram that lives in the test body. It
        // is gone when the body ends, also after a failed ASSERT, so the pointer is cleared before
        // another test can use it.
        workbook::setSpreadsheetProgram(nullptr);
        MainWindowTest::TearDown();
    }
    frmChild &newBid()
    {
        click(u"FileNew"_s);
        // Not an ASSERT, because gtest's fatal checks cannot stand in a function that returns a
        // value. Each call opens a further window and returns that one.
        EXPECT_NE(active(), nullptr);
        return *active();
    }
    bool inTable(const QString &name) const
    {
        for (const ToolCommand &command : ToolCommands()) {
            if (command.name == name)
                return true;
        }
        return false;
    }
};

TEST_F(MainCommands, NamesAreExactWithCaseAndASubmenuEntryRunsNothing)
{
    // Each name is tried in three spellings: FileNew must be found, filenew and FILENEW must not.
    for (const QString &name : {u"FileNew"_s, u"PrintAll"_s, u"TileH"_s, u"CopyXL"_s, u"HelpContent"_s,
                                u"Casacade"_s, u"FileExport"_s, u"SetQG"_s, u"ZhunBei"_s}) {
        EXPECT_TRUE(inTable(name)) << qPrintable(name);
        EXPECT_FALSE(inTable(name.toLower())) << qPrintable(name);
        EXPECT_FALSE(inTable(name.toUpper())) << qPrintable(name);
    }
    EXPECT_FALSE(inTable(u"Cascade"_s)); // the tool is spelt "Casacade"
    for (const QString &entry : {u"mnuFile"_s, u"mnuSettings"_s, u"WindowList"_s})
        click(entry);
    EXPECT_TRUE(main.documents().subWindowList().isEmpty());
    EXPECT_TRUE(service.boxes().isEmpty());
}

TEST_F(MainCommands, DocumentCommandsWithoutADocumentWindowDoNothing)
{
    for (const QString &name : {u"FileSave"_s, u"FilePrintPreview"_s, u"Print"_s, u"mnuPrint"_s, u"PrintAll"_s,
                                u"PrintGroup"_s, u"FileExport"_s, u"SetQG"_s, u"BackPropertyQG"_s,
                                u"RefreshQG"_s, u"SetXL"_s, u"CopyXL"_s, u"PasteGL"_s, u"DeleteZT"_s,
                                u"ObjPropertyXL"_s, u"RefreshGL"_s, u"LuJi"_s, u"Spline"_s, u"HengDao"_s,
                                u"HideList"_s, u"TileH"_s, u"TileV"_s, u"Casacade"_s}) {
        // Names the command in any failure reported during its own click. The checks after the
        // loop lie outside this scope and speak for all the clicks together.
        SCOPED_TRACE(name.toStdString());
        click(name);
    }
    EXPECT_TRUE(service.boxes().isEmpty());
    EXPECT_TRUE(main.isVisible());
    // Enabled bars show that no command left them locked when it found no document, and the
    // unticked HideList that its click did not flip the mark.
    EXPECT_TRUE(main.ABar->isEnabled());
    EXPECT_FALSE(main.ABar->tool(u"HideList"_s).isChecked());
}

TEST_F(MainCommands, CopyDecidesThePasteToolEachTime)
{
    frmChild &window = newBid();
    // The line is built by hand instead of drawn: key 1, two points, and AllCount set to match.
    // CurID = 1 below then selects it by that key.
    auto line = window.XL->AllPs->Add(1, slopix::XieLvZhunBei);
    line->cPs->Add(200, 200);
    line->cPs->Add(400, 300);
    window.XL->AllCount = 1;
    toolbar::Tool &paste = main.ABar->tool(u"PasteXL"_s);
    window.XL->CurID = 1;
    click(u"CopyXL"_s);
    EXPECT_TRUE(paste.isEnabled());
    // With -1 no line is selected, so the copy has nothing to take and must switch the paste tool
    // off, although it was on just before.
    window.XL->CurID = -1;
    click(u"CopyXL"_s);
    EXPECT_FALSE(paste.isEnabled()); // also after the earlier copy
    window.GL->CurID = -1;
    // Switched on by hand first, as a tool that had been off all along would pass the check too.
    main.ABar->tool(u"PasteGL"_s).setEnabled(true);
    click(u"CopyGL"_s);
    EXPECT_FALSE(main.ABar->tool(u"PasteGL"_s).isEnabled());
}

TEST_F(MainCommands, ASlopeToolArmedOverAnotherLeavesOneWorkClassAndBothCheckMarks)
{
    frmChild &window = newBid();
    click(u"LuJi"_s);
    click(u"SuiDao"_s);
    slopix::XieLv &XL = *window.XL;
    EXPECT_TRUE(XL.IsDrawing);
    // Listed from ZhunBei to SuiDao, so the true in the last place belongs to the tool clicked
    // last, while LuJi, in second place, must be back to false.
    const QList<bool> flags{XL.DrawingZhunBei, XL.DrawingLuJi, XL.DrawingJiCeng, XL.DrawingMianCeng,
                            XL.DrawingFangHu, XL.DrawingTongDao, XL.DrawingQiaoLiangXiaBu,
                            XL.DrawingQiaoLiangShangBu, XL.DrawingSuiDao};
    EXPECT_EQ(flags, (QList<bool>{false, false, false, false, false, false, false, false, true}));
    // The check marks do not follow the flags: LuJi stays ticked although its flag is off.
    EXPECT_TRUE(main.ABar->tool(u"LuJi"_s).isChecked());
    EXPECT_TRUE(main.ABar->tool(u"SuiDao"_s).isChecked());
    click(u"Spline"_s);
    click(u"HengDao"_s);
    EXPECT_TRUE(window.GL->IsDrawing && window.GL->DrawingSpline);
    EXPECT_TRUE(window.ZT->IsDrawing && window.ZT->DrawingLine);
}

TEST_F(MainCommands, HideListTwiceShowsThePaneAgainWithTheCheckMarkAsBefore)
{
    frmChild &window = newBid();
    toolbar::Tool &tool = main.ABar->tool(u"HideList"_s);
    // The starting state is remembered, not assumed: the first click must leave the mark different
    // from it and the second must restore it.
    const bool checked = tool.isChecked();
    ASSERT_FALSE(window.paneState().paneHidden);
    click(u"HideList"_s);
    EXPECT_TRUE(window.paneState().paneHidden);
    EXPECT_NE(tool.isChecked(), checked);
    click(u"HideList"_s);
    EXPECT_FALSE(window.paneState().paneHidden);
    EXPECT_EQ(tool.isChecked(), checked);
}

TEST_F(MainCommands, TilesFillTheAreaAcrossOrDown)
{
    newBid();
    newBid();
    const QRect room = main.documents().viewport()->rect();
    click(u"TileH"_s);
    QList<QMdiSubWindow *> windows = main.documents().subWindowList();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[0]->geometry(), QRect(0, 0, room.width(), room.height() / 2));
    // QRect::bottom() is top + height - 1, hence the - 1. Checking the edge instead of the height
    // allows for an odd pixel: of 601 rows the first window takes 300, and the second may take
    // 301.
    EXPECT_EQ(windows[1]->geometry().bottom(), room.height() - 1);
    EXPECT_EQ(windows[1]->width(), room.width());
    click(u"TileV"_s);
    EXPECT_EQ(windows[0]->geometry(), QRect(0, 0, room.width() / 2, room.height()));
    EXPECT_EQ(windows[1]->geometry().right(), room.width() - 1);
    click(u"Casacade"_s);
    EXPECT_LT(windows[0]->width(), room.width());
}

TEST_F(MainCommands, HelpWithoutItsFileSaysWhichFile)
{
    // The message is expected only where the file is absent, so the test stops here if it exists.
    ASSERT_FALSE(QFile::exists(helpFilePath()));
    click(u"HelpContent"_s);
    ASSERT_EQ(service.boxes().size(), 1);
    EXPECT_EQ(service.boxes().front().text, u"无法打开帮助文件："_s + helpFilePath());
}

TEST_F(MainCommands, FileExportOpensTheShownPageAsAWorkbookNamedAfterItsTitle)
{
    SKIP_WITHOUT_PYTHON();
    workbooktesting::FakeProgram program;
    workbook::setSpreadsheetProgram(&program);
    frmChild &window = newBid();
    auto node = window.Tr0->tree().Nodes().Item(u"JiXie1"_s);
    ASSERT_TRUE(node);
    window.NodeClick(node.get());
    ASSERT_TRUE(main.ABar->tool(u"FileExport"_s).isEnabled());
    // The position comes from the page map, so the test does not depend on a fixed row and column.
    const auto &cell = pagemaps::pageMap(pagemaps::PageKind::Machinery).cells.at(1);
    window.QG->setCellText(cell.row, cell.col, u"挖掘机"_s);
    // Raised by the test with the same position and text, so that whatever listens to the grid
    // learns of the new entry.
    Q_EMIT window.QG->CellTextChange(cell.row, cell.col, u"挖掘机"_s);

    click(u"FileExport"_s);
    ASSERT_EQ(program.opened.size(), 1);
    EXPECT_TRUE(service.boxes().isEmpty());
    // The export must leave nothing held: the bars are enabled again, the busy depth is back to
    // zero, and CanUnlaodMe is true.
    EXPECT_TRUE(main.ABar->isEnabled());
    EXPECT_EQ(service.busyDepth(), 0);
    EXPECT_TRUE(window.CanUnlaodMe);
    const QJsonObject book =
        workbooktesting::readBack(testpaths::dataFile(u"../../platform/workbook/readback.py"_s), program.opened.front());
    // Excel allows at most 31 characters in a sheet name, so a longer title is cut there. The full
    // title is looked for among the cells below.
    EXPECT_EQ(book[u"sheets"_s].toArray().first().toString(), window.QG->Title().left(31));
    QStringList values;
    const QJsonObject cells = book[u"cells"_s].toObject();
    // Only the values are gathered, so the checks hold wherever on the sheet the texts stand.
    for (auto it = cells.begin(); it != cells.end(); ++it)
        values << it.value().toObject()[u"value"_s].toString();
    EXPECT_TRUE(values.contains(u"挖掘机"_s));
    EXPECT_TRUE(values.contains(window.QG->Title()));
}

// The desktop this program is set up on has no program for workbooks: the page is saved where the user says.
TEST_F(MainCommands, FileExportWithoutASpreadsheetProgramSavesWhereTheUserSaysAndGivesTheCommandsBack)
{
    SKIP_WITHOUT_PYTHON();
    workbooktesting::FakeProgram program;
    // Sends the export the other way: it asks for a file and saves there, and opened stays empty.
    program.installed = false;
    workbook::setSpreadsheetProgram(&program);
    // Native separators, because the message box text is compared with this path character for
    // character.
    const QString path = QDir::toNativeSeparators(dir.filePath(u"机械.xlsx"_s));
    // Laid ready before the click, since the file dialog is answered while the command runs.
    picker.answerFile(path);
    frmChild &window = newBid();
    auto node = window.Tr0->tree().Nodes().Item(u"JiXie1"_s);
    ASSERT_TRUE(node);
    window.NodeClick(node.get());
    const auto &cell = pagemaps::pageMap(pagemaps::PageKind::Machinery).cells.at(1);
    window.QG->setCellText(cell.row, cell.col, u"挖掘机"_s);
    Q_EMIT window.QG->CellTextChange(cell.row, cell.col, u"挖掘机"_s);

    click(u"FileExport"_s);
    EXPECT_TRUE(program.opened.isEmpty());
    ASSERT_EQ(picker.filesShown().size(), 1);
    EXPECT_EQ(picker.filesShown()[0].filter, u"Excel 工作簿(*.xlsx)|*.xlsx"_s);
    ASSERT_EQ(service.boxes().size(), 1);
    EXPECT_EQ(service.boxes()[0].text, u"工作簿已保存到：\r\n"_s + path);
    EXPECT_TRUE(main.ABar->isEnabled());
    EXPECT_EQ(service.busyDepth(), 0);
    EXPECT_TRUE(window.CanUnlaodMe);
    ASSERT_TRUE(QFileInfo::exists(path));
    QFile::copy(path, testpaths::outputFile(u"main-export-no-program.xlsx"_s)); // kept to look at
    const QJsonObject cells = workbooktesting::readBack(
        testpaths::dataFile(u"../../platform/workbook/readback.py"_s), path)[u"cells"_s].toObject();
    QStringList values;
    for (auto it = cells.begin(); it != cells.end(); ++it)
        values << it.value().toObject()[u"value"_s].toString();
    EXPECT_TRUE(values.contains(u"挖掘机"_s));
    EXPECT_TRUE(values.contains(window.QG->Title()));
}

// The bid was saved with a chart page on show; opened, it shows its first person, and the export is there from
// that moment, without a node click. Windows taking turns bring their own page's tools.
TEST_F(MainCommands, TheExportMatchesThePageOnShowFromTheMomentABidOpensAndAsWindowsTakeTurns)
{
    // One tool serves all the windows, so its state must be set anew whenever another page or
    // window comes to the front.
    toolbar::Tool &exportTool = main.ABar->tool(u"FileExport"_s);
    frmChild &charted = newBid();
    auto slope = charted.Tr1->tree().Nodes().Item(u"XieLv"_s);
    ASSERT_TRUE(slope);
    charted.NodeClick(slope.get());
    // Fatal, because the enabled state checked later proves something only if the chart page had
    // switched the tool off.
    ASSERT_FALSE(exportTool.isEnabled());
    const QString saved = dir.filePath(u"saved.bdx"_s);
    ASSERT_TRUE(FileSaveProc(main, saved, charted));
    const QString copy = dir.filePath(u"copy.bdx"_s);
    // Gives the bid to be opened a path different from that of charted, which stays open; the rest
    // of the test needs two separate windows.
    ASSERT_TRUE(QFile::copy(saved, copy));

    ASSERT_TRUE(FileOpen(main, copy));
    frmChild *opened = active();
    ASSERT_NE(opened, nullptr);
    ASSERT_NE(opened, &charted);
    EXPECT_EQ(opened->CurClass, bidmodel::PageClasses::RenYuan);
    EXPECT_TRUE(exportTool.isEnabled());

    const auto activate = [this](frmChild &window) {
        // A frmChild is the widget inside its sub-window, so the QMdiSubWindow to activate is its
        // parent.
        main.documents().setActiveSubWindow(qobject_cast<QMdiSubWindow *>(window.parentWidget()));
    };
    // No node is clicked from here on, so the tool can only follow the change of window: off for
    // the chart page, on again for the person page.
    activate(charted);
    EXPECT_FALSE(exportTool.isEnabled());
    activate(*opened);
    EXPECT_TRUE(exportTool.isEnabled());
}

} // namespace

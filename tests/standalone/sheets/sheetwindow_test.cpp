// The three single-sheet programs as a user meets them: start-up, a new sheet, edits kept through a save and an
// open, the page settings, the zoom box and the refusals.
#include "sheetprogram.h"

#include "standalone/cyclora/periodsheet.h"
#include "standalone/indexa/indexsheet.h"
#include "standalone/weightra/weightsheet.h"

#include "standalone/shell/toolcommands.h"

#include "bid/preview/pagepropertydialog.h"
#include "bid/preview/previewwindow.h"
#include "grid/model/cells.h"
#include "grid/view/qgrid2.h"
#include "tests/support/dialogscript.h"

#include "platform/toolbar/band.h"
#include "platform/vb/numbertext.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace sheetfixture;

namespace {

// Gives the range's text for any cell of a merged range, covered ones included, and an empty
// string when the grid has no such cell.
QString cellText(const lattix::QGrid2 &grid, int row, int col)
{
    const auto cell = grid.Cells->Item((row - 1) * grid.Cols() + col);
    const auto range = cell && cell->MergedRangeID > 0 ? grid.MergedRanges->Item(cell->MergedRangeID) : nullptr;
    return range ? range->Text() : cell ? cell->Text() : QString();
}

// Calls Main directly on a bare folder, because start() would first put the template into Baset.
// The folder exists but is empty, so the missing template is the thing under test.
TEST_F(SheetProgram, WithoutItsTemplateTheFatalMessageAndNoWindow)
{
    for (const Program &p : programs) {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(u"Baset"_s);
        // Boxes from the previous program would otherwise be counted in the check for exactly one.
        m_ui.clearBoxes();
        EXPECT_FALSE(standaloneshell::Main(p.descriptor(), dir.path(), {})) << p.name;
        ASSERT_EQ(m_ui.boxes().size(), 1);
        EXPECT_EQ(m_ui.boxes()[0].text, u"系统运行所需文件已被移走或删除，系统无法正常运行！"_s);
        EXPECT_EQ(standaloneshell::mainForm(), nullptr);
    }
}

// Compares the start state of each program with literal values. The offsets are matched exactly,
// not approximately, so a template value that is rounded on its way into the page settings fails
// here.
TEST_F(SheetProgram, EachStartsOnANewSheetWithItsOwnIniFileAndZoomBox)
{
    struct Case
    {
        const standaloneshell::ProgramDescriptor &program;
        QString ini;
        QString zoomText;
        // Top comes before left here, the reverse of the order in which frameAndHeader takes them.
        float offsetT;
        float offsetL;
    };
    // The zoom text is the factor times 100 without a percent sign, so a zoom of 0.75 reads "75".
    const Case cases[] = {{cyclora::descriptor(), u"Ini4000.ini"_s, u"75"_s, 2516.716f, 1347.6082f},
                          {weightra::descriptor(), u"Ini999.ini"_s, u"90"_s, 2268, 1417.5f},
                          {indexa::descriptor(), u"Ini1000.ini"_s, u"90"_s, 2268, 1318.0028f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.program.name.toStdString());
        ASSERT_TRUE(start(c.program));
        EXPECT_TRUE(m_ui.boxes().isEmpty());
        EXPECT_EQ(bidshell::IniFilePath, path(c.ini));
        EXPECT_TRUE(main().windowTitle().startsWith(c.program.name));
        ASSERT_EQ(windows().size(), 1);
        standaloneshell::SheetWindow &window = *windows()[0];
        EXPECT_TRUE(window.Caption().startsWith(u"无标题文件"_s));
        EXPECT_FALSE(window.IsDirty);
        EXPECT_TRUE(window.CanUnlaodMe);
        EXPECT_TRUE(window.QG->isVisible());
        EXPECT_EQ(window.QG->geometry(), window.rect()); // the grid alone fills the window
        EXPECT_EQ(zoomBox().text(), c.zoomText);
        EXPECT_EQ(window.PageSettings.OffsetT, c.offsetT);
        EXPECT_EQ(window.PageSettings.OffsetL, c.offsetL);
        EXPECT_TRUE(main().ABar->band(u"barStandard"_s).isVisible());
        standaloneshell::endForms();
    }
}

// Pins the whole file byte for byte: nothing is typed, so what is written must come from the
// template's settings and the records' presets.
TEST_F(SheetProgram, ANewDocumentSavedAtOnceIsTheFrameTheHeaderAndThePresets)
{
    const std::pair<const standaloneshell::ProgramDescriptor &, QByteArray> cases[] = {
        {cyclora::descriptor(), newCycloraFile()},
        {weightra::descriptor(), newWeightraFile()},
        {indexa::descriptor(), newIndexaFile()}};
    for (const auto &[program, expected] : cases) {
        ASSERT_TRUE(start(program));
        // A picker of its own for each program, so that filesShown() starts empty and must hold
        // one entry after the save.
        widgets::ScriptedPicker picker;
        picker.answerFile(path(u"new."_s + program.defaultExt));
        click(u"Save"_s);
        ASSERT_EQ(picker.filesShown().size(), 1);
        EXPECT_EQ(picker.filesShown()[0].filter, program.fileFilter);
        EXPECT_EQ(picker.filesShown()[0].defaultExt, program.defaultExt);
        // Compared as hex so that a mismatch prints readable bytes.
        EXPECT_EQ(readAll(path(u"new."_s + program.defaultExt)).toHex(), expected.toHex())
            << program.name.toStdString();
        standaloneshell::endForms();
    }
}

// Typed into the grid, saved and opened again: the value cells come back, a cell outside the map shows the
// template's text again, and a typed cell marks the document.
TEST_F(SheetProgram, WhatIsTypedIntoTheMapComesBackAndTheRestIsTheTemplates)
{
    struct Case
    {
        const standaloneshell::ProgramDescriptor &program;
        QList<std::pair<int, int>> valueCells;
        std::pair<int, int> outside;
    };
    // The last pair of each case lies outside the map, next to or near a value cell: storeCell
    // ignores it, so its text can never reach the file.
    const Case cases[] = {{cyclora::descriptor(), {{2, 2}, {11, 8}, {6, 5}}, {1, 2}},
                          {weightra::descriptor(), {{3, 3}, {3, 6}, {10, 6}}, {3, 2}},
                          {indexa::descriptor(), {{2, 2}, {2, 3}, {2, 5}, {9, 5}}, {2, 4}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.program.name.toStdString());
        ASSERT_TRUE(start(c.program));
        standaloneshell::SheetWindow &window = *active();
        // Read before the cell is overwritten below; it is the text expected back after the
        // reopening.
        const QString templateText = cellText(*window.QG, c.outside.first, c.outside.second);
        for (const auto &[row, col] : c.valueCells) {
            const QString typed = u"值%1-%2"_s.arg(row).arg(col);
            // The test changes the grid and then raises the signal itself with the same row,
            // column and text, as a committed edit would report them.
            window.QG->setCellText(row, col, typed);
            Q_EMIT window.QG->CellTextChange(row, col, typed);
        }
        window.QG->setCellText(c.outside.first, c.outside.second, u"不存"_s);
        Q_EMIT window.QG->CellTextChange(c.outside.first, c.outside.second, u"不存"_s);
        Q_EMIT window.QG->Changed();
        EXPECT_TRUE(window.IsDirty);
        // This closes the window, so the reference to it must not be used from here on.
        const QString saved = saveAndClose(u"typed"_s);

        standaloneshell::SheetWindow *opened = open(saved);
        ASSERT_TRUE(opened);
        // Opening writes the stored texts into the grid, and that must not count as an edit.
        EXPECT_FALSE(opened->IsDirty);
        for (const auto &[row, col] : c.valueCells)
            EXPECT_EQ(cellText(*opened->QG, row, col), u"值%1-%2"_s.arg(row).arg(col)) << row << "," << col;
        EXPECT_EQ(cellText(*opened->QG, c.outside.first, c.outside.second), templateText);
        standaloneshell::endForms();
        bidshell::OpenDocumentSet.Clear();
    }
}

// Every main-body cell and the contract section as the sheet shows them, row by row.
QStringList sheetTexts(const lattix::QGrid2 &grid)
{
    // The list holds Rows * Cols texts and one more for the sub-title cell. Cells covered by a
    // merged range repeat its text, which does no harm as both sides are gathered the same way.
    QStringList texts;
    for (int row = 1; row <= grid.Rows(); ++row) {
        for (int col = 1; col <= grid.Cols(); ++col)
            texts << cellText(grid, row, col);
    }
    return texts << grid.SubCells->Item(2)->Text();
}

// A new sheet shows the records' presets it holds, so one typed cell, saved and opened again, comes back among
// exactly what the sheet showed before.
TEST_F(SheetProgram, ANewSheetShowsWhatItHoldsAndItsReopenedFileShowsTheSame)
{
    struct Case
    {
        const standaloneshell::ProgramDescriptor &program;
        std::pair<int, int> typed;
        std::pair<int, int> preset;
        QString presetText;
    };
    // Each preset cell differs from the typed one, so it is still a preset after the edit.
    // Cyclora's row 3 is item 2 of the new period table; the other two presets are the totals in
    // the last row of their maps.
    const Case cases[] = {{cyclora::descriptor(), {2, 2}, {3, 2}, u"路基填筑"_s},
                          {weightra::descriptor(), {3, 6}, {10, 6}, u"100"_s},
                          {indexa::descriptor(), {3, 5}, {9, 5}, u"1.00"_s}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.program.name.toStdString());
        ASSERT_TRUE(start(c.program));
        standaloneshell::SheetWindow &window = *active();
        EXPECT_EQ(cellText(*window.QG, c.preset.first, c.preset.second), c.presetText);
        // Showing the presets is not an edit either, so a fresh sheet can be closed without
        // counting as changed.
        EXPECT_FALSE(window.IsDirty);
        const auto [row, col] = c.typed;
        window.QG->setCellText(row, col, u"8"_s);
        Q_EMIT window.QG->CellTextChange(row, col, u"8"_s);
        // Taken after the edit and before the save, as saveAndClose closes the window whose grid
        // is read here.
        const QStringList shown = sheetTexts(*window.QG);

        standaloneshell::SheetWindow *opened = open(saveAndClose(u"typed"_s));
        ASSERT_TRUE(opened);
        EXPECT_EQ(sheetTexts(*opened->QG), shown);
        standaloneshell::endForms();
        bidshell::OpenDocumentSet.Clear();
    }
}

TEST_F(SheetProgram, TheDefaultsComeBackFromThePageDialogAsItRoundsThem)
{
    struct Case
    {
        const standaloneshell::ProgramDescriptor &program;
        QString shownTop;
        QString shownLeft;
        float offsetT;
        float offsetL;
    };
    // The dialog shows whole numbers, and the expected offsets are these turned back at 5.67 a
    // step. Cyclora's left offset 1347.6082 / 5.67 is about 237.67, shown as 238, and 238 * 5.67 =
    // 1349.46. The top figure is 140 steps lower than the offset: (304 + 140) * 5.67 = 2517.48.
    // Weightra's offsets are exact multiples, (260 + 140) * 5.67 = 2268 and 250 * 5.67 = 1417.5,
    // so they come back unchanged.
    const Case cases[] = {{cyclora::descriptor(), u"304"_s, u"238"_s, 2517.48f, 1349.46f},
                          {weightra::descriptor(), u"260"_s, u"250"_s, 2268, 1417.5f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.program.name.toStdString());
        ASSERT_TRUE(start(c.program));
        standaloneshell::SheetWindow &window = *active();
        QString top;
        QString left;
        testsupport::DialogScript dialogs;
        // The handler only reads the two boxes and confirms, so any change in the offsets comes
        // from the rounding in the dialog.
        dialogs.then(testsupport::DialogScript::as<bidpreview::PagePropertyDialog>([&](bidpreview::PagePropertyDialog &form) {
            top = form.txtOffsetT->text();
            left = form.txtOffsetL->text();
            form.cmdOK_Click();
        }));
        click(u"SetBackProperty"_s);
        EXPECT_EQ(top, c.shownTop);
        EXPECT_EQ(left, c.shownLeft);
        EXPECT_FLOAT_EQ(window.PageSettings.OffsetT, c.offsetT);
        EXPECT_FLOAT_EQ(window.PageSettings.OffsetL, c.offsetL);
        // Confirming is enough to mark the document: Weightra's offsets are the same as before and
        // it is dirty all the same.
        EXPECT_TRUE(window.IsDirty);
        // No contract section was given: the sub-title says so without one.
        const QString saved = saveAndClose(u"settings"_s);
        standaloneshell::SheetWindow *opened = open(saved);
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->QG->SubCells->Item(2)->Text(), u"第合同段"_s);
        EXPECT_FLOAT_EQ(opened->PageSettings.OffsetT, c.offsetT);
        standaloneshell::endForms();
        bidshell::OpenDocumentSet.Clear();
    }
}

TEST_F(SheetProgram, TheZoomBoxRefusesOutOfRangeAndIndexaAloneKeepsAText)
{
    const QString range = u"该数字必须在 1 到 400 之间，请输入属于上述区域的数字！"_s;
    for (const Program &p : programs) {
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(start(p.descriptor()));
        standaloneshell::SheetWindow &window = *active();
        const float before = window.QG->ZoomFactor();
        // The nearest whole numbers outside the range of 1 to 400. After the message the refused
        // text stays in the box and the grid keeps its zoom.
        for (const QString &typed : {u"0"_s, u"401"_s}) {
            m_ui.clearBoxes();
            zoomBox().setText(typed);
            main().OnZoomChange(zoomBox());
            ASSERT_EQ(m_ui.boxes().size(), 1);
            EXPECT_EQ(m_ui.boxes()[0], (ui::MessageBox{range, ui::Icon::Information, ui::Buttons::Ok, u"提示"_s}));
            EXPECT_EQ(zoomBox().text(), typed);
            EXPECT_EQ(window.QG->ZoomFactor(), before);
        }
        m_ui.clearBoxes();
        // Text that is no number is passed over without a message, unlike a number out of range.
        zoomBox().setText(u"abc"_s);
        main().OnZoomChange(zoomBox());
        EXPECT_TRUE(m_ui.boxes().isEmpty());
        const bool keeps = p.descriptor().zoomBoxKeepsText;
        EXPECT_EQ(keeps, QByteArray(p.name) == "Indexa");
        // Where the text is not kept, the box falls back to the zoom in force: Cyclora at 0.75
        // shows "75" again.
        EXPECT_EQ(zoomBox().text(), keeps ? u"abc"_s : vb::singleText(before * 100));
        EXPECT_EQ(window.QG->ZoomFactor(), before);
        zoomBox().setText(u"120"_s);
        main().OnZoomChange(zoomBox());
        EXPECT_FLOAT_EQ(window.QG->ZoomFactor(), 1.2f);
        standaloneshell::endForms();
    }
}

TEST_F(SheetProgram, AfterAnOpenTheZoomBoxShowsTheStoredZoom)
{
    ASSERT_TRUE(start(weightra::descriptor()));
    // A new Weightra sheet already has zoom 0.9, so 1.25 is the case that proves the value comes
    // from the file.
    for (const auto &[zoom, shown] : {std::pair{0.9f, u"90"_s}, std::pair{1.25f, u"125"_s}}) {
        // In the second round the active window is the one opened at the end of the first, which
        // was left open for this.
        active()->QG->setZoomFactor(zoom);
        const QString saved = saveAndClose(shown);
        // A text that fits neither case, so the box cannot pass by still showing what it had
        // before the open.
        zoomBox().setText(u"50"_s);
        standaloneshell::SheetWindow *opened = open(saved);
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->QG->ZoomFactor(), zoom);
        EXPECT_EQ(zoomBox().text(), shown);
    }
}

TEST_F(SheetProgram, FilesTheSheetCannotTakeLeaveNoWindowAndJoinNoList)
{
    ASSERT_TRUE(start(cyclora::descriptor()));
    const QString cycloraFile = saveAndClose(u"c.QZQ"_s);
    // The stored count 0b000000 is 11, and presetPeriodItems(11) supplies as many items by
    // repeating the first one. Count and data agree, so the refusal is about the number of items
    // and not about a file that ends too soon.
    QByteArray eleven = frameAndHeader("ee8f0d00", "7673a844", "754b1d45", "0000403f") + hex("00000000" "0b000000") +
                        presetPeriodItems(11);
    writeAll(path(u"eleven.QZQ"_s), eleven);
    writeAll(path(u"weights.QXS"_s), newWeightraFile());
    // Emptied after the save above, so that the zero counts at the end speak for the two failed
    // opens alone.
    bidshell::RecentFileList.Clear();
    bidshell::OpenDocumentSet.Clear();

    m_ui.clearBoxes();
    // A file of another program is turned away as an unknown format, while the eleven items below
    // fail during reading and are reported under a title that ends in the procedure's name.
    EXPECT_FALSE(open(path(u"weights.QXS"_s)));
    ASSERT_EQ(m_ui.boxes().size(), 1);
    EXPECT_EQ(m_ui.boxes()[0],
              (ui::MessageBox{u"不可识别的文件格式！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"不能打开文件…"_s}));
    m_ui.clearBoxes();
    EXPECT_FALSE(open(path(u"eleven.QZQ"_s)));
    ASSERT_EQ(m_ui.boxes().size(), 1);
    EXPECT_TRUE(m_ui.boxes()[0].title.endsWith(u"( FileOpen )"_s)) << m_ui.boxes()[0].title.toStdString();
    // The start-up window was closed by saveAndClose, so a window found here would be left over
    // from a failed open.
    EXPECT_TRUE(windows().isEmpty());
    EXPECT_EQ(bidshell::RecentFileList.Count(), 0);
    EXPECT_EQ(bidshell::OpenDocumentSet.Count(), 0);
    EXPECT_TRUE(main().ABar->isEnabled());
    // The program's own file still opens.
    EXPECT_TRUE(open(cycloraFile));
}

TEST_F(SheetProgram, EveryButtonOfTheLayoutHasACommandAndNoPageCommandIsOffered)
{
    // Gathers the shared commands and those of each program, as a button may be served by either.
    QStringList commands;
    for (const auto &command : standaloneshell::sharedToolCommands())
        commands << command.name;
    for (const Program &p : programs) {
        for (const auto &command : p.descriptor().commands)
            commands << command.name;
    }
    QStringList buttons;
    for (const toolbar::BandLayout &band : cyclora::descriptor().bands) {
        EXPECT_NE(band.name, u"Popup"_s); // no page tree, no tree popup
        for (const toolbar::ToolLayout &tool : band.tools) {
            // Separators and tools of other kinds are passed over; the check concerns buttons.
            if (tool.isSeparator() || tool.kind != toolbar::ToolKind::Button)
                continue;
            buttons << tool.name;
            EXPECT_TRUE(commands.contains(tool.name)) << tool.name.toStdString() << " in " << band.name.toStdString();
        }
    }
    // These commands act on pages, and a single-sheet document has none to delete, move or add.
    for (const QString &page : {u"Delete"_s, u"Up"_s, u"Down"_s, u"PrintAll"_s, u"AddPageToModel"_s})
        EXPECT_FALSE(buttons.contains(page)) << page.toStdString();
}

TEST_F(SheetProgram, ThePreviewShowsTheSheetAsPageOneOfOne)
{
    for (const Program &p : programs) {
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(start(p.descriptor()));
        QString label;
        // Both start as true, so the test fails if the handler never runs and leaves them
        // untouched.
        bool next = true;
        bool previous = true;
        testsupport::DialogScript dialogs;
        dialogs.then(testsupport::DialogScript::as<bidpreview::PreviewWindow>([&](bidpreview::PreviewWindow &preview) {
            // Copied out while the preview is open; the checks run after it has closed.
            label = preview.lblPage->text();
            next = preview.btnNext->isEnabled();
            previous = preview.btnPrevious->isEnabled();
            preview.btnClose_Click();
        }));
        click(u"Preview"_s);
        EXPECT_EQ(label, u"第 1 页共 1 页"_s);
        EXPECT_FALSE(next);
        EXPECT_FALSE(previous);
        standaloneshell::endForms();
    }
}

} // namespace

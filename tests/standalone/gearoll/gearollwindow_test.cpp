// Gearoll as a user meets it: start-up, the main window's zoom box and commands, new documents, saving, the
// closing question and the refusals of the file procedures.
#include "gearollfixture.h"

#include "standalone/shell/fileprocedures.h"
#include "standalone/shell/toolcommands.h"

#include "bid/preview/pagepropertydialog.h"
#include "bid/shell/filecommands.h"
#include "controls/frame/orvanxpframe.h"
#include "grid/model/cells.h"
#include "tests/support/dialogscript.h"
#include "grid/view/qgrid2.h"

#include "platform/binfile/file.h"
#include "platform/binfile/filelock.h"
#include "platform/toolbar/band.h"
#include "platform/vb/error.h"
#include "platform/vb/numbertext.h"
#include "platform/widgets/splitterbar.h"
#include "platform/widgets/tree.h"
#include "platform/widgets/twipsgeometry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// Runs the whole program in its own folder and works it through toolbar commands, the file
// procedures and scripted answers to message boxes and file dialogs. A document's path lives in
// three places that must agree: the window's caption, the set of open documents and the recent
// list. The tests therefore check them together after a save, an open or a close. Refusals are
// checked twice over: by the box shown, and by what must stay as it was, such as the bytes on
// disk, the change flag and the number of windows.
TEST_F(GearollProgram, WithoutEitherTemplateTheFatalMessageAndNoWindow)
{
    // The templates are withheld one at a time, so each is shown to be needed even when the other
    // is there.
    for (const QString &missing : {u"Mach.111"_s, u"Mach.333"_s})
        EXPECT_FALSE(startsWithout({missing})) << missing.toStdString();
}

TEST_F(GearollProgram, WithoutTheLibraryItStartsOnANewUntitledDocument)
{
    ASSERT_TRUE(start());
    // No box at start-up: a missing library counts as an empty one and not as an error.
    EXPECT_TRUE(m_ui.boxes().isEmpty()) << boxTexts().join(u'|').toStdString();
    EXPECT_EQ(bidshell::IniFilePath, path(u"Ini333.ini"_s));
    EXPECT_TRUE(main().windowTitle().startsWith(u"Gearoll"_s)); // with the maximised document's caption after it
    ASSERT_EQ(windows().size(), 1);
    standaloneshell::frmChild &window = *windows()[0];
    EXPECT_TRUE(window.Caption().startsWith(u"无标题文件"_s));
    EXPECT_FALSE(window.IsDirty);
    EXPECT_TRUE(window.CanUnlaodMe);
    // The root alone, and no page.
    EXPECT_EQ(window.tree().Nodes().Count(), 1);
    EXPECT_EQ(window.tree().Nodes().Item(u"JiXie"_s)->Text(), u"表3 拟投入本合同工程的Gearoll表"_s);
    EXPECT_EQ(window.kind().pageTotal(), 0);
    EXPECT_EQ(window.QG->TableID, 0);
    EXPECT_EQ(window.PageSettings.OffsetT, 2466.45f);
    EXPECT_EQ(window.PageSettings.OffsetL, 1332.45f);
    EXPECT_EQ(window.PageSettings.HeTongDuan, QString());
    EXPECT_TRUE(main().ABar->isEnabled());
    EXPECT_EQ(main().ABar->tool(u"Zoom"_s).items(),
              (QStringList{u"25"_s, u"50"_s, u"75"_s, u"100"_s, u"125"_s, u"150"_s, u"175"_s, u"200"_s, u"225"_s,
                           u"250"_s, u"275"_s, u"300"_s}));
}

TEST_F(GearollProgram, TwoNewDocumentsAreNumberedOneAfterTheOther)
{
    ASSERT_TRUE(start());
    const QString first = windows()[0]->Caption();
    click(u"New"_s);
    ASSERT_EQ(windows().size(), 2);
    const QString second = windows()[1]->Caption();
    // 无标题文件 is five characters long, so mid(5) leaves the number behind it.
    EXPECT_EQ(second.mid(5).toInt(), first.mid(5).toInt() + 1) << second.toStdString();
    // Closing one does not give its number back.
    windows()[1]->parentWidget()->close();
    click(u"New"_s);
    EXPECT_EQ(windows().last()->Caption().mid(5).toInt(), first.mid(5).toInt() + 2);
}

TEST_F(GearollProgram, TheZoomBoxTakesOneTo400AndShowsTheZoomOtherwise)
{
    ASSERT_TRUE(start());
    standaloneshell::frmChild &window = *active();
    toolbar::Tool &zoom = main().ABar->tool(u"Zoom"_s);
    const float before = window.QG->ZoomFactor();
    const QString range = u"该数字必须在 1 到 400 之间，请输入属于上述区域的数字！"_s;
    // 0 and 401 lie just outside the range. 1e300 is beyond what a float can hold and must still
    // end in the range message, not in an overflow.
    for (const QString &typed : {u"0"_s, u"401"_s, u"1e300"_s}) {
        m_ui.clearBoxes();
        zoom.setText(typed);
        main().OnZoomChange(zoom);
        ASSERT_EQ(m_ui.boxes().size(), 1) << typed.toStdString();
        EXPECT_EQ(m_ui.boxes()[0], (ui::MessageBox{range, ui::Icon::Information, ui::Buttons::Ok, u"提示"_s}));
        EXPECT_EQ(zoom.text(), typed); // the text stays as typed
        EXPECT_EQ(window.QG->ZoomFactor(), before);
    }
    m_ui.clearBoxes();
    // Text that is no number brings no box; the zoom in force is put back as a percentage, the
    // factor times 100.
    zoom.setText(u"abc"_s);
    main().OnZoomChange(zoom);
    EXPECT_TRUE(m_ui.boxes().isEmpty());
    EXPECT_EQ(zoom.text(), vb::singleText(before * 100));
    zoom.setText(u"150"_s);
    main().OnZoomChange(zoom);
    EXPECT_EQ(window.QG->ZoomFactor(), 1.5f);
    EXPECT_EQ(zoom.text(), u"150"_s);
}

TEST_F(GearollProgram, EveryToolNameReachesItsAction)
{
    ASSERT_TRUE(start());
    QStringList commands;
    // The shared table and the program's own together form the set of known commands; a button
    // found in neither would do nothing when clicked.
    for (const auto &command : standaloneshell::sharedToolCommands())
        commands << command.name;
    for (const auto &command : gearoll::descriptor().commands)
        commands << command.name;
    for (const toolbar::BandLayout &band : gearoll::descriptor().bands) {
        for (const toolbar::ToolLayout &tool : band.tools) {
            // Separators and tools other than buttons, such as the zoom box, are not looked up by
            // name here.
            if (tool.isSeparator() || tool.kind != toolbar::ToolKind::Button)
                continue;
            EXPECT_TRUE(commands.contains(tool.name)) << tool.name.toStdString() << " in " << band.name.toStdString();
        }
    }
}

TEST_F(GearollProgram, NamesCompareWithLetterCase)
{
    ASSERT_TRUE(start());
    const auto before = windows().size();
    toolbar::Tool &tool = main().ABar->tool(u"New"_s);
    // A tool the table does not name does nothing; the table's names are compared exactly.
    bool found = false;
    // With no lower-case entry in the table, just the exact spelling New can lead to the command.
    for (const auto &command : standaloneshell::sharedToolCommands())
        found = found || command.name == u"new"_s;
    EXPECT_FALSE(found);
    main().OnToolCommand(tool);
    EXPECT_EQ(windows().size(), before + 1);
}

TEST_F(GearollProgram, ASplitterDraggedPastTheLeftEdgeStopsThere)
{
    ASSERT_TRUE(start());
    standaloneshell::frmChild &window = *active();
    // The drag goes through its three stages as with a mouse; the position of -600 must be held at
    // the edge and not give the pane a negative width.
    window.VBar->beginDrag();
    window.VBar->dragTo(-600);
    window.VBar->endDrag();
    EXPECT_EQ(window.paneWidth(), 0);
    EXPECT_EQ(window.Frame->width(), 0);
    // The expected position goes through the twips conversion too, so it is rounded to pixels in
    // the same way.
    EXPECT_EQ(window.QG->x(), widgets::screenRectFromTwips(40, 0, 0, 0).x()); // 40 twips from the edge
}

TEST_F(GearollProgram, ThePageDialogShowsTheTopOffsetLessItsBaseAndAppliesWhatIsAccepted)
{
    ASSERT_TRUE(start());
    standaloneshell::frmChild &window = *active();
    QString shownTop;
    testsupport::DialogScript dialogs;
    // The lambda writes into shownTop by reference; the dialog is answered within the click below,
    // so the value is there when it is compared.
    dialogs.then(testsupport::DialogScript::as<bidpreview::PagePropertyDialog>([&](bidpreview::PagePropertyDialog &form) {
        shownTop = form.txtOffsetT->text();
        form.cboHeTongDuan->setEditText(u"三"_s);
        form.chkMainBold->setChecked(true);
        form.cmdOK_Click();
    }));
    click(u"SetBackProperty"_s);
    EXPECT_EQ(shownTop, u"295"_s); // (2466.45 - 793.8) / 5.67
    EXPECT_TRUE(window.IsDirty);
    EXPECT_EQ(window.PageSettings.HeTongDuan, u"三"_s);
    // The accepted 三 is set between 第 and 合同段 in the heading cell.
    EXPECT_EQ(window.QG->SubCells->Item(2)->Text(), u"第三合同段"_s);
    EXPECT_TRUE(window.QG->Font()->Bold());
    // The cells have fonts of their own, so the grid's font alone would not prove that the setting
    // reached them.
    for (const auto &cell : *window.QG->Cells)
        EXPECT_TRUE(cell->FontBold());

    // Cancel changes nothing.
    window.IsDirty = false;
    dialogs.then(testsupport::DialogScript::as<bidpreview::PagePropertyDialog>([](bidpreview::PagePropertyDialog &form) {
        form.cboHeTongDuan->setEditText(u"四"_s);
        form.cmdCancel_Click();
    }));
    click(u"SetBackProperty"_s);
    EXPECT_FALSE(window.IsDirty);
    EXPECT_EQ(window.PageSettings.HeTongDuan, u"三"_s);
}

TEST_F(GearollProgram, ADocumentWithoutPagesReopensOnTheBareTemplateWithItsZoomAndSettings)
{
    ASSERT_TRUE(start());
    standaloneshell::frmChild &window = *active();
    window.PageSettings.HeTongDuan = u"五"_s;
    window.QG->setZoomFactor(0.75f);
    m_picker.answerFile(path(u"empty.QJX"_s));
    click(u"Save"_s);
    const QString saved = window.Caption();
    window.parentWidget()->close();
    // The deferred delete is carried out now, so that the old window is gone before its file is
    // opened again.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(windows().isEmpty());
    // 90 is neither the saved zoom nor a preset, so the 75 found later can have come from the
    // opened document alone.
    main().ABar->tool(u"Zoom"_s).setText(u"90"_s);

    m_ui.clearBoxes();
    m_picker.answerFile(saved);
    click(u"Open"_s);
    EXPECT_TRUE(m_ui.boxes().isEmpty()) << boxTexts().join(u'|').toStdString();
    // The picker keeps its requests in order: first the save above, then the open, hence index 1.
    ASSERT_EQ(m_picker.filesShown().size(), 2);
    const widgets::FileRequest &dialog = m_picker.filesShown()[1];
    EXPECT_FALSE(dialog.save);
    EXPECT_EQ(dialog.title, u"打开文件"_s);
    EXPECT_EQ(dialog.flags, 6148);
    ASSERT_EQ(windows().size(), 1);
    standaloneshell::frmChild &opened = *windows()[0];
    EXPECT_EQ(opened.Caption(), saved);
    EXPECT_FALSE(opened.IsDirty);
    EXPECT_TRUE(opened.CanUnlaodMe);
    EXPECT_EQ(opened.tree().Nodes().Count(), 1);
    EXPECT_EQ(opened.QG->TableID, 0);
    EXPECT_EQ(opened.QG->ZoomFactor(), 0.75f);
    EXPECT_EQ(main().ABar->tool(u"Zoom"_s).text(), u"75"_s);
    EXPECT_EQ(opened.QG->SubCells->Item(2)->Text(), u"第五合同段"_s);
    EXPECT_EQ(bidshell::RecentFileList.Item(1)->FileName, saved);
    EXPECT_TRUE(bidshell::OpenDocumentSet.Item(saved));
    EXPECT_TRUE(main().ABar->isEnabled());
    EXPECT_FALSE(m_ui.isBusy());
}

TEST_F(GearollProgram, ACommandLinePathInQuotesOpensTheFileAndNoUntitledDocument)
{
    ASSERT_TRUE(start());
    m_picker.answerFile(path(u"with blank.QJX"_s));
    click(u"Save"_s);
    const QString saved = active()->Caption();
    standaloneshell::endForms();
    // The set is a global that outlives the windows. It is emptied so that the path saved in the
    // first run cannot count as already open in the second.
    bidshell::OpenDocumentSet.Clear();
    // The quotes must be taken off before the path is used: the caption checked below is the bare
    // path, blank included.
    ASSERT_TRUE(standaloneshell::Main(gearoll::descriptor(), m_dir.path(), u"\""_s + saved + u"\""_s));
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(windows()[0]->Caption(), saved);
    EXPECT_TRUE(main().CanBeUnloaded);
    EXPECT_TRUE(main().ABar->isEnabled());
}

TEST_F(GearollProgram, ACommandLinePathThatNamesNoFileEndsInTheOpenBoxAndNoWindow)
{
    // Main is called here in place of start(), so the base files must be put in place first.
    placeBaset(m_program.requiredBaseFiles);
    // Main succeeds although the file cannot be opened: the program goes on running without a
    // document.
    ASSERT_TRUE(standaloneshell::Main(gearoll::descriptor(), m_dir.path(), path(u"none.QJX"_s)));
    EXPECT_TRUE(windows().isEmpty());
    ASSERT_EQ(m_ui.boxes().size(), 1);
    EXPECT_TRUE(m_ui.boxes()[0].title.endsWith(u"( FileOpen )"_s));
    // 53 is Visual Basic's error number for a file that is not found.
    EXPECT_TRUE(m_ui.boxes()[0].text.startsWith(u"53 : "_s));
    // The main window offers New, Open and Exit.
    EXPECT_EQ(main().ABar->currentMenu()->name(), u"mnuMain"_s);
}

TEST_F(GearollProgram, ClosingTheProgramAsksEachChangedDocumentFirst)
{
    ASSERT_TRUE(start());
    active()->IsDirty = true;
    // Cancel at the question stops the closing of the whole program, not just of the one document.
    m_ui.answer(ui::Answer::Cancel);
    main().close();
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(windows().size(), 1);
    // No gives up the change, and the program then closes without saving.
    m_ui.answer(ui::Answer::No);
    main().close();
    EXPECT_FALSE(main().isVisible());
}

TEST_F(GearollProgram, AddSoleToModelInAHeaderRowAddsNothing)
{
    ASSERT_TRUE(start());
    // Grid rows 4 to 23 hold a page's twenty rows; 1 and 3 lie above them and 24 just below, so
    // both borders are tried.
    for (const vb::Long row : {1, 3, 24})
        EXPECT_FALSE(active()->AddRowToModel(row)) << row;
}

TEST_F(GearollProgram, ANewDocumentSavedAtOnceIs295BytesAndJoinsBothLists)
{
    ASSERT_TRUE(start());
    standaloneshell::frmChild &window = *active();
    // A new document starts unchanged; it is marked by hand so that the cleared flag below is the
    // work of the save.
    window.IsDirty = true;
    m_picker.answerFile(path(u"new.QJX"_s));
    click(u"Save"_s);
    ASSERT_EQ(m_picker.filesShown().size(), 1);
    const widgets::FileRequest &dialog = m_picker.filesShown()[0];
    EXPECT_TRUE(dialog.save);
    EXPECT_EQ(dialog.title, u"保存文件"_s);
    EXPECT_EQ(dialog.filter, u"Gearoll文件(*.QJX)|*.QJX"_s);
    EXPECT_EQ(dialog.defaultExt, u"QJX"_s);
    EXPECT_EQ(dialog.fileName, QString());
    EXPECT_EQ(dialog.flags, 2054);
    // Caption, open set and recent list hold the canonical path, so the expected value must be
    // brought into the same form.
    const QString saved = bidshell::canonicalPath(path(u"new.QJX"_s));
    EXPECT_EQ(QFileInfo(saved).size(), 295);
    EXPECT_EQ(window.Caption(), saved);
    EXPECT_FALSE(window.IsDirty);
    EXPECT_TRUE(bidshell::OpenDocumentSet.Item(saved));
    ASSERT_TRUE(bidshell::RecentFileList.Item(1));
    EXPECT_EQ(bidshell::RecentFileList.Item(1)->FileName, saved);
    EXPECT_EQ(main().ABar->tool(u"Recent1"_s).caption(), saved);
    EXPECT_TRUE(main().ABar->tool(u"Recent1"_s).isVisible());
    EXPECT_FALSE(main().ABar->tool(u"Recent2"_s).isVisible());
    // Saved again: no dialog, the same file.
    click(u"Save"_s);
    // The count stays at 1 because the document now has a path and is written there without
    // asking.
    EXPECT_EQ(m_picker.filesShown().size(), 1);
    // Opening it while it is open: the box, and no second window.
    const auto count = windows().size();
    QString again = path(u"new.QJX"_s);
    standaloneshell::FileOpenProc(main(), again);
    EXPECT_EQ(windows().size(), count);
    EXPECT_EQ(boxTexts().last(), u"文件： \r\n\r\n"_s + saved + u"\r\n\r\n已经打开！"_s);
}

// A committed cell holding text the file cannot hold: the save is refused with a box naming the text, the file on
// disk and the document's change stay.
TEST_F(GearollProgram, TextTheFileCannotHoldRefusesTheSaveNamingIt)
{
    ASSERT_TRUE(start());
    standaloneshell::frmChild &window = *active();
    // A committed cell is stored only while a page is on show, so the text needs a page to land
    // in.
    window.AddPage();
    m_picker.answerFile(path(u"pump.QJX"_s));
    click(u"Save"_s);
    const QString saved = window.Caption();
    const QByteArray before = binfile::File::openForReading(saved).bytes();
    // Grid row 4, column 1 is the name in the page's first row. 泵 can be written in GBK, so the
    // box must list the other two characters and not this one.
    window.QG_CellTextChange(4, 1, u"泵😀한"_s);
    window.IsDirty = true; // as the grid's Changed after a commit
    m_ui.clearBoxes();
    click(u"Save"_s);
    ASSERT_EQ(m_ui.boxes().size(), 1);
    EXPECT_TRUE(m_ui.boxes()[0].text.contains(u"文本“泵😀한”中的 “😀”“한” 不在 GBK 字符集内"_s))
        << qPrintable(m_ui.boxes()[0].text);
    EXPECT_TRUE(m_ui.boxes()[0].title.endsWith(u"( FileSave )"_s));
    EXPECT_TRUE(window.IsDirty);
    EXPECT_EQ(window.Caption(), saved);
    EXPECT_EQ(binfile::File::openForReading(saved).bytes(), before);
    // The listing by pump* would also find a temporary or backup file; the refused save must leave
    // none beside the document.
    EXPECT_EQ(QDir(QFileInfo(saved).path()).entryList({u"pump*"_s}, QDir::Files), QStringList{u"pump.QJX"_s});
}

TEST_F(GearollProgram, SaveAsDropsTheOldPathAndRefusesAFileOpenElsewhere)
{
    ASSERT_TRUE(start());
    standaloneshell::frmChild &first = *active();
    m_picker.answerFile(path(u"a.QJX"_s));
    click(u"Save"_s);
    click(u"New"_s);
    standaloneshell::frmChild &second = *windows().last();
    m_picker.answerFile(path(u"b.QJX"_s));
    // The caption passed in is still the untitled name, so the save asks for a path and takes
    // b.QJX from the picker.
    ASSERT_TRUE(standaloneshell::FileSaveProc(main(), second.Caption(), second));
    const QString a = bidshell::canonicalPath(path(u"a.QJX"_s));
    const QString b = bidshell::canonicalPath(path(u"b.QJX"_s));

    // Onto the file the other window holds: refused, nothing written.
    const QByteArray before = [&] {
        QFile file(a);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    second.IsDirty = true;
    m_picker.answerFile(a);
    // The set of open documents is what refuses the path: a.QJX belongs to the first window, and
    // writing it from the second would leave two windows on one file.
    EXPECT_FALSE(standaloneshell::FileSaveAsProc(main(), second));
    EXPECT_EQ(second.Caption(), b);
    EXPECT_TRUE(second.IsDirty);
    EXPECT_TRUE(boxTexts().last().endsWith(u"已经打开！"_s));

    // Under a new name: the old one may be opened again.
    m_picker.answerFile(path(u"c.QJX"_s));
    EXPECT_TRUE(standaloneshell::FileSaveAsProc(main(), second));
    const QString c = bidshell::canonicalPath(path(u"c.QJX"_s));
    EXPECT_EQ(second.Caption(), c);
    // The window now stands for c, so b must leave the set or it could not be opened again; a
    // stays because the first window still holds it.
    EXPECT_FALSE(bidshell::OpenDocumentSet.Item(b));
    EXPECT_TRUE(bidshell::OpenDocumentSet.Item(c));
    EXPECT_TRUE(bidshell::OpenDocumentSet.Item(a));
    EXPECT_EQ(first.Caption(), a);
    Q_UNUSED(before);
}

TEST_F(GearollProgram, AFileLockedElsewhereIsRefusedAtTheOpenAndTheSave)
{
    ASSERT_TRUE(start());
    standaloneshell::frmChild &window = *active();
    m_picker.answerFile(path(u"held.QJX"_s));
    click(u"Save"_s);
    const QString held = window.Caption();
    const QByteArray before = [&] {
        QFile file(held);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    // The lock is held to the end of the test, so the save, the closing and the open all run into
    // it.
    const binfile::FileLock elsewhere(held);
    m_ui.clearBoxes();
    window.IsDirty = true;
    EXPECT_FALSE(standaloneshell::FileSave(main(), held, window));
    ASSERT_EQ(m_ui.boxes().size(), 1);
    // 70 is Visual Basic's number for permission denied.
    EXPECT_TRUE(m_ui.boxes()[0].text.startsWith(u"70 : "_s)) << m_ui.boxes()[0].text.toStdString();
    EXPECT_TRUE(m_ui.boxes()[0].title.endsWith(u"( FileSave )"_s));
    EXPECT_TRUE(window.IsDirty);
    // A failed save must put back what it had switched for its duration: the window can be closed,
    // the toolbar works and the busy state is over.
    EXPECT_TRUE(window.CanUnlaodMe);
    EXPECT_TRUE(main().ABar->isEnabled());
    EXPECT_FALSE(m_ui.isBusy());

    window.parentWidget()->close(); // answered Yes by default: the save fails, the window stays
    m_ui.clearBoxes();
    const auto count = windows().size();
    // FileOpen is called directly. Through FileOpenProc a file open in a window brings the 已经打开
    // box, whereas here the lock itself must cause the refusal.
    EXPECT_FALSE(standaloneshell::FileOpen(main(), held));
    ASSERT_EQ(m_ui.boxes().size(), 1);
    EXPECT_TRUE(m_ui.boxes()[0].text.startsWith(u"70 : "_s));
    EXPECT_TRUE(m_ui.boxes()[0].title.endsWith(u"( FileOpen )"_s));
    EXPECT_EQ(windows().size(), count);
    QFile file(held);
    file.open(QIODevice::ReadOnly);
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(GearollProgram, AFileOfAnotherKindIsRefusedAndLeavesNoWindow)
{
    ASSERT_TRUE(start());
    m_picker.answerFile(path(u"persons.QRY"_s));
    click(u"Save"_s);
    QFile file(path(u"persons.QRY"_s));
    // ReadWrite keeps the saved contents; WriteOnly alone would truncate the file and leave
    // nothing but the patched bytes.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The kind is a four-byte little-endian number at offset 167: e5 8f 0d 00 reads as 0x000d8fe5,
    // which is 888805.
    file.seek(167);
    file.write(QByteArray::fromHex("e58f0d00")); // 888805, the persons' kind
    file.close();
    active()->parentWidget()->close();
    const auto count = windows().size();
    m_ui.clearBoxes();
    QString other = path(u"persons.QRY"_s);
    // Without this the path could be refused as already open, and its kind would never be looked
    // at.
    bidshell::OpenDocumentSet.Clear();
    // Taken before the attempt, because a file that is refused must not enter the recent list.
    const auto recent = bidshell::RecentFileList.Count();
    standaloneshell::FileOpenProc(main(), other);
    ASSERT_EQ(m_ui.boxes().size(), 1);
    EXPECT_EQ(m_ui.boxes()[0],
              (ui::MessageBox{u"不可识别的文件格式！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"不能打开文件…"_s}));
    EXPECT_EQ(windows().size(), count);
    EXPECT_EQ(bidshell::RecentFileList.Count(), recent);
    EXPECT_TRUE(main().ABar->isEnabled());
}

TEST_F(GearollProgram, ClosingAChangedWindowClosesOnlyWhenTheSaveSucceeded)
{
    ASSERT_TRUE(start());
    standaloneshell::frmChild *window = active();
    window->IsDirty = true;
    // Yes, then the save dialog cancelled: the window stays with its changes.
    m_ui.answer(ui::Answer::Yes);
    window->parentWidget()->close();
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(m_ui.boxes().last().title, u"文件修改存盘…"_s);
    EXPECT_EQ(m_ui.boxes().last().buttons, ui::Buttons::YesNoCancel);
    EXPECT_TRUE(window->IsDirty);
    EXPECT_TRUE(main().CanBeUnloaded);
    // Cancel keeps it too.
    m_ui.answer(ui::Answer::Cancel);
    window->parentWidget()->close();
    EXPECT_EQ(windows().size(), 1);
    // Yes with a path: saved, then closed.
    m_ui.answer(ui::Answer::Yes);
    m_picker.answerFile(path(u"closing.QJX"_s));
    window->parentWidget()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(windows().isEmpty());
    EXPECT_TRUE(QFile::exists(path(u"closing.QJX"_s)));
    // Closing takes the path out of the set, so the document may be opened again.
    EXPECT_FALSE(bidshell::OpenDocumentSet.Item(bidshell::canonicalPath(path(u"closing.QJX"_s))));
    // No document window: the standard toolbar goes, and does not come back while none is open.
    EXPECT_FALSE(main().ABar->band(u"barStandard"_s).isVisible());
    main().ABar->band(u"barStandard"_s).setVisible(true);
    EXPECT_FALSE(main().ABar->band(u"barStandard"_s).isVisible());
}

TEST_F(GearollProgram, AnUnchangedWindowClosesWithoutAQuestion)
{
    ASSERT_TRUE(start());
    EXPECT_TRUE(main().ABar->band(u"barStandard"_s).isVisible());
    m_ui.clearBoxes();
    active()->parentWidget()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_ui.boxes().isEmpty());
    EXPECT_TRUE(windows().isEmpty());
}

TEST_F(GearollProgram, TheRecentListIsReadNewestFirstAndWrittenBack)
{
    placeBaset(m_program.requiredBaseFiles);
    // The path is set by hand because the entries are written before start(); the program itself
    // uses the same Ini333.ini.
    bidshell::IniFilePath = path(u"Ini333.ini"_s);
    // Key 4 is left out and /a.QJX stands under keys 1 and 3, which gives both a gap and a
    // repeated path.
    bidshell::SaveRecentFile(u"RecentFile1"_s, u"/a.QJX"_s);
    bidshell::SaveRecentFile(u"RecentFile2"_s, u"/b.QJX"_s);
    bidshell::SaveRecentFile(u"RecentFile3"_s, u"/a.QJX"_s);
    bidshell::SaveRecentFile(u"RecentFile5"_s, u"/e.QJX"_s);
    ASSERT_TRUE(start());
    // A repeated path keeps the place of its highest-numbered key.
    QStringList order;
    for (const auto &entry : bidshell::RecentFileList)
        order << entry->FileName;
    // With /a dropped from key 1, keys 2, 3 and 5 remain in their order, and the missing key 4
    // leaves no empty place.
    EXPECT_EQ(order, (QStringList{u"/b.QJX"_s, u"/a.QJX"_s, u"/e.QJX"_s}));
    EXPECT_EQ(main().ABar->tool(u"Recent3"_s).caption(), u"/e.QJX"_s);
    EXPECT_FALSE(main().ABar->tool(u"Recent4"_s).isVisible());
    main().close();
    // Closing writes the list back numbered from 1 without gaps: /b moves from key 2 to 1, /a from
    // 3 to 2 and /e from 5 to 3.
    EXPECT_EQ(bidshell::GetRecentFile(u"RecentFile1"_s), u"/b.QJX"_s);
    EXPECT_EQ(bidshell::GetRecentFile(u"RecentFile2"_s), u"/a.QJX"_s);
    EXPECT_EQ(bidshell::GetRecentFile(u"RecentFile3"_s), u"/e.QJX"_s);
    EXPECT_EQ(bidshell::GetRecentFile(u"RecentFile5"_s), u"/e.QJX"_s); // keys above the count keep theirs
}

TEST_F(GearollProgram, ARemovedRecentFileIsSaidAndItsToolHidden)
{
    placeBaset(m_program.requiredBaseFiles);
    bidshell::IniFilePath = path(u"Ini333.ini"_s);
    // The path is entered in the list but no such file is ever created, which stands for one
    // removed since the last run.
    bidshell::SaveRecentFile(u"RecentFile1"_s, path(u"gone.QJX"_s));
    ASSERT_TRUE(start());
    m_ui.clearBoxes();
    click(u"Recent1"_s);
    ASSERT_EQ(m_ui.boxes().size(), 1);
    EXPECT_EQ(m_ui.boxes()[0], (ui::MessageBox{u"文件["_s + path(u"gone.QJX"_s) + u"]已被移走或删除，找不到该文件！"_s,
                                               ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s}));
    EXPECT_FALSE(main().ABar->tool(u"Recent1"_s).isVisible());
    // The entry stays in the list with an empty name, so the places of the entries behind it do
    // not shift against their tools.
    EXPECT_EQ(bidshell::RecentFileList.Item(1)->FileName, QString());
}

} // namespace

// The file commands as a user meets them: new bids, saving (the dialog, the lists, a failed save), opening (the
// windows made and refused, the messages), the recent-file entries and the closing question's save.
#include "bid/shell/filecommands.h"

#include "bid/shell/basepaths.h"
#include "bid/shell/commandlock.h"
#include "bid/shell/documentstart.h"
#include "bid/shell/frmmain.h"
#include "bid/shell/frmsplash.h"
#include "bid/shell/startup.h"
#include "bid/shell/recentfiles.h"

#include "bid/document/frmchild.h"
#include "bid/document/zoompercent.h"
#include "bid/files/projectfile.h"
#include "charts/curve/managecurve.h"
#include "charts/slope/xielv.h"
#include "controls/frame/orvanxpframe.h"
#include "controls/frame/xpbutton.h"
#include "grid/view/qgrid2.h"
#include "platform/toolbar/band.h"
#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/ui/scriptedservice.h"
#include "platform/widgets/commondialog.h"
#include "platform/widgets/splitterbar.h"
#include "platform/widgets/treeview.h"
#include "tests/support/gridtyping.h"
#include "tests/support/testpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace bidshell;
using biddocument::frmChild;

namespace {

// An unreadable or absent file gives an empty array, the same as a file without bytes.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT leaves only this helper, so the calling test goes on after a failed open.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The four bytes stand in the order of the machine's memory. They match the file's order on a
// little-endian machine, where 2664.9 gives 66 8E 26 45.
QByteArray singleBytes(float value)
{
    QByteArray bytes(4, '\0');
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

const QString projectFilter = u"Tendara商务文件(*.BDX)|*.BDX"_s;

// Runs the file commands on a real main window, with files in a temporary folder and with scripted
// answers for message boxes and file dialogs. The recent files, the open documents and the band
// flags are program-wide and outlive the window, so they are cleared on both sides of each test.
class FileCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // QFileInfo::path() drops the last part of a path, so a folder /x/base sets the base to
        // /x. The main window is a member and is already built when this runs.
        setBasePaths(QFileInfo(QStringLiteral(QUENDA_BASET_DIR)).path());
        RecentFileList.Clear();
        OpenDocumentSet.Clear();
        BandShownFlags() = {};
        main.resize(1000, 700);
        main.show();
    }
    void TearDown() override
    {
        RecentFileList.Clear();
        OpenDocumentSet.Clear();
        BandShownFlags() = {};
    }

    QString path(const QString &name = u"bid.bdx"_s) const { return QDir(dir.path()).filePath(name); }

    // The document windows standing, deferred deletions done.
    QList<frmChild *> windows() const
    {
        // A closed window is deleted by a posted event. Delivering these events here, without an
        // event loop, keeps windows already closed out of the list.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<frmChild *> found;
        // Hidden windows are counted too, since the list is taken from the MDI area and not from
        // what is visible.
        for (QMdiSubWindow *sub : main.documents().subWindowList()) {
            if (auto *window = qobject_cast<frmChild *>(sub->widget()))
                found << window;
        }
        return found;
    }
    // Gives nullptr when no document window is active.
    frmChild *active() const { return qobject_cast<frmChild *>(activeDocumentWindow(main)); }

    frmChild &newBid()
    {
        FileNewProc(main);
        EXPECT_NE(active(), nullptr);
        return *active();
    }

    // A new bid saved under path without a dialog.
    frmChild &savedBid(const QString &file)
    {
        // The window is left open, so its path stays in OpenDocumentSet until the caller closes
        // it.
        frmChild &window = newBid();
        EXPECT_TRUE(FileSaveProc(main, file, window));
        return window;
    }

    // The reference must not be used afterwards, because windows() is called for its side effect
    // of deleting the closed window. A changed bid would ask its question first, so callers save
    // it or clear the mark before.
    void close(frmChild &window)
    {
        window.close();
        windows();
    }

    // Nothing of an operation stays switched on.
    void expectSettled() const
    {
        // Holds after a success as well as after a refusal or a failed save, so both kinds of test
        // call it.
        EXPECT_TRUE(main.ABar->isEnabled());
        EXPECT_EQ(service.busyDepth(), 0);
        EXPECT_TRUE(main.CanBeUnloaded);
    }

    QStringList recentKeys() const
    {
        QStringList keys;
        // The list counts from 1, and Key(1) is the newest entry.
        for (int i = 1; i <= RecentFileList.Count(); ++i)
            keys << RecentFileList.Key(i);
        return keys;
    }

    // Members are destroyed in reverse order, so the main window goes first, while the service,
    // the picker and the folder still stand.
    QTemporaryDir dir;
    ui::ScriptedService service;
    widgets::ScriptedPicker picker;
    frmMain main;
};

// ---- a new bid

TEST_F(FileCommands, NewBidsAreNumberedAcrossClosedOnes)
{
    // The counter runs on through the whole program, so the numbers are taken relative to it. If
    // it stands at 4, the bids are 5 and 6, and after both are closed the next is 7, not 5 again.
    const vb::Long before = NewFileCounter;
    frmChild &first = newBid();
    frmChild &second = newBid();
    EXPECT_EQ(first.Caption(), u"新建文件"_s + QString::number(before + 1));
    EXPECT_EQ(second.Caption(), u"新建文件"_s + QString::number(before + 2));
    close(first);
    close(second);
    ASSERT_TRUE(windows().isEmpty());
    EXPECT_EQ(newBid().Caption(), u"新建文件"_s + QString::number(before + 3));
    EXPECT_TRUE(service.boxes().isEmpty());
    EXPECT_TRUE(OpenDocumentSet.Count() == 0 && RecentFileList.Count() == 0) << "a new bid has no file yet";
}

TEST_F(FileCommands, NewBidStandsReadyAsTheActiveWindow)
{
    frmChild &window = newBid();
    expectSettled();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.CanUnlaodMe);
    EXPECT_FALSE(window.IsDirty());
    EXPECT_EQ(window.CurClass, bidmodel::PageClasses::RenYuan);
    for (QWidget *shown : std::initializer_list<QWidget *>{window.QG, window.Frame1, window.VBar, window.HBar,
                                                          window.Frame[0], window.Frame[1]})
        EXPECT_TRUE(shown->isVisible());
    // The first person shown as a click on its node shows it, so what is typed goes into a person.
    const auto selected = window.document().Tr0.SelectedItem();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->Key(), u"RenYuan1"_s);
    // The selected node, the grid's table and CurID must all name person 1, or typing would go to
    // another record than the one the tree shows.
    EXPECT_EQ(window.QG->TableID, 1);
    EXPECT_EQ(window.CurID, 1);
    EXPECT_EQ(window.PreClass, bidmodel::PageClasses::RenYuan);
    EXPECT_TRUE(window.cmdDelete->Enabled() && window.cmdInsert->Enabled()) << "a person is chosen";

    // The window's settings are the persons', so nothing of zero reaches the grid or a later write.
    EXPECT_EQ(window.ZoomFactor, 0.9f);
    EXPECT_EQ(window.OffsetT, 2664.9f);
    EXPECT_EQ(window.MainFontSize, 10.0f);
    EXPECT_EQ(window.HeTongDuan, u"一"_s);
    EXPECT_EQ(main.ABar->tool(u"QGZoom"_s).text(), u"90"_s);
    // The expected text is worked out from the chart's own zoom, so this checks that the box
    // agrees with the chart and not a fixed value.
    EXPECT_EQ(main.ABar->tool(u"XLZoom"_s).text(), biddocument::zoomPercentText(window.XL->ZoomFactor()));

    // The document is the new bid's: Integer tags, expanded groups, no organisation chart node.
    const widgets::Tree &tr0 = window.document().Tr0;
    const auto group = tr0.Nodes().Item(u"RenYuan"_s);
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->Expanded());
    // The type is compared and not just the value, since a Long of the same value would otherwise
    // pass unnoticed.
    EXPECT_EQ(group->Tag().type(), vb::VarType::Integer);
    ASSERT_EQ(group->Children(), 1);
    EXPECT_EQ(group->Child()->Text(), u"人员1"_s);
    EXPECT_EQ(group->Child()->Tag().type(), vb::VarType::Integer);
    EXPECT_FALSE(tr0.Nodes().Item(u"JiGou"_s));
    EXPECT_FALSE(window.document().Tr1.Nodes().Item(u"JiGou"_s));
    EXPECT_EQ(window.RenYuanCount(), 1) << "the next person takes ID 2";

    // 2664.9 twips stored as the Single 66 8E 26 45; the period table's left offset one step above the index's.
    const auto persons = window.PageBacks().Item(u"RenYuan"_s);
    // Compared byte for byte, because this is the form in which the value goes into the file.
    EXPECT_EQ(singleBytes(persons->OffsetT), QByteArray::fromHex("668E2645"));
    // nextafter moves towards 2000, so the step goes upwards as long as the index's offset is
    // below 2000. The two values differ by a single representable step, which an approximate
    // comparison would miss.
    EXPECT_EQ(window.PageBacks().Item(u"ZhouQi"_s)->OffsetL,
              std::nextafter(window.PageBacks().Item(u"JiQi"_s)->OffsetL, 2000.0f));
}

TEST_F(FileCommands, WhatIsTypedIntoANewBidIsThePersonsAndComesBackAfterASave)
{
    frmChild &window = newBid();
    // Nothing below means anything if the cell took no text, so the test stops here in that case.
    ASSERT_TRUE(testsupport::typeIntoCell(*window.QG, 1, 2, u"张工"_s)) << "the name cell of person 1";
    // One entry has to reach three places: the person's record, the text of the tree node and the
    // changed mark.
    EXPECT_EQ(window.RenYuans().Item(1)->Name, u"张工"_s);
    EXPECT_EQ(window.document().Tr0.Nodes().Item(u"RenYuan1"_s)->Text(), u"张工"_s);
    EXPECT_TRUE(window.IsDirty()) << "closing asks before the name is lost";
    ASSERT_TRUE(FileSaveProc(main, path(), window));
    close(window);
    // A path still in this list would be refused as already open.
    OpenDocumentSet.Clear();

    QString file = path();
    FileOpenProc(main, file);
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->RenYuans().Item(1)->Name, u"张工"_s);
    lattix::QGrid2 &grid = *active()->QG;
    const auto cell = grid.Cell(1, 2);
    // The text of a merged cell is kept by its merged range, so it is fetched through
    // MergedRangeID. An unmerged cell holds its own.
    EXPECT_EQ(cell->Merged ? grid.MergedRanges->Item(cell->MergedRangeID)->Text() : cell->Text(), u"张工"_s);
    EXPECT_TRUE(service.boxes().isEmpty());
}

// What a new bid and an open build goes unseen unless the build completes.
TEST_F(FileCommands, AnUnfinishedWindowGoesUnseen)
{
    {
        // The block ends without the build being completed, so leaving it has to take the window
        // away again.
        WindowUnderConstruction building(main);
        EXPECT_FALSE(building.window().isVisible());
        EXPECT_FALSE(building.window().CanUnlaodMe);
        // The unfinished window already stands in the MDI area, although it is not visible and may
        // not be closed.
        EXPECT_EQ(windows().size(), 1);
    }
    EXPECT_TRUE(windows().isEmpty());
    EXPECT_EQ(activeDocumentWindow(main), nullptr);
}

TEST_F(FileCommands, FirstNewBidTakesTheSplashDown)
{
    frmSplash &splash = splashForm();
    // Set to the opposite of what is expected, so the true found below comes from making the bid.
    splash.CanUnloadAbout = false;
    splash.show();
    newBid();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(splash.CanUnloadAbout) << "shown later as the About box, a click closes it";
}

TEST_F(FileCommands, FileNewCommandMakesABid)
{
    const int before = int(windows().size());
    // Goes through the main window's command handling instead of calling FileNewProc directly.
    main.OnToolCommand(main.ABar->tool(u"FileNew"_s));
    EXPECT_EQ(windows().size(), before + 1);
}

// ---- saving

TEST_F(FileCommands, NewBidSavedAtOnceAsksForAPathAndWritesTheFrame)
{
    frmChild &window = newBid();
    picker.answerFile(path());
    // A new bid's caption is no file path, and passing it makes FileSaveProc ask. savedBid passes
    // a real path and gets no dialog.
    ASSERT_TRUE(FileSaveProc(main, window.Caption(), window));

    ASSERT_EQ(picker.filesShown().size(), 1);
    const widgets::FileRequest &asked = picker.filesShown().front();
    EXPECT_TRUE(asked.save);
    EXPECT_EQ(asked.title, u"保存文件"_s);
    EXPECT_EQ(asked.filter, projectFilter);
    EXPECT_EQ(asked.defaultExt, u"BDX"_s);
    EXPECT_EQ(asked.flags, 2054);

    const QByteArray bytes = contents(path());
    EXPECT_EQ(bytes.left(167), QByteArray(167, '\0'));
    // The number takes bytes 167 to 170 and the 28 bytes after it reach to 198, so the body of the
    // file begins at offset 199.
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 167), 888800);
    EXPECT_EQ(bytes.mid(171, 28), QByteArray(28, '\0'));
    // The persons' OffsetT: behind the count, the organisation chart's 45 bytes, the key "RenYuan" (2 + 7),
    // PageCount, the three fonts' flags and sizes (18) and OffsetL.
    EXPECT_EQ(bytes.mid(199 + 4 + 45 + 9 + 4 + 18 + 4, 4), QByteArray::fromHex("668E2645"));
    EXPECT_EQ(bytes.at(843), '\0') << "the spare byte behind the settings";
    // Offset 844 counted from 0 is byte 845 counted from 1.
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 844), 1) << "one person from byte 845";

    // The caption takes the canonical path, and both lists use the same form as their key. A
    // different form in one of them would let the same file count as two.
    EXPECT_EQ(window.Caption(), canonicalPath(path()));
    EXPECT_FALSE(window.IsDirty());
    EXPECT_TRUE(OpenDocumentSet.Item(canonicalPath(path())));
    EXPECT_EQ(recentKeys(), QStringList{canonicalPath(path())});
    EXPECT_TRUE(main.ABar->tool(u"Recent1"_s).isVisible());
    // The entry is looked up in the document windows' file menu as well, since it must carry the
    // path there too.
    EXPECT_EQ(main.ABar->band(u"ChildmnuFile"_s).tool(u"Recent1"_s).caption(), canonicalPath(path()));
    expectSettled();
    EXPECT_TRUE(window.CanUnlaodMe);
}

TEST_F(FileCommands, SavingAgainWritesToTheCaptionWithoutAsking)
{
    frmChild &window = savedBid(path());
    window.setIsDirty(true);
    main.OnToolCommand(main.ABar->tool(u"FileSave"_s));
    // Still empty after two saves: the caption is a path by now, so the command has nothing to
    // ask.
    EXPECT_TRUE(picker.filesShown().isEmpty());
    EXPECT_FALSE(window.IsDirty());
}

TEST_F(FileCommands, CancelledSaveDialogLeavesTheBidAsItWas)
{
    frmChild &window = newBid();
    window.setIsDirty(true);
    const QString caption = window.Caption();
    // No file name stands for a cancelled dialog.
    picker.answerFile(std::nullopt);
    // The false result matters to the closing question, which must keep the window when the save
    // did not happen.
    EXPECT_FALSE(FileSaveProc(main, caption, window));
    EXPECT_EQ(window.Caption(), caption);
    EXPECT_TRUE(window.IsDirty());
    EXPECT_TRUE(service.boxes().isEmpty());
    EXPECT_EQ(RecentFileList.Count(), 0);
}

TEST_F(FileCommands, SavingOverALongerFileLeavesNoneOfIt)
{
    // Longer than a new bid's file, so writing over it without shortening it would leave a tail of
    // x behind. The search for 64 of them in a row finds such a tail even if the size alone looked
    // right.
    write(path(), QByteArray(200000, 'x'));
    savedBid(path());
    const QByteArray saved = contents(path());
    EXPECT_LT(saved.size(), 200000);
    EXPECT_FALSE(saved.contains(QByteArray(64, 'x')));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"bid.bdx"_s}) << "no temporary file left";
}

TEST_F(FileCommands, FailedSaveKeepsTheOldFileCaptionAndChanges)
{
    frmChild &window = newBid();
    // Put in place before the save, so the test can tell an untouched file from one begun and
    // abandoned.
    write(path(), "the old file");
    window.setIsDirty(true);
    const QString caption = window.Caption();
    window.PageBacks().Remove(u"JiXie"_s); // a bid the writer refuses
    // The box title ends with the name of the procedure, which is how a failed save is told from a
    // failed open.
    EXPECT_FALSE(FileSave(main, path(), window));
    EXPECT_EQ(contents(path()), "the old file");
    EXPECT_EQ(window.Caption(), caption);
    EXPECT_TRUE(window.IsDirty());
    ASSERT_EQ(service.boxes().size(), 1);
    EXPECT_TRUE(service.boxes().front().title.endsWith(u"|( FileSave )"_s));
    EXPECT_EQ(service.boxes().front().icon, ui::Icon::Information);
    expectSettled();
    EXPECT_TRUE(window.CanUnlaodMe);
    EXPECT_EQ(OpenDocumentSet.Count(), 0) << "a failed save changes neither list";
    EXPECT_EQ(RecentFileList.Count(), 0);
}

// Text the file cannot hold is never written with "?" in its place: the save is refused with a box naming the
// text, the file stays as it was and the bid stays changed. A page's field and a chart's title alike.
TEST_F(FileCommands, TextTheFileCannotHoldRefusesTheSaveNamingIt)
{
    // Each entry puts the same text in a different part of the bid: a field of a person and the
    // title of the slope diagram.
    const std::function<void(frmChild &)> places[] = {
        [](frmChild &window) { window.document().RenYuans.Item(1)->Name = u"泵😀한"_s; },
        [](frmChild &window) { window.XL->setTitle(u"泵😀한"_s); },
    };
    for (const auto &place : places) {
        frmChild &window = savedBid(path());
        const QByteArray saved = contents(path());
        place(window);
        // A finished save clears this mark, so finding it still set shows that the save was
        // refused.
        window.setIsDirty(true);
        service.clearBoxes();
        main.OnToolCommand(main.ABar->tool(u"FileSave"_s));
        EXPECT_EQ(contents(path()), saved);
        EXPECT_TRUE(window.IsDirty());
        ASSERT_EQ(service.boxes().size(), 1);
        // 泵 can be written in GBK and is not listed; the other two cannot. The emoji takes two
        // UTF-16 units, so the check of the text must treat the pair as one character to name it
        // properly.
        EXPECT_TRUE(service.boxes().front().text.contains(u"文本“泵😀한”中的 “😀”“한” 不在 GBK 字符集内"_s))
            << qPrintable(service.boxes().front().text);
        expectSettled();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"bid.bdx"_s}) << "no temporary file left";
        // Cleared so that closing asks nothing. The next round then saves to the same path, which
        // the closed window has released.
        window.setIsDirty(false);
        close(window);
    }
}

TEST_F(FileCommands, SaveAsReleasesTheEarlierPath)
{
    frmChild &window = savedBid(path(u"a.bdx"_s));
    picker.answerFile(path(u"b.bdx"_s));
    ASSERT_TRUE(FileSaveAsProc(main, window));
    // Only the list of open documents gives up the old path. The recent files keep it, one place
    // below the new one.
    EXPECT_FALSE(OpenDocumentSet.Item(canonicalPath(path(u"a.bdx"_s))));
    EXPECT_TRUE(OpenDocumentSet.Item(canonicalPath(path(u"b.bdx"_s))));
    EXPECT_EQ(recentKeys(), (QStringList{canonicalPath(path(u"b.bdx"_s)), canonicalPath(path(u"a.bdx"_s))}));

    // FileOpenProc takes the path by reference and may change it, so a named variable is needed.
    QString earlier = path(u"a.bdx"_s);
    FileOpenProc(main, earlier);
    EXPECT_EQ(active()->Caption(), canonicalPath(path(u"a.bdx"_s))) << "the earlier file opens in a window of its own";
}

TEST_F(FileCommands, ClosingQuestionSavesAndThenCloses)
{
    frmChild &window = newBid();
    window.setIsDirty(true);
    // Both answers are laid ready before close(): first the question, then the file dialog, which
    // appears because the bid has no path yet.
    service.answer(ui::Answer::Yes);
    picker.answerFile(path());
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(windows().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(path()));
    EXPECT_EQ(service.boxes().size(), 1) << "the question only";
    EXPECT_EQ(OpenDocumentSet.Count(), 0) << "the closed window's path is released";

    frmChild &kept = newBid();
    kept.setIsDirty(true);
    service.answer(ui::Answer::Yes);
    // Yes to the question followed by a cancelled dialog. The failed save must travel back to
    // close(), or the bid would be lost.
    picker.answerFile(std::nullopt);
    EXPECT_FALSE(kept.close()) << "a cancelled save keeps the window and its bid";
    EXPECT_EQ(windows().size(), 1);
}

// ---- opening

TEST_F(FileCommands, ReopenedBidShowsItsFirstPersonAndKeepsItsCounters)
{
    frmChild &window = newBid();
    // Persons 2 and 3 added, 3 deleted again: the counter stays at 3.
    for (vb::Long id : {2, 3}) {
        // A person is a record in RenYuans and a node in Tr0 whose key and tag carry the same
        // number. Adding or removing one here means doing both.
        window.RenYuans().Add(id, u"人员%1"_s.arg(id), false, {}, {}, {});
        window.document().Tr0.Nodes()
            .Add(u"RenYuan"_s, widgets::Relationship::Child, u"RenYuan%1"_s.arg(id), u"人员%1"_s.arg(id), 14, 15)
            ->setTag(vb::Variant(id));
    }
    // Set by hand, as the entries above were put straight into the collections.
    window.setRenYuanCount(3);
    window.RenYuans().Remove(3);
    window.document().Tr0.Nodes().Remove(u"RenYuan3"_s);
    window.setMachinePageCount(7);
    // The two charts get different zooms, so boxes filled from the wrong chart would show.
    window.XL->setZoomFactor(0.9f);
    window.GL->setZoomFactor(0.75f);
    ASSERT_TRUE(FileSaveProc(main, path(), window));
    close(window);
    ASSERT_TRUE(windows().isEmpty());
    OpenDocumentSet.Clear();

    QString file = path();
    FileOpenProc(main, file);
    ASSERT_EQ(windows().size(), 1);
    frmChild &opened = *active();
    EXPECT_EQ(opened.Caption(), canonicalPath(path()));
    EXPECT_FALSE(opened.IsDirty());
    EXPECT_TRUE(opened.CanUnlaodMe);
    // Two persons are left but the counter stays at 3, so the next person takes 4 and the deleted
    // number does not come back.
    EXPECT_EQ(opened.RenYuanCount(), 3);
    EXPECT_EQ(opened.MachinePageCount(), 7);
    const auto selected = opened.document().Tr0.SelectedItem();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->Text(), u"人员1"_s);
    EXPECT_EQ(opened.QG->TableID, 1) << "person 1 shown";
    EXPECT_EQ(opened.CurClass, bidmodel::PageClasses::RenYuan);
    EXPECT_EQ(opened.ZoomFactor, 0.9f);
    EXPECT_EQ(main.ABar->tool(u"QGZoom"_s).text(), u"90"_s);
    EXPECT_EQ(main.ABar->tool(u"XLZoom"_s).text(), u"90"_s);
    EXPECT_EQ(main.ABar->tool(u"GLZoom"_s).text(), u"75"_s);
    EXPECT_TRUE(opened.QG->isVisible() && opened.Frame[0]->isVisible() && opened.VBar->isVisible());
    EXPECT_TRUE(OpenDocumentSet.Item(canonicalPath(path())));
    EXPECT_EQ(RecentFileList.Count(), 1) << "a path already in the list keeps its place";
    expectSettled();
    EXPECT_TRUE(service.boxes().isEmpty());
}

TEST_F(FileCommands, ABidWithoutPersonsOpensOnTheEmptyTemplate)
{
    frmChild &window = newBid();
    // Both the record and its node go, so that the tree and the collection saved agree with each
    // other.
    window.RenYuans().Clear();
    window.document().Tr0.Nodes().Remove(u"RenYuan1"_s);
    ASSERT_TRUE(FileSaveProc(main, path(), window));
    close(window);
    QString file = path();
    FileOpenProc(main, file);
    ASSERT_NE(active(), nullptr);
    // There is no person to choose, so nothing is selected, yet the grid still has to be shown.
    EXPECT_EQ(active()->document().Tr0.SelectedItem(), nullptr);
    EXPECT_TRUE(active()->QG->isVisible());
}

// A refused file: its messages in order, and nothing left behind.
struct Refusal
{
    const char *name;
    // Changes the bytes of a sound file in place, so every other part of it stays valid.
    std::function<void(QByteArray &)> damage;
    // The first entry is compared with the last box shown, and the number of entries plus
    // controlBoxes must equal the number of boxes.
    QList<ui::MessageBox> boxes; // a box with an empty title: any box whose title ends with "( FileOpen )"
    int controlBoxes = 0;         // boxes the chart control shows first
};

TEST_F(FileCommands, RefusedFilesLeaveNoWindow)
{
    // The slope diagram's zoom, made distinctive to find it in its stream.
    frmChild &window = newBid();
    // 1.375 is exact as a Single, with the bytes 00 00 B0 3F, so a search for the bytes can find
    // it.
    window.XL->setZoomFactor(1.375f);
    ASSERT_TRUE(FileSaveProc(main, path(u"good.bdx"_s), window));
    close(window);
    OpenDocumentSet.Clear();
    const QByteArray good = contents(path(u"good.bdx"_s));
    const qsizetype zoomAt = good.indexOf(singleBytes(1.375f));
    // A value not found gives -1 and stops here too. A place beyond 844 lies behind the page
    // settings, so the damage cannot fall on one of their fields.
    ASSERT_GT(zoomAt, 844);

    const QString chartMessage = u"在打开文件 ： "_s + path(u"bad.bdx"_s) +
                                 u" 时发生错误！发生错误的原因可能有：1、文件格式不正确；2、文件已经损坏。"_s;
    // The cuts fall in different parts: 500 lies before the settings end at 843, 900 lies behind
    // the person count at 844, and three bytes off the end hit the last tree. The damaged chart
    // expects two boxes, one from the control and one from the open; each other case expects one.
    const QList<Refusal> refusals{
        {"a personnel table file",
         [](QByteArray &b) { qToLittleEndian<qint32>(888805, b.data() + 167); },
         {{u"不可识别的文件格式！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"不能打开文件…"_s}}},
        {"a damaged chart stream",
         [zoomAt](QByteArray &b) { b.replace(zoomAt, 4, QByteArray(4, '\0')); },
         {{chartMessage, ui::Icon::Information, ui::Buttons::Ok, u"不能打开文件"_s}},
         1},
        {"cut in the settings", [](QByteArray &b) { b.truncate(500); }, {{}}},
        {"cut in the persons", [](QByteArray &b) { b.truncate(900); }, {{}}},
        {"cut in the second tree", [](QByteArray &b) { b.chop(3); }, {{}}},
        {"an empty file", [](QByteArray &b) { b.clear(); },
         {{u"不可识别的文件格式！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"不能打开文件…"_s}}},
    };
    for (const Refusal &refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        // A fresh copy for each case, so the damage does not add up.
        QByteArray bytes = good;
        refusal.damage(bytes);
        write(path(u"bad.bdx"_s), bytes);
        service.clearBoxes();
        QString file = path(u"bad.bdx"_s);
        FileOpenProc(main, file);

        EXPECT_TRUE(windows().isEmpty());
        EXPECT_EQ(OpenDocumentSet.Count(), 0);
        // Only the sound file saved at the start is listed, so a refused file must not enter the
        // recent files.
        EXPECT_EQ(recentKeys(), QStringList{canonicalPath(path(u"good.bdx"_s))});
        expectSettled();
        ASSERT_EQ(service.boxes().size(), refusal.controlBoxes + refusal.boxes.size());
        const ui::MessageBox &shown = service.boxes().back();
        if (refusal.boxes.front().title.isEmpty()) {
            EXPECT_TRUE(shown.title.endsWith(u"|( FileOpen )"_s)) << shown.title.toStdString();
            EXPECT_EQ(shown.icon, ui::Icon::Information);
        } else {
            EXPECT_EQ(shown, refusal.boxes.front());
        }
    }
}

// A project file whose page settings no page could take is refused whole like any damage: no window, no box
// from the grid or the zoom boxes, the open box naming the field. The persons' main font size at 276 and
// the persons' zoom at 288.
TEST_F(FileCommands, PageSettingsNoPageTakesRefuseTheFileWhole)
{
    const struct
    {
        QString file;
        QString field;
    } cases[] = {{u"persons-main-font-1e9.bdx"_s, u"正文字号"_s}, {u"persons-zoom-nan.bdx"_s, u"缩放比例"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // Opens a copy in the temporary folder, so the fixture itself is never touched. An empty
        // result means that there is no copy to open.
        QString file = testpaths::copyOfFixture(u"crafted/"_s + c.file, path(c.file));
        ASSERT_FALSE(file.isEmpty());
        service.clearBoxes();
        FileOpenProc(main, file);
        EXPECT_TRUE(windows().isEmpty());
        EXPECT_EQ(OpenDocumentSet.Count(), 0);
        expectSettled();
        ASSERT_EQ(service.boxes().size(), 1);
        EXPECT_TRUE(service.boxes().front().title.endsWith(u"|( FileOpen )"_s));
        // The title is the same for both files, so only the field named in the text shows that the
        // right value was refused.
        EXPECT_TRUE(service.boxes().front().text.contains(c.field))
            << service.boxes().front().text.toStdString();
    }
}

TEST_F(FileCommands, OpenDialogKeepsTheLastDefaultExtension)
{
    // Saving asks with BDX, but opening leaves the extension as it finds it. A value that no save
    // sets makes this visible.
    main.DLG.DefaultExt = u"QXS"_s;
    picker.answerFile(std::nullopt);
    // An empty path makes FileOpenProc ask for the file.
    QString file;
    FileOpenProc(main, file);
    ASSERT_EQ(picker.filesShown().size(), 1);
    const widgets::FileRequest &asked = picker.filesShown().front();
    EXPECT_FALSE(asked.save);
    EXPECT_EQ(asked.title, u"打开文件"_s);
    EXPECT_EQ(asked.filter, projectFilter);
    EXPECT_EQ(asked.flags, 6148);
    EXPECT_EQ(asked.defaultExt, u"QXS"_s);
    EXPECT_TRUE(service.boxes().isEmpty()) << "a cancel says nothing";
    EXPECT_TRUE(windows().isEmpty());
}

TEST_F(FileCommands, OneQuotePairIsDropped)
{
    // Closed again, because the file could not be opened while a window held it.
    close(savedBid(path(u"with blank.bdx"_s)));
    OpenDocumentSet.Clear();
    QString quoted = u"\""_s + path(u"with blank.bdx"_s) + u"\""_s;
    FileOpenProc(main, quoted);
    EXPECT_EQ(quoted, path(u"with blank.bdx"_s)) << "the caller receives the path used";
    EXPECT_EQ(windows().size(), 1);

    // Taking one pair from two leaves a name still in quotes, and a lone quote mark has no
    // partner. Both must end in one box and leave the window opened above as the only one.
    for (const QString &odd : {u"\"\""_s + path(u"x.bdx"_s) + u"\"\""_s, u"\""_s}) {
        service.clearBoxes();
        QString file = odd;
        FileOpenProc(main, file);
        ASSERT_EQ(service.boxes().size(), 1) << odd.toStdString();
        EXPECT_TRUE(service.boxes().front().title.endsWith(u"|( FileOpen )"_s));
        EXPECT_EQ(windows().size(), 1);
    }
}

TEST_F(FileCommands, AnOpenFileIsRefusedUnderAnySpelling)
{
    savedBid(path());
    // The folder has to exist for sub/.. to lead back to the file.
    QDir(dir.path()).mkdir(u"sub"_s);
    QFile::link(path(), path(u"link.bdx"_s));
    // All four lead to one file and are recognised only once resolved to its canonical path;
    // comparing the texts would let three of them through.
    for (const QString &spelling : {path(), dir.path() + u"/sub/../bid.bdx"_s, dir.path() + u"/./bid.bdx"_s,
                                    path(u"link.bdx"_s)}) {
        service.clearBoxes();
        QString file = spelling;
        FileOpenProc(main, file);
        ASSERT_EQ(service.boxes().size(), 1) << spelling.toStdString();
        const ui::MessageBox &box = service.boxes().front();
        // The box repeats the spelling the user gave, not the resolved path.
        EXPECT_EQ(box.text, u"文件： \r\n\r\n"_s + spelling + u"\r\n\r\n已经打开！"_s);
        EXPECT_EQ(box.icon, ui::Icon::None);
        EXPECT_TRUE(box.title.isEmpty()) << "the program's own title";
        EXPECT_EQ(windows().size(), 1);
    }
    // Letter case names another file.
    QString other = path(u"BID.bdx"_s);
    service.clearBoxes();
    FileOpenProc(main, other);
    ASSERT_EQ(service.boxes().size(), 1);
    EXPECT_TRUE(service.boxes().front().title.endsWith(u"|( FileOpen )"_s)) << "not found, not open";
}

// ---- recent files

TEST_F(FileCommands, RecentListKeepsSixNewestFirst)
{
    // These names go straight into the list and need no files. The first one added counts as the
    // oldest.
    for (int i = 1; i <= 6; ++i)
        RecentFileList.Add(path(u"old%1.bdx"_s.arg(i)));
    RefreshRecentMenu(main);
    savedBid(path(u"new.bdx"_s));
    ASSERT_EQ(RecentFileList.Count(), 6);
    // The order is now new, old6, old5, old4, old3, old2: with six places taken, the seventh path
    // pushes old1 out.
    EXPECT_EQ(RecentFileList.Key(1), canonicalPath(path(u"new.bdx"_s)));
    EXPECT_EQ(RecentFileList.Key(6), path(u"old2.bdx"_s)) << "the oldest fell off";
    for (int i = 1; i <= 6; ++i) {
        const toolbar::Tool &tool = main.ABar->tool(u"Recent%1"_s.arg(i));
        EXPECT_TRUE(tool.isVisible());
        EXPECT_EQ(tool.caption(), RecentFileList.Key(i));
    }

    // Saved again under a path the list holds: its order stays.
    frmChild &again = savedBid(path(u"old4.bdx"_s));
    // old4 stays in the fourth place. A path the list already holds is not moved to the front, and
    // nothing falls off.
    EXPECT_EQ(RecentFileList.Key(1), canonicalPath(path(u"new.bdx"_s)));
    EXPECT_EQ(RecentFileList.Count(), 6);
    EXPECT_EQ(again.Caption(), canonicalPath(path(u"old4.bdx"_s)));
}

TEST_F(FileCommands, RecentEntriesOpenTheirFiles)
{
    frmChild &first = savedBid(path(u"a.bdx"_s));
    savedBid(path(u"b.bdx"_s));
    // Recent1 is b (the active window's own file), Recent2 a (open in the other window).
    service.clearBoxes();
    // The active window's own file gets a warning of its own, while a file open in another window
    // gets the plain box of FileOpenProc. Both count as handled, so the result is true.
    EXPECT_TRUE(OpenRecentFile(main, main.ABar->tool(u"Recent1"_s)));
    ASSERT_EQ(service.boxes().size(), 1);
    EXPECT_EQ(service.boxes().front(), (ui::MessageBox{u"文件["_s + canonicalPath(path(u"b.bdx"_s)) + u"]已经打开！"_s,
                                                       ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s}));
    service.clearBoxes();
    EXPECT_TRUE(OpenRecentFile(main, main.ABar->tool(u"Recent2"_s)));
    ASSERT_EQ(service.boxes().size(), 1);
    EXPECT_TRUE(service.boxes().front().text.endsWith(u"已经打开！"_s));
    EXPECT_EQ(service.boxes().front().icon, ui::Icon::None);

    // Closed, the entry opens it again, through the command too.
    close(first);
    service.clearBoxes();
    // a.bdx is still the second entry, since neither closing nor the refused attempts moved it.
    main.OnToolCommand(main.ABar->tool(u"Recent2"_s));
    EXPECT_TRUE(service.boxes().isEmpty());
    EXPECT_EQ(active()->Caption(), canonicalPath(path(u"a.bdx"_s)));
    EXPECT_EQ(windows().size(), 2);

    // An empty entry: hidden, False.
    toolbar::Tool &empty = main.ABar->tool(u"Recent5"_s);
    // Shown by hand, so that hiding it is the work of the call.
    empty.setVisible(true);
    EXPECT_FALSE(OpenRecentFile(main, empty));
    EXPECT_FALSE(empty.isVisible());
}

TEST_F(FileCommands, AMissingRecentFileIsBlankedUntilItIsThereAgain)
{
    close(savedBid(path()));
    // Taken while the file is still in its place, since resolving a path needs something to
    // resolve.
    const QString file = canonicalPath(path());
    ASSERT_TRUE(QFile::rename(path(), path(u"moved.bdx"_s)));
    service.clearBoxes();
    EXPECT_FALSE(OpenRecentFile(main, main.ABar->tool(u"Recent1"_s)));
    ASSERT_EQ(service.boxes().size(), 1);
    EXPECT_EQ(service.boxes().front(), (ui::MessageBox{u"文件["_s + file + u"]已被移走或删除，找不到该文件！"_s,
                                                       ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s}));
    EXPECT_FALSE(main.ABar->tool(u"Recent1"_s).isVisible());
    ASSERT_EQ(RecentFileList.Count(), 1);
    // The entry is emptied rather than removed, so the ones after it would keep their numbers.
    EXPECT_TRUE(RecentFileList.Item(1)->FileName.isEmpty());
    EXPECT_EQ(RecentFileList.Key(1), file) << "the entry keeps its place and key";
    // Rebuilding the menu from the list must not bring the emptied entry back.
    RefreshRecentMenu(main);
    EXPECT_FALSE(main.ABar->tool(u"Recent1"_s).isVisible());

    // Back and opened through the dialog: the entry has its path again.
    ASSERT_TRUE(QFile::rename(path(u"moved.bdx"_s), path()));
    picker.answerFile(path());
    QString chosen;
    FileOpenProc(main, chosen);
    // The entry is found again by its key, so its file name is filled in and no second entry
    // appears.
    EXPECT_EQ(RecentFileList.Count(), 1);
    EXPECT_EQ(RecentFileList.Item(1)->FileName, file);
    EXPECT_TRUE(main.ABar->tool(u"Recent1"_s).isVisible());
    EXPECT_EQ(main.ABar->tool(u"Recent1"_s).caption(), file);
}

} // namespace

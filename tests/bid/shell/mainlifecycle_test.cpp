// The main window's start and end as a user meets them: the recent files read and written back, the document of
// the command line or a new bid, and a close that a document window refuses.
#include "bid/shell/basepaths.h"
#include "bid/shell/commandlock.h"
#include "bid/shell/filecommands.h"
#include "bid/shell/frmmain.h"
#include "bid/shell/frmsplash.h"
#include "bid/shell/inifile.h"
#include "bid/shell/recentfiles.h"
#include "bid/shell/startup.h"

#include "bid/document/frmchild.h"
#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/ui/scriptedservice.h"
#include "platform/widgets/commondialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace bidshell;
using biddocument::frmChild;

namespace {

// Answers as scripted and runs a step of the test while a box with that title is up.
class ServiceWithStep : public ui::ScriptedService
{
public:
    QString stepTitle;
    std::function<void()> step;

    ui::Answer showMessage(const ui::MessageBox &box) override
    {
        // The step is taken out before it runs, so a second box with the same title raised
        // meanwhile does not run it again. It runs before the scripted answer is fetched, which
        // puts the test's code inside the question, as when a user acts while the box is still
        // open.
        if (step && box.title == stepTitle)
            std::exchange(step, nullptr)();
        return ScriptedService::showMessage(box);
    }
};

class MainLifecycle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // setBasePaths takes the folder that holds Baset, hence the parent of the built one:
        // /x/Baset gives /x.
        setBasePaths(QFileInfo(QStringLiteral(QUENDA_BASET_DIR)).path());
        IniFilePath = dir.filePath(u"Ini000.ini"_s);
        RecentFileList.Clear();
        OpenDocumentSet.Clear();
        BandShownFlags() = {};
        // Only built here, neither shown nor loaded: the recent files are read during
        // MDIForm_Load, so a test has to write its ini file before that call.
        main = std::make_unique<frmMain>();
        main->resize(1000, 700);
    }
    void TearDown() override
    {
        // The window goes first, so whatever its destruction does to the program-wide lists is
        // wiped before the next test.
        main.reset();
        RecentFileList.Clear();
        OpenDocumentSet.Clear();
        BandShownFlags() = {};
    }

    void writeIni(const QByteArray &bytes) const
    {
        QFile file(IniFilePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // Gives the raw file, since only there can a key kept with an empty value be told from a key
    // that is gone; a file that cannot be opened gives no bytes.
    QByteArray iniBytes() const
    {
        QFile file(IniFilePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList recentKeys() const
    {
        QStringList keys;
        for (int i = 1; i <= RecentFileList.Count(); ++i)
            keys << RecentFileList.Key(i);
        return keys;
    }
    QList<frmChild *> windows() const
    {
        // A closed window may still wait in the event queue for its deletion; carrying that out
        // first keeps it out of the result.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<frmChild *> found;
        for (QMdiSubWindow *sub : main->documents().subWindowList()) {
            if (auto *window = qobject_cast<frmChild *>(sub->widget()))
                found << window;
        }
        return found;
    }
    frmChild *active() const { return qobject_cast<frmChild *>(activeDocumentWindow(*main)); }
    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    ServiceWithStep service;
    widgets::ScriptedPicker picker;
    std::unique_ptr<frmMain> main;
};

TEST_F(MainLifecycle, FourRecentPathsComeInKeyOrderAndAreWrittenBackLeavingTheEmptyKeys)
{
    writeIni("[RecentFiles]\r\nRecentFile1=/bids/a.BDX\r\nRecentFile2=/bids/b.BDX\r\nRecentFile3=/bids/c.BDX\r\n"
             "RecentFile4=/bids/d.BDX\r\nRecentFile5=\r\nRecentFile6=\r\n");
    main->MDIForm_Load({});
    main->show();
    EXPECT_EQ(recentKeys(), (QStringList{u"/bids/a.BDX"_s, u"/bids/b.BDX"_s, u"/bids/c.BDX"_s, u"/bids/d.BDX"_s}));
    EXPECT_EQ(main->ABar->tool(u"Recent1"_s).caption(), u"/bids/a.BDX"_s);
    // A file saved meanwhile comes first: at the end keys 1 to 5 hold the five, key 6 keeps its empty value.
    RecentFileList.Add(u"/bids/new.BDX"_s);
    EXPECT_TRUE(main->close());
    EXPECT_EQ(GetRecentFile(u"RecentFile1"_s), u"/bids/new.BDX"_s);
    EXPECT_EQ(GetRecentFile(u"RecentFile2"_s), u"/bids/a.BDX"_s);
    EXPECT_EQ(GetRecentFile(u"RecentFile5"_s), u"/bids/d.BDX"_s);
    EXPECT_TRUE(iniBytes().contains("RecentFile6=\r\n")) << iniBytes().constData();
    EXPECT_EQ(RecentFileList.Count(), 0);
    EXPECT_EQ(OpenDocumentSet.Count(), 0);
}

TEST_F(MainLifecycle, RecentKeysLeftAsTheyWereWhenTheListIsShorter)
{
    writeIni("[RecentFiles]\r\nRecentFile1=/bids/a.BDX\r\nRecentFile2=/bids/b.BDX\r\nRecentFile3=\r\n"
             "RecentFile4=\r\nRecentFile5=\r\nRecentFile6=\r\n");
    main->MDIForm_Load({});
    main->show();
    EXPECT_TRUE(main->close());
    EXPECT_EQ(GetRecentFile(u"RecentFile1"_s), u"/bids/a.BDX"_s);
    EXPECT_EQ(GetRecentFile(u"RecentFile2"_s), u"/bids/b.BDX"_s);
    for (const char *key : {"RecentFile3=\r\n", "RecentFile4=\r\n", "RecentFile5=\r\n", "RecentFile6=\r\n"})
        EXPECT_TRUE(iniBytes().contains(key)) << key;
}

// /bids/b.BDX stands under keys 2 and 5. It is listed once, behind c from key 3, giving a, c, b;
// the absent key 4 does not stop the reading.
TEST_F(MainLifecycle, OnePathUnderTwoKeysIsOneEntryWhereTheHigherKeyPutsIt)
{
    writeIni("[RecentFiles]\r\nRecentFile1=/bids/a.BDX\r\nRecentFile2=/bids/b.BDX\r\nRecentFile3=/bids/c.BDX\r\n"
             "RecentFile5=/bids/b.BDX\r\n");
    main->MDIForm_Load({});
    EXPECT_EQ(recentKeys(), (QStringList{u"/bids/a.BDX"_s, u"/bids/c.BDX"_s, u"/bids/b.BDX"_s}));
}

TEST_F(MainLifecycle, WithoutACommandLineANewBidStandsWithTheZoomListsAndTheCommandsOn)
{
    ASSERT_TRUE(main->isHidden());
    main->show();
    main->MDIForm_Load({});
    ASSERT_EQ(windows().size(), 1);
    ASSERT_NE(active(), nullptr);
    // The number is read from the running counter, which SetUp does not reset, so the check holds
    // whichever tests made new bids before in this process.
    EXPECT_EQ(active()->Caption(), u"新建文件"_s + QString::number(NewFileCounter));
    EXPECT_TRUE(main->ABar->isEnabled());
    EXPECT_TRUE(main->CanBeUnloaded);
    EXPECT_FALSE(splashForm().isVisible());
    EXPECT_TRUE(splashForm().CanUnloadAbout);
    EXPECT_EQ(main->ABar->tool(u"QGZoom"_s).items().size(), 11);
    EXPECT_TRUE(service.boxes().isEmpty());
}

TEST_F(MainLifecycle, AQuotedPathOnTheCommandLineOpensThatBidWithTheZoomLists)
{
    const QString file = path(u"my bid.BDX"_s);
    {
        // A second main window makes the bid file and is destroyed at the end of this block, so
        // the window under test starts with no document.
        frmMain saver;
        saver.show();
        FileNewProc(saver);
        auto *window = qobject_cast<frmChild *>(activeDocumentWindow(saver));
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(FileSaveProc(saver, file, *window));
        window->close();
    }
    RecentFileList.Clear();
    OpenDocumentSet.Clear();
    // Set to false so that the true expected below can only come from this load, not from an
    // earlier test.
    splashForm().CanUnloadAbout = false;
    // The quotes keep a file name with a blank together on a command line; the load has to strip
    // them before opening.
    main->MDIForm_Load(u"\""_s + file + u"\""_s);
    EXPECT_TRUE(main->isVisible()); // shown before the document opens
    ASSERT_EQ(windows().size(), 1);
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->Caption(), canonicalPath(file));
    EXPECT_TRUE(splashForm().CanUnloadAbout);
    EXPECT_TRUE(main->ABar->isEnabled());
    EXPECT_EQ(main->ABar->tool(u"QGZoom"_s).items().size(), 11);
    EXPECT_TRUE(service.boxes().isEmpty());
}

// The file was never created, so the open fails: one box, no window, and the toolbar and
// CanBeUnloaded are left as after a successful start.
TEST_F(MainLifecycle, ACommandLineFileThatCannotBeOpenedIsReportedAndTheCommandsStillAnswer)
{
    main->MDIForm_Load(path(u"gone.BDX"_s));
    EXPECT_TRUE(windows().isEmpty());
    EXPECT_EQ(service.boxes().size(), 1);
    EXPECT_TRUE(main->ABar->isEnabled());
    EXPECT_TRUE(main->CanBeUnloaded);
}

TEST_F(MainLifecycle, ACloseRequestWhileAWindowAsksIsRefusedWithoutAMessage)
{
    main->show();
    main->MDIForm_Load({});
    frmChild *window = active();
    ASSERT_NE(window, nullptr);
    window->setIsDirty(true);
    // Starts as true so that the test fails if the step never runs.
    bool innerClose = true;
    service.stepTitle = u"文件修改存盘…"_s;
    service.step = [&] {
        // A close event begins accepted, so a refusal shows only when the window's handler ignores
        // it.
        QCloseEvent request;
        // Sent straight to the window, since a nested close() returns at once while the outer one
        // is still running.
        QCoreApplication::sendEvent(main.get(), &request);
        innerClose = request.isAccepted();
    };
    // Queued beforehand, because main->close() shows the question and returns only after it has
    // been answered.
    service.answer(ui::Answer::Cancel);
    main->close();
    EXPECT_FALSE(innerClose);
    EXPECT_EQ(service.boxes().size(), 1); // the question only
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(windows().size(), 1);
    EXPECT_TRUE(main->CanBeUnloaded);
}

TEST_F(MainLifecycle, EveryWindowIsAskedBeforeAnyGoesAndOneRefusalKeepsThemAll)
{
    main->show();
    main->MDIForm_Load({});
    FileNewProc(*main);
    ASSERT_EQ(windows().size(), 2);
    for (frmChild *window : windows())
        window->setIsDirty(true);
    service.answer(ui::Answer::No);     // the first bid: go without saving
    service.answer(ui::Answer::Cancel); // the second: stay
    // The first window has agreed to go when the second refuses; it must still be there
    // afterwards, so no window may close until all have been asked.
    main->OnToolCommand(main->ABar->tool(u"FileExit"_s));
    EXPECT_EQ(service.boxes().size(), 2);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(windows().size(), 2);
    // SetUp names a file in a fresh folder and this test writes none itself, so the file can only
    // come from an unload.
    EXPECT_FALSE(QFile::exists(IniFilePath)); // no unload ran

    service.answer(ui::Answer::No);
    service.answer(ui::Answer::No);
    main->OnToolCommand(main->ABar->tool(u"FileExit"_s));
    EXPECT_EQ(service.boxes().size(), 4); // each asked once more, none a second time while unloading
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(windows().isEmpty());
    EXPECT_TRUE(QFile::exists(IniFilePath));
}

} // namespace

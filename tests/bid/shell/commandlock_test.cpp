/*
 * Exercises the lock that shuts the main window's commands while one of them runs, and the choice
 * of the toolbar bands that fit the active document window. LockCommands, UnlockCommands and
 * UpdateBars work on whichever document window is active, so the tests first make one with
 * openWindow and then change its page kind. The band flags and the list of open documents are
 * program-wide: the fixture resets the flags around each test, while the test that uses the list
 * clears it itself. A scripted service answers the closing questions and records the boxes and the
 * busy depth, so nothing waits for a user.
 */
#include "bid/shell/commandlock.h"

#include "bid/shell/documentwindows.h"
#include "bid/shell/frmmain.h"
#include "bid/shell/recentfiles.h"

#include "bid/document/frmchild.h"
#include "charts/curve/managecurve.h"
#include "controls/frame/orvanxpframe.h"
#include "controls/frame/xpbutton.h"
#include "platform/toolbar/commandbars.h"
#include "platform/ui/scriptedservice.h"
#include "platform/vb/error.h"
#include "platform/widgets/splitterbar.h"
#include "platform/widgets/treeview.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace bidshell;
using biddocument::frmChild;

namespace {

const QStringList sixBands{u"barStandard"_s, u"barQG"_s, u"barTB"_s, u"barXL"_s, u"barGL"_s, u"barZT"_s};

class MainWindowDocuments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A flag left by another test would decide which bands show here, so the flags are reset
        // before and after.
        BandShownFlags() = {};
        main.resize(1000, 700);
        main.show();
    }
    void TearDown() override { BandShownFlags() = {}; }

    // A document window as a bid's builder leaves it, showing a page of the kind, made the active one.
    frmChild *openWindow(vb::Long kind, const QString &caption)
    {
        frmChild *window = newDocumentWindow(main);
        window->setCaption(caption);
        for (QWidget *widget : std::initializer_list<QWidget *>{window->Frame[0], window->Frame[1], window->VBar,
                                                                 window->HBar, window->Frame1})
            widget->show();
        // A command lock clears this flag and close() is refused meanwhile, so a window ready for
        // use needs it set.
        window->CanUnlaodMe = true;
        // Both kinds are equal, as on a page already reached. Tests of a switch set them apart
        // themselves.
        window->CurClass = window->PreClass = kind;
        window->CurID = 1;
        window->parentWidget()->showMaximized();
        // The document sits inside a QMdiSubWindow, and that wrapper is what the MDI area can
        // activate.
        main.documents().setActiveSubWindow(qobject_cast<QMdiSubWindow *>(window->parentWidget()));
        return window;
    }
    bool bandVisible(const QString &name) const { return main.ABar->band(name).isVisible(); }
    QList<bool> buttonsEnabled(const frmChild &window) const
    {
        return {window.cmdAdd->Enabled(), window.cmdDelete->Enabled(), window.cmdModel->Enabled(),
                window.cmdInsert->Enabled()};
    }

    // Declared before main, so the service is in place while the main window is built and until it
    // is destroyed.
    ui::ScriptedService service;
    frmMain main;
};

TEST_F(MainWindowDocuments, WithoutADocumentWindowOnlyTheComponent)
{
    EXPECT_FALSE(HasActiveChild(main));
    LockCommands(main);
    EXPECT_FALSE(main.ABar->isEnabled());
    LockCommands(main);
    UnlockCommands(main);
    EXPECT_TRUE(main.ABar->isEnabled()) << "one unlock undoes any number of locks";

    // Shown by hand first, so that finding them hidden is the work of UpdateBars.
    for (const QString &band : sixBands)
        main.ABar->band(band).setVisible(true);
    UpdateBars(main);
    for (const QString &band : sixBands)
        EXPECT_FALSE(bandVisible(band)) << band.toStdString();
}

TEST_F(MainWindowDocuments, LocksTheButtonsAndTreesOfTheActiveWindow)
{
    frmChild *window = openWindow(9, u"新建文件1"_s);
    ASSERT_TRUE(HasActiveChild(main));
    // Switched on by hand, so the lock has at least one button to switch off.
    window->cmdAdd->setEnabled(true);
    LockCommands(main);
    EXPECT_FALSE(main.ABar->isEnabled());
    EXPECT_EQ(buttonsEnabled(*window), (QList<bool>{false, false, false, false}));
    EXPECT_FALSE(window->Tr0->isEnabled());
    EXPECT_FALSE(window->Tr1->isEnabled());

    // The kind changes while locked. Unlocking works the buttons out from the kind of that moment
    // and does not bring back their state from before the lock: kind 2 gives all four, kind 9
    // further down gives none, and the trees return in both cases.
    window->CurClass = 2;
    UnlockCommands(main);
    EXPECT_TRUE(main.ABar->isEnabled());
    EXPECT_EQ(buttonsEnabled(*window), (QList<bool>{true, true, true, true})) << "as CheckCmd allows";
    EXPECT_TRUE(window->Tr0->isEnabled());
    EXPECT_TRUE(window->Tr1->isEnabled());

    LockCommands(main);
    window->CurClass = 9;
    UnlockCommands(main);
    EXPECT_EQ(buttonsEnabled(*window), (QList<bool>{false, false, false, false}));
    EXPECT_TRUE(window->Tr0->isEnabled());
}

TEST_F(MainWindowDocuments, AHiddenWindowIsNoActiveChild)
{
    frmChild *window = openWindow(2, u"新建文件1"_s);
    window->hide();
    EXPECT_FALSE(HasActiveChild(main));
    LockCommands(main);
    // The window still stands in the MDI area, but the lock passes it over and its trees stay
    // usable.
    EXPECT_TRUE(window->Tr0->isEnabled());
    UnlockCommands(main);
}

TEST_F(MainWindowDocuments, UpdateBarsRestoresTheBandsUnderItsGuard)
{
    frmChild *window = openWindow(0, u"新建文件1"_s);
    // With kind 0 the slope flag decides, so barXL comes back. Once CurClass is 12 the kind
    // decides, and barGL replaces barXL although the test never clears the flag.
    BandShownFlags().slope = true;
    QList<bool> guardWhileShown;
    // The guard is read at the moment a band opens, because it is down again when UpdateBars
    // returns.
    QObject::connect(main.ABar, &toolbar::CommandBars::bandOpened,
                     [&](toolbar::Band *) { guardWhileShown << BandRestoreGuard(); });
    for (const QString &band : sixBands)
        main.ABar->band(band).setVisible(false);
    // Drops what was recorded before the call under test.
    guardWhileShown.clear();

    UpdateBars(main);
    EXPECT_TRUE(bandVisible(u"barStandard"_s));
    EXPECT_TRUE(bandVisible(u"barXL"_s));
    EXPECT_FALSE(bandVisible(u"barQG"_s));
    EXPECT_FALSE(bandVisible(u"barGL"_s));
    EXPECT_FALSE(BandRestoreGuard());
    // The loop below would pass on an empty list, so at least one band must have opened.
    ASSERT_FALSE(guardWhileShown.isEmpty());
    for (bool guard : guardWhileShown)
        EXPECT_TRUE(guard);

    // The active window shows the bands of its own kind, whoever switched last.
    window->CurClass = 12;
    UpdateBars(main);
    EXPECT_TRUE(bandVisible(u"barGL"_s));
    EXPECT_FALSE(bandVisible(u"barXL"_s));
    window->GL->setZoomFactor(0.75f);
    UpdateBars(main);
    EXPECT_EQ(main.ABar->tool(u"GLZoom"_s).text(), u"75"_s);
}

TEST_F(MainWindowDocuments, ClosingAWindowLeavesTheBandsOfTheWindowThenActive)
{
    frmChild *grid = openWindow(2, u"/bids/甲.BDX"_s);
    grid->ZoomFactor = 0.9f;
    frmChild *slope = openWindow(11, u"/bids/乙.BDX"_s);
    // The flags still speak for the slope diagram after its window is closed. The bands must
    // follow the grid window that becomes active, and the zoom box must show its 0.9 as 90.
    BandShownFlags() = {false, true, false, false}; // the slope diagram's window switched last
    ASSERT_EQ(activeDocumentWindow(main), slope);
    EXPECT_TRUE(bandVisible(u"barXL"_s)) << "activation shows the window's band";

    EXPECT_TRUE(slope->close());
    EXPECT_EQ(activeDocumentWindow(main), grid);
    EXPECT_TRUE(bandVisible(u"barStandard"_s));
    EXPECT_TRUE(bandVisible(u"barQG"_s));
    EXPECT_FALSE(bandVisible(u"barXL"_s));
    EXPECT_EQ(main.ABar->tool(u"QGZoom"_s).text(), u"90"_s);

    EXPECT_TRUE(grid->close());
    for (const QString &band : sixBands)
        EXPECT_FALSE(bandVisible(band)) << band.toStdString();
}

// Every way out of a command gives the pointer back before its box, unlocks and lets the window close again.
TEST_F(MainWindowDocuments, TheCommandLockIsRestoredOnEveryExit)
{
    frmChild *window = openWindow(3, u"新建文件1"_s);
    // Starts at -1, so the check for 0 also fails when the handler was never reached.
    int busyAtTheBox = -1;
    try {
        const CommandLock lock(main);
        EXPECT_EQ(service.busyDepth(), 1);
        EXPECT_FALSE(main.ABar->isEnabled());
        EXPECT_FALSE(window->CanUnlaodMe);
        EXPECT_FALSE(window->Tr1->isEnabled());
        EXPECT_FALSE(window->close()) << "no close while the command runs";
        throw vb::RuntimeError(vb::ErrorNumber::DeviceIoError);
    } catch (const vb::RuntimeError &) {
        // The lock is destroyed while the stack unwinds, before this handler runs. A box shown
        // from a handler therefore finds the pointer already given back.
        busyAtTheBox = service.busyDepth();
    }
    EXPECT_EQ(busyAtTheBox, 0);
    EXPECT_TRUE(main.ABar->isEnabled());
    EXPECT_TRUE(window->CanUnlaodMe);
    EXPECT_TRUE(window->Tr1->isEnabled());
    EXPECT_EQ(buttonsEnabled(*window), (QList<bool>{true, true, true, true}));

    {
        // The same release on the ordinary way out, at the end of the block.
        const CommandLock lock(main);
    }
    EXPECT_EQ(service.busyDepth(), 0);
    EXPECT_TRUE(main.ABar->isEnabled());
}

TEST_F(MainWindowDocuments, TheClosingQuestionHoldsTheMainWindowOpen)
{
    frmChild *window = openWindow(2, u"/bids/甲.BDX"_s);
    window->setIsDirty(true);
    service.answer(ui::Answer::Cancel);
    EXPECT_FALSE(window->close());
    // One box only: the refused close does not ask twice.
    EXPECT_EQ(service.boxes().size(), 1);
    EXPECT_TRUE(main.CanBeUnloaded) << "the switch is back once the question is answered";
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowDocuments, ClosingTakesTheCaptionOutOfTheOpenDocuments)
{
    // The fixture does not reset this list, so the test clears it at both ends.
    OpenDocumentSet.Clear();
    OpenDocumentSet.Add(u"/bids/甲.BDX"_s);
    OpenDocumentSet.Add(u"/bids/乙.BDX"_s);
    frmChild *first = openWindow(2, u"/bids/甲.BDX"_s);
    frmChild *unlisted = openWindow(2, u"新建文件1"_s);

    EXPECT_TRUE(unlisted->close());
    EXPECT_EQ(OpenDocumentSet.Count(), 2) << "a caption the list does not hold leaves it as it was";

    first->setIsDirty(true);
    // No lets the changed bid close without a save, and its path must leave the list all the same.
    service.answer(ui::Answer::No);
    EXPECT_TRUE(first->close());
    EXPECT_EQ(OpenDocumentSet.Count(), 1);
    EXPECT_FALSE(OpenDocumentSet.Item(u"/bids/甲.BDX"_s));
    EXPECT_TRUE(OpenDocumentSet.Item(u"/bids/乙.BDX"_s));
    EXPECT_EQ(service.boxes().size(), 1) << "only the question";
    OpenDocumentSet.Clear();
}

// Yes to the question runs the save command, which is not built yet: its 438 is shown and the window stays.
TEST_F(MainWindowDocuments, YesKeepsTheWindowWhileTheSaveIsNotBuilt)
{
    frmChild *window = openWindow(2, u"/bids/甲.BDX"_s);
    window->setIsDirty(true);
    service.answer(ui::Answer::Yes);
    EXPECT_FALSE(window->close());
    ASSERT_EQ(service.boxes().size(), 2);
    EXPECT_EQ(service.boxes()[1].text, u"438 : 对象不支持该属性或方法"_s);
    EXPECT_TRUE(window->IsDirty());
    EXPECT_TRUE(main.CanBeUnloaded);
}

// A window's page-kind switching keeps the program-wide flags that UpdateBars restores the bands from, and
// places the band it shows on the main window's component beside the window's splitter.
TEST_F(MainWindowDocuments, PageKindSwitchingKeepsTheBandFlagsThatUpdateBarsRestores)
{
    frmChild *window = openWindow(2, u"/bids/甲.BDX"_s);
    // Kind 2 is left for kind 11, so one flag has to go down and one to come up. The curve flag
    // belongs to neither and shows that the rest is not touched.
    BandShownFlags() = {true, false, true, false};
    window->CurClass = 11; // the node click sets the kind first
    window->SwitchPageKind(11);
    const BandFlags &flags = BandShownFlags();
    EXPECT_FALSE(flags.grid);
    EXPECT_TRUE(flags.slope);
    EXPECT_TRUE(flags.curve) << "the other flags stay as they were";
    EXPECT_FALSE(flags.barChart);
    EXPECT_TRUE(bandVisible(u"barXL"_s));
    EXPECT_FALSE(bandVisible(u"barQG"_s));
    // The left edge follows the splitter with 200 added, while the top is fixed at 1200.
    EXPECT_EQ(main.ABar->band(u"barXL"_s).left(), window->VBar->Left() + 200);
    EXPECT_EQ(main.ABar->band(u"barXL"_s).top(), 1200);

    // The test moves PreClass on by itself, so the next call sees a change from 11 to 14.
    window->PreClass = 11;
    window->CurClass = 14;
    window->SwitchPageKind(14);
    window->PreClass = 14;
    EXPECT_FALSE(BandShownFlags().slope);
    EXPECT_TRUE(BandShownFlags().barChart);
    // The curve flag is still up here, yet only the band of kind 14 may replace barXL.
    UpdateBars(main);
    EXPECT_TRUE(bandVisible(u"barZT"_s));
    EXPECT_FALSE(bandVisible(u"barXL"_s));
}

} // namespace

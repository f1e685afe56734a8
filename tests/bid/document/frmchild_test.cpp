/*
 * Exercises the document window as a whole: its state after loading, the toolbars it asks for,
 * closing and saving, edits, popups, page buttons, pane layout, access by name and taking over a
 * bid. The fixture loads a window over a recording host and a scripted message service, so
 * questions are answered in advance and requests to the main window can be read back. Tests of
 * closing and layout must first call showAsBuilt, because a loaded window keeps its parts hidden
 * and refuses to close. Layout figures mix two units: splitters and pane state count twips, widget
 * geometry counts pixels, at 15 twips to the pixel.
 */
#include "bid/document/frmchild.h"

#include "tests/bid/document/recordinghost.h"

#include "charts/slope/xielv.h"
#include "charts/curve/managecurve.h"
#include "charts/barchart/hengdao.h"
#include "controls/frame/orvanxpframe.h"
#include "controls/frame/xpbutton.h"
#include "grid/view/qgrid2.h"

#include "platform/automation/dispatch.h"
#include "platform/ui/scriptedservice.h"
#include "platform/widgets/splitterbar.h"
#include "platform/widgets/treeview.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace biddocument;

namespace {

// Gives the number of the runtime error the call raises, or 0 when it returns normally. Any other
// kind of exception passes through and fails the test.
int errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const vb::RuntimeError &error) {
        return error.number();
    }
    return 0;
}

class DocumentWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        child = new frmChild(host);
        // The caption doubles as the bid's path: the closing question quotes it, and the host
        // receives it for saving and forgetting.
        child->setCaption(u"/bids/路基.BDX"_s);
        child->Form_Load();
    }
    void TearDown() override { delete child.data(); }

    // What a bid's builder does once the bid stands: the pane, splitters, strip and grid shown, closing allowed.
    void showAsBuilt(int widthPx = 800, int heightPx = 600)
    {
        for (QWidget *widget : std::initializer_list<QWidget *>{child->Frame[0], child->Frame[1], child->VBar,
                                                                 child->HBar, child->Frame1, child->QG})
            widget->show();
        // Loading leaves this false, and while it is false a close is refused without a question.
        child->CanUnlaodMe = true;
        child->resize(widthPx, heightPx);
        child->show();
    }

    // False means that the window turned the close down and stays open.
    bool closeWindow() { return child->close(); }

    ui::ScriptedService service;
    RecordingHost host;
    QPointer<frmChild> child;
};

TEST_F(DocumentWindow, LoadSetsItsStartingState)
{
    EXPECT_EQ(host.registered, child.data());
    EXPECT_EQ(host.childMenu, u"ChileMenu"_s);
    EXPECT_EQ(child->PreClass, 2);
    EXPECT_EQ(child->CurID, -1);
    EXPECT_TRUE(child->QG->PaintMe);
    EXPECT_FLOAT_EQ(child->QG->ZoomFactor(), 0.75f);
    EXPECT_EQ(child->VBar->BarColor(), vb::rgb(99, 117, 214));
    EXPECT_EQ(child->HBar->BarColor(), vb::rgb(99, 150, 198));
    EXPECT_EQ(child->Frame1->palette().color(QPalette::Window), QColor(99, 150, 198));
    EXPECT_EQ(child->palette().color(QPalette::Window), QColor(99, 117, 214));
    EXPECT_EQ(child->Frame[0]->Title(), u"人员、机械、仪器"_s);
    EXPECT_EQ(child->Frame[1]->Title(), u"其它商务、施组附表"_s);
    EXPECT_EQ(child->GL->Title(), u"表3  Curvella"_s);
    EXPECT_EQ(child->ZT->Title(), u"表7  Planora"_s);
    EXPECT_EQ(child->cmdModel->Caption(), u"从库…"_s);
    EXPECT_FALSE(child->CanUnlaodMe);
    EXPECT_FALSE(child->IsDirty());
    // Nothing of the pane or the page is visible until a bid has been built.
    for (QWidget *hidden : std::initializer_list<QWidget *>{child->QG, child->XL, child->GL, child->ZT,
                                                             child->Frame[0], child->Frame[1], child->Frame1,
                                                             child->VBar, child->HBar})
        EXPECT_TRUE(hidden->isHidden());
}

TEST_F(DocumentWindow, ActivationShowsTheBandOfTheShownKindWithItsZoom)
{
    struct Case
    {
        vb::Long kind;
        QString shown;
        QString zoomBox;
        QString zoomText;
        QStringList hidden;
    };
    // Four different factors, so a zoom box filled from the wrong source shows the wrong
    // percentage. The grid itself still has 0.75 from loading, which proves that QGZoom follows
    // the window's own factor.
    child->ZoomFactor = 0.9f;
    child->XL->setZoomFactor(0.75f);
    child->GL->setZoomFactor(1.5f);
    child->ZT->setZoomFactor(0.5f);
    // Every band the window switches; barTB is shown for none of the kinds below.
    const QStringList others{u"barQG"_s, u"barTB"_s, u"barXL"_s, u"barGL"_s, u"barZT"_s};
    const Case cases[] = {
        {2, u"barQG"_s, u"QGZoom"_s, u"90"_s, {}},
        {10, u"barQG"_s, u"QGZoom"_s, u"90"_s, {}},
        {13, u"barQG"_s, u"QGZoom"_s, u"90"_s, {}},
        {11, u"barXL"_s, u"XLZoom"_s, u"75"_s, {}},
        {12, u"barGL"_s, u"GLZoom"_s, u"150"_s, {}},
        {14, u"barZT"_s, u"ZTZoom"_s, u"50"_s, {}},
    };
    for (const Case &c : cases) {
        // Assigning over the host keeps the object the window refers to and empties its records,
        // so each case starts from nothing.
        host = RecordingHost();
        child->CurClass = c.kind;
        child->Form_Activate();
        EXPECT_TRUE(host.bandVisible[c.shown]) << c.kind;
        for (const QString &band : others) {
            if (band != c.shown) {
                // Looking a missing band up with [] would create it as false, so its presence is
                // checked first; otherwise a band that was never touched would pass as hidden.
                ASSERT_TRUE(host.bandVisible.count(band)) << c.kind << " " << band.toStdString();
                EXPECT_FALSE(host.bandVisible[band]) << c.kind << " " << band.toStdString();
            }
        }
        // The whole map is compared, so writing a second zoom box would fail too. A factor of 1.5
        // reads as 150.
        EXPECT_EQ(host.toolText, (std::map<QString, QString>{{c.zoomBox, c.zoomText}})) << c.kind;
        // Activation switches bands on and off but does not move them.
        EXPECT_TRUE(host.bandPosition.empty());
    }
    child->ZoomFactor = 0.75f;
    child->CurClass = 5;
    child->Form_Activate();
    EXPECT_EQ(host.toolText[u"QGZoom"_s], u"75"_s);

    for (vb::Long kind : {0, 1, 15}) {
        host = RecordingHost();
        child->CurClass = kind;
        child->Form_Activate();
        // No band and no zoom box: only the export follows the page on show, off where no grid page is.
        EXPECT_EQ(host.calls, QStringList{u"disable FileExport"_s}) << kind;
        EXPECT_TRUE(host.toolText.empty()) << kind;
    }
}

TEST_F(DocumentWindow, AnUnchangedBidClosesWithoutAQuestion)
{
    showAsBuilt();
    EXPECT_TRUE(closeWindow());
    EXPECT_TRUE(service.boxes().isEmpty());
    EXPECT_TRUE(host.canBeUnloaded);
    EXPECT_EQ(host.forgotten, QStringList{u"/bids/路基.BDX"_s});
    EXPECT_EQ(host.updateBarsCalls, 1);
    // The closed window is removed by a deferred delete, which waits in the event queue; it is
    // delivered here so that the guarded pointer can turn null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(child.isNull()) << "a closed window goes";
}

TEST_F(DocumentWindow, TheClosingQuestion)
{
    showAsBuilt();
    child->setIsDirty(true);
    // The answer is queued beforehand, because the question is asked and answered inside the call
    // to close.
    service.answer(ui::Answer::Cancel);
    EXPECT_FALSE(closeWindow());
    ASSERT_EQ(service.boxes().size(), 1);
    const ui::MessageBox box = service.boxes().first();
    EXPECT_EQ(box.text, u"文件：\r\n\r\n/bids/路基.BDX\r\n\r\n的内容已经被修改，是否保存？"_s);
    EXPECT_EQ(box.icon, ui::Icon::Information);
    EXPECT_EQ(box.buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(box.title, u"文件修改存盘…"_s);
    // The host is told false, then true again, so a cancelled close does not leave the main window
    // blocked.
    EXPECT_EQ(host.canBeUnloadedCalls, (QList<bool>{false, true}));
    EXPECT_TRUE(child->isVisible());
    EXPECT_TRUE(child->IsDirty());
    EXPECT_TRUE(host.forgotten.isEmpty());

    // No closes without calling save, although the bid is still marked as changed.
    service.answer(ui::Answer::No);
    EXPECT_TRUE(closeWindow());
    EXPECT_TRUE(host.savedPaths.isEmpty());
    EXPECT_EQ(host.forgotten, QStringList{u"/bids/路基.BDX"_s});
    EXPECT_TRUE(host.canBeUnloaded);
}

TEST_F(DocumentWindow, RefusesToCloseWhileAFileOperationRuns)
{
    showAsBuilt();
    child->setIsDirty(true);
    child->CanUnlaodMe = false;
    EXPECT_FALSE(closeWindow());
    // The refusal comes before anything else: a changed bid brings no question, and the host's
    // flag is not touched.
    EXPECT_TRUE(service.boxes().isEmpty());
    EXPECT_TRUE(host.canBeUnloadedCalls.isEmpty());
    EXPECT_TRUE(child->isVisible());
}

// Yes closes the window only once the bid is written: a cancelled or failed save, or a save command not built
// yet, keeps it open with its data.
TEST_F(DocumentWindow, YesClosesOnlyAfterASaveThatSucceeded)
{
    showAsBuilt();
    child->setIsDirty(true);

    // No save is supplied yet, so the host's save raises 438. Two boxes result: the question, then
    // the error.
    service.answer(ui::Answer::Yes);
    EXPECT_FALSE(closeWindow()) << "438 from the save";
    ASSERT_EQ(service.boxes().size(), 2);
    EXPECT_EQ(service.boxes()[1].text, u"438 : 对象不支持该属性或方法"_s);
    EXPECT_EQ(service.boxes()[1].title, u"错误：Quenda|( FileSaveProc )"_s);
    EXPECT_EQ(service.boxes()[1].icon, ui::Icon::Information);
    EXPECT_TRUE(host.canBeUnloaded);

    // A save that returns false adds no box here, so the question is the single one left after
    // clearing.
    host.save = [] { return false; };
    service.clearBoxes();
    service.answer(ui::Answer::Yes);
    EXPECT_FALSE(closeWindow()) << "a cancelled or failed save";
    EXPECT_EQ(service.boxes().size(), 1);
    EXPECT_TRUE(child->IsDirty());
    EXPECT_TRUE(host.forgotten.isEmpty());
    EXPECT_TRUE(host.canBeUnloaded);

    // A successful save clears the changed mark and returns true, as this one does.
    host.save = [this] {
        child->setIsDirty(false);
        return true;
    };
    service.answer(ui::Answer::Yes);
    EXPECT_TRUE(closeWindow());
    // The three attempts are recorded, failed ones included, while the path is forgotten once, at
    // the close that went through.
    EXPECT_EQ(host.savedPaths, QStringList(3, u"/bids/路基.BDX"_s));
    EXPECT_EQ(host.forgotten, QStringList{u"/bids/路基.BDX"_s});
}

TEST_F(DocumentWindow, AnEditMarksTheBidChangedOnlyOnAPage)
{
    child->CurClass = 2;
    // A TableID of -1 stands for a group node, where a committed cell belongs to no page.
    child->QG->TableID = -1;
    Q_EMIT child->QG->CellTextChange(6, 1, u"1990-1995"_s);
    EXPECT_FALSE(child->IsDirty()) << "the persons' group node shows no person";

    child->CurClass = 0;
    child->QG->TableID = 1;
    Q_EMIT child->QG->CellTextChange(6, 1, u"x"_s);
    EXPECT_TRUE(child->IsDirty());

    // Marked changed after every commit on a positive TableID, whatever the kind and whether anything was
    // stored: page 5 is in no collection of an empty bid.
    for (vb::Long kind = 0; kind <= 14; ++kind) {
        child->setIsDirty(false);
        child->CurClass = kind;
        child->QG->TableID = 5;
        Q_EMIT child->QG->CellTextChange(3, 3, u"5"_s);
        EXPECT_TRUE(child->IsDirty()) << kind;
    }
}

TEST_F(DocumentWindow, TheGridsPopupsByKind)
{
    struct Case
    {
        vb::Long kind;
        vb::Long tableId;
        QString popup;
    };
    // Kinds 2, 3, 4 and 8 give no popup when TableID is 0 or below, so a group node has none.
    // Kinds 9, 10 and 13 open the common popup even at -1 or 0, and kinds 0, 1 and 11 have none
    // even on a positive TableID.
    const Case cases[] = {
        {2, 1, u"QGPopupRenYuan"_s}, {2, -1, {}},
        {3, 4, u"QGPopupJiXie"_s},   {3, 0, {}},
        {4, 1, u"QGPopupYiQi"_s},    {4, -1, {}},
        {5, 1, u"QGPopupOther"_s},   {6, 2, u"QGPopupOther"_s}, {7, 1, u"QGPopupOther"_s},
        {8, 1, u"QGPopupOther"_s},   {8, -1, {}},
        {9, -1, u"QGPopupOther"_s},  {10, 0, u"QGPopupOther"_s}, {13, 5, u"QGPopupOther"_s},
        {11, 1, {}},                 {1, 1, {}},                  {0, 1, {}},
    };
    for (const Case &c : cases) {
        host.popups.clear();
        child->CurClass = c.kind;
        child->QG->TableID = c.tableId;
        // Button 2 is the right button.
        Q_EMIT child->QG->MouseUp(2, 0, 100, 100);
        EXPECT_EQ(host.popups, c.popup.isEmpty() ? QStringList() : QStringList{c.popup})
            << c.kind << " " << c.tableId;
    }
}

TEST_F(DocumentWindow, PageButtonsByKindAndID)
{
    struct Expected
    {
        bool add, del, insert, model;
    };
    // The rule for kinds 1 to 14. For example, kind 3 with ID 0 can add and use the library but
    // has nothing to delete or insert before, while kind 6 with ID 1 allows everything except the
    // library.
    const auto expected = [](vb::Long kind, vb::Long id) -> Expected {
        if (kind == 1)
            return {false, false, false, true};
        if (kind >= 2 && kind <= 4)
            return {true, id > 0, id > 0, true};
        if (kind >= 5 && kind <= 8)
            return {true, id > 0, id > 0, false};
        return {false, false, false, false};
    };
    for (vb::Long kind = 0; kind <= 15; ++kind) {
        for (vb::Long id : {-1, 0, 1}) {
            // Each case runs from both starting states, which shows that CheckCmd sets the buttons
            // and does not merely find them right.
            for (bool before : {false, true}) {
                for (framix::XPButton *button : {child->cmdAdd, child->cmdDelete, child->cmdInsert, child->cmdModel})
                    button->setEnabled(before);
                child->CurClass = kind;
                child->CurID = id;
                child->CheckCmd();
                // Kinds 0 and 15 lie outside the handled range, so the buttons must keep whatever
                // state they had.
                const Expected e = kind >= 1 && kind <= 14 ? expected(kind, id) : Expected{before, before, before, before};
                EXPECT_EQ(child->cmdAdd->Enabled(), e.add) << kind << "/" << id;
                EXPECT_EQ(child->cmdDelete->Enabled(), e.del) << kind << "/" << id;
                EXPECT_EQ(child->cmdInsert->Enabled(), e.insert) << kind << "/" << id;
                EXPECT_EQ(child->cmdModel->Enabled(), e.model) << kind << "/" << id;
            }
        }
    }
}

// ---- layout

TEST_F(DocumentWindow, FirstLayoutPlacesThePaneThePageAndTheGridBand)
{
    showAsBuilt(800, 600);
    // The upper frame reaches 165 twips past the top of the bar: 3150 + 165 = 3315 twips, or 221
    // pixels.
    EXPECT_EQ(child->Frame[0]->geometry(), QRect(0, 0, 229, 221));
    EXPECT_EQ(child->HBar->Top(), 3150);
    EXPECT_EQ(child->Frame[1]->geometry().top(), 210);
    // The button strip sits directly under the lower frame, which starts at 3150 and is 3735 twips
    // high: 6885 / 15 = 459 pixels.
    EXPECT_EQ(child->Frame1->geometry(), QRect(0, (3150 + 3735) / 15, 229, 32));
    EXPECT_EQ(child->VBar->Left(), 3435);
    EXPECT_EQ(child->VBar->Height(), 9000);
    // The page area starts 40 twips right of the vertical bar: 3475 / 15 rounds to 232, which
    // leaves 568 of the 800 pixels.
    EXPECT_EQ(child->QG->geometry(), QRect(232, 0, 568, 600));
    EXPECT_EQ(child->XL->geometry(), child->QG->geometry());
    EXPECT_EQ(child->ZT->geometry(), child->QG->geometry());
    // Buttons at 2535, 1740, 945 and 150 twips in the 3435-wide strip.
    EXPECT_EQ(child->cmdAdd->geometry().left(), 169);
    EXPECT_EQ(child->cmdInsert->geometry().left(), 116);
    EXPECT_EQ(child->cmdDelete->geometry().left(), 63);
    EXPECT_EQ(child->cmdModel->geometry().left(), 10);
    EXPECT_EQ(child->cmdAdd->size(), QSize(49, 21));
    // The tree fills the frame's client area.
    EXPECT_EQ(child->Tr0->geometry(), QRect(11, 36, 229 - 22, 221 - 47));
    // The grid band once, beside the page area, on the first layout only.
    EXPECT_EQ(host.bandPosition[u"barQG"_s], std::make_pair(3475 + 200, 1200));
    EXPECT_TRUE(host.bandVisible[u"barQG"_s]);
    // Cleared so that a second placement caused by the resize below would show up.
    host.bandPosition.clear();
    child->resize(900, 700);
    EXPECT_TRUE(host.bandPosition.empty());
    EXPECT_EQ(child->QG->geometry(), QRect(232, 0, 668, 700));
}

TEST_F(DocumentWindow, SplittersDragged)
{
    showAsBuilt(800, 600);
    child->HBar->beginDrag();
    // 700 lies above the bar's upper limit, so it stops at 1600. The upper frame becomes 1600 +
    // 165 = 1765 twips, which rounds to 118 pixels.
    child->HBar->dragTo(700);
    child->HBar->endDrag();
    EXPECT_EQ(child->HBar->Top(), 1600);
    EXPECT_EQ(child->paneState().frame0Height, 1765);
    EXPECT_EQ(child->Frame[0]->height(), 118);
    EXPECT_EQ(child->Frame[1]->geometry().top(), 107);

    child->VBar->beginDrag();
    // 3000 is accepted as it stands and becomes the width of the whole pane, 200 pixels.
    child->VBar->dragTo(3000);
    child->VBar->endDrag();
    EXPECT_EQ(child->VBar->Left(), 3000);
    EXPECT_EQ(child->paneState().paneWidth, 3000);
    EXPECT_EQ(child->Frame[0]->width(), 200);
    EXPECT_EQ(child->Frame[1]->width(), 200);
    EXPECT_EQ(child->HBar->Width(), 3000);
    EXPECT_EQ(child->QG->geometry().left(), 203); // 3040 twips
    // The button keeps its distance of 900 twips from the pane's right edge: 3435 - 2535 before,
    // 3000 - 2100 now.
    EXPECT_EQ(child->cmdAdd->geometry().left(), 140); // 2100 twips
    // Every busy cursor set during the drags must be taken back, or it would stay after the mouse
    // is released.
    EXPECT_EQ(service.busyDepth(), 0) << "the hourglass is back";
    EXPECT_GE(service.busyCalls(), 2);
}

TEST_F(DocumentWindow, DraggingTheSplitterUnrollsTheUpperFrame)
{
    showAsBuilt(800, 600);
    child->Frame[0]->setIsDown(true);
    Q_EMIT child->Frame[0]->UpClick();
    EXPECT_TRUE(child->Tr0->isHidden());
    // A rolled frame is 705 twips high; less the 165 it reaches past the bar, that leaves 540. The
    // lower frame keeps its height and moves up with the bar.
    EXPECT_EQ(child->HBar->Top(), 540);
    EXPECT_EQ(child->Frame1->geometry().top(), (540 + 3735) / 15);

    child->HBar->beginDrag();
    child->HBar->dragTo(2400);
    child->HBar->endDrag();
    // Dragging gives the upper frame a new height, so it has to be open again with its tree
    // visible: 2400 + 165 = 2565.
    EXPECT_FALSE(child->Frame[0]->IsDown());
    EXPECT_FALSE(child->Tr0->isHidden());
    EXPECT_EQ(child->paneState().frame0Height, 2565);
}

TEST_F(DocumentWindow, FramesRolledPullTheStackUpAndBack)
{
    showAsBuilt(800, 600);
    Q_EMIT child->Frame[1]->UpClick();
    EXPECT_TRUE(child->Tr1->isHidden());
    // Rolling the lower frame shrinks it from 3735 to 705 twips, and the strip follows from pixel
    // 459 to 257; the horizontal bar is not involved.
    EXPECT_EQ(child->Frame1->geometry().top(), (3150 + 705) / 15);
    Q_EMIT child->Frame[1]->DownClick();
    EXPECT_FALSE(child->Tr1->isHidden());
    EXPECT_EQ(child->Frame1->geometry().top(), (3150 + 3735) / 15);
}

TEST_F(DocumentWindow, HideListTwiceRestoresThePane)
{
    showAsBuilt(800, 600);
    // The pane is first dragged away from its default of 3435, so that restoring the default
    // instead of the last width would be noticed.
    child->VBar->beginDrag();
    child->VBar->dragTo(3000);
    child->VBar->endDrag();

    child->HideFrame();
    // The bar moves out by its own 40 twips, which puts the start of the page area at exactly 0.
    EXPECT_EQ(child->VBar->Left(), -40);
    // The bar's -40 twips round to -3 pixels, and QRect::right() is one less than the edge itself,
    // hence -4.
    EXPECT_EQ(child->Frame[0]->geometry().right(), -3 - 1);
    EXPECT_EQ(child->QG->geometry(), QRect(0, 0, 800, 600));

    child->HideFrame();
    EXPECT_EQ(child->VBar->Left(), 3000);
    EXPECT_EQ(child->Frame[0]->geometry().left(), 0);
    EXPECT_EQ(child->QG->geometry().left(), 203);

    child->HideFrame();
    // Resized while the pane is hidden.
    child->resize(820, 600);
    EXPECT_EQ(child->VBar->Left(), 3000) << "a resize brings the pane back";
    EXPECT_EQ(child->Frame[0]->geometry().left(), 0);
}

TEST_F(DocumentWindow, AMinimisedWindowIsNotLaidOut)
{
    showAsBuilt(800, 600);
    const QRect before = child->QG->geometry();
    child->setWindowState(Qt::WindowMinimized);
    child->resize(500, 400);
    // Called directly as well, so the test does not depend on whether a minimised window receives
    // a resize event.
    child->Form_Resize();
    EXPECT_EQ(child->QG->geometry(), before);
    child->setWindowState(Qt::WindowNoState);
    child->Form_Resize();
    // The size set while minimised is taken up by the first layout after restoring.
    EXPECT_EQ(child->QG->geometry(), QRect(232, 0, 500 - 232, 400));
}

// ---- by name, and a bid taken whole

TEST_F(DocumentWindow, OtherWindowsReachItsMembersByName)
{
    const automation::Interface &iface = frmChild::dispatchInterface();
    // Members are checked by position as well as by name, so inserting or reordering entries in
    // the table breaks this test.
    ASSERT_GE(iface.members().size(), 35);
    EXPECT_EQ(iface.members()[0].name, u"IsTr1"_s);
    EXPECT_EQ(iface.members()[19].name, u"IsDirty"_s);
    EXPECT_EQ(iface.members()[34].name, u"PageBacks"_s);

    child->CurID = 7;
    EXPECT_EQ(automation::getProperty(*child, iface, u"CurID"_s).toInt(), 7);
    automation::putProperty(*child, iface, u"IsDirty"_s, true);
    EXPECT_TRUE(child->IsDirty());
    // Written by name on the window, the count ends up in the document it holds.
    automation::putProperty(*child, iface, u"RenYuanCount"_s, 12);
    EXPECT_EQ(child->document().RenYuanCount, 12);
    // The address is compared, so a caller gets the document's own collection and its edits reach
    // the bid.
    EXPECT_EQ(automation::getProperty(*child, iface, u"MachinePages"_s).value<bidmodel::MachinePages *>(),
              &child->document().MachinePages);

    auto *insert = automation::getProperty(*child, iface, u"cmdInsert"_s).value<QObject *>();
    ASSERT_EQ(insert, child->cmdInsert);
    // The button is an object with its own interface. It is enabled first so that the CheckCmd
    // call for kind 9 has something to switch off.
    automation::putProperty(*insert, framix::XPButton::dispatchInterface(), u"Enabled"_s, true);
    EXPECT_TRUE(child->cmdInsert->Enabled());
    child->CurClass = 9;
    automation::callMethod(*child, iface, u"CheckCmd"_s);
    EXPECT_FALSE(child->cmdInsert->Enabled());

    // Calling this name must raise 438 to the caller instead of passing silently.
    EXPECT_EQ(errorOf([&] { automation::callMethod(*child, iface, u"AddManWithRen"_s, {QVariant()}); }), 438);
}

TEST_F(DocumentWindow, TakesABidWhole)
{
    auto bid = std::make_unique<BidDocument>();
    bid->RenYuanCount = 3;
    bid->Tr0.Nodes().Add(u"RenYuan"_s, u"表2"_s, vb::Integer(14), vb::Integer(14));
    bid->Tr1.Nodes().Add(u"YongKuan"_s, u"表5 Fundara"_s, vb::Integer(1), vb::Integer(1));
    // Kept before the move, because the unique pointer is empty afterwards; equal addresses then
    // prove that the window holds this very object and not a copy.
    const BidDocument *taken = bid.get();
    child->takeDocument(std::move(bid));
    EXPECT_EQ(&child->document(), taken);
    EXPECT_EQ(child->RenYuanCount(), 3);
    // The view has to be attached to the new bid's tree, not to the one from loading.
    EXPECT_EQ(&child->Tr0->tree(), &taken->Tr0);
    EXPECT_EQ(child->Tr0->topLevelItemCount(), 1);
    EXPECT_EQ(child->Tr1->topLevelItem(0)->text(0), u"表5 Fundara"_s);
    EXPECT_EQ(child->ImageList2(), taken->Tr1.ImageList());
}

} // namespace

/*
 * Checks what a document window does when its three charts raise events: a click, a change, a
 * finished drawing, a shortage of memory. The window is loaded over a recording host, and an event
 * arrives either through simulated mouse input or by emitting the chart's signal directly. The
 * host's calls are then compared as an ordered list, so the sequence counts as well as the
 * content. That list keeps growing, which is why tests clear it before the step they judge.
 */
#include "bid/document/chartevents.h"
#include "bid/document/frmchild.h"

#include "tests/bid/document/recordinghost.h"
#include "tests/charts/mousesession.h"

#include "charts/barchart/hengdao.h"
#include "charts/curve/managecurve.h"
#include "charts/slope/xielv.h"

#include "platform/ui/scriptedservice.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace biddocument;

namespace {

// A document window whose chart pages are sized for the mouse, its main window a recording one.
class ChartPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        child = new frmChild(host);
        child->Form_Load();
        for (charts::ChartControl *chart : charts())
            chart->resize(1200, 900);
    }
    // The guarded pointer turns null if the window has already gone, and deleting null does
    // nothing, so the window is never deleted twice.
    void TearDown() override { delete child.data(); }

    QList<charts::EditableChart *> charts() const { return {child->XL, child->GL, child->ZT}; }

    // The recorded calls of each line tool with one state, in the handlers' order.
    static QStringList lineTools(const QString &state, const QString &control)
    {
        return {state + u" Copy"_s + control, state + u" Delete"_s + control, state + u" ObjProperty"_s + control};
    }

    ui::ScriptedService service;
    RecordingHost host;
    QPointer<frmChild> child;
};

TEST_F(ChartPages, ARightClickOnThePageOffAnyLineDisablesTheLineToolsThenOpensThePageMenu)
{
    for (charts::EditableChart *chart : charts()) {
        const QString name = chart == child->XL ? u"XL"_s : chart == child->GL ? u"GL"_s : u"ZT"_s;
        host.calls.clear();
        chartstest::MouseSession mouse(*chart);
        mouse.click(chartstest::right, 400, 300);
        // A lone MouseUp shows that the click hit no line; a hit would be logged as LineMouseDown
        // and LineMouseUp, and the expectation below would be judging the wrong handler.
        ASSERT_EQ(mouse.events, QStringList{u"MouseUp 2 400 300"_s}) << name.toStdString();
        EXPECT_EQ(host.calls, lineTools(u"disable"_s, name) << u"popup "_s + name + u"Popup2"_s)
            << name.toStdString();
    }
    EXPECT_FALSE(child->IsDirty());
}

TEST_F(ChartPages, TheLineToolsFollowTheSelectionAndIDZeroCountsAsNone)
{
    struct Case
    {
        vb::Long curID;
        QString state;
    };
    // The boundary lies between 0 and 1: -1 and 0 disable the tools, 1 and 7 enable them.
    for (const Case &c : {Case{-1, u"disable"_s}, Case{0, u"disable"_s}, Case{1, u"enable"_s}, Case{7, u"enable"_s}}) {
        host.calls.clear();
        child->GL->CurID = c.curID;
        qint16 button = 2, shift = 0;
        float x = 10, y = 10;
        // Emitting the signal skips the chart's own hit test, so CurID stays as set above and
        // alone decides the tools' state.
        Q_EMIT child->GL->MouseUp(button, shift, x, y);
        EXPECT_EQ(host.calls, lineTools(c.state, u"GL"_s) << u"popup GLPopup2"_s) << c.curID;
    }
}

TEST_F(ChartPages, ARightClickOnTheSelectedLineEnablesTheLineToolsThenOpensTheLineMenu)
{
    chartstest::MouseSession mouse(*child->XL);
    child->XL->IsDrawing = true;
    child->XL->DrawingLuJi = true;
    // The line runs from x = 300 to x = 500 at y = 300, so the right click at (400, 300) below
    // lands on its middle.
    mouse.clickLine({{300, 300}, {500, 300}});
    // Finishing a drawing records calls of its own, so they are dropped before the right click.
    host.calls.clear();
    mouse.click(chartstest::right, 400, 300);
    // Drawing the line logged earlier events; the last two belong to the right click.
    ASSERT_EQ(mouse.events.mid(mouse.events.size() - 2), (QStringList{u"LineMouseDown"_s, u"LineMouseUp"_s}));
    EXPECT_EQ(host.calls, lineTools(u"enable"_s, u"XL"_s) << u"popup XLPopup1"_s);

    // Here no line is drawn: a positive CurID and a directly emitted signal are enough to reach
    // the line menu.
    for (barrago::HengDao *chart : {child->ZT}) {
        host.calls.clear();
        chart->CurID = 2;
        Q_EMIT chart->LineMouseUp();
        EXPECT_EQ(host.calls, lineTools(u"enable"_s, u"ZT"_s) << u"popup ZTPopup1"_s);
    }
}

TEST_F(ChartPages, EveryChangeMarksTheBidChangedAlsoAfterASave)
{
    for (charts::EditableChart *chart : charts()) {
        child->setIsDirty(false); // as a save leaves it
        // The test emits nothing here, so the mark has to come from Clear itself.
        chart->Clear();
        EXPECT_TRUE(child->IsDirty());
        child->setIsDirty(false);
        Q_EMIT chart->Change();
        EXPECT_TRUE(child->IsDirty());
        // A second change on a bid already marked must leave the mark standing, not toggle it.
        Q_EMIT chart->Change();
        EXPECT_TRUE(child->IsDirty());
    }
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(ChartPages, AFinishedDrawingReleasesOnlyItsOwnChartsDrawingTools)
{
    chartstest::MouseSession mouse(*child->XL);
    child->XL->IsDrawing = true;
    child->XL->DrawingSuiDao = true;
    mouse.clickLine({{300, 300}, {420, 280}, {560, 240}});
    // The drawing raises Change before DrawingDone; the first accounts for the changed mark
    // checked below, the second for the unchecked tools.
    ASSERT_EQ(mouse.events, (QStringList{u"Change"_s, u"DrawingDone"_s}));
    // One tool was in use, yet the chart's nine drawing tools are unchecked, so the handler need
    // not know which one was active.
    EXPECT_EQ(host.calls, (QStringList{u"uncheck ZhunBei"_s, u"uncheck LuJi"_s, u"uncheck JiCeng"_s,
                                       u"uncheck MianCeng"_s, u"uncheck FangHu"_s, u"uncheck TongDao"_s,
                                       u"uncheck QiaoLiangXiaBu"_s, u"uncheck QiaoLiangShangBu"_s,
                                       u"uncheck SuiDao"_s}));
    EXPECT_TRUE(child->IsDirty());

    host.calls.clear();
    Q_EMIT child->GL->DrawingDone();
    EXPECT_EQ(host.calls, QStringList{u"uncheck Spline"_s});
    host.calls.clear();
    Q_EMIT child->ZT->DrawingDone();
    EXPECT_EQ(host.calls, QStringList{u"uncheck HengDao"_s});
}

TEST_F(ChartPages, OutOfMemoryAsksForTheOrderlyExit)
{
    child->setIsDirty(true);
    int exits = 0;
    // Supplying an exit makes the request succeed, so no error box appears, and three charts give
    // three requests.
    host.exit = [&] { ++exits; };
    for (charts::EditableChart *chart : charts())
        Q_EMIT chart->OutOfMemory();
    EXPECT_EQ(exits, 3);
    EXPECT_TRUE(service.boxes().isEmpty());
    EXPECT_TRUE(child->IsDirty()); // the exit asks about the changed bid; nothing here drops it
}

TEST_F(ChartPages, UntilTheOrderlyExitIsBuiltOutOfMemoryReportsItAndLosesNothing)
{
    // No exit is supplied here, so the request ends in error 438, which the window turns into a
    // message box instead of letting it escape from the signal.
    child->setIsDirty(true);
    Q_EMIT child->XL->OutOfMemory();
    EXPECT_EQ(host.exits, 1);
    ASSERT_EQ(service.boxes().size(), 1);
    EXPECT_EQ(service.boxes().first().title, u"Errer Code:frmChild XL_OutOfMemory"_s);
    EXPECT_TRUE(service.boxes().first().text.endsWith(vb::runtimeErrorText(438)))
        << service.boxes().first().text.toStdString();
    EXPECT_TRUE(child->IsDirty());
    EXPECT_FALSE(child.isNull());
}

TEST(ChartToolNamesOfTheMainWindow, AreBuiltFromTheControlsName)
{
    EXPECT_EQ(slopeDiagramTools().linePopup, u"XLPopup1"_s);
    EXPECT_EQ(slopeDiagramTools().pagePopup, u"XLPopup2"_s);
    // Line tools put the action before the control's name, whereas popups put the name first.
    EXPECT_EQ(managementCurveTools().lineTools, (QStringList{u"CopyGL"_s, u"DeleteGL"_s, u"ObjPropertyGL"_s}));
    EXPECT_EQ(barChartTools().pagePopup, u"ZTPopup2"_s);
    EXPECT_EQ(slopeDiagramTools().drawingTools.size(), 9);
}

} // namespace

/*
 * Drives the slope diagram control as a user would, sending presses, moves and releases to its
 * paper panel and checking the raised events, the stored lines and the panel's picture. A drawing
 * starts by arming the control and one line class, left clicks add vertices, and a right click or
 * EndDrawing finishes it. With nothing armed, the same buttons select, drag or report a line.
 * Further tests cover drawing to a recording target, the copy, paste, delete and clear commands,
 * and a filled diagram saved as a picture. Lines are looked up by id, and new ids follow AllCount,
 * so several tests depend on that counter.
 */
#include "tests/charts/mousesession.h"
#include "tests/charts/recordingtarget.h"
#include "tests/charts/slope/xielvfixture.h"
#include "tests/support/testpaths.h"

#include "controls/background/commonback.h"

#include <gtest/gtest.h>

#include <new>

using namespace Qt::StringLiterals;
using gdi::DrawCall;
using slopetest::NewControl;
using chartstest::RecordingTarget;

namespace {

using chartstest::left;
using chartstest::right;

// A control at zoom 1, shown.
struct Placed
{
    NewControl c{QSize(1200, 900)};
    Placed()
    {
        // At zoom 1 a clicked pixel and the stored vertex have the same coordinates, so tests can
        // compare them directly. At zoom 2 a click at 300, 200 is page point 150, 100.
        c->setZoomFactor(1);
        c->ForceRefresh();
    }
};

// The control driven through its paper panel's events, with the events it raises recorded in order.
struct Session : Placed, chartstest::MouseSession
{
    // Bases are built in the order they are listed, so the control in Placed exists before
    // MouseSession is handed it. Swapping the two bases would pass on a control not yet
    // constructed.
    Session() : MouseSession(*c) {}
    slopix::XieLv &x() { return *c; }

    // Drawing needs both the general switch and the flag of one class. The member pointer lets one
    // helper arm any of the nine classes.
    void arm(bool slopix::XieLv::*flag)
    {
        x().IsDrawing = true;
        x().*flag = true;
    }
    // Clicks the vertices with the band following the mouse, then ends with a right click at the last one.
    void drawLine(bool slopix::XieLv::*flag, const QList<QPointF> &points)
    {
        arm(flag);
        clickLine(points);
    }
    // The id must belong to a line in the collection, as the result is dereferenced unchecked.
    QList<QPointF> verticesOf(vb::Long id) { return chartstest::verticesOf(*x().AllPs->Item(id)); }
};

// One row of the class table: the flag that arms the class, then the settings the finished line is
// expected to hold.
struct ClassCase
{
    bool slopix::XieLv::*flag;
    qint32 workClass;
    qint32 style;
    float width;
    float dis;
    float lenth;
};

TEST(XieLvMouse, DrawsALineOfEveryClassAndStoresItsSettings)
{
    Session s;
    // Set before any line is drawn, because a line takes its settings from the control when it is
    // made. Rows 6 and 7 both expect this 1.8 as their length while their distance stays 2.
    s.x().CurQiaoLiangXiaBuLenth = 1.8f;
    const QList<ClassCase> cases{
        {&slopix::XieLv::DrawingZhunBei, 0, 0, 0.2f, 1.5f, 1.5f},
        {&slopix::XieLv::DrawingLuJi, 1, 0, 0.2f, 1.5f, 1.5f},
        {&slopix::XieLv::DrawingJiCeng, 2, 0, 0.2f, 1.5f, 1.5f},
        {&slopix::XieLv::DrawingMianCeng, 3, 0, 0.2f, 1.5f, 1.5f},
        {&slopix::XieLv::DrawingFangHu, 4, 0, 0.2f, 3, 3},
        {&slopix::XieLv::DrawingTongDao, 5, 1, 0.2f, 1.5f, 1.5f},
        {&slopix::XieLv::DrawingQiaoLiangXiaBu, 6, 0, 0.2f, 2, 1.8f}, // the tick length it was drawn with
        {&slopix::XieLv::DrawingQiaoLiangShangBu, 7, 0, 0.2f, 2, 1.8f},
        {&slopix::XieLv::DrawingSuiDao, 8, 0, 0.2f, 1.5f, 1.5f},
    };
    for (int i = 0; i < cases.size(); ++i) {
        const ClassCase &k = cases[i];
        // One session runs through all nine rows, so the events of the previous line have to go
        // before the next is drawn.
        s.events.clear();
        const float y = 300 + 40 * float(i);
        s.drawLine(k.flag, {{300, y}, {420, y - 20}, {560, y - 60}});
        // The order matters to a host: the change is announced first, the end of drawing after it.
        EXPECT_EQ(s.events, (QStringList{u"Change"_s, u"DrawingDone"_s})) << i;
        EXPECT_FALSE(s.x().*k.flag);
        EXPECT_FALSE(s.x().IsDrawing);
        EXPECT_EQ(s.x().pointCount(), 0);
        const auto line = s.x().AllPs->Item(i + 1);
        ASSERT_TRUE(line) << i;
        EXPECT_EQ(line->XieLvClass, k.workClass);
        EXPECT_EQ(line->nPenStyle, k.style);
        EXPECT_FLOAT_EQ(line->PenWidthMM, k.width);
        EXPECT_FLOAT_EQ(line->DisMM, k.dis) << i;
        EXPECT_FLOAT_EQ(line->LenthMM, k.lenth) << i;
        EXPECT_EQ(s.verticesOf(i + 1), (QList<QPointF>{{300, y}, {420, y - 20}, {560, y - 60}}));
    }
    EXPECT_EQ(s.x().AllCount, 9);
    EXPECT_TRUE(s.c.boxes.boxes().isEmpty());
}

TEST(XieLvMouse, TheRubberBandIsErasedByTheNextMove)
{
    Session s;
    s.arm(&slopix::XieLv::DrawingLuJi);
    s.click(left, 300, 300);
    // Taken after the first click, so that whatever the click itself left on the paper is part of
    // the comparison and only the band can make a difference.
    const QImage before = s.c->Back1->image();
    s.move(0, 500, 200);
    EXPECT_NE(s.c->Back1->image(), before);
    s.move(0, 300, 300); // a band of no length: nothing shows
    s.move(0, 301, 300);
    // Coming back from a band one pixel long must restore the picture exactly, which shows that
    // even the shortest band is taken off again.
    s.move(0, 300, 300);
    EXPECT_EQ(s.c->Back1->image(), before);
}

TEST(XieLvMouse, ARightClickAfterOneVertexKeepsDrawing)
{
    Session s;
    s.arm(&slopix::XieLv::DrawingZhunBei);
    s.click(left, 300, 300);
    s.move(0, 350, 320);
    s.click(right, 350, 320);
    EXPECT_TRUE(s.x().IsDrawing);
    EXPECT_TRUE(s.x().DrawingZhunBei);
    // The right click neither finishes the line nor adds its own position: a line needs two
    // vertices, and 350, 320 does not turn up in the finished one below.
    EXPECT_EQ(s.x().pointCount(), 1);
    EXPECT_TRUE(s.events.isEmpty());
    EXPECT_EQ(s.c->Back1->toolTip(), u"右键结束"_s); // the hint stays while the line goes on
    s.click(left, 400, 300);
    s.click(right, 400, 300);
    EXPECT_EQ(s.verticesOf(1), (QList<QPointF>{{300, 300}, {400, 300}}));
    EXPECT_TRUE(s.c->Back1->toolTip().isEmpty());
}

// What the host asks before it switches the page, saves, prints or closes: the line being drawn ends as a
// right click ends it, a single point is dropped with its band, and nothing armed without a point changes.
TEST(XieLvMouse, EndDrawingKeepsALineAsARightClickWouldAndDropsASinglePoint)
{
    struct Case
    {
        const char *name;
        QList<QPointF> clicked;
        bool kept;
        QStringList events;
        bool stillArmed;
    };
    // The rows differ in how many vertices exist when EndDrawing is called: none leaves the
    // control armed, one is thrown away but still ends the drawing, three become a line.
    const Case cases[] = {
        {"armed, nothing clicked", {}, false, {}, true},
        {"one point", {{300, 300}}, false, {u"DrawingDone"_s}, false},
        {"three points", {{300, 300}, {400, 250}, {500, 260}}, true, {u"Change"_s, u"DrawingDone"_s}, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Session s;
        s.arm(&slopix::XieLv::DrawingLuJi);
        // Taken before the first click, so a dropped point has to take its own mark away as well
        // as the band.
        const QImage before = s.c->Back1->image();
        chartstest::beginLine(*s.c->Back1, k.clicked);
        EXPECT_EQ(s.c->Back1->toolTip(), k.clicked.isEmpty() ? QString() : u"右键结束"_s);

        // The result tells whether a line was stored, not whether a drawing was ended: it is false
        // for the single point although DrawingDone is raised.
        EXPECT_EQ(s.x().EndDrawing(), k.kept);
        EXPECT_EQ(s.events, k.events);
        EXPECT_EQ(s.x().IsDrawing, k.stillArmed);
        EXPECT_EQ(s.x().DrawingLuJi, k.stillArmed);
        EXPECT_EQ(s.x().pointCount(), 0);
        EXPECT_TRUE(s.c->Back1->toolTip().isEmpty());
        if (k.kept) {
            EXPECT_EQ(s.x().AllCount, 1);
            EXPECT_EQ(s.verticesOf(1), k.clicked);
        } else {
            EXPECT_EQ(s.x().AllPs->Count(), 0);
            EXPECT_EQ(s.c->Back1->image(), before); // no band is left behind
        }
        // Nothing more to end.
        s.events.clear();
        // A second call finds no vertices, so it returns false and raises nothing, even in the row
        // where the control is still armed.
        EXPECT_FALSE(s.x().EndDrawing());
        EXPECT_TRUE(s.events.isEmpty());
    }
}

// The second click on 300, 300 counts as vertex 2, the third on the same place is ignored, and a
// click at 350, 300 becomes vertex 3. A line may therefore have no length, but its later vertices
// cannot be doubled by a repeated click.
TEST(XieLvMouse, RepeatedClicksCountOnlyForTheFirstTwoVertices)
{
    Session s;
    s.arm(&slopix::XieLv::DrawingZhunBei);
    s.click(left, 300, 300);
    s.click(left, 300, 300);
    EXPECT_EQ(s.x().pointCount(), 2);
    s.click(left, 300, 300);
    EXPECT_EQ(s.x().pointCount(), 2);
    s.click(left, 350, 300);
    EXPECT_EQ(s.x().pointCount(), 3);
}

TEST(XieLvMouse, DragsAVertexAndCommitsOnRelease)
{
    Session s;
    s.c.addLine(1, {{300, 300}, {400, 300}, {500, 250}});
    s.x().AllCount = 1;
    // The press is 2 and 3 pixels away from the second vertex at 400, 300 and still takes hold of
    // it.
    s.down(left, 402, 303);
    EXPECT_EQ(s.events, QStringList{u"LineMouseDown"_s});
    EXPECT_TRUE(s.x().lineSelected());
    EXPECT_EQ(s.x().curPointID(), 2);
    EXPECT_EQ(s.x().cursorResource(), 105);
    s.move(left, 450, 700);
    s.move(left, 460, 720);
    s.up(left, 460, 720);
    EXPECT_EQ(s.events, (QStringList{u"LineMouseDown"_s, u"Change"_s}));
    // A dragged vertex lands on the release point itself. The offset of 2, 3 from the press is not
    // carried along, which would have given 458, 717.
    EXPECT_EQ(s.verticesOf(1), (QList<QPointF>{{300, 300}, {460, 720}, {500, 250}}));
    EXPECT_FLOAT_EQ(s.x().AllPs->Item(1)->cPs->MaxY, 720);
    // A committed drag ends the selection, unlike a press and release on one pixel, which keeps
    // it.
    EXPECT_EQ(s.x().CurID, -1);
    EXPECT_FALSE(s.x().lineSelected());
}

TEST(XieLvMouse, AVertexDraggedBackToThePressPixelReturnsToItsPlace)
{
    Session s;
    s.c.addLine(1, {{300, 300}, {400, 300}});
    s.x().ForceRefresh();
    s.down(left, 402, 303);
    // Taken while the line is selected, so the picture at the end must show the selection marks
    // again and nothing of the vertex's trip to 450, 350.
    const QImage selected = s.c->Back1->image();
    s.move(left, 450, 350);
    s.move(left, 402, 303);
    s.up(left, 402, 303);
    // Ending on the press pixel counts as no move: the vertex stays at 400, 300 instead of jumping
    // to 402, 303, and no Change is raised.
    EXPECT_EQ(s.verticesOf(1), (QList<QPointF>{{300, 300}, {400, 300}}));
    EXPECT_EQ(s.events, QStringList{u"LineMouseDown"_s});
    EXPECT_EQ(s.c->Back1->image(), selected); // no trace left
    EXPECT_TRUE(s.x().lineSelected());
}

TEST(XieLvMouse, DragsAWholeLineWithNewVertexIDs)
{
    Session s;
    s.c.addLine(1, {{300, 300}, {400, 300}, {500, 300}});
    s.down(left, 350, 302);
    EXPECT_EQ(s.x().cursorResource(), 103);
    s.move(left, 360, 342);
    EXPECT_EQ(s.x().cursorResource(), 104);
    s.up(left, 370, 352);
    // A whole line moves by the distance between press and release: 370 - 350 = 20 and 352 - 302 =
    // 50, so 300, 300 becomes 320, 350.
    EXPECT_EQ(s.verticesOf(1), (QList<QPointF>{{320, 350}, {420, 350}, {520, 350}}));
    // The move replaces the vertices instead of altering them, so after ids 1 to 3 the first one
    // is now 4. An id remembered from before the drag no longer finds its vertex.
    EXPECT_EQ(s.x().AllPs->Item(1)->cPs->Item(1)->ID, 4);
    EXPECT_FLOAT_EQ(s.x().AllPs->Item(1)->cPs->MinY, 0); // the box keeps the old place
    EXPECT_EQ(s.events, (QStringList{u"LineMouseDown"_s, u"Change"_s}));
}

// Three outcomes of a right click: released on the press pixel over a line it raises both line
// events, released one pixel away it raises no LineMouseUp, and on empty paper it raises MouseUp
// with the button and position.
TEST(XieLvMouse, TheRightButtonProtocol)
{
    Session s;
    s.c.addLine(1, {{300, 300}, {500, 300}});
    s.click(right, 400, 302);
    EXPECT_EQ(s.events, (QStringList{u"LineMouseDown"_s, u"LineMouseUp"_s}));
    EXPECT_EQ(s.x().CurID, 1);
    s.events.clear();
    s.down(right, 400, 302);
    s.up(right, 401, 302);
    EXPECT_EQ(s.events, QStringList{u"LineMouseDown"_s});
    s.events.clear();
    s.click(right, 10, 300);
    EXPECT_EQ(s.events, QStringList{u"MouseUp 2 10 300"_s});
    // The event reports the x that was clicked, 10, while the remembered point has x 88 and the
    // clicked y.
    EXPECT_FLOAT_EQ(s.x().lastUpX(), 88);
    EXPECT_FLOAT_EQ(s.x().lastUpY(), 300);
}

TEST(XieLvMouse, ALeftClickOnALineNoLongerSwallowsTheNextRightClick)
{
    Session s;
    s.c.addLine(1, {{300, 300}, {500, 300}});
    s.click(left, 400, 302);
    s.events.clear();
    s.click(right, 700, 600);
    EXPECT_EQ(s.events, QStringList{u"MouseUp 2 700 600"_s});
}

TEST(XieLvMouse, AFullRedrawLeavesNoStrayHandlesForTheNextPress)
{
    Session s;
    s.c.addLine(1, {{300, 300}, {500, 300}});
    s.down(left, 400, 302);
    s.up(left, 400, 302);
    ASSERT_TRUE(s.x().lineSelected());
    // A full redraw repaints the page without handles, so the selection has to be dropped with
    // them. The click on empty paper below then finds nothing to take off and leaves the picture
    // as it was.
    s.x().DrawMe(); // as the paper placement does after a resize
    EXPECT_FALSE(s.x().lineSelected());
    const QImage clean = s.c->Back1->image();
    s.click(left, 700, 600);
    EXPECT_EQ(s.c->Back1->image(), clean);
}

TEST(XieLvMouse, OverlappingLinesSelectTheOlder)
{
    Session s;
    s.c.addLine(1, {{300, 300}, {500, 300}});
    s.c.addLine(2, {{300, 303}, {500, 303}});
    s.down(left, 400, 302.5f);
    EXPECT_EQ(s.x().CurID, 1);
}

TEST(XieLvMouse, AHostMayRunCommandsInsideItsHandlers)
{
    Session s;
    s.c.addLine(1, {{300, 300}, {500, 300}});
    s.x().AllCount = 1;
    // The handler deletes the very line the event is about, so the control may not rely on that
    // line once the event has returned.
    QObject::connect(s.c.control.get(), &charts::ChartControl::LineMouseUp, [&] { s.x().DeleteLine(); });
    QObject::connect(s.c.control.get(), &charts::ChartControl::DrawingDone, [&] {
        s.x().IsDrawing = true;
        s.x().DrawingSuiDao = true;
    });
    s.click(right, 400, 302);
    EXPECT_EQ(s.x().AllPs->Count(), 0);
    EXPECT_EQ(s.x().CurID, -1);
    s.drawLine(&slopix::XieLv::DrawingLuJi, {{300, 400}, {400, 380}});
    EXPECT_EQ(s.x().AllPs->Item(2)->XieLvClass, slopix::XieLvLuJi);
    EXPECT_FALSE(s.x().DrawingSuiDao); // cleared again after the handler
    EXPECT_TRUE(s.x().IsDrawing);
    EXPECT_TRUE(s.c.boxes.boxes().isEmpty());
}

TEST(XieLvMouse, FailuresShowTheHandlersBoxAndLackOfMemoryEndsWithOutOfMemory)
{
    Session s;
    s.c.addLine(1, {{300, 300}, {500, 300}});
    // The connection is kept so that it can be cut before the second handler is added. Otherwise
    // this error would be thrown first and the lack of memory never reached.
    const auto failing = QObject::connect(s.c.control.get(), &charts::ChartControl::LineMouseDown,
                                          [] { throw vb::RuntimeError(5, u"Host"_s); });
    s.down(left, 400, 300);
    ASSERT_EQ(s.c.boxes.boxes().size(), 1);
    EXPECT_EQ(s.c.boxes.boxes()[0].title, u"Errer Code:Back1_MouseDown"_s);
    EXPECT_TRUE(s.c.boxes.boxes()[0].text.endsWith(u"\r\n\r\n源 ： Host"_s));
    QObject::disconnect(failing);
    // An allocation failure gets its own fixed text and title instead of the handler's box, and
    // the host is told through OutOfMemory.
    QObject::connect(s.c.control.get(), &charts::ChartControl::LineMouseDown, [] { throw std::bad_alloc(); });
    s.down(left, 400, 300);
    ASSERT_EQ(s.c.boxes.boxes().size(), 2);
    EXPECT_EQ(s.c.boxes.boxes()[1].text, u"内存溢出，程序即将终止运行！"_s);
    EXPECT_EQ(s.c.boxes.boxes()[1].title, u"部件异常"_s);
    EXPECT_EQ(s.events.last(), u"OutOfMemory"_s);
}

TEST(XieLvLines, EachClassDrawsThroughItsStyleAndOthersNothing)
{
    NewControl c;
    RecordingTarget target;
    auto line = c.addLine(1, {{100, 40}, {200, 40}});
    line->PenWidthMM = 0.2f;
    c->DrawAllP(*line, target, 3.78f, 3.78f, 0.75f);
    const auto lines = target.dc.callsOf(DrawCall::Op::LineTo);
    ASSERT_FALSE(lines.isEmpty());
    // Vertices are page pixels and scale with the zoom alone: 100 x 0.75 = 75 and 40 x 0.75 = 30.
    // The 3.78 pixels a millimetre apply to sizes held in millimetres, such as the pen width.
    EXPECT_EQ(lines[0].from, QPoint(75, 30));
    EXPECT_EQ(lines[0].pen.width, 1); // 0.567 px
    // The values just outside the valid classes 0 to 8. They draw nothing and show no box.
    for (qint32 workClass : {9, -1}) {
        target.dc.clear();
        line->setWorkClass(workClass);
        c->DrawAllP(*line, target, 3.78f, 3.78f, 1);
        EXPECT_TRUE(target.dc.calls().isEmpty());
    }
    EXPECT_TRUE(c.boxes.boxes().isEmpty());
    QObject nothing;
    // A valid class is needed again: with -1 left from the loop nothing would be drawn, and the
    // target's missing members would go unnoticed.
    line->setWorkClass(0);
    c->DrawAllP(*line, nothing, 1, 1, 1);
    ASSERT_EQ(c.boxes.boxes().size(), 1);
    EXPECT_EQ(c.boxes.boxes()[0].title, u"Errer Code:DrawAllP"_s);
}

TEST(XieLvCommands, ClearDeleteCopyAndPaste)
{
    Session s;
    s.c.addLine(1, {{300, 300}, {400, 280}});
    // The line was added straight to the collection. Setting the counter to match gives the pasted
    // lines ids 2 and 3.
    s.x().AllCount = 1;
    // With no line selected, deleting, copying and pasting change nothing and raise no event.
    s.x().DeleteLine();
    EXPECT_EQ(s.x().AllPs->Count(), 1);
    EXPECT_FALSE(s.x().Copy());
    s.x().Paste(); // never copied
    EXPECT_EQ(s.x().AllCount, 1);
    EXPECT_TRUE(s.events.isEmpty());

    // A colour set by hand, to show that a copy carries the line's settings along with its
    // vertices.
    s.x().AllPs->Item(1)->crColor = 0xFF;
    s.click(right, 350, 290);
    ASSERT_EQ(s.x().CurID, 1);
    EXPECT_TRUE(s.x().Copy());
    s.x().setZoomFactor(2);
    s.click(right, 300, 200); // on empty paper: the page menu's point
    s.events.clear();
    s.x().Paste();
    s.x().Paste();
    EXPECT_EQ(s.events, (QStringList{u"Change"_s, u"Change"_s}));
    EXPECT_EQ(s.x().AllCount, 3);
    // The first vertex lands on the point of the last right click, 300 / 2 = 150 and 200 / 2 =
    // 100. The second keeps its distance of 100, -20 and comes to 250, 80.
    EXPECT_EQ(s.verticesOf(2), (QList<QPointF>{{150, 100}, {250, 80}}));
    EXPECT_EQ(s.verticesOf(3), s.verticesOf(2));
    EXPECT_EQ(s.x().AllPs->Item(3)->crColor, 0xFF);

    s.x().CurID = 2;
    s.x().DeleteLine();
    EXPECT_FALSE(s.x().AllPs->Item(2));
    EXPECT_EQ(s.x().CurID, -1);
    s.x().Paste(); // the clipboard survives
    // Three lines exist now but the counter says 4, since deleting does not lower it and ids are
    // not used again.
    EXPECT_EQ(s.x().AllCount, 4);
    s.x().Clear();
    EXPECT_EQ(s.x().AllPs->Count(), 0);
    s.x().IsDrawing = true;
    s.x().DrawingZhunBei = true;
    s.x().setZoomFactor(1);
    s.click(left, 300, 300);
    s.click(left, 400, 300);
    s.click(right, 400, 300);
    // Clear empties the collection but leaves the counter at 4, so the next line drawn is 5.
    EXPECT_TRUE(s.x().AllPs->Item(5));
}

// A filled slope diagram of a year and a half, drawn with the mouse, saved for a look; then one line selected.
TEST(XieLvRender, AFilledDiagram)
{
    Session s;
    slopix::XieLv &c = s.x();
    c.PaintMe = false;
    c.setBeginYear(2025);
    c.setBeginMonth(3);
    c.setEndYear(2026);
    c.setEndMonth(8);
    // The number of months, both ends counted: ten from March to December 2025 and eight in 2026.
    c.setGongQi(18);
    c.PaintMe = true;
    c.setHeTongDuan(u"三"_s);
    c.ForceRefresh();
    // Turns a date and a percentage into a place to click. The control converts by its current
    // span, so the dates must be set before this is called.
    const auto at = [&](int year, int month, int day, float percent) {
        return QPointF(c.ConvertDateToX(QDate(year, month, day)), c.ConvertPercentToY(percent));
    };
    // A new line takes its class's current colour, so each colour is set ahead of the line it is
    // meant for.
    c.CurZhunBeiLineColor = gdi::rgb(0, 0, 0);
    s.drawLine(&slopix::XieLv::DrawingZhunBei, {at(2025, 3, 1, 0), at(2025, 4, 15, 100)});
    c.CurLuJiLineColor = gdi::rgb(200, 0, 0);
    s.drawLine(&slopix::XieLv::DrawingLuJi, {at(2025, 4, 1, 0), at(2025, 9, 1, 60), at(2026, 1, 1, 100)});
    c.CurJiCengLineColor = gdi::rgb(0, 120, 0);
    s.drawLine(&slopix::XieLv::DrawingJiCeng, {at(2025, 10, 1, 0), at(2026, 4, 1, 100)});
    c.CurMianCengLineColor = gdi::rgb(0, 0, 200);
    s.drawLine(&slopix::XieLv::DrawingMianCeng, {at(2026, 2, 1, 0), at(2026, 7, 15, 100)});
    s.drawLine(&slopix::XieLv::DrawingFangHu, {at(2025, 6, 1, 0), at(2026, 6, 1, 100)});
    s.drawLine(&slopix::XieLv::DrawingTongDao, {at(2025, 5, 1, 0), at(2025, 12, 1, 100)});
    c.CurQiaoLiangXiaBuLineColor = gdi::rgb(150, 0, 150);
    s.drawLine(&slopix::XieLv::DrawingQiaoLiangXiaBu, {at(2025, 5, 1, 0), at(2025, 11, 1, 100)});
    c.CurQiaoLiangShangBuLineColor = gdi::rgb(150, 0, 150);
    s.drawLine(&slopix::XieLv::DrawingQiaoLiangShangBu, {at(2025, 11, 1, 0), at(2026, 5, 1, 100)});
    s.drawLine(&slopix::XieLv::DrawingSuiDao, {at(2025, 4, 1, 0), at(2026, 3, 1, 50), at(2026, 8, 20, 100)});
    EXPECT_EQ(c.AllPs->Count(), 9);
    c.ForceRefresh();
    ASSERT_TRUE(s.c->Back1->image().save(testpaths::outputFile(u"xielv-filled.png"_s)));
    const QPointF mid = at(2025, 9, 1, 60);
    // Pressed on the middle vertex of the second line and not released, so that the saved picture
    // shows the line selected.
    s.down(left, float(mid.x()), float(mid.y()));
    ASSERT_TRUE(s.c->Back1->image().save(testpaths::outputFile(u"xielv-selected.png"_s)));
    EXPECT_TRUE(s.c.boxes.boxes().isEmpty());
}

} // namespace

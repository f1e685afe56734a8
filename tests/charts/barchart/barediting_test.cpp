/*
 * Plays mouse input on the chart's paper and checks the bars, the selection, the cursor and the
 * order of the events raised. `Session` joins a shown chart with the mouse driver, so a test can
 * press, move and release in screen pixels and then read the stored vertices or a pixel of the
 * painted page. Drawing needs both drawing flags set before the first click. Bars put directly
 * into the collection are followed by a refresh before the mouse is used on them.
 */
#include "barfixture.h"

#include "tests/charts/mousesession.h"

#include "controls/background/commonback.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using bartest::NewControl;
using chartstest::left;
using chartstest::right;
using chartstest::verticesOf;

namespace {

// A bar chart at the given zoom, shown.
struct Placed
{
    // A larger control than the fixture's default, with room for the points the tests click on.
    NewControl c{QSize(1300, 900)};
    explicit Placed(float zoom)
    {
        c->setZoomFactor(zoom);
        c->ForceRefresh();
    }
};

// The control driven through its paper panel's events, with the events it raises recorded in order.
struct Session : Placed, chartstest::MouseSession
{
    // `Placed` has to stay the first base: `MouseSession` is handed the control, which must
    // already be built by then.
    explicit Session(float zoom = 1) : Placed(zoom), MouseSession(*c) {}
    barrago::HengDao &x() { return *c; }

    void drawBar(const QList<QPointF> &points)
    {
        x().IsDrawing = true;
        x().DrawingLine = true;
        clickLine(points);
    }
    // Reads the painted page itself, so a test sees what is on the paper and not merely what is
    // stored.
    QColor pixel(int px, int py) { return c->Back1->image().pixelColor(px, py); }
};

TEST(HengDaoMouse, ClicksAtDifferentHeightsGiveOneHorizontalBar)
{
    // Clicks are in screen pixels, vertices are stored at zoom 1. At zoom 2 the click at (300,
    // 400) is kept as (150, 200), and the later clicks at 470 and 350 also get the height 200.
    for (const float zoom : {1.0f, 2.0f}) {
        Session s(zoom);
        s.x().CurPenStyle = flexara::OrvanDash;
        s.x().CurLineColor = 0xFF0000;
        // The last ID used is 4, so the finished bar is looked up as 5.
        s.x().AllCount = 4;
        s.x().IsDrawing = true;
        s.x().DrawingLine = true;
        s.click(left, 300, 400);
        s.move(0, 500, 470);
        // The rubber band runs at the first click's height, whatever the mouse's.
        EXPECT_EQ(s.pixel(450, 400), QColor(Qt::blue)) << zoom;
        EXPECT_NE(s.pixel(450, 470), QColor(Qt::blue)) << zoom;
        s.click(left, 500, 470);
        s.move(0, 700, 350);
        s.click(left, 700, 350);
        // The right click ends the bar without adding a vertex at 730. Change is raised before
        // DrawingDone.
        s.click(right, 730, 350);
        EXPECT_EQ(s.events, (QStringList{u"Change"_s, u"DrawingDone"_s}));
        EXPECT_FALSE(s.x().IsDrawing);
        EXPECT_FALSE(s.x().DrawingLine);
        const auto bar = s.x().AllPs->Item(5);
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->nPenStyle, flexara::OrvanDash);
        EXPECT_FLOAT_EQ(bar->PenWidthMM, 0.8f);
        EXPECT_EQ(
            verticesOf(*bar),
            (QList<QPointF>{{300 / zoom, 400 / zoom}, {500 / zoom, 400 / zoom}, {700 / zoom, 400 / zoom}}));
        EXPECT_EQ(s.pixel(600, 400), QColor(Qt::blue)) << zoom;
        EXPECT_TRUE(s.c.boxes.boxes().isEmpty());
    }
}

TEST(HengDaoMouse, ARightClickAfterOneVertexKeepsDrawing)
{
    // A bar needs two vertices. The right click after the first one is ignored: no event, still
    // drawing, and the vertex is kept, so the next left click continues the same bar at height
    // 400.
    Session s;
    s.x().IsDrawing = true;
    s.x().DrawingLine = true;
    s.click(left, 300, 400);
    s.click(right, 330, 400);
    EXPECT_TRUE(s.events.isEmpty());
    EXPECT_TRUE(s.x().IsDrawing);
    EXPECT_EQ(s.x().pointCount(), 1);
    s.click(left, 500, 420);
    s.click(right, 530, 420);
    EXPECT_EQ(s.events, (QStringList{u"Change"_s, u"DrawingDone"_s}));
    EXPECT_EQ(verticesOf(*s.x().AllPs->ItemIndex(1)), (QList<QPointF>{{300, 400}, {500, 400}}));
}

TEST(HengDaoMouse, AVertexDragMovesItAcrossOnlyAndRepaintsBeforeChange)
{
    Session s;
    auto bar = s.c.addBar(1, {{300, 400}, {500, 400}, {700, 400}});
    s.c->ForceRefresh();
    bool repaintedFirst = false;
    // The handler looks at the selection at the moment Change is raised; it must already be
    // cleared by then, not only after the release has been dealt with.
    QObject::connect(&s.x(), &charts::ChartControl::Change, [&] { repaintedFirst = !s.x().lineSelected(); });
    // Pressing right on the middle vertex picks the vertex rather than the whole bar. `curPointID`
    // counts from 1, the list from `verticesOf` from 0.
    s.down(left, 500, 400);
    EXPECT_EQ(s.x().CurID, 1);
    EXPECT_EQ(s.x().curPointID(), 2);
    EXPECT_EQ(s.x().cursorResource(), 105);
    s.move(left, 560, 470);
    EXPECT_EQ(verticesOf(*bar)[1], QPointF(560, 400)); // follows the mouse across only
    // The release sets the final place: x becomes 580, while the height 300 is ignored and `MaxY`
    // stays at 400.
    s.up(left, 580, 300);
    EXPECT_EQ(s.events, (QStringList{u"LineMouseDown"_s, u"Change"_s}));
    EXPECT_TRUE(repaintedFirst);
    EXPECT_EQ(verticesOf(*bar), (QList<QPointF>{{300, 400}, {580, 400}, {700, 400}}));
    EXPECT_EQ(s.x().CurID, -1);
    EXPECT_EQ(bar->cPs->MaxY, 400);
}

TEST(HengDaoMouse, AWholeBarDragMovesItFreelyAndDeleteLineRemovesIt)
{
    Session s;
    auto bar = s.c.addBar(1, {{300, 400}, {500, 400}});
    s.c.addBar(2, {{300, 600}, {500, 600}});
    s.x().AllCount = 2;
    s.c->ForceRefresh();
    // Two pixels below the bar and away from its vertices, so the whole bar is taken. The cursor
    // changes from 103 to 104 once the drag moves.
    s.down(left, 400, 402);
    EXPECT_EQ(s.x().cursorResource(), 103);
    s.move(left, 450, 440);
    EXPECT_EQ(s.x().cursorResource(), 104);
    EXPECT_EQ(verticesOf(*bar)[0], QPointF(300, 400)); // untouched until the release
    // The shift is counted from the press at (400, 402) to the release at (450, 462), so every
    // vertex moves by 50 and 60.
    s.up(left, 450, 462);
    EXPECT_EQ(verticesOf(*bar), (QList<QPointF>{{350, 460}, {550, 460}})); // not snapped to a row
    EXPECT_EQ(s.events, (QStringList{u"LineMouseDown"_s, u"Change"_s}));

    s.events.clear();
    // A click without movement raises no Change and leaves the bar selected, which `DeleteLine`
    // relies on. The single Change in the list below comes from the deletion.
    s.click(left, 400, 600); // selected, unmoved
    EXPECT_EQ(s.x().CurID, 2);
    EXPECT_TRUE(s.x().lineSelected());
    s.x().DeleteLine();
    EXPECT_EQ(s.events, (QStringList{u"LineMouseDown"_s, u"Change"_s}));
    EXPECT_FALSE(s.x().AllPs->Item(2));
    EXPECT_EQ(s.x().CurID, -1);

    // Clearing empties the collection but leaves the ID counter at 2, so the next bar drawn
    // becomes 3.
    s.x().Clear();
    EXPECT_EQ(s.x().AllPs->Count(), 0);
    s.drawBar({{300, 300}, {400, 300}});
    EXPECT_TRUE(s.x().AllPs->Item(3)); // IDs are never reused
}

TEST(HengDaoMouse, TheRightButtonProtocol)
{
    Session s;
    s.c.addBar(1, {{300, 400}, {500, 400}});
    s.c->ForceRefresh();
    // On a bar the right button gives the line events; on empty paper it gives MouseUp with the
    // button and the position.
    s.click(right, 400, 400);
    EXPECT_EQ(s.events, (QStringList{u"LineMouseDown"_s, u"LineMouseUp"_s}));
    s.events.clear();
    s.click(right, 900, 700);
    EXPECT_EQ(s.events, (QStringList{u"MouseUp 2 900 700"_s}));
    // This click close to the corner is not remembered where it fell: both coordinates are kept as
    // 88.
    s.click(left, 20, 30);
    EXPECT_EQ(s.x().lastUpX(), 88);
    EXPECT_EQ(s.x().lastUpY(), 88);
}

TEST(HengDaoMouse, CopyAndPasteKeepTheBarHorizontal)
{
    Session s;
    auto bar = s.c.addBar(1, {{300, 400}, {500, 400}});
    // A colour other than the fixture's black shows that the copy takes the pen along.
    bar->crColor = 0x00FF00;
    s.x().AllCount = 1;
    s.c->ForceRefresh();
    s.click(left, 400, 400);
    EXPECT_TRUE(s.x().Copy());
    // The click on empty paper sets the place for pasting. The first vertex goes there, and the
    // second keeps its distance of 200, ending at (800, 650).
    s.click(left, 600, 650);
    s.x().Paste();
    const auto pasted = s.x().AllPs->Item(2);
    ASSERT_TRUE(pasted);
    EXPECT_EQ(verticesOf(*pasted), (QList<QPointF>{{600, 650}, {800, 650}}));
    EXPECT_EQ(pasted->crColor, 0x00FF00);
}

TEST(HengDaoMouse, LackOfMemoryHasTheBarChartsWording)
{
    Session s;
    s.c.addBar(1, {{300, 400}, {500, 400}});
    s.c->ForceRefresh();
    // The handler throws while the control is still dealing with the press. The control answers
    // with exactly one box and raises OutOfMemory as the last event.
    QObject::connect(s.c.control.get(), &charts::ChartControl::LineMouseDown, [] { throw std::bad_alloc(); });
    s.down(left, 400, 400);
    ASSERT_EQ(s.c.boxes.boxes().size(), 1);
    EXPECT_EQ(s.c.boxes.boxes()[0].text, u"内存不足，程序即将终止运行！"_s);
    EXPECT_EQ(s.c.boxes.boxes()[0].title, u"部件异常"_s);
    EXPECT_EQ(s.events.last(), u"OutOfMemory"_s);
}

} // namespace

#include "curvefixture.h"

#include "tests/charts/mousesession.h"
#include "tests/support/testpaths.h"

#include "controls/background/commonback.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using chartstest::left;
using chartstest::right;
using chartstest::verticesOf;
using curvetest::NewControl;

namespace {

// A control at the given zoom, shown.
struct Placed
{
    NewControl c{QSize(1000, 1300)};
    explicit Placed(float zoom)
    {
        c->setZoomFactor(zoom);
        c->ForceRefresh();
    }
};

// The control driven through its paper panel's events, with the events it raises recorded in order.
struct Session : Placed, chartstest::MouseSession
{
    explicit Session(float zoom = 1) : Placed(zoom), MouseSession(*c) {}
    curvana::ManageCurve &x() { return *c; }

    // Arms a curve and draws it through the display points.
    void drawCurve(const QList<QPointF> &points)
    {
        x().IsDrawing = true;
        x().DrawingSpline = true;
        clickLine(points);
    }
    QColor pixel(int px, int py) { return c->Back1->image().pixelColor(px, py); }
};

TEST(ManageCurveMouse, DrawsACurveClickByClickAndEndsItWithTheRightButton)
{
    for (const float zoom : {1.0f, 2.0f}) {
        Session s(zoom);
        s.x().CurPenStyle = flexara::OrvanDashDot;
        s.x().CurLineWidth = 0.5f;
        s.x().CurLineColor = 0xFF0000;
        s.x().AllCount = 4;
        s.drawCurve({{300, 700}, {400, 600}, {600, 300}});
        EXPECT_EQ(s.events, (QStringList{u"Change"_s, u"DrawingDone"_s}));
        EXPECT_FALSE(s.x().IsDrawing);
        EXPECT_FALSE(s.x().DrawingSpline);
        EXPECT_EQ(s.x().pointCount(), 0);
        EXPECT_EQ(s.x().AllCount, 5);
        EXPECT_EQ(s.x().CurID, -1); // not selected
        const auto curve = s.x().AllPs->Item(5);
        ASSERT_TRUE(curve);
        EXPECT_EQ(curve->nPenStyle, flexara::OrvanDashDot);
        EXPECT_FLOAT_EQ(curve->PenWidthMM, 0.5f);
        EXPECT_EQ(curve->crColor, 0xFF0000);
        EXPECT_EQ(verticesOf(*curve), (QList<QPointF>{{300 / zoom, 700 / zoom}, {400 / zoom, 600 / zoom},
                                                      {600 / zoom, 300 / zoom}}));
        // Drawn on the paper (colours are BGR); its dash-dot pattern runs on through the click, which may fall in
        // a gap.
        int blue = 0;
        for (int y = 580; y <= 620; ++y)
            for (int x = 380; x <= 420; ++x)
                blue += s.pixel(x, y) == QColor(Qt::blue);
        EXPECT_GT(blue, 10) << zoom;
        EXPECT_TRUE(s.c.boxes.boxes().isEmpty());
    }
}

TEST(ManageCurveMouse, TheSplineRubberBandIsErasedByTheNextMove)
{
    Session s;
    s.x().IsDrawing = true;
    s.x().DrawingSpline = true;
    s.click(left, 300, 700);
    const QImage before = s.c->Back1->image();
    s.move(0, 500, 200);
    EXPECT_NE(s.c->Back1->image(), before);
    s.move(0, 300, 700); // a band of no length: nothing shows
    s.move(0, 301, 700);
    s.move(0, 300, 700);
    EXPECT_EQ(s.c->Back1->image(), before);
}

TEST(ManageCurveMouse, ARightClickBeforeTheSecondVertexKeepsDrawing)
{
    Session s;
    s.x().IsDrawing = true;
    s.x().DrawingSpline = true;
    s.click(left, 300, 700);
    s.click(right, 300, 700);
    EXPECT_TRUE(s.x().IsDrawing);
    EXPECT_TRUE(s.x().DrawingSpline);
    EXPECT_EQ(s.x().pointCount(), 1);
    EXPECT_TRUE(s.events.isEmpty());
    // A second click on the first one's spot counts; later repeats of the last vertex do not.
    s.click(left, 300, 700);
    EXPECT_EQ(s.x().pointCount(), 2);
    s.click(left, 400, 600);
    s.click(left, 400, 600);
    EXPECT_EQ(s.x().pointCount(), 3);
    s.click(right, 500, 500);
    EXPECT_EQ(verticesOf(*s.x().AllPs->Item(1)), (QList<QPointF>{{300, 700}, {300, 700}, {400, 600}}));
}

TEST(ManageCurveMouse, AVertexDropRaisesChangeBeforeThePageIsRepainted)
{
    Session s;
    s.c.addCurve(1, {{300, 700}, {400, 600}, {600, 300}});
    s.x().ForceRefresh();
    bool handlesShowAtChange = false;
    QObject::connect(s.c.control.get(), &charts::ChartControl::Change,
                     [&] { handlesShowAtChange = s.pixel(300, 700) == QColor(Qt::red); });
    s.down(left, 402, 603);
    EXPECT_EQ(s.events, QStringList{u"LineMouseDown"_s});
    EXPECT_EQ(s.x().curPointID(), 2);
    EXPECT_EQ(s.x().cursorResource(), 105);
    EXPECT_EQ(s.pixel(300, 700), QColor(Qt::red)); // the handles
    s.move(left, 450, 650);
    s.move(left, 460, 700);
    s.up(left, 460, 700);
    EXPECT_EQ(s.events, (QStringList{u"LineMouseDown"_s, u"Change"_s}));
    EXPECT_TRUE(handlesShowAtChange);
    EXPECT_NE(s.pixel(300, 700), QColor(Qt::red)); // then repainted
    EXPECT_EQ(verticesOf(*s.x().AllPs->Item(1)), (QList<QPointF>{{300, 700}, {460, 700}, {600, 300}}));
    EXPECT_FLOAT_EQ(s.x().AllPs->Item(1)->cPs->MaxX, 600);
    EXPECT_FALSE(s.x().lineSelected());
    EXPECT_EQ(s.x().CurID, -1);
}

TEST(ManageCurveMouse, DragsAWholeCurveWithADottedSplineOutline)
{
    Session s;
    s.c.addCurve(1, {{300, 700}, {400, 600}, {600, 300}});
    const auto onCurve = s.x().lineAt(500, 458); // between the vertices
    ASSERT_TRUE(onCurve);
    s.down(left, 500, 458);
    EXPECT_EQ(s.x().cursorResource(), 103);
    const QImage selected = s.c->Back1->image();
    s.move(left, 520, 478);
    EXPECT_EQ(s.x().cursorResource(), 104);
    EXPECT_NE(s.c->Back1->image(), selected); // the outline
    s.move(left, 500, 458);
    EXPECT_EQ(s.c->Back1->image(), selected); // erased again
    s.up(left, 550, 408);
    EXPECT_EQ(verticesOf(*s.x().AllPs->Item(1)), (QList<QPointF>{{350, 650}, {450, 550}, {650, 250}}));
    EXPECT_EQ(s.events, (QStringList{u"LineMouseDown"_s, u"Change"_s}));
}

TEST(ManageCurveMouse, TheRightButtonProtocol)
{
    Session s;
    s.c.addCurve(1, {{300, 500}, {600, 500}});
    s.click(right, 450, 502);
    EXPECT_EQ(s.events, (QStringList{u"LineMouseDown"_s, u"LineMouseUp"_s}));
    EXPECT_EQ(s.x().CurID, 1);

    // Released away from the press on a curve: the release goes on to end a drawing, and raises nothing.
    s.events.clear();
    s.down(right, 450, 502);
    s.x().DrawingSpline = true;
    s.up(right, 451, 502);
    EXPECT_EQ(s.events, QStringList{u"LineMouseDown"_s});
    EXPECT_FALSE(s.x().DrawingSpline);

    // On empty paper with nothing armed: MouseUp with the point as reported; the paste point is kept clear of
    // the corner.
    s.events.clear();
    s.click(right, 10, 50);
    EXPECT_EQ(s.events, QStringList{u"MouseUp 2 10 50"_s});
    EXPECT_FLOAT_EQ(s.x().lastUpX(), 88);
    EXPECT_FLOAT_EQ(s.x().lastUpY(), 88);

    // A curve armed without IsDrawing: no page menu.
    s.events.clear();
    s.x().DrawingSpline = true;
    s.click(right, 700, 900);
    EXPECT_TRUE(s.events.isEmpty());
    EXPECT_FALSE(s.x().DrawingSpline);
}

TEST(ManageCurveMouse, HoverShowsTheCursorOfWhatIsUnderTheMouse)
{
    Session s;
    s.c.addCurve(1, {{300, 500}, {600, 500}});
    s.move(0, 450, 503);
    EXPECT_EQ(s.x().cursorResource(), 103);
    s.move(0, 450, 520);
    EXPECT_EQ(s.x().cursorResource(), 101);
    s.click(left, 450, 502);
    s.move(0, 598, 501); // a vertex of the selected curve
    EXPECT_EQ(s.x().cursorResource(), 105);
    EXPECT_EQ(s.x().curPointID(), 2);
}

TEST(ManageCurveCommands, PastePutsTheCopyAtTheLastReleasePoint)
{
    Session s;
    s.x().Paste(); // nothing copied yet
    EXPECT_TRUE(s.events.isEmpty());
    auto curve = s.c.addCurve(1, {{300, 500}, {400, 450}, {600, 300}});
    curve->crColor = 0xFF;
    curve->PenWidthMM = 0.6f;
    curve->setPenStyle(flexara::OrvanDash);
    curve->Tag = vb::Variant(u"plan"_s);
    s.x().AllCount = 1;
    s.click(left, 400, 452);
    ASSERT_TRUE(s.x().Copy());
    s.x().setZoomFactor(2);
    s.click(right, 50, 700); // on empty paper: the page menu's point, x kept at 88
    s.events.clear();
    s.x().Paste();
    s.x().Paste();
    EXPECT_EQ(s.events, (QStringList{u"Change"_s, u"Change"_s}));
    EXPECT_EQ(s.x().AllCount, 3);
    for (vb::Long id : {2, 3}) {
        const auto pasted = s.x().AllPs->Item(id);
        ASSERT_TRUE(pasted) << id;
        EXPECT_EQ(verticesOf(*pasted), (QList<QPointF>{{44, 350}, {144, 300}, {344, 150}}));
        EXPECT_EQ(pasted->crColor, 0xFF);
        EXPECT_FLOAT_EQ(pasted->PenWidthMM, 0.6f);
        EXPECT_EQ(pasted->nPenStyle, flexara::OrvanDash);
        EXPECT_TRUE(pasted->Tag.isEmpty());
    }
    EXPECT_EQ(s.x().CurID, -1);
}

// Two curves drawn with the mouse on a new control's page at zoom 1, the plan selected, saved for a look.
TEST(ManageCurveRender, ShowsTwoCurvesOnTheFrame)
{
    Session s;
    const QDate first(s.x().BeginYear(), s.x().BeginMonth(), 1);
    const auto at = [&](int months, float percent) {
        return QPointF(s.x().ConvertDateToX(first.addMonths(months)) * s.x().ZoomFactor(),
                       s.x().ConvertPercentToY(percent) * s.x().ZoomFactor());
    };
    s.x().CurLineWidth = 0.4f;
    s.drawCurve({at(0, 0), at(4, 8), at(10, 35), at(16, 70), at(21, 92), at(25, 100)});
    s.x().CurLineColor = 0x0000FF;
    s.x().CurPenStyle = flexara::OrvanDash;
    s.drawCurve({at(0, 0), at(5, 6), at(11, 30), at(14, 48)});
    s.click(left, float(at(10, 35).x()), float(at(10, 35).y()));
    ASSERT_EQ(s.x().CurID, 1);
    EXPECT_EQ(s.x().AllCount, 2);
    EXPECT_TRUE(s.c.boxes.boxes().isEmpty());
    ASSERT_TRUE(s.c->Back1->image().save(testpaths::outputFile(u"managecurve-curves.png"_s)));
}

} // namespace

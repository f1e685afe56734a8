#include "curvefixture.h"

#include "tests/charts/headerink.h"
#include "tests/charts/recordingtarget.h"
#include "tests/support/testpaths.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using chartstest::RecordingTarget;
using chartstest::hasLine;
using chartstest::rectOf;
using chartstest::textCall;
using curvetest::NewControl;
using gdi::DrawCall;

namespace {

// The rectangle of the text drawn with its top at top.
gdi::Rect rectAt(const gdi::RecordingContext &dc, const QString &text, int top)
{
    for (const DrawCall &call : dc.calls())
        if (call.op == DrawCall::Op::DrawText && call.text == text && call.rect.top == top) return call.rect;
    return gdi::Rect{-1, -1, -1, -1};
}

// The vertical ticks in the two header rows (Sb 112 .. A 176), as x, top and bottom.
QList<QList<int>> headerTicks(const gdi::RecordingContext &dc)
{
    QList<QList<int>> ticks;
    for (const DrawCall &call : dc.callsOf(DrawCall::Op::LineTo))
        if (call.from.x() == call.to.x() && call.from.x() != 160 && call.to.y() <= 176)
            ticks << QList<int>{call.to.x(), call.from.y(), call.to.y()};
    return ticks;
}

// A page at zoom 1, 4 pixels a millimetre, in round numbers: L 40, T 40, Tb 80, Sb 112, D 160, H1 144,
// A 176 (100 %), Fb 576 (0 %), R 960; a 5 % step q is 20 pixels down and d 40 pixels across.
void setRoundPage(curvana::ManageCurve &c)
{
    c.PaintMe = false;
    c.setOffsetL(10);
    c.setOffsetT(10);
    c.setLeftTitleWidth(30);
    c.setMainWidth(200);
    c.setTitleHeight(10);
    c.setSubHeight(8);
    c.setHeadHeight(8);
    c.setMainHeight(100);
    c.mainFont()->setSize(12);
}

void setSpan(curvana::ManageCurve &c, int beginYear, int beginMonth, int endYear, int endMonth)
{
    c.setBeginYear(vb::Integer(beginYear));
    c.setBeginMonth(vb::Integer(beginMonth));
    c.setEndYear(vb::Integer(endYear));
    c.setEndMonth(vb::Integer(endMonth));
    c.setGongQi((endYear * 12 + endMonth) - (beginYear * 12 + beginMonth) + 1);
}

struct Frame
{
    NewControl c;
    RecordingTarget target;
    explicit Frame(int beginYear = 2004, int beginMonth = 11, int endYear = 2005, int endMonth = 2)
    {
        setRoundPage(*c);
        setSpan(*c, beginYear, beginMonth, endYear, endMonth);
        c->DrawBack(target, 4, 4, 1);
    }
    const gdi::RecordingContext &dc() const { return target.dc; }
};

TEST(ManageCurveFrame, TheOuterFrameHoldsTwoHeaderRowsAndTheChartArea)
{
    Frame f;
    ASSERT_TRUE(f.c.boxes.boxes().isEmpty());
    const QList<DrawCall> frames = f.dc().callsOf(DrawCall::Op::Rectangle);
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames.first().rect, (gdi::Rect{40, 112, 960, 576}));
    EXPECT_EQ(frames.first().pen.width, 2); // 0.4 mm
    EXPECT_EQ(frames.first().brush.style, gdi::BrushStyle::Hollow);
    // The corner cell's two diagonals, the header lines and the left column's edge, in the inner pen.
    EXPECT_TRUE(hasLine(f.dc(), 40, 112, 160, 144));
    EXPECT_TRUE(hasLine(f.dc(), 40, 112, 160, 176));
    EXPECT_TRUE(hasLine(f.dc(), 160, 144, 960, 144));
    EXPECT_TRUE(hasLine(f.dc(), 40, 176, 960, 176));
    EXPECT_TRUE(hasLine(f.dc(), 160, 112, 160, 576));
    EXPECT_EQ(rectOf(f.dc(), u"年度"_s), (gdi::Rect{40, 112, 160, 144}));
    EXPECT_EQ(rectOf(f.dc(), u"季度"_s), (gdi::Rect{40, 144, 160, 165})); // two thirds of a row
    EXPECT_EQ(rectOf(f.dc(), u"进度"_s), (gdi::Rect{40, 144, 160, 171})); // five sixths
    EXPECT_EQ(textCall(f.dc(), u"进度"_s)->flags,
              gdi::TextFlag::SingleLine | gdi::TextFlag::Bottom | gdi::TextFlag::Center);
    // The title and the contract-section row as in every chart.
    EXPECT_EQ(rectOf(f.dc(), f.c->Title()), (gdi::Rect{40, 40, 960, 80}));
    EXPECT_EQ(rectOf(f.dc(), u"第    合同段"_s), (gdi::Rect{960 - 140, 80, 960 - 20, 112}));
}

TEST(ManageCurveFrame, FourMonthsAcrossAYearEndTickBothRowsAtTheThirdColumn)
{
    Frame f(2004, 11, 2005, 2);
    // A month is 200 pixels: January starts at 560.
    EXPECT_EQ(headerTicks(f.dc()), (QList<QList<int>>{{560, 144, 176}, {560, 112, 144}}));
    EXPECT_EQ(rectOf(f.dc(), u"四"_s), (gdi::Rect{160, 144, 560, 176}));
    EXPECT_EQ(rectOf(f.dc(), u"一"_s), (gdi::Rect{560, 144, 960, 176}));
    EXPECT_EQ(rectOf(f.dc(), u"2004"_s), (gdi::Rect{160, 112, 560, 144}));
    EXPECT_EQ(rectOf(f.dc(), u"2005"_s), (gdi::Rect{560, 112, 960, 144}));
    // No month row.
    EXPECT_FALSE(textCall(f.dc(), u"11"_s));
}

TEST(ManageCurveFrame, OneMonthFillsBothRowsWithoutATick)
{
    Frame f(2006, 5, 2006, 5);
    EXPECT_TRUE(headerTicks(f.dc()).isEmpty());
    EXPECT_EQ(rectOf(f.dc(), u"二"_s), (gdi::Rect{160, 144, 960, 176}));
    EXPECT_EQ(rectOf(f.dc(), u"2006"_s), (gdi::Rect{160, 112, 960, 144}));
}

TEST(ManageCurveFrame, ThePercentOfWorkScaleLabelsEveryOtherLineOfAFivePercentGrid)
{
    Frame f;
    constexpr int middleRight = gdi::TextFlag::SingleLine | gdi::TextFlag::VCenter | gdi::TextFlag::Right;
    const DrawCall *top = textCall(f.dc(), u"100"_s);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->rect, (gdi::Rect{40, 176, 157, 216}));
    EXPECT_EQ(top->flags, gdi::TextFlag::SingleLine | gdi::TextFlag::Right);
    for (int i = 1; i <= 9; ++i) {
        const DrawCall *label = textCall(f.dc(), QString::number(100 - 10 * i));
        ASSERT_TRUE(label) << i;
        // Centred on the level 2q i below the 100 % line.
        EXPECT_EQ(label->rect, (gdi::Rect{40, 176 + 40 * i - 20, 157, 176 + 40 * i + 20})) << i;
        EXPECT_EQ(label->flags, middleRight);
    }
    QList<int> levels;
    for (const DrawCall &call : f.dc().callsOf(DrawCall::Op::LineTo))
        if (call.from.y() == call.to.y() && call.from.x() == 160 && call.to.x() == 960 && call.to.y() > 176)
            levels << call.to.y();
    QList<int> expected;
    for (int step = 1; step <= 19; ++step)
        expected << 176 + 20 * step;
    std::sort(levels.begin(), levels.end());
    EXPECT_EQ(levels, expected); // 95 % down to 5 %
    for (const DrawCall &call : f.dc().callsOf(DrawCall::Op::LineTo)) {
        if (call.from.y() == call.to.y() && call.to.y() > 176) {
            EXPECT_EQ(call.pen.width, 1); // 0.2 mm, rounded
        }
    }
}

TEST(ManageCurveFrame, ThePercentOfPeriodScaleRunsFromZeroUnderTheColumnEdgeToAHundredAtTheRight)
{
    Frame f;
    // The label row: 0.35273 mm a point of the 12-point main font plus 2 mm, 25 pixels.
    for (int i = 0; i <= 18; i += 2) {
        EXPECT_EQ(rectAt(f.dc(), QString::number(i / 2 * 10), 576),
                  (gdi::Rect{160 + 40 * (i - 1), 576, 160 + 40 * (i + 1), 601}))
            << i;
    }
    EXPECT_EQ(rectAt(f.dc(), u"100"_s, 576), (gdi::Rect{880, 576, 960, 601}));
    QList<int> columns;
    for (const DrawCall &call : f.dc().callsOf(DrawCall::Op::LineTo))
        if (call.from.x() == call.to.x() && call.from.y() == 176 && call.to.y() == 576) columns << call.to.x();
    QList<int> expected;
    for (int step = 1; step <= 19; ++step)
        expected << 160 + 40 * step;
    EXPECT_EQ(columns, expected);
    EXPECT_EQ(rectOf(f.dc(), u"工期历程的百分比（%）"_s), (gdi::Rect{160, 601, 960, 626}));
}

TEST(ManageCurveFrame, TheLeftCaptionStandsOneCharacterALineWithEmptyLinesBetween)
{
    Frame f;
    // As recorded: each CR LF is a line break.
    const QString caption = u"工\n\n程\n\n完\n\n成\n\n的\n\n百\n\n分\n\n比\n\n（%）"_s;
    const DrawCall *call = textCall(f.dc(), caption);
    ASSERT_TRUE(call);
    // From (100 - 6 x 12) / 2 mm below the 100 % line to the frame's bottom, right edge D - MainWidth / 20.
    EXPECT_EQ(call->rect, (gdi::Rect{40, 232, 120, 576}));
    EXPECT_EQ(call->flags, gdi::TextFlag::Center | gdi::TextFlag::WordBreak);
}

TEST(ManageCurveFrame, TextsTakeTheZoomedFontsAndColours)
{
    NewControl c;
    setRoundPage(*c);
    c->setMainTextColor(0x0000FF);
    c->setTitleTextColor(0x00FF00);
    RecordingTarget target;
    c->DrawBack(target, 4, 4, 0.75f);
    EXPECT_EQ(target.fontPuts.mid(0, 6), (QStringList{u"FontName"_s, u"FontSize"_s, u"FontBold"_s, u"FontItalic"_s,
                                                      u"FontStrikethru"_s, u"FontUnderline"_s}));
    const DrawCall *year = textCall(target.dc, u"年度"_s);
    ASSERT_TRUE(year);
    EXPECT_FLOAT_EQ(float(year->font.size), 9.0f);
    EXPECT_EQ(year->color, 0x0000FFu);
    EXPECT_EQ(textCall(target.dc, c->Title())->color, 0x00FF00u);
}

TEST(ManageCurveFrame, AnErrorEndsTheFrameAndReachesTheCaller)
{
    NewControl c;
    c.boxes.clearBoxes();
    QObject nothing;
    EXPECT_EQ(curvetest::errorOf([&] { c->DrawBack(nothing, 4, 4, 1); }), vb::ErrorNumber::MemberNotFound);
    EXPECT_TRUE(c.boxes.boxes().isEmpty());
}

TEST(ManageCurveLines, ACurveIsASplineThroughItsVerticesInItsOwnPen)
{
    NewControl c;
    auto curve = c.addCurve(1, {{100, 400}, {200, 300}, {300, 320}, {400, 200}});
    curve->PenWidthMM = 0.5f;
    curve->crColor = 0x123456;
    curve->setPenStyle(flexara::OrvanDash);
    RecordingTarget target;
    c->DrawAllP(*curve, target, c->PixPerMMX() * 2, c->PixPerMMY() * 2, 0.5f); // a target of twice the pixels
    const QList<DrawCall> drawn = target.dc.callsOf(DrawCall::Op::LineTo);
    ASSERT_GT(drawn.size(), 3); // sampled, not the polyline of the vertices
    QList<QPoint> path{drawn.first().from};
    for (const DrawCall &call : drawn) {
        EXPECT_EQ(call.pen.color, 0x123456u);
        EXPECT_EQ(call.pen.style, gdi::PenStyle::Dash);
        EXPECT_EQ(call.pen.width, int(vb::roundHalfEven(0.5f * 0.5f * c->PixPerMMX() * 2)));
        path << call.to;
    }
    EXPECT_EQ(path.first(), QPoint(100, 400));
    EXPECT_EQ(path.last(), QPoint(400, 200));
    EXPECT_TRUE(path.contains(QPoint(200, 300)));
}

TEST(ManageCurveLines, ACurveOfOneVertexIsNotDrawnAndNeverHit)
{
    NewControl c;
    c->setZoomFactor(1);
    auto curve = c.addCurve(1, {{200, 300}});
    RecordingTarget target;
    c->DrawAllP(*curve, target, 4, 4, 1);
    EXPECT_TRUE(target.dc.calls().isEmpty());
    EXPECT_FLOAT_EQ(c->DistanceToCurve(200, 300, *curve), 10000);
    EXPECT_FALSE(c->lineAt(200, 300));
}

TEST(ManageCurveLines, TheDragTraceIsADottedPixelInTheColourXorThePaper)
{
    NewControl c;
    auto curve = c.addCurve(1, {{100, 400}, {200, 300}, {300, 320}});
    curve->crColor = 0x0000FF;
    curve->PenWidthMM = 1;
    RecordingTarget target;
    c->DrawLineXorThin(*curve, target, c->PixPerMMX(), c->PixPerMMY(), 1);
    const QList<DrawCall> drawn = target.dc.callsOf(DrawCall::Op::LineTo);
    ASSERT_GT(drawn.size(), 2);
    EXPECT_EQ(drawn.first().pen.style, gdi::PenStyle::Dot);
    EXPECT_EQ(drawn.first().pen.width, 1);
    EXPECT_EQ(drawn.first().pen.color, 0x0000FFu ^ 0xFFFFFFu);
}

TEST(ManageCurveLines, ATrappedDrawingErrorShowsItsBoxAndTheNextCurveIsStillDrawn)
{
    NewControl c;
    c.addCurve(1, {{100, 400}, {200, 300}});
    c.addCurve(2, {{100, 200}, {200, 100}});
    c.boxes.clearBoxes();
    QObject nothing;
    c->DrawAllLines(nothing, 4, 4, 1);
    ASSERT_EQ(c.boxes.boxes().size(), 2);
    EXPECT_EQ(c.boxes.boxes().first().title, u"Errer Code:DrawAllP"_s);
}

// A straight curve from (100, 300) to (300, 300). The spline leaves and reaches its ends with no speed, so its
// samples crowd at the ends: x 100, 101.45, 105.6, ... 185.05, 200, 214.95, ... 300.
struct HitCase
{
    float zoom;
    float x;
    float y;
    float distance; // of DistanceToCurve
    bool hit;       // of the selection test
};

TEST(ManageCurveLines, HitsWithinSixPixelsOfTheSplinesSamples)
{
    const QList<HitCase> cases{
        {1, 200, 305.9f, 5.9f, true},
        {1, 200, 306, 6, false},      // exactly 6 from every sample
        {1, 200, 294.5f, 5.5f, true}, // above
        {1, 205, 300, 5, true},
        {1, 104, 300, 4, true},         // the first sample under 6 (x 100) ends the search, not the nearest
        {1, 192.5f, 300, 7.45f, false}, // on the curve, but 7.45 from the samples around it
        {1, 306, 300, 6, false},        // beyond the end: outside the widened box as well
        {1, 200, 320, 20, false},
        {2, 400, 605, 5, true}, // at zoom 2 the curve lies at y 600, its middle sample at x 400
        {2, 400, 606, 6, false},
    };
    for (const HitCase &k : cases) {
        NewControl c;
        c->setZoomFactor(k.zoom);
        auto curve = c.addCurve(1, {{100, 300}, {300, 300}});
        EXPECT_NEAR(c->DistanceToCurve(k.x, k.y, *curve), k.distance, 1e-3) << k.x << " " << k.y;
        EXPECT_EQ(c->lineAt(k.x, k.y) != nullptr, k.hit) << k.x << " " << k.y;
    }
}

TEST(ManageCurveLines, WhereCurvesOverlapTheFirstInOrderIsHitNotTheNearest)
{
    NewControl c;
    c->setZoomFactor(1);
    c.addCurve(5, {{100, 304}, {300, 304}});
    c.addCurve(2, {{100, 300}, {300, 300}});
    const auto hit = c->lineAt(200, 301);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->ID, 5);
}

TEST(ManageCurveLines, MaxOfTakesTheLarger)
{
    vb::Single result = 0;
    curvana::ManageCurve::MaxOf(3, 2, result);
    EXPECT_EQ(result, 3);
    curvana::ManageCurve::MaxOf(-1, 4, result);
    EXPECT_EQ(result, 4);
}

} // namespace

namespace {

// A printed year over a narrow quarter was cut ("02("): the headers read whole inside their cells or not at all.
TEST(ManageCurveFrame, TimeHeadersReadWholeInTheirCellsAtEveryZoomAndOnPaper)
{
    NewControl c;
    chartstest::expectHeadersReadWhole(*c, c->LeftTitleWidth(), 2);
}

} // namespace

/*
 * Checks the four cSpline methods that draw a line together with a parallel one. Rows for the
 * methods are crossed with rows for the geometries, and each pair is drawn into a fresh
 * RecordingContext. The recorded segments must equal a list built from the expected parallel
 * points and the rounded given points. The parallel points belong to the geometry alone, so the
 * methods may differ only in their pens. Plain tests then cover the default distance and errors
 * raised before the first segment.
 */
#include "recorded.h"

#include "platform/vb/error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using flexara::SingleArray;

namespace {

const flexara::cSpline spline;
constexpr gdi::Color green = gdi::rgb(0, 128, 0);
constexpr auto givenStyle = flexara::OrvanDashDot;
constexpr int givenWidth = 2;

// A method with the pens of its parallel line and of the line itself, for the given pen (dash-dot, 2).
struct PairMethod
{
    const char *name;
    std::function<void(gdi::DrawingContext &, const SingleArray &, const SingleArray &, float)> draw;
    gdi::Pen parallelPen;
    gdi::Pen basePen;
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name for a failing case
// instead of the struct's bytes.
void PrintTo(const PairMethod &method, std::ostream *os)
{
    *os << method.name;
}

// Copied into the table below during dynamic initialization, which follows the order of
// definition, so both pens must stay above it.
const gdi::Pen givenPen = penOf(givenStyle, givenWidth, green);
const gdi::Pen thinDashed = penOf(flexara::OrvanDash, 1, green);

const QList<PairMethod> pairMethods = {
    {"DrawDoubleLine",
     [](auto &dc, auto &x, auto &y, float d) {
         spline.DrawDoubleLine(dc, x, y, givenStyle, givenWidth, green, d);
     },
     givenPen, givenPen},
    {"DrawMianCengLine",
     [](auto &dc, auto &x, auto &y, float d) {
         spline.DrawMianCengLine(dc, x, y, givenStyle, givenWidth, green, d);
     },
     givenPen, thinDashed},
    {"DrawJiCengLine",
     [](auto &dc, auto &x, auto &y, float d) {
         spline.DrawJiCengLine(dc, x, y, givenStyle, givenWidth, green, d);
     },
     thinDashed, givenPen},
    {"DrawSuiDaoLine",
     [](auto &dc, auto &x, auto &y, float d) {
         // The only row with a scaled width: for width 2 the parallel line is solid and 6 wide,
         // while the line itself keeps dash-dot 2.
         spline.DrawSuiDaoLine(dc, x, y, givenStyle, givenWidth, green, d);
     },
     penOf(flexara::OrvanSolid, 3 * givenWidth, green), givenPen},
};

struct Geometry
{
    const char *name;
    SingleArray x;
    SingleArray y;
    // Signed distance. With y growing downwards, a positive value lies to the left of the
    // direction of travel: a run to the right moves to y -5, a run downwards to x 5.
    float D;
    QList<QPoint> parallel;
};

void PrintTo(const Geometry &geometry, std::ostream *os)
{
    *os << geometry.name;
}

// Inner points go where the two shifted segments meet: y = -5 and x = 15 give (15, -5). On the
// diagonal, 5 times √2 is 7.07, hence the 7 and 17. A closed figure is not joined at its ends, so
// the square starts at (0, -5) and finishes at (-5, 0).
const QList<Geometry> geometries = {
    {"Straight", {0, 10, 20}, {0, 0, 0}, 5, {{0, -5}, {10, -5}, {20, -5}}},
    {"OtherSideForNegativeD", {0, 10, 20}, {0, 0, 0}, -5, {{0, 5}, {10, 5}, {20, 5}}},
    {"MitredOutsideTheTurn", {0, 10, 10}, {0, 0, 10}, 5, {{0, -5}, {15, -5}, {15, 10}}},
    {"MitredInsideTheTurn", {0, 10, 10}, {0, 0, -10}, 5, {{0, -5}, {5, -5}, {5, -10}}},
    // Start moved straight up, end straight right of the given points.
    {"Diagonal", {0, 10}, {0, 10}, 5, {{0, -7}, {17, 10}}},
    {"Vertical", {0, 0}, {0, 10}, 5, {{5, 0}, {5, 10}}},
    // Within about 5.7 degrees of vertical the start moves across; within about 11.5 degrees of horizontal
    // the end moves up.
    {"NearlyVerticalStartMovesAcross", {0, 0.5f}, {0, 10}, 5, {{5, 0}, {6, 10}}},
    {"NearlyHorizontalEndMovesUp", {0, 10}, {0, 1.5f}, 5, {{0, -5}, {10, -3}}},
    {"TurningStraightBack", {0, 10, 0}, {0, 0, 0}, 5, {{0, -5}, {10, 0}, {0, 5}}},
    {"OnTheLineForZeroD", {0, 10, 10}, {0, 0, 10}, 0, {{0, 0}, {10, 0}, {10, 10}}},
    {"ClosedSquare",
     {0, 20, 20, 0, 0},
     {0, 0, 20, 20, 0},
     5,
     {{0, -5}, {25, -5}, {25, 25}, {-5, 25}, {-5, 0}}},
    {"EndingOnARepeatedPoint", {0, 10, 10}, {0, 0, 0}, 5, {{0, -5}, {10, -5}, {10, -5}}},
};

QList<QPoint> basePoints(const Geometry &g)
{
    QList<QPoint> points;
    // Rounds half to even in the default rounding mode, so 0.5 becomes 0 and 1.5 becomes 2.
    for (qsizetype i = 0; i < g.x.size(); ++i)
        points.append({int(std::nearbyint(g.x[i])), int(std::nearbyint(g.y[i]))});
    return points;
}

class ParallelLines : public testing::TestWithParam<std::tuple<PairMethod, Geometry>>
{
};

// First the parallel line with its pen, then the line itself with its own.
TEST_P(ParallelLines, DrawTheParallelLineThenTheLineWithTheirPens)
{
    const auto &[method, geometry] = GetParam();
    gdi::RecordingContext dc;
    method.draw(dc, geometry.x, geometry.y, geometry.D);
    EXPECT_EQ(segmentsOf(dc), pathSegments(geometry.parallel, method.parallelPen) +
                                  pathSegments(basePoints(geometry), method.basePen));
    EXPECT_EQ(dc.pen(), gdi::Pen{});
}

INSTANTIATE_TEST_SUITE_P(Methods, ParallelLines,
                         testing::Combine(testing::ValuesIn(pairMethods), testing::ValuesIn(geometries)));

TEST(ParallelLines, DefaultDistanceIsFive)
{
    const SingleArray x{0, 10, 20};
    const SingleArray y{0, 0, 0};
    const QList<std::function<void(gdi::DrawingContext &)>> calls = {
        [&](auto &dc) { spline.DrawDoubleLine(dc, x, y, flexara::OrvanSolid, 1, 0); },
        [&](auto &dc) { spline.DrawMianCengLine(dc, x, y, flexara::OrvanSolid, 1, 0); },
        [&](auto &dc) { spline.DrawJiCengLine(dc, x, y, flexara::OrvanSolid, 1, 0); },
        [&](auto &dc) { spline.DrawSuiDaoLine(dc, x, y, flexara::OrvanSolid, 1, 0); },
    };
    for (const auto &call : calls) {
        gdi::RecordingContext dc;
        call(dc);
        // Three points give two segments for each of the two lines. The assertion also guards the
        // indexing below, where 0 and 1 belong to the parallel line.
        ASSERT_EQ(segmentsOf(dc).size(), 4);
        EXPECT_EQ(segmentsOf(dc)[0].from, QPoint(0, -5));
        EXPECT_EQ(segmentsOf(dc)[1].to, QPoint(20, -5));
    }
}

TEST(DrawSuiDaoLine, AWideWidthBeyondThirtyTwoBitsOverflowsBeforeDrawing)
{
    gdi::RecordingContext dc;
    try {
        // Tripling this width gives 3,000,000,000, above the 32-bit limit of 2,147,483,647.
        spline.DrawSuiDaoLine(dc, {0, 10}, {0, 0}, flexara::OrvanSolid, 1'000'000'000, green, 5);
        FAIL() << "no error";
    } catch (const vb::RuntimeError &error) {
        EXPECT_EQ(error.number(), vb::ErrorNumber::Overflow);
    }
    EXPECT_TRUE(dc.calls().isEmpty());
}

TEST(ParallelLines, AnOffsetBeyondThirtyTwoBitsFailsBeforeDrawing)
{
    gdi::RecordingContext dc;
    // The whole parallel line has to be worked out before the first segment is drawn, or the
    // context would already hold calls when the error arrives.
    EXPECT_THROW(spline.DrawDoubleLine(dc, {0, 10, 20}, {0, 0, 0}, flexara::OrvanSolid, 1, green, 3e9f),
                 vb::RuntimeError);
    EXPECT_TRUE(dc.calls().isEmpty());
}

} // namespace

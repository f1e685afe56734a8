/*
 * Runs every drawing method in one table through the rules they share: arrays that form no line
 * draw nothing, the caller's colour is used, and the context's pen comes back. The tests after
 * that pin down DrawSingleLine, DrawHorLine and DrawVerLine point by point, with their rounding,
 * pens and overflow. Each call draws into its own RecordingContext, and the expectations are read
 * from what that context recorded.
 */
#include "recorded.h"

#include "platform/vb/error.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using flexara::SingleArray;

namespace {

constexpr gdi::Color red = gdi::rgb(200, 0, 0);

// Every drawing method, called with the pen (dash-dot, 2, red) and its default lengths.
struct Method
{
    const char *name;
    std::function<void(gdi::DrawingContext &, const SingleArray &, const SingleArray &)> draw;
};

void PrintTo(const Method &method, std::ostream *os)
{
    *os << method.name;
}

const flexara::cSpline spline;
constexpr auto style = flexara::OrvanDashDot;

// Feeds both parameterized suites below, so a row added here is checked against the four unusable
// shapes and for colour and pen as well.
const QList<Method> allMethods = {
    {"DrawSingleLine", [](auto &dc, auto &x, auto &y) { spline.DrawSingleLine(dc, x, y, style, 2, red); }},
    {"DrawSpline", [](auto &dc, auto &x, auto &y) { spline.DrawSpline(dc, x, y, style, 2, red); }},
    {"DrawDoubleLine", [](auto &dc, auto &x, auto &y) { spline.DrawDoubleLine(dc, x, y, style, 2, red); }},
    {"DrawMianCengLine",
     [](auto &dc, auto &x, auto &y) { spline.DrawMianCengLine(dc, x, y, style, 2, red); }},
    {"DrawSuiDaoLine", [](auto &dc, auto &x, auto &y) { spline.DrawSuiDaoLine(dc, x, y, style, 2, red); }},
    {"DrawQiaoLiangShangBu",
     [](auto &dc, auto &x, auto &y) { spline.DrawQiaoLiangShangBu(dc, x, y, style, 2, red); }},
    {"DrawQiaoLiangXiaBu",
     [](auto &dc, auto &x, auto &y) { spline.DrawQiaoLiangXiaBu(dc, x, y, style, 2, red); }},
    {"DrawFangHuLine", [](auto &dc, auto &x, auto &y) { spline.DrawFangHuLine(dc, x, y, style, 2, red); }},
    {"DrawJiCengLine", [](auto &dc, auto &x, auto &y) { spline.DrawJiCengLine(dc, x, y, style, 2, red); }},
    {"DrawHorLine", [](auto &dc, auto &x, auto &y) { spline.DrawHorLine(dc, x, y, style, 2, red); }},
    {"DrawVerLine", [](auto &dc, auto &x, auto &y) { spline.DrawVerLine(dc, x, y, style, 2, red); }},
};

// Arrays that cannot form a line, because their lengths differ or they hold fewer than two points.
struct NoLine
{
    const char *name;
    SingleArray x;
    SingleArray y;
};

void PrintTo(const NoLine &shape, std::ostream *os)
{
    *os << shape.name;
}

class EveryMethodWithoutALine : public testing::TestWithParam<std::tuple<Method, NoLine>>
{
};

TEST_P(EveryMethodWithoutALine, DrawsNothingAndSucceeds)
{
    const auto &[method, shape] = GetParam();
    gdi::RecordingContext dc;
    EXPECT_NO_THROW(method.draw(dc, shape.x, shape.y));
    // Looks at the raw calls, since segmentsOf keeps only LineTo and would hide a call of another
    // kind.
    EXPECT_TRUE(dc.calls().isEmpty());
}

// Unequal arrays are not cut to the shorter one: four x values with three y values share three
// usable points, and still nothing may be drawn.
INSTANTIATE_TEST_SUITE_P(
    Shapes, EveryMethodWithoutALine,
    testing::Combine(testing::ValuesIn(allMethods),
                     testing::Values(NoLine{"UnequalBounds", {0, 10, 20, 30}, {0, 10, 20}},
                                     NoLine{"UnequalBoundsTheOtherWay", {0, 10}, {0, 10, 20}},
                                     NoLine{"SinglePoint", {5}, {5}}, NoLine{"Empty", {}, {}})));

class EveryMethod : public testing::TestWithParam<Method>
{
};

// The pens are the call's own: every line is drawn in the caller's colour, and the context gets back the
// pen it had.
TEST_P(EveryMethod, DrawsInTheCallersColourAndRestoresThePen)
{
    gdi::RecordingContext dc;
    // Differs from the drawing pen in style, width and colour, and is set beforehand, so resetting
    // the context to a default pen would not pass as restoring it.
    const gdi::Pen before{gdi::PenStyle::Dot, 7, gdi::rgb(1, 2, 3)};
    dc.setPen(before);
    GetParam().draw(dc, {10, 60, 60}, {10, 10, 50});
    const QList<Segment> segments = segmentsOf(dc);
    // Without this, a method that drew nothing would pass the colour loop.
    ASSERT_FALSE(segments.isEmpty());
    for (const Segment &segment : segments)
        EXPECT_EQ(segment.pen.color, red);
    EXPECT_EQ(dc.pen(), before);
}

INSTANTIATE_TEST_SUITE_P(All, EveryMethod, testing::ValuesIn(allMethods));

TEST(DrawSingleLine, TwoPointsGiveOneSegmentWithTheGivenPen)
{
    gdi::RecordingContext dc;
    spline.DrawSingleLine(dc, {3, 40}, {4, 50}, flexara::OrvanDash, 2, red);
    EXPECT_EQ(segmentsOf(dc), (QList<Segment>{{{3, 4}, {40, 50}, penOf(1, 2, red)}}));
}

TEST(DrawSingleLine, RoundsEveryCoordinateHalfToEven)
{
    gdi::RecordingContext dc;
    // Halves go to the even neighbour: 10.5 becomes 10 but 11.5 becomes 12, -2.5 becomes -2 and
    // 3.5 becomes 4. Rounding halves up would give 11 for the first. The last point, 0.49 and
    // -0.51, shows ordinary rounding to 0 and -1.
    spline.DrawSingleLine(dc, {10.5f, 11.5f, -2.5f, 0.49f}, {11.5f, 10.5f, 3.5f, -0.51f}, flexara::OrvanSolid,
                          1, 0);
    EXPECT_EQ(segmentsOf(dc), pathSegments({{10, 12}, {12, 10}, {-2, 4}, {0, -1}}, penOf(0, 1, 0)));
}

TEST(DrawSingleLine, DrawsAClosedFigureAndRepeatedPointsAsGiven)
{
    gdi::RecordingContext dc;
    const gdi::Pen pen = penOf(0, 1, red);
    // Six points must give five segments, including one of zero length at (20, 0); repeated points
    // are not merged.
    spline.DrawSingleLine(dc, {0, 20, 20, 20, 0, 0}, {0, 0, 0, 20, 20, 0}, flexara::OrvanSolid, 1, red);
    EXPECT_EQ(segmentsOf(dc), pathSegments({{0, 0}, {20, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}}, pen));
}

TEST(DrawSingleLine, HandsStyleAndWidthToThePenUnchanged)
{
    // Zero and negative widths and a style of -1 must arrive as given, with no clamping or
    // replacement. The loop's style hides the constant of the same name above.
    for (const auto &[style, width] : QList<std::pair<int, int>>{{4, 0}, {5, -3}, {9, 1}, {-1, 100}}) {
        gdi::RecordingContext dc;
        spline.DrawSingleLine(dc, {0, 9}, {0, 0}, flexara::LineStyleConstant(style), width, red);
        ASSERT_EQ(segmentsOf(dc).size(), 1);
        EXPECT_EQ(segmentsOf(dc)[0].pen, penOf(style, width, red)) << style << " " << width;
    }
}

TEST(DrawSingleLine, ACoordinateBeyondThirtyTwoBitsFailsWithOverflowKeepingWhatWasDrawn)
{
    gdi::RecordingContext dc;
    try {
        // 3e9 is above the 32-bit limit of 2,147,483,647. Only the third point fails, so the
        // segment between the first two is already recorded.
        spline.DrawSingleLine(dc, {0, 10, 3e9f}, {0, 0, 0}, flexara::OrvanSolid, 1, red);
        FAIL() << "no error";
    } catch (const vb::RuntimeError &error) {
        EXPECT_EQ(error.number(), vb::ErrorNumber::Overflow);
        EXPECT_EQ(error.description(), u"溢出"_s);
        EXPECT_EQ(error.source(), u"Flexara.cSpline"_s);
    }
    EXPECT_EQ(segmentsOf(dc), pathSegments({{0, 0}, {10, 0}}, penOf(0, 1, red)));
    // The pen must be restored on the way out of the error too.
    EXPECT_EQ(dc.pen(), gdi::Pen{});
}

TEST(DrawHorLine, RunsAtTheFirstPointsHeightVisitingXInArrayOrder)
{
    gdi::RecordingContext dc;
    // The heights 80 and 30 are ignored. The x values turn back from 40 to 25, so sorting them or
    // drawing one line from smallest to largest would fail.
    spline.DrawHorLine(dc, {10, 40, 25}, {5, 80, 30}, flexara::OrvanSolid, 1, red);
    EXPECT_EQ(segmentsOf(dc), pathSegments({{10, 5}, {40, 5}, {25, 5}}, penOf(0, 1, red)));
}

TEST(DrawVerLine, RunsAtTheFirstPointsXVisitingYInArrayOrder)
{
    gdi::RecordingContext dc;
    // The mirror case: x stays at 10 and the line runs down to 80, then back to 30.
    spline.DrawVerLine(dc, {10, 40, 25}, {5, 80, 30}, flexara::OrvanDot, 3, red);
    EXPECT_EQ(segmentsOf(dc), pathSegments({{10, 5}, {10, 80}, {10, 30}}, penOf(2, 3, red)));
}

} // namespace

/*
 * Checks the three cSpline methods that draw a line with ticks along it. Wrappers fix style, width
 * and colour, so a table row supplies only the points, the spacing and the tick length. Each
 * segment is drawn first and its ticks follow, before the next segment begins, and the expected
 * lists depend on that order. Two methods draw square ticks on opposite sides, and the third draws
 * slanted ones. Unusable spacings are tested separately, because they fail only after a line has
 * been drawn.
 */
#include "recorded.h"

#include "platform/vb/error.h"

#include <gtest/gtest.h>

#include <functional>

using flexara::SingleArray;

namespace {

const flexara::cSpline spline;
constexpr gdi::Color blue = gdi::rgb(0, 0, 255);
// Must match the style, width and colour written in the three wrappers below, since every expected
// segment carries this pen.
const gdi::Pen pen = penOf(flexara::OrvanSolid, 2, blue);

using TickedCall =
    std::function<void(gdi::DrawingContext &, const SingleArray &, const SingleArray &, float, float)>;

// Square ticks to the left of the direction of travel with y growing downwards: up from a line
// running right, to the right from a line running down.
const TickedCall shangBu = [](auto &dc, auto &x, auto &y, float dis, float lenth) {
    spline.DrawQiaoLiangShangBu(dc, x, y, flexara::OrvanSolid, 2, blue, dis, lenth);
};
// Square ticks on the other side, so they hang below a line running right.
const TickedCall xiaBu = [](auto &dc, auto &x, auto &y, float dis, float lenth) {
    spline.DrawQiaoLiangXiaBu(dc, x, y, flexara::OrvanSolid, 2, blue, dis, lenth);
};
// Ticks that lean forward along the line by 30 degrees from it. A length of 10 gives 8.66 along
// and 5 across, which rounds to (9, -5) on a line running right.
const TickedCall fangHu = [](auto &dc, auto &x, auto &y, float dis, float lenth) {
    spline.DrawFangHuLine(dc, x, y, flexara::OrvanSolid, 2, blue, dis, lenth);
};

struct TickCase
{
    const char *name;
    TickedCall draw;
    SingleArray x;
    SingleArray y;
    // Distance between tick starts, measured along the segment from its first point.
    float dis;
    float lenth;
    QList<std::pair<QPoint, QPoint>> expected; // segment lines and ticks in drawing order
};

void PrintTo(const TickCase &c, std::ostream *os)
{
    *os << c.name;
}

class TickedLines : public testing::TestWithParam<TickCase>
{
};

// Each segment's line, then its ticks, all with the given pen.
TEST_P(TickedLines, DrawEachSegmentThenItsTicks)
{
    const TickCase &c = GetParam();
    gdi::RecordingContext dc;
    c.draw(dc, c.x, c.y, c.dis, c.lenth);
    QList<Segment> expected;
    for (const auto &[from, to] : c.expected)
        expected.append({from, to, pen});
    // One comparison of the whole list covers the number, order, position and pen of the segments.
    EXPECT_EQ(segmentsOf(dc), expected);
    EXPECT_EQ(dc.pen(), gdi::Pen{});
}

using Line = std::pair<QPoint, QPoint>;

// Square ticks stand at 0 and at every whole spacing that fits, so 25 at a spacing of 10 gives
// three and 30 gives four. Slanted ticks are one fewer, two and three, and a segment of 7 gets one
// square tick but no slanted one. What is left over is not carried across a vertex: after a first
// segment of 15, the second starts again with a tick at (15, 0). A zero-length segment has no
// direction and still gets one tick straight up, and a negative spacing gives the bare line
// without an error.
INSTANTIATE_TEST_SUITE_P(
    Segments, TickedLines,
    testing::Values(
        TickCase{
            "ShangBuTicksUp",
            shangBu,
            {0, 25},
            {0, 0},
            10,
            5,
            {Line{{0, 0}, {25, 0}}, Line{{0, 0}, {0, -5}}, Line{{10, 0}, {10, -5}}, Line{{20, 0}, {20, -5}}}},
        TickCase{
            "XiaBuTicksDown",
            xiaBu,
            {0, 25},
            {0, 0},
            10,
            5,
            {Line{{0, 0}, {25, 0}}, Line{{0, 0}, {0, 5}}, Line{{10, 0}, {10, 5}}, Line{{20, 0}, {20, 5}}}},
        TickCase{"FangHuSlantsForwardAndUp",
                 fangHu,
                 {0, 25},
                 {0, 0},
                 10,
                 10,
                 {Line{{0, 0}, {25, 0}}, Line{{0, 0}, {9, -5}}, Line{{10, 0}, {19, -5}}}},
        TickCase{"SquareTickAtTheEndOfAWholeMultiple",
                 shangBu,
                 {0, 30},
                 {0, 0},
                 10,
                 5,
                 {Line{{0, 0}, {30, 0}}, Line{{0, 0}, {0, -5}}, Line{{10, 0}, {10, -5}},
                  Line{{20, 0}, {20, -5}}, Line{{30, 0}, {30, -5}}}},
        TickCase{
            "SlantedTicksStopOneSpacingEarlier",
            fangHu,
            {0, 30},
            {0, 0},
            10,
            10,
            {Line{{0, 0}, {30, 0}}, Line{{0, 0}, {9, -5}}, Line{{10, 0}, {19, -5}}, Line{{20, 0}, {29, -5}}}},
        TickCase{"ShortSegmentOneSquareTick",
                 xiaBu,
                 {0, 7},
                 {0, 0},
                 10,
                 5,
                 {Line{{0, 0}, {7, 0}}, Line{{0, 0}, {0, 5}}}},
        TickCase{"ShortSegmentNoSlantedTick", fangHu, {0, 7}, {0, 0}, 10, 10, {Line{{0, 0}, {7, 0}}}},
        TickCase{"CountingStartsAfreshAtEveryVertex",
                 shangBu,
                 {0, 15, 15},
                 {0, 0, 15},
                 10,
                 5,
                 {Line{{0, 0}, {15, 0}}, Line{{0, 0}, {0, -5}}, Line{{10, 0}, {10, -5}},
                  Line{{15, 0}, {15, 15}}, Line{{15, 0}, {20, 0}}, Line{{15, 10}, {20, 10}}}},
        // Length 50 along (3, 4): a tick every (6, 8), each (4, -3) long, square to the segment.
        TickCase{"SpacedAlongADiagonal",
                 shangBu,
                 {0, 30},
                 {0, 40},
                 10,
                 5,
                 {Line{{0, 0}, {30, 40}}, Line{{0, 0}, {4, -3}}, Line{{6, 8}, {10, 5}},
                  Line{{12, 16}, {16, 13}}, Line{{18, 24}, {22, 21}}, Line{{24, 32}, {28, 29}},
                  Line{{30, 40}, {34, 37}}}},
        // Around a closed square, right, down, left and up on the screen: every tick points out of it, and
        // each corner carries the last tick of one side and the first of the next.
        TickCase{"ClosedSquareTicksOutward",
                 shangBu,
                 {0, 20, 20, 0, 0},
                 {0, 0, 20, 20, 0},
                 10,
                 5,
                 {Line{{0, 0}, {20, 0}},   Line{{0, 0}, {0, -5}},    Line{{10, 0}, {10, -5}},
                  Line{{20, 0}, {20, -5}}, Line{{20, 0}, {20, 20}},  Line{{20, 0}, {25, 0}},
                  Line{{20, 10}, {25, 10}}, Line{{20, 20}, {25, 20}}, Line{{20, 20}, {0, 20}},
                  Line{{20, 20}, {20, 25}}, Line{{10, 20}, {10, 25}}, Line{{0, 20}, {0, 25}},
                  Line{{0, 20}, {0, 0}},   Line{{0, 20}, {-5, 20}},  Line{{0, 10}, {-5, 10}},
                  Line{{0, 0}, {-5, 0}}}},
        TickCase{"ZeroLengthSegmentTicksStraightUp",
                 shangBu,
                 {5, 5},
                 {5, 5},
                 10,
                 5,
                 {Line{{5, 5}, {5, 5}}, Line{{5, 5}, {5, 0}}}},
        TickCase{"NegativeSpacingNoTicks", shangBu, {0, 25}, {0, 0}, -10, 5, {Line{{0, 0}, {25, 0}}}}));

TEST(TickedLines, DefaultSpacingAndLength)
{
    const SingleArray x{0, 25};
    const SingleArray y{0, 0};
    gdi::RecordingContext up;
    spline.DrawQiaoLiangShangBu(up, x, y, flexara::OrvanSolid, 1, 0);
    gdi::RecordingContext down;
    spline.DrawQiaoLiangXiaBu(down, x, y, flexara::OrvanSolid, 1, 0);
    gdi::RecordingContext slant;
    spline.DrawFangHuLine(slant, x, y, flexara::OrvanSolid, 1, 0);
    // One line and three ticks. The last tick, from (20, 0) to (20, -5), shows a default spacing
    // of 10 and a length of 5. The size is asserted first because the next line indexes the list.
    ASSERT_EQ(segmentsOf(up).size(), 4);
    EXPECT_EQ(segmentsOf(up)[3].to, QPoint(20, -5));
    ASSERT_EQ(segmentsOf(down).size(), 4);
    EXPECT_EQ(segmentsOf(down)[3].to, QPoint(20, 5));
    ASSERT_EQ(segmentsOf(slant).size(), 3);
    // The slanted method defaults to a length of 10: its last tick starts at (10, 0) and ends at
    // (18.66, -5) before rounding.
    EXPECT_EQ(segmentsOf(slant)[2].to, QPoint(19, -5));
}

struct SpacingFailure
{
    const char *name;
    SingleArray x;
    SingleArray y;
    float dis;
    int error;
};

void PrintTo(const SpacingFailure &c, std::ostream *os)
{
    *os << c.name;
}

class TickSpacingFailure : public testing::TestWithParam<SpacingFailure>
{
};

// The first segment's line is drawn before its ticks fail; nothing after it, and the pen is restored.
TEST_P(TickSpacingFailure, StopsAfterTheFirstSegmentsLine)
{
    const SpacingFailure &c = GetParam();
    // All three methods must fail alike, so a row's error number holds for square and slanted
    // ticks.
    for (const TickedCall &draw : {shangBu, xiaBu, fangHu}) {
        gdi::RecordingContext dc;
        try {
            draw(dc, c.x, c.y, c.dis, 5);
            // Does not leave the test, so the recorded line and the pen are still checked when no
            // error comes.
            ADD_FAILURE() << "no error";
        } catch (const vb::RuntimeError &error) {
            EXPECT_EQ(error.number(), c.error);
        }
        // Only the segment between the first two points is expected. The plain int conversion is
        // enough because the rows use whole coordinates.
        EXPECT_EQ(segmentsOf(dc),
                  pathSegments({{int(c.x[0]), int(c.y[0])}, {int(c.x[1]), int(c.y[1])}}, pen));
        EXPECT_EQ(dc.pen(), gdi::Pen{});
    }
}

// The segment length is divided by the spacing to count the ticks. 25 over 0 is a division by
// zero, whereas 0 over 0 is reported as an overflow, which is why the zero-length segment has its
// own row. 100 over 1e-8 is 1e10, more than a 32-bit count can hold.
INSTANTIATE_TEST_SUITE_P(
    Spacings, TickSpacingFailure,
    testing::Values(
        SpacingFailure{"ZeroSpacing", {0, 25, 25}, {0, 0, 25}, 0, vb::ErrorNumber::DivisionByZero},
        SpacingFailure{
            "ZeroSpacingOnAZeroLengthSegment", {5, 5, 25}, {5, 5, 5}, 0, vb::ErrorNumber::Overflow},
        SpacingFailure{
            "TickCountBeyondThirtyTwoBits", {0, 100, 200}, {0, 0, 0}, 1e-8f, vb::ErrorNumber::Overflow}));

} // namespace

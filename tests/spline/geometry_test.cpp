/*
 * Pins down the arithmetic the line drawing rests on: the angle constants, direction angles,
 * vector length, the corner of a parallel line and the rounding to device coordinates. Where the
 * code is expected to yield a particular single-precision value the comparison is exact; the
 * angles worked out in double precision get a tolerance.
 */
#include "spline/module1.h"

#include "platform/vb/error.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Module1, AngleConstantsAreWorkedOutFromTheSinglePrecisionPi)
{
    EXPECT_EQ(flexara::pi, 3.1415927f);
    EXPECT_EQ(flexara::twoPi, 6.2831855f);
    EXPECT_EQ(flexara::halfPi, 1.5707964f);
    EXPECT_EQ(flexara::threeHalfPi, 4.712389f);
}

struct AngleCase
{
    float x2;
    float y2;
    double expected;
};

class DirectionAngleFromOrigin : public testing::TestWithParam<AngleCase>
{
};

TEST_P(DirectionAngleFromOrigin, LiesInZeroToTwoPiTurningTowardsPositiveY)
{
    const AngleCase &c = GetParam();
    // Floats near 5.5 lie about 4.8e-7 apart, so 1e-6 leaves room for little more than
    // single-precision rounding.
    EXPECT_NEAR(flexara::DirectionAngle(0, 0, c.x2, c.y2), c.expected, 1e-6);
}

// The four half axes, the four quadrants, and a point equal to the origin, which gives 0.
INSTANTIATE_TEST_SUITE_P(Directions, DirectionAngleFromOrigin,
                         testing::Values(AngleCase{0, -3, 4.712389}, AngleCase{-1, 0, M_PI},
                                         AngleCase{1, -1, 7 * M_PI / 4}, AngleCase{0, 0, 0},
                                         AngleCase{0, 3, M_PI / 2}, AngleCase{2, 0, 0},
                                         AngleCase{1, 1, M_PI / 4}, AngleCase{-1, 1, 3 * M_PI / 4},
                                         AngleCase{-1, -1, 5 * M_PI / 4}));

TEST(Module1, DirectionAngleOnTheAxesGivesTheSinglePrecisionConstants)
{
    // The start is away from the origin, so the difference counts: from y 5 to y 2 is -3, hence
    // three halves of pi.
    EXPECT_EQ(flexara::DirectionAngle(5, 5, 5, 2), 4.712389f);
    EXPECT_EQ(flexara::DirectionAngle(5, 5, 5, 9), 1.5707964f);
    EXPECT_EQ(flexara::DirectionAngle(5, 5, 5, 5), 0.0f);
}

TEST(Module1, NormalizeAngleShiftsByTwoPiOnce)
{
    // A full turn becomes 0, so the upper end of the range is excluded.
    EXPECT_EQ(flexara::normalizeAngle(flexara::twoPi), 0.0f);
    EXPECT_EQ(flexara::normalizeAngle(-flexara::halfPi), flexara::threeHalfPi);
    EXPECT_EQ(flexara::normalizeAngle(1.0f), 1.0f);
}

TEST(Module1, HypotIsTheLengthOfTheVector)
{
    EXPECT_EQ(flexara::Hypot(3, -4), 5.0f);
    EXPECT_EQ(flexara::Hypot(0, 0), 0.0f);
}

// A line that runs out and comes straight back, with its two directions on either side of the zero angle
// (just above 0 and just below 2π): the parallel line passes through the corner, as it does when both
// directions are equal, instead of a mitre thousands of pixels long.
TEST(Module1, CornerOfALineTurningBackAcrossTheZeroAngleIsTheCornerItself)
{
    // The two directions are about 0.001 and 2π - 0.001, nearly 2π apart as numbers though the
    // lines almost coincide. A mitre at distance 5 would reach about 5 / sin(0.001), or 5000
    // pixels.
    EXPECT_EQ(flexara::CornerOffsetPoint(100, 0.1f, 0, 0, 100, -0.1f, 5), QPoint(0, 0));
    EXPECT_EQ(flexara::CornerOffsetPoint(100, -0.1f, 0, 0, 100, 0.1f, 5), QPoint(0, 0));
    EXPECT_EQ(flexara::CornerOffsetPoint(100, 0.1f, 0, 0, 100, 0.1f, 5), QPoint(0, 0));
}

TEST(Module1, DeviceCoordinatesRoundHalvesToEvenAndRefuseWhatDoesNotFit)
{
    EXPECT_EQ(flexara::toDevice(10.5), 10);
    EXPECT_EQ(flexara::toDevice(11.5), 12);
    EXPECT_EQ(flexara::toDevice(-2.5), -2);
    // The largest 32-bit value still fits; one more, or a NaN, throws.
    EXPECT_EQ(flexara::toDevice(2147483647.0), 2147483647);
    EXPECT_THROW(flexara::toDevice(2147483648.0), vb::RuntimeError);
    EXPECT_THROW(flexara::toDevice(std::nan("")), vb::RuntimeError);
}

} // namespace

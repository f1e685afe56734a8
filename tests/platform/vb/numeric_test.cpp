/*
 * Checks the numeric conversions at the points where they change their answer: ties between two
 * whole numbers, the ends of the Integer and Long ranges, negative fractions and the byte order of
 * a colour. Two parameterised suites run the same value through cInt and cLng, one comparing
 * results and the other error numbers.
 */
#include "platform/vb/error.h"
#include "platform/vb/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct RoundingCase
{
    double value;
    int expected;
};

class HalfToEven : public testing::TestWithParam<RoundingCase>
{
};

TEST_P(HalfToEven, CIntAndCLngRoundLikeVb)
{
    EXPECT_EQ(vb::cInt(GetParam().value), GetParam().expected);
    EXPECT_EQ(vb::cLng(GetParam().value), GetParam().expected);
}

// A tie goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4; just off the tie the nearer
// number wins.
INSTANTIATE_TEST_SUITE_P(Cases, HalfToEven,
                         testing::Values(RoundingCase{2.5, 2}, RoundingCase{3.5, 4}, RoundingCase{-2.5, -2},
                                         RoundingCase{-3.5, -4}, RoundingCase{0.5, 0}, RoundingCase{1.5, 2},
                                         RoundingCase{2.4999, 2}, RoundingCase{2.5001, 3}, RoundingCase{-0.4, 0},
                                         RoundingCase{32767.4, 32767}, RoundingCase{-32768.5, -32768}));

struct OverflowCase
{
    double value;
    bool integerOverflows;
    bool longOverflows;
};

class Overflow : public testing::TestWithParam<OverflowCase>
{
};

// Gives 0 when nothing was raised, which is how the tables below express success.
int errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const vb::RuntimeError &error) {
        return error.number();
    }
    return 0;
}

TEST_P(Overflow, FailsWithError6)
{
    const auto &c = GetParam();
    EXPECT_EQ(errorOf([&] { vb::cInt(c.value); }), c.integerOverflows ? 6 : 0);
    EXPECT_EQ(errorOf([&] { vb::cLng(c.value); }), c.longOverflows ? 6 : 0);
}

// The range is tested after rounding: 32767.5 becomes 32768 and overflows an Integer, while
// -32768.5 becomes -32768 and still fits. NaN overflows both types.
INSTANTIATE_TEST_SUITE_P(Cases, Overflow,
                         testing::Values(OverflowCase{32768, true, false}, OverflowCase{32767.5, true, false},
                                         OverflowCase{-32768.5, false, false}, OverflowCase{-32769, true, false},
                                         OverflowCase{2147483648.0, true, true},
                                         OverflowCase{std::numeric_limits<double>::quiet_NaN(), true, true}));

// The range is lopsided: 2 to the power 31 is one too many for a Long, its negative is the lowest
// Long.
TEST(Narrowing, WholeNumbersOutsideTheTypeFail)
{
    EXPECT_EQ(vb::toInteger(32767), 32767);
    EXPECT_EQ(errorOf([] { vb::toInteger(32768); }), 6);
    EXPECT_EQ(errorOf([] { vb::toLong(qint64(1) << 31); }), 6);
    EXPECT_EQ(vb::toLong(-(qint64(1) << 31)), std::numeric_limits<qint32>::min());
}

TEST(Int, TakesTheWholeNumberAtOrBelow)
{
    EXPECT_EQ(vb::Int(2.5), 2.0);
    EXPECT_EQ(vb::Int(-2.5), -3.0);
    EXPECT_EQ(vb::Int(-2.0), -2.0);
    EXPECT_EQ(vb::Int(176.37), 176.0);
}

TEST(Colour, RgbPutsRedInTheLowByte)
{
    // Equal parts look the same in any byte order, so the two pure colours below are what pin it
    // down.
    EXPECT_EQ(vb::rgb(204, 204, 204), 0xCCCCCC);
    EXPECT_EQ(vb::rgb(255, 0, 0), 0x0000FF);
    EXPECT_EQ(vb::rgb(0, 0, 255), 0xFF0000);
}

} // namespace

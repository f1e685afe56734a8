/*
 * Checks where the paper sits in the chart's window, when scroll bars appear, and how bar ranges,
 * wheel steps and the fitting zoom are worked out. Paper that fits with its margin is centred;
 * otherwise a bar appears and its value shifts the paper. A bar takes 16.667 pixels from the other
 * direction, which alters the centring and the range there. Expected values are in pixels, mostly
 * at 4 to the millimetre.
 */
#include "charts/common/pageplacement.h"

#include "tests/charts/errorof.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace charts::placement;

namespace {

// At 4 pixels a millimetre the margin that needs no bar is 16 pixels.
Input window(float paperWidth, float paperHeight, float width, float height)
{
    // The bar values are left as they come, so a test that scrolls sets hValue or vValue itself.
    Input in;
    in.paperWidth = paperWidth;
    in.paperHeight = paperHeight;
    in.innerWidth = width;
    in.innerHeight = height;
    in.pixPerMMX = 4;
    in.pixPerMMY = 4;
    return in;
}

TEST(PaperPlacement, AMarginOfExactlyFourMillimetresNeedsNoBar)
{
    // 484 + 16 = 500 just fills the window, leaving (500 - 484) / 2 = 8 on the left. One pixel
    // more of paper brings the bar.
    const Result exact = place(window(484, 300, 500, 400));
    EXPECT_FALSE(exact.hBarShown);
    EXPECT_FALSE(exact.vBarShown);
    EXPECT_FALSE(exact.cornerShown);
    EXPECT_EQ(exact.paperLeft, 8);
    EXPECT_EQ(exact.paperTop, 50);

    const Result short1 = place(window(485, 300, 500, 400));
    EXPECT_TRUE(short1.hBarShown);
    EXPECT_FALSE(short1.vBarShown);
    EXPECT_EQ(short1.hBar, QRectF(0, 400 - 16.667f, 500, 16.667f));
    EXPECT_EQ(short1.hFit.maximum, 1); // 16 + 485 - 500
    EXPECT_EQ(short1.paperLeft, 8);    // 2 mm in at value 0
    // The horizontal bar takes its thickness from the height before the paper is centred. 300 + 16
    // + 16.667 is still below 400, so no second bar follows.
    EXPECT_FLOAT_EQ(short1.paperTop, (100 - 16.667f) / 2);
}

TEST(PaperPlacement, VerticalBarAloneScrollsDownAndCentresAcross)
{
    Input in = window(300, 400, 500, 300);
    const Result top = place(in);
    EXPECT_FALSE(top.hBarShown);
    ASSERT_TRUE(top.vBarShown);
    EXPECT_EQ(top.vBar, QRectF(500 - 16.667f, 0, 16.667f, 300));
    // 16 + 400 - 300 = 116; the large step is a tenth of that and the small step a twentieth, both
    // rounded: 11.6 to 12 and 5.8 to 6.
    EXPECT_EQ(top.vFit.maximum, 116);
    EXPECT_EQ(top.vFit.largeChange, 12);
    EXPECT_EQ(top.vFit.smallChange, 6);
    EXPECT_FLOAT_EQ(top.paperLeft, (200 - 16.667f) / 2);
    EXPECT_EQ(top.paperTop, 8);

    // 500 is cut to the maximum of 116, so the top is 8 - 116 = -108 and the bottom edge is at
    // 292.
    in.vValue = 500; // the bar keeps its value within its maximum
    const Result bottom = place(in);
    EXPECT_EQ(bottom.paperTop + 400, 300 - 8); // the far edge 2 mm inside the window
}

TEST(PaperPlacement, BothBarsLeaveTheCornerAndKeepTheFarEdgesInsideTheOtherBar)
{
    Input in = window(600, 500, 500, 400);
    in.hValue = 1000;
    in.vValue = 1000;
    const Result r = place(in);
    ASSERT_TRUE(r.hBarShown && r.vBarShown);
    EXPECT_TRUE(r.cornerShown);
    // Each bar is shortened by the other's thickness, which leaves the corner square free.
    EXPECT_EQ(r.hBar, QRectF(0, 400 - 16.667f, 500 - 16.667f, 16.667f));
    EXPECT_EQ(r.vBar, QRectF(500 - 16.667f, 0, 16.667f, 400 - 16.667f));
    EXPECT_EQ(r.hFit.maximum, std::lround(16 + 600 + 16.667f - 500));
    // The range 132.667 is rounded to 133, so the far edge may be up to half a pixel off: 8 - 133
    // + 600 = 475 against 475.333.
    EXPECT_NEAR(r.paperLeft + 600, 500 - 16.667f - 8, 0.5);
    EXPECT_NEAR(r.paperTop + 500, 400 - 16.667f - 8, 0.5);
}

TEST(BarFit, ReducesALongRangeByPowersOfTwo)
{
    // The fields are the maximum, the divisor, the large step and the small step. The divisor
    // doubles until the range is short enough: 140000 is still 35000 after 4, so it takes 8 and
    // gives 17500.
    EXPECT_EQ(fitBar(40000), (BarFit{20000, 2, 2000, 1000}));
    EXPECT_EQ(fitBar(32666), (BarFit{32666, 1, 3267, 1633}));
    // One above the longest undivided range. Half of it is 16333.5, which rounds to the even
    // 16334, and both steps are taken from the reduced maximum.
    EXPECT_EQ(fitBar(32667), (BarFit{16334, 2, 1633, 817}));
    EXPECT_EQ(fitBar(140000), (BarFit{17500, 8, 1750, 875}));
    EXPECT_EQ(fitBar(2.5f).maximum, 2); // a half goes to the even neighbour
}

TEST(WheelValue, StepsSixMillimetresTimesTheFactorWithinTheBar)
{
    const float ppm = float(96 / 25.4);
    // Six millimetres are 6 x 3.7795 = 22.68 pixels, so 100 becomes 122.68 and rounds to 123. The
    // factor 2 doubles the step to 45.35 before rounding.
    EXPECT_EQ(wheelValue(ppm, 1, 1, 100, 0, 1000), 123);
    EXPECT_EQ(wheelValue(ppm, 1, -1, 100, 0, 1000), 77);
    EXPECT_EQ(wheelValue(ppm, 2, 1, 100, 0, 1000), 145);
    EXPECT_EQ(wheelValue(ppm, 1, 1, 990, 0, 1000), 1000);
    EXPECT_EQ(wheelValue(ppm, 1, 1, 1000, 0, 1000), 1000);
    EXPECT_EQ(wheelValue(ppm, 1, -1, 10, 0, 1000), 0);
    // A step beyond the 16-bit range stops at its end instead of overflowing.
    EXPECT_EQ(wheelValue(ppm, 4096, 1, 30000, 0, 32767), 32767);
    EXPECT_EQ(wheelValue(ppm, 4096, -1, 100, -32768, 32767), -32768);
}

TEST(FitZoom, FitsThePaperWithTwoMillimetresEitherSide)
{
    // Two millimetres on either side take 16 pixels: (816 - 16) / (4 x 200) = 1. A paper width of
    // 0 raises the division error instead of giving an infinite zoom.
    EXPECT_FLOAT_EQ(fitZoom(816, 4, 200), 1);
    EXPECT_FLOAT_EQ(fitZoom(416, 4, 200), 0.5f);
    EXPECT_EQ(chartstest::errorOf([] { fitZoom(416, 4, 0); }), vb::ErrorNumber::DivisionByZero);
}

} // namespace

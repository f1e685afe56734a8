// The arithmetic of the mouse drags: where a dragged outline may go, the ruler's grab zones, the size a
// ruler drag gives and its tip.
#include "grid/edit/outlinelimits.h"
#include "grid/edit/rulerdrag.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace lattix;

namespace {

constexpr double W = 10000;
constexpr double H = 8000;

TEST(OutlineLimits, ABoxKeepsSixtyTwipsFromEveryEdge)
{
    const struct
    {
        QPointF wanted;
        double width, height;
        QPointF expected;
    } cases[] = {
        {{500, 500}, 1000, 600, {500, 500}},
        {{-300, 20}, 1000, 600, {60, 60}},
        {{9500, 7900}, 1000, 600, {W - 60 - 1000, H - 60 - 600}},
        {{100, 100}, W, 600, {-60, 100}}, // too wide: the right limit wins
    };
    for (const auto &c : cases)
        EXPECT_EQ(outlinelimits::limitBox(c.wanted, c.width, c.height, W, H), c.expected) << c.wanted.x();
}

// A line drawn from right to left may come to 20 twips from the edges, one drawn from left to right to 60;
// both ends stay within.
TEST(OutlineLimits, ALineKeepsBothEndsWithinItsMargin)
{
    const struct
    {
        QPointF wanted;
        double dx, dy;
        QPointF expected;
    } cases[] = {
        {{0, 0}, 500, 300, {60, 60}},
        {{0, 0}, -500, 300, {520, 20}},
        {{W, H}, 500, -300, {W - 560, H - 60}},
        {{W, H}, -500, -300, {W - 20, H - 20}},
        {{4000, 4000}, -500, 300, {4000, 4000}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(outlinelimits::limitLine(c.wanted, c.dx, c.dy, W, H), c.expected) << c.dx;
}

// The triangle's apex (2 hy above its base corner) and its base keep 60 twips from the top and the bottom,
// its base's two ends 60 from the sides.
TEST(OutlineLimits, ATriangleKeepsItsApexAndBaseWithin)
{
    EXPECT_EQ(outlinelimits::limitTriangle({0, 0}, 300, 200, W, H), QPointF(60, 460));
    EXPECT_EQ(outlinelimits::limitTriangle({W, H}, 300, 200, W, H), QPointF(W - 660, H - 60));
    EXPECT_EQ(outlinelimits::limitTriangle({3000, 3000}, 300, 200, W, H), QPointF(3000, 3000));
}

TEST(RulerDrag, TheGrabZoneRunsFromTwentyBeforeToThirtyAfterABorder)
{
    EXPECT_TRUE(rulerdrag::inGrabZone(1025, 1000));
    EXPECT_TRUE(rulerdrag::inGrabZone(981, 1000));
    EXPECT_FALSE(rulerdrag::inGrabZone(980, 1000));
    EXPECT_FALSE(rulerdrag::inGrabZone(1030, 1000));
}

TEST(RulerDrag, ADraggedSizeIsAtLeastFiftySevenTwipsOnScreen)
{
    EXPECT_FLOAT_EQ(rulerdrag::draggedSize(200, 1000, 1), 1200);
    EXPECT_FLOAT_EQ(rulerdrag::draggedSize(-200, 1000, 2), 900);
    EXPECT_FLOAT_EQ(rulerdrag::draggedSize(-2000, 1000, 1), 57);
    EXPECT_FLOAT_EQ(rulerdrag::draggedSize(-2000, 1000, 2), 28.5f);
}

TEST(RulerDrag, TheTipGivesMillimetresAndPixels)
{
    const float fifteenth = 1.0f / 15;
    const struct
    {
        Qt::Orientation axis;
        vb::Long number;
        float size;
        int decimals;
        QString text;
    } cases[] = {
        {Qt::Horizontal, 3, 1100, 1, u"第3列宽度：19.4毫米，73像素"_s},
        {Qt::Horizontal, 3, 1100, 2, u"第3列宽度：19.4毫米，73像素"_s},
        {Qt::Vertical, 12, 567, 2, u"第12行高度：10.0毫米，38像素"_s},
        {Qt::Horizontal, 1, 10, 1, u"第1列宽度：1.0毫米，4像素"_s}, // taken as 57 twips
        // 1.45 mm to the hundredth (82.2 twips) shows as 1.5: the tenth is taken from the decimal digits.
        {Qt::Vertical, 2, 82.2f, 2, u"第2行高度：1.5毫米，5像素"_s},
        {Qt::Horizontal, 2, 82.2f, 1, u"第2列宽度：1.4毫米，5像素"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rulerdrag::tipText(c.axis, c.number, c.size, c.decimals, fifteenth), c.text) << c.size;
}

} // namespace

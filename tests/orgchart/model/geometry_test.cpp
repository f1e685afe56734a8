/*
 * Checks the pure geometry of lines and boxes: angles, pixel bounds, distances, text rectangles
 * and the hit test of a diamond. Two helpers build bare objects from coordinates, and the tests
 * feed them to the functions with a zoom factor. Expected values are literal numbers, so a change
 * in rounding or in a strict comparison shows up here.
 */
#include "orgchart/model/geometry.h"

#include <gtest/gtest.h>

using namespace scrivo;

namespace {

LineObj line(vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2)
{
    LineObj l;
    l.X1 = x1;
    l.Y1 = y1;
    l.X2 = x2;
    l.Y2 = y2;
    return l;
}

// Style 0 is a rectangle and 1 a diamond, whose text goes in its central rectangle.
TextCap box(vb::Single x, vb::Single y, vb::Single w, vb::Single h, vb::Integer style = 0)
{
    TextCap b;
    b.X = x;
    b.Y = y;
    b.Width = w;
    b.Height = h;
    b.Style = style;
    return b;
}

} // namespace

// Angles start at the positive x axis and grow towards positive y, from 0 up to but not including
// 2 pi: (1, -1) gives 2 pi - pi / 4 = 5.497787. Coinciding points give 0.
TEST(Geometry, LineAngle)
{
    struct Case
    {
        vb::Single x1, y1, x2, y2, angle;
    };
    const Case cases[] = {
        {0, 0, 1, 0, 0},          {0, 0, 0, 1, 1.5707964f},   {0, 0, -1, 0, 3.1415927f},
        {0, 0, 0, -1, 4.712389f}, {0, 0, 1, -1, 5.497787f},   {5, 5, 5, 5, 0},
        {0, 0, 1, 1, 0.7853982f}, {0, 0, -1, 1, 2.3561945f},  {0, 0, -1, -1, 3.926991f},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(LineAngle(c.x1, c.y1, c.x2, c.y2), c.angle, 1e-6) << c.x2 << "," << c.y2;
}

// A span under 6 pixels is widened by 3 on both sides, measured after zooming: x from 10 to 12 at
// zoom 2 is 20 to 24, so 17 to 27. Ends given in reverse order still yield left before right.
TEST(Geometry, BoundsWidenThinSpans)
{
    struct Case
    {
        gdi::Rect got, expected;
    };
    const Case cases[] = {
        {LineBoundsPx(line(10, 20, 100, 20), 1), {10, 17, 100, 23}},
        {LineBoundsPx(line(100, 50, 10, 20), 1), {10, 20, 100, 50}},
        {LineBoundsPx(line(10, 10, 12, 40), 2), {17, 20, 27, 80}},
        {TextCapBoundsPx(box(10, 10, 4, 20), 1), {7, 10, 17, 30}},   // 4 wide: widened
        {TextCapBoundsPx(box(10, 10, 6, 20), 1), {10, 10, 16, 30}},  // 6 wide: not
        {TextCapBoundsPx(box(10, 10, 5, 5), 1), {7, 7, 18, 18}},
        {TextCapBoundsPx(box(0.5f, 1.5f, 2, 2), 1), {-3, -1, 5, 7}}, // halves to even: 0, 2, 2, 4
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.got, c.expected);
}

// The line is zoomed but the point is already in pixels: at zoom 2 the line lies at y = 40, 20
// away from 60. A line without length answers 10000 even for a point exactly on it.
TEST(Geometry, PointLineDistance)
{
    EXPECT_FLOAT_EQ(PointLineDistance(50, 30, line(10, 20, 100, 20), 1), 10);
    EXPECT_FLOAT_EQ(PointLineDistance(50, 60, line(10, 20, 100, 20), 2), 20);
    EXPECT_FLOAT_EQ(PointLineDistance(0, 10, line(0, 0, 10, 10), 1), vb::Single(std::sqrt(50.0)));
    for (const vb::Single x : {0.0f, 5.0f, 500.0f})
        EXPECT_EQ(PointLineDistance(x, x, line(5, 5, 5, 5), 1), 10000);
}

TEST(Geometry, TextCapTextRect)
{
    TextCap b = box(100, 100, 100, 40);
    b.FontSize = 12; // 16 pixels at 96 dpi
    b.BorderWidth = 0.2f;
    // L = 102 (102.2), T = 102, R = 200 (199.8), B = 140 (139.8); pad = (38 - 16) / 2 = 11.
    EXPECT_EQ(TextCapTextRect(b, 1), (gdi::Rect{104, 112, 198, 130}));
    EXPECT_EQ(b.LineCount, 1);

    b.LineCount = 3; // taller than the box: no padding
    EXPECT_EQ(TextCapTextRect(b, 1), (gdi::Rect{104, 101, 198, 141}));

    TextCap d = box(100, 100, 200, 80, 1); // the central rectangle 150..250 x 120..160
    d.FontSize = 12;
    d.LineCount = 1;
    // Here T = 122 and B = 160, so the pad is again (38 - 16) / 2 = 11, giving 122 + 11 - 1 = 132
    // and 160 - 11 + 1 = 150.
    EXPECT_EQ(TextCapTextRect(d, 1), (gdi::Rect{154, 132, 248, 150}));
}

// A hit lies inside the diamond but outside its central rectangle. For (75, 20), 25 / 100 + 30 /
// 50 = 0.85 is under 1, and y = 20 is above the band that starts at 25.
TEST(Geometry, HitDiamondEdge)
{
    const gdi::Rect bounds{0, 0, 200, 100}; // centre (100, 50), quarters 50..150 x 25..75
    struct Case
    {
        vb::Single x, y;
        bool hit;
    };
    const Case cases[] = {
        {100, 50, false}, {60, 40, false}, {140, 70, false}, // centre and the central quarter rectangle
        {5, 50, true},    {195, 50, true},                   // just inside the left and right corners
        {75, 20, true},   {125, 80, true},                   // between the text band and the edges
        {5, 10, false},   {190, 95, false},                  // outside the diamond
        {0, 50, false},   {50, 50, false},  {200, 50, false}, // on L, mL and R
        {-5, 50, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HitDiamondEdge(c.x, c.y, bounds), c.hit) << c.x << "," << c.y;
}

TEST(Geometry, IsNonZero)
{
    // Any non-zero value gives 1, negative ones too, so the result can be used as a factor.
    EXPECT_EQ(IsNonZero(0), 0);
    EXPECT_EQ(IsNonZero(-1), 1);
    EXPECT_EQ(IsNonZero(7), 1);
}

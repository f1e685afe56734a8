#include "controls/background/sheetgeometry.h"
#include "platform/gdi/recordingcontext.h"

#include <gtest/gtest.h>

namespace {

using gdi::Rect;
using tapestra::SheetGeometry;

TEST(SheetGeometry, BandsRoundToTheNearestPixelHalvesToEven)
{
    const double millimetre = 96 / 25.4;
    struct Case
    {
        double width, height, band, pixelsPerUnit;
        SheetGeometry expected;
    };
    const Case cases[] = {
        // the 400 x 300-pixel panel at 96 pixels per inch
        {400, 300, millimetre, 1, {{0, 0, 396, 296}, {0, 296, 4, 300}, {396, 0, 400, 4}, {396, 4, 400, 300}, {4, 296, 400, 300}}},
        // the smallest panel, 11 pixels (160 twips)
        {11, 11, millimetre, 1, {{0, 0, 7, 7}, {0, 7, 4, 11}, {7, 0, 11, 4}, {7, 4, 11, 11}, {4, 7, 11, 11}}},
        // halves go to the even pixel: 8.5 -> 8, 1.5 -> 2
        {10, 10, 1.5, 1, {{0, 0, 8, 8}, {0, 8, 2, 10}, {8, 0, 10, 2}, {8, 2, 10, 10}, {2, 8, 10, 10}}},
        // in twips at 15 twips a pixel
        {6000, 4000, 56.7, 1.0 / 15, {{0, 0, 396, 263}, {0, 263, 4, 267}, {396, 0, 400, 4}, {396, 4, 400, 267}, {4, 263, 400, 267}}},
    };
    for (const Case &c : cases) {
        const SheetGeometry sheet = tapestra::sheetGeometry(c.width, c.height, c.band, c.band, c.pixelsPerUnit,
                                                            c.pixelsPerUnit);
        EXPECT_EQ(sheet, c.expected) << c.width << " x " << c.height;
    }
}

TEST(SheetGeometry, DrawsTheOutlineUnfilledThenSquaresThenShadow)
{
    gdi::RecordingContext dc;
    const gdi::Pen previousPen = dc.pen();
    const gdi::Brush previousBrush = dc.brush();
    const SheetGeometry sheet = tapestra::sheetGeometry(400, 300, 96 / 25.4, 96 / 25.4);
    tapestra::drawSheet(dc, sheet, {0x0000FF, 0x00FF00, 0x808080});

    const QList<gdi::DrawCall> &calls = dc.calls();
    ASSERT_EQ(calls.size(), 5);
    EXPECT_EQ(calls[0].op, gdi::DrawCall::Op::Rectangle);
    EXPECT_EQ(calls[0].rect, (Rect{0, 0, 396, 296}));
    EXPECT_EQ(calls[0].pen, (gdi::Pen{gdi::PenStyle::Solid, 1, 0x0000FF}));
    EXPECT_EQ(calls[0].brush.style, gdi::BrushStyle::Hollow);
    const Rect fills[] = {{0, 296, 4, 300}, {396, 0, 400, 4}, {396, 4, 400, 300}, {4, 296, 400, 300}};
    const gdi::Color colors[] = {0x00FF00, 0x00FF00, 0x808080, 0x808080};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(calls[i + 1].op, gdi::DrawCall::Op::FillRect);
        EXPECT_EQ(calls[i + 1].rect, fills[i]);
        EXPECT_EQ(calls[i + 1].brush, (gdi::Brush{gdi::BrushStyle::Solid, colors[i]}));
    }
    EXPECT_EQ(dc.pen(), previousPen) << "the pen is given up";
    EXPECT_EQ(dc.brush(), previousBrush) << "the brush is given up";
}

} // namespace

#include "platform/gdi/imagesurface.h"

#include <gtest/gtest.h>

namespace {

constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb black = 0xFF000000;

// Pixels of the surface that are not white.
int paintedCount(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != white;
    return count;
}

// In XOR mode a white pen and a white brush on white turn every pixel they reach black; a pixel reached twice
// would turn back to white. So the rectangle must come out as one black block.
TEST(DrawMode, ARectanglePaintsEachPixelOnceWithItsPenOrItsBrush)
{
    for (const int penWidth : {1, 2, 3}) {
        gdi::ImageSurface surface(QSize(40, 40));
        surface.setDrawMode(7); // XOR pen
        gdi::DrawingContext &dc = surface.context();
        dc.setPen({gdi::PenStyle::Solid, penWidth, 0xFFFFFF});
        dc.setBrush({gdi::BrushStyle::Solid, 0xFFFFFF});
        dc.Rectangle(10, 10, 30, 25);
        const QImage &image = surface.image();
        const int reach = penWidth / 2; // how far a wide outline reaches beyond the rectangle
        for (int y = 10 + (penWidth - 1) / 2; y < 25 - penWidth / 2; ++y)
            for (int x = 10 + (penWidth - 1) / 2; x < 30 - penWidth / 2; ++x)
                ASSERT_EQ(image.pixel(x, y), black) << "pen " << penWidth << " at " << x << "," << y;
        if (penWidth == 1)
            EXPECT_EQ(paintedCount(image), 20 * 15);
        else
            EXPECT_LE(paintedCount(image), (20 + 2 * reach) * (15 + 2 * reach));
    }
}

// A wide line across or down is filled as several rectangles: in XOR mode none of its pixels is reached twice.
TEST(DrawMode, AWideLinePaintsEachPixelOnce)
{
    for (const int penWidth : {2, 3, 5}) {
        gdi::ImageSurface surface(QSize(40, 40));
        surface.setDrawMode(7);
        gdi::DrawingContext &dc = surface.context();
        dc.setPen({gdi::PenStyle::Solid, penWidth, 0xFFFFFF});
        dc.MoveTo(10, 10);
        dc.LineTo(30, 10);
        dc.MoveTo(20, 15);
        dc.LineTo(20, 35);
        const QImage &image = surface.image();
        for (const QPoint inside : {QPoint(10, 10), QPoint(20, 10), QPoint(29, 10), QPoint(20, 15), QPoint(20, 34)})
            EXPECT_EQ(image.pixel(inside), black) << "pen " << penWidth << " at " << inside.x() << "," << inside.y();
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                if (image.pixel(x, y) != white) {
                    ASSERT_EQ(image.pixel(x, y), black) << "pen " << penWidth << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(DrawMode, AFrameInXorPaintsItsCornersToo)
{
    for (const gdi::Rect &frame : {gdi::Rect{5, 5, 15, 12}, gdi::Rect{5, 5, 6, 12}, gdi::Rect{5, 5, 15, 6}}) {
        gdi::ImageSurface surface(QSize(20, 20));
        surface.setDrawMode(7);
        surface.context().FrameRect(frame, {gdi::BrushStyle::Solid, 0xFFFFFF});
        const QImage &image = surface.image();
        int border = 0;
        for (int y = frame.top; y < frame.bottom; ++y) {
            for (int x = frame.left; x < frame.right; ++x) {
                const bool onBorder = x == frame.left || x == frame.right - 1 || y == frame.top || y == frame.bottom - 1;
                border += onBorder;
                EXPECT_EQ(image.pixel(x, y), onBorder ? black : white) << x << "," << y;
            }
        }
        EXPECT_EQ(paintedCount(image), border);
    }
}

// A red handle drawn in copy mode is taken away by drawing it again in XOR mode in the paper colour XOR red:
// nothing of it may stay behind, its outline included.
TEST(DrawMode, DrawingAFilledSquareAgainInXorTakesItAway)
{
    gdi::ImageSurface surface(QSize(20, 20));
    gdi::DrawingContext &dc = surface.context();
    const gdi::Color red = gdi::rgb(255, 0, 0);
    dc.setPen({gdi::PenStyle::Solid, 1, red});
    dc.setBrush({gdi::BrushStyle::Solid, red});
    dc.Rectangle(7, 7, 13, 13);
    EXPECT_EQ(paintedCount(surface.image()), 36);
    surface.setDrawMode(7);
    const gdi::Color eraser = 0xFFFFFF ^ red;
    dc.setPen({gdi::PenStyle::Solid, 1, eraser});
    dc.setBrush({gdi::BrushStyle::Solid, eraser});
    dc.Rectangle(7, 7, 13, 13);
    EXPECT_EQ(paintedCount(surface.image()), 0);
}

TEST(DrawMode, PensStillMix)
{
    gdi::ImageSurface surface(QSize(20, 20));
    surface.context().FillRect({0, 0, 20, 10}, {gdi::BrushStyle::Solid, 0});
    surface.setDrawMode(6); // invert
    surface.context().MoveTo(5, 0);
    surface.context().LineTo(5, 20);
    EXPECT_EQ(surface.image().pixel(5, 4), white);
    EXPECT_EQ(surface.image().pixel(5, 14), black);
}

} // namespace

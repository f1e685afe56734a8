/*
 * Draws shapes through a gdi::PainterContext and checks which pixels they cover, above all that
 * the end point of a line and the right and bottom edges of a box stay unpainted. A drawing test
 * sets up an ImageCanvas, draws through its dc, calls finish() and only then reads pixels. Some
 * line tests call gdi::linepixels::linePixels directly and compare points without an image. The
 * last two tests check colour byte order and twip conversion.
 */
#include "imagecanvas.h"

#include "platform/gdi/linepixels.h"

#include <gtest/gtest.h>

namespace {

struct LineCase
{
    QPoint from;
    QPoint to;
};

class OnePixelLine : public testing::TestWithParam<LineCase>
{
};

TEST_P(OnePixelLine, LeavesItsEndPointUnpainted)
{
    ImageCanvas canvas;
    canvas.dc->setPen({gdi::PenStyle::Solid, 1, 0});
    canvas.dc->MoveTo(GetParam().from.x(), GetParam().from.y());
    canvas.dc->LineTo(GetParam().to.x(), GetParam().to.y());
    canvas.finish();
    EXPECT_TRUE(canvas.isPainted(GetParam().from.x(), GetParam().from.y()));
    EXPECT_FALSE(canvas.isPainted(GetParam().to.x(), GetParam().to.y()));
}

// Right, left, down, along the diagonal, and 27 left by 18 down: the unpainted end has to be the
// one given to LineTo, not the right or lower one.
INSTANTIATE_TEST_SUITE_P(Directions, OnePixelLine,
                         testing::Values(LineCase{{2, 5}, {30, 5}}, LineCase{{30, 5}, {2, 5}},
                                         LineCase{{5, 2}, {5, 30}}, LineCase{{2, 2}, {30, 30}},
                                         LineCase{{30, 2}, {3, 20}}));

TEST(OnePixelLineShape, HorizontalLineCoversStartToOneBeforeEnd)
{
    ImageCanvas canvas;
    canvas.dc->setPen({gdi::PenStyle::Solid, 0, 0}); // width 0 draws one pixel too
    canvas.dc->MoveTo(2, 5);
    canvas.dc->LineTo(10, 5);
    // The position moves to the end point though that pixel stays unpainted, so a following LineTo
    // starts there. It is read before finish(), which empties dc.
    EXPECT_EQ(canvas.dc->currentPosition(), QPoint(10, 5));
    canvas.finish();
    for (int x = 2; x < 10; ++x)
        EXPECT_TRUE(canvas.isPainted(x, 5)) << x;
    EXPECT_FALSE(canvas.isPainted(10, 5));
    EXPECT_FALSE(canvas.isPainted(5, 4));
    EXPECT_FALSE(canvas.isPainted(5, 6));
}

TEST(DashedLine, FollowsTheDotPattern)
{
    const auto pixels = gdi::linepixels::linePixels({0, 0}, {12, 0}, gdi::PenStyle::Dot);
    QList<int> xs;
    for (const QPoint &p : pixels)
        xs << p.x();
    // Three on, three off from the start: 0 to 2 painted, 3 to 5 not, 6 to 8 painted, 9 to 11 not;
    // 12 is the end point.
    EXPECT_EQ(xs, (QList<int>{0, 1, 2, 6, 7, 8}));
}

// Coordinates from a damaged file may lie anywhere in the integer range: the line is cut to the target first,
// so nothing overflows and no more pixels are made than the target can show.
TEST(LongLine, IsCutToTheTargetInWideArithmetic)
{
    // From -far to far is 4,000,000,000, more than the 2,147,483,647 a 32-bit int holds, so
    // subtracting the ends as plain ints would overflow.
    constexpr int far = 2'000'000'000;
    const struct
    {
        QPoint from;
        QPoint to;
        QList<QPoint> seen; // pixels that must be painted
    } cases[] = {
        {{-far, 10}, {far, 10}, {{0, 10}, {20, 10}, {39, 10}}},
        {{20, -far}, {20, far}, {{20, 0}, {20, 39}}},
        {{-far, -far}, {far, far}, {{0, 0}, {17, 17}, {39, 39}}},
        {{5, 5}, {far, 5}, {{5, 5}, {39, 5}}},
    };
    for (const auto &c : cases) {
        const QList<QPoint> pixels =
            gdi::linepixels::linePixels(c.from, c.to, gdi::PenStyle::Solid, QRect(0, 0, 40, 40));
        // A line across the 40 by 40 target shows 40 pixels; the limit allows some beyond the
        // edges but rules out walking the whole line.
        EXPECT_LE(pixels.size(), 100);
        for (const QPoint &p : c.seen)
            EXPECT_TRUE(pixels.contains(p)) << p.x() << "," << p.y();
        for (const int width : {1, 3}) {
            ImageCanvas canvas;
            canvas.dc->setPen({gdi::PenStyle::Solid, width, 0});
            canvas.dc->MoveTo(c.from.x(), c.from.y());
            canvas.dc->LineTo(c.to.x(), c.to.y());
            canvas.finish();
            for (const QPoint &p : c.seen)
                EXPECT_TRUE(canvas.isPainted(p.x(), p.y())) << width << ": " << p.x() << "," << p.y();
        }
    }
    // At x = -far the whole line runs left of the target, so nothing is left of it.
    EXPECT_TRUE(gdi::linepixels::linePixels({-far, -far}, {-far, far}, gdi::PenStyle::Solid, QRect(0, 0, 40, 40))
                    .isEmpty());
}

// A cut line keeps its dash pattern in phase with the uncut one.
TEST(LongLine, KeepsItsDashPhaseWhereItIsCut)
{
    // DashDot runs 9 on, 6 off, 3 on, 6 off, 24 pixels in all. The 1000 pixels before x = 0 are 41
    // patterns and 16 pixels more, so 0 falls in the short dash and 2 to 7 stay blank. A pattern
    // begun afresh at the clip's edge would paint 0 to 8.
    const QRect clip(0, 0, 40, 40);
    const auto whole = gdi::linepixels::linePixels({-1000, 7}, {100, 7}, gdi::PenStyle::DashDot);
    const auto cut = gdi::linepixels::linePixels({-1000, 7}, {100, 7}, gdi::PenStyle::DashDot, clip);
    for (const QPoint &p : whole) {
        if (clip.contains(p)) {
            EXPECT_TRUE(cut.contains(p)) << p.x();
        }
    }
    // Needed as well: the first loop alone would pass if the cut line came out solid.
    for (const QPoint &p : cut) {
        if (clip.contains(p)) {
            EXPECT_TRUE(whole.contains(p)) << p.x();
        }
    }
}

TEST(Rectangle, CoversLeftTopUpToButNotIncludingRightBottom)
{
    ImageCanvas canvas;
    canvas.dc->setPen({gdi::PenStyle::Solid, 1, gdi::rgb(255, 0, 0)});
    canvas.dc->setBrush({gdi::BrushStyle::Solid, gdi::rgb(0, 0, 255)});
    canvas.dc->Rectangle(5, 5, 15, 12);
    const QImage &image = canvas.finish();
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(14, 11), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(10, 8), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(15, 8), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(10, 12), qRgb(255, 255, 255));
}

TEST(FillRect, LeavesOutTheRightAndBottomEdge)
{
    ImageCanvas canvas;
    canvas.dc->FillRect({2, 3, 6, 8}, {gdi::BrushStyle::Solid, 0});
    canvas.finish();
    EXPECT_TRUE(canvas.isPainted(2, 3));
    EXPECT_TRUE(canvas.isPainted(5, 7));
    EXPECT_FALSE(canvas.isPainted(6, 7));
    EXPECT_FALSE(canvas.isPainted(5, 8));
}

// The right and bottom of 10 are left out, so the frame's last corner is (9, 9), and the inside
// stays unfilled.
TEST(FrameRect, DrawsAOnePixelBorderInside)
{
    ImageCanvas canvas;
    canvas.dc->FrameRect({2, 2, 10, 10}, {gdi::BrushStyle::Solid, 0});
    canvas.finish();
    EXPECT_TRUE(canvas.isPainted(2, 2));
    EXPECT_TRUE(canvas.isPainted(9, 9));
    EXPECT_FALSE(canvas.isPainted(10, 9));
    EXPECT_FALSE(canvas.isPainted(5, 5));
}

TEST(Ellipse, StaysInsideItsBox)
{
    ImageCanvas canvas;
    canvas.dc->setBrush({gdi::BrushStyle::Solid, 0});
    canvas.dc->Ellipse(10, 10, 30, 20);
    canvas.finish();
    EXPECT_TRUE(canvas.isPainted(20, 15));
    for (int x = 0; x < 40; ++x) {
        EXPECT_FALSE(canvas.isPainted(x, 20)) << x;
        EXPECT_FALSE(canvas.isPainted(x, 9)) << x;
    }
}

TEST(Ellipse, GivenCornersInAnyOrderDrawTheSameEllipse)
{
    const auto render = [](int left, int top, int right, int bottom) {
        ImageCanvas canvas;
        canvas.dc->setBrush({gdi::BrushStyle::Solid, gdi::rgb(0, 0, 255)});
        canvas.dc->Ellipse(left, top, right, bottom);
        // Returned by value, since finish() gives a reference into a canvas that ends with the
        // lambda.
        return QImage(canvas.finish());
    };
    const QImage expected = render(4, 6, 30, 22);
    EXPECT_EQ(render(30, 22, 4, 6), expected);
    EXPECT_EQ(render(30, 6, 4, 22), expected);
    EXPECT_EQ(render(4, 22, 30, 6), expected);
}

// Ellipses and polygons are outlined by QPainter itself; a dotted or dashed one-pixel pen must still leave gaps.
TEST(StyledPen, OutlinesEllipsesAndPolygonsWithItsPattern)
{
    const auto painted = [](gdi::PenStyle style, bool ellipse) {
        ImageCanvas canvas(60, 60);
        canvas.dc->setPen({style, 1, 0});
        canvas.dc->setBrush({gdi::BrushStyle::Hollow, 0});
        if (ellipse)
            canvas.dc->Ellipse(2, 2, 58, 40);
        else
            canvas.dc->Polygon({{2, 2}, {50, 2}, {50, 40}, {2, 40}});
        canvas.finish();
        int count = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                count += canvas.isPainted(x, y);
        return count;
    };
    // The share of painted pixels shows the pattern: half for Dot, 18 of 24 for Dash. The
    // polygon's outline is about 172 pixels, so dots must come to 86 and dashes to 129, each
    // within 21; a solid outline fails both. The margin takes up a pattern cut short where the
    // outline closes.
    for (const bool ellipse : {true, false}) {
        const int solid = painted(gdi::PenStyle::Solid, ellipse);
        const int dotted = painted(gdi::PenStyle::Dot, ellipse);   // 3 on, 3 off
        const int dashed = painted(gdi::PenStyle::Dash, ellipse);  // 18 on, 6 off
        EXPECT_NEAR(dotted, solid / 2, solid / 8) << (ellipse ? "ellipse" : "polygon");
        EXPECT_NEAR(dashed, solid * 3 / 4, solid / 8) << (ellipse ? "ellipse" : "polygon");
    }
}

TEST(HatchedBrush, LeavesTheBackgroundShowing)
{
    ImageCanvas canvas;
    canvas.dc->FillRect({0, 0, 16, 16}, {gdi::BrushStyle::Horizontal, 0});
    canvas.finish();
    int painted = 0;
    for (int y = 0; y < 16; ++y)
        painted += canvas.isPainted(3, y);
    // Column 3 crosses the horizontal hatch lines: no painted pixel would mean a lost pattern, 16
    // a solid fill.
    EXPECT_GT(painted, 0);
    EXPECT_LT(painted, 16);
}

// A wide pen's line across or down (the table's lines at a zoom) is filled, not stroked: its pixels are those of
// Qt's own round-capped stroke, whatever its width, length, direction and place, also partly off the target.
TEST(WideLine, AcrossOrDownPaintsWhatTheStrokePaints)
{
    const auto stroked = [](QPoint from, QPoint to, int width) {
        QImage image(60, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QPen pen(Qt::black);
        pen.setWidth(width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawLine(from, to);
        return image;
    };
    for (const int width : {2, 3, 4, 5, 6, 9, 16}) {
        for (const int length : {1, 2, 3, 7, 30}) {
            // One start lies well inside, one left of the image and one on its top row, so that
            // caps and whole stretches of line fall off the target.
            for (const QPoint start : {QPoint(20, 20), QPoint(-3, 41), QPoint(33, 0)}) {
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint end = start + step * length;
                    ImageCanvas canvas(60, 60);
                    canvas.dc->setPen({gdi::PenStyle::Solid, width, 0});
                    canvas.dc->MoveTo(start.x(), start.y());
                    canvas.dc->LineTo(end.x(), end.y());
                    ASSERT_EQ(canvas.finish(), stroked(start, end, width))
                        << width << " px from " << start.x() << "," << start.y() << " to " << end.x() << "," << end.y();
                }
            }
        }
    }
}

TEST(SetPixel, PaintsOnePixel)
{
    ImageCanvas canvas;
    canvas.dc->SetPixel(3, 4, gdi::rgb(0, 255, 0));
    const QImage &image = canvas.finish();
    EXPECT_EQ(image.pixel(3, 4), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(4, 4), qRgb(255, 255, 255));
}

TEST(Colours, ColourIntegersHaveRedInTheLowByte)
{
    EXPECT_EQ(gdi::toQColor(gdi::rgb(204, 0, 17)), QColor(204, 0, 17));
    // Red 1 is the low byte, green 2 the next and blue 3 the third, the reverse of the order in
    // qRgb.
    EXPECT_EQ(gdi::fromQColor(QColor(1, 2, 3)), 0x030201);
}

TEST(Units, ScreenHas15TwipsAPixel)
{
    // A twip is 1/1440 inch: 567 / 15 = 37.8 pixels on the screen, and 10 pixels at 600 dpi are 10
    // x 1440 / 600 = 24 twips.
    EXPECT_EQ(gdi::screenTwipsPerPixel, 15);
    EXPECT_DOUBLE_EQ(gdi::twipsToPixels(567), 37.8);
    EXPECT_DOUBLE_EQ(gdi::pixelsToTwips(10, 600), 24);
}

} // namespace

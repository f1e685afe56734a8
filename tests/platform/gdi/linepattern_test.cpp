// A pen's pattern as it comes out on a raster target: as long on the page at a printer's resolution as on the
// screen, kept by a wide pen, and carried on from one piece of a polyline to the next.
#include "platform/gdi/paintercontext.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int row = 30;

// The lengths of the painted and unpainted runs along the row, from the first painted pixel, the last run
// (cut by the line's end) left out.
QList<int> runsAlong(const QImage &image, int y)
{
    QList<int> runs;
    int x = 0;
    while (x < image.width() && image.pixel(x, y) == qRgb(255, 255, 255))
        ++x;
    while (x < image.width()) {
        const bool painted = image.pixel(x, y) != qRgb(255, 255, 255);
        int length = 0;
        while (x < image.width() && (image.pixel(x, y) != qRgb(255, 255, 255)) == painted) {
            ++x;
            ++length;
        }
        if (x < image.width())
            runs << length;
    }
    return runs;
}

// A line across, drawn at the resolution with the pen, as one LineTo or as a polyline of pieces that long.
QImage drawnAcross(int dpi, gdi::Pen pen, int length, int piece = 0)
{
    QImage image(length + 40, 2 * row, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        gdi::PainterContext dc(painter, dpi);
        dc.setPen(pen);
        if (piece == 0) {
            dc.MoveTo(10, row);
            dc.LineTo(10 + length, row);
        } else {
            QList<QPoint> points;
            for (int x = 0; x <= length; x += piece)
                points << QPoint(10 + x, row);
            dc.Polyline(points);
        }
    }
    painter.end();
    return image;
}

struct PatternCase
{
    int dpi;
    int width;
    gdi::PenStyle style;
    QList<double> runs; // the first on and off runs, in device pixels
};

// On the screen a one-pixel pen's dash is 18 on, 6 off; a printer of 600 dpi draws it 6.25 times as long, so
// it measures on paper what it measures on the screen; a wide pen (a chart's line at a zoom, or on any printer)
// keeps its pattern, grown with its width where that is more.
const PatternCase patternCases[] = {
    {96, 1, gdi::PenStyle::Dash, {18, 6, 18, 6}},
    {96, 1, gdi::PenStyle::DashDotDot, {9, 3, 3, 3, 3, 3, 9}},
    {600, 1, gdi::PenStyle::Dash, {112.5, 37.5, 112.5}},
    {600, 1, gdi::PenStyle::Dot, {18.75, 18.75, 18.75}},
    {600, 5, gdi::PenStyle::Dash, {112.5, 37.5, 112.5}},
    {600, 5, gdi::PenStyle::Dot, {18.75, 18.75, 18.75}},
    {600, 5, gdi::PenStyle::DashDot, {56.25, 37.5, 18.75, 37.5, 56.25}},
    {600, 5, gdi::PenStyle::DashDotDot, {56.25, 18.75, 18.75, 18.75, 18.75, 18.75, 56.25}},
    {96, 3, gdi::PenStyle::Dash, {54, 18, 54}},
    {96, 2, gdi::PenStyle::DashDot, {18, 12, 6, 12, 18}},
    {1200, 12, gdi::PenStyle::Dash, {225, 75, 225}},
};

TEST(LinePattern, IsMeasuredOnThePageAndKeptByAWidePen)
{
    for (const PatternCase &c : patternCases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi, width " << c.width << ", style " << int(c.style));
        const QList<int> runs = runsAlong(drawnAcross(c.dpi, {c.style, c.width, 0}, 800), row);
        ASSERT_GE(runs.size(), c.runs.size());
        for (qsizetype i = 0; i < c.runs.size(); ++i)
            EXPECT_NEAR(runs[i], c.runs[i], 1.5) << "run " << i;
    }
}

// A polyline of short pieces (a spline's samples, each shorter than a dash) keeps the pattern of one long line,
// where starting it afresh in every piece would draw the pieces solid.
TEST(LinePattern, GoesOnFromOnePieceOfAPolylineToTheNext)
{
    const struct
    {
        int dpi;
        int width;
        int piece;
    } cases[] = {{96, 1, 4}, {96, 1, 7}, {600, 1, 20}, {600, 5, 30}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi, width " << c.width << ", pieces of " << c.piece);
        const gdi::Pen pen{gdi::PenStyle::Dash, c.width, 0};
        const QList<int> whole = runsAlong(drawnAcross(c.dpi, pen, 840), row);
        const QList<int> pieces = runsAlong(drawnAcross(c.dpi, pen, 840, c.piece), row);
        ASSERT_GE(whole.size(), 4);
        ASSERT_GE(pieces.size(), 4);
        for (qsizetype i = 0; i < 4; ++i)
            EXPECT_NEAR(pieces[i], whole[i], 2) << "run " << i;
    }
}

// A new line starts its pattern afresh: one that does not go on from the last one's end, or is drawn with
// another pen.
TEST(LinePattern, StartsAfreshWhereALineDoesNotGoOn)
{
    QImage image(200, 2 * row, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        gdi::PainterContext dc(painter);
        dc.setPen({gdi::PenStyle::Dash, 1, 0});
        dc.MoveTo(10, row);
        dc.LineTo(20, row);
        dc.MoveTo(10, row + 10);
        dc.LineTo(60, row + 10);
    }
    painter.end();
    EXPECT_EQ(runsAlong(image, row + 10).value(0), 18);
}

} // namespace

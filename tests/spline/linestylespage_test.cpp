/*
 * Draws the line styles of cSpline into images and judges them by their pixels. pageRows() pairs a
 * label with a drawing function, and the first test runs each on the same zigzag, saves the page
 * as a picture and counts ink in each row. The second draws three level lines and checks exact
 * positions. Both draw through a Canvas, whose finish() has to be called before the pixels are
 * read.
 */
#include "spline/cspline.h"

#include "platform/gdi/paintercontext.h"
#include "tests/support/testpaths.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using flexara::SingleArray;

namespace {

const flexara::cSpline spline;

// A white image with a drawing context on it.
struct Canvas
{
    Canvas(int width, int height) : image(width, height, QImage::Format_RGB32)
    {
        // A new QImage holds undefined pixels, and isPainted() counts whatever is not pure white
        // as ink.
        image.fill(Qt::white);
        painter.begin(&image);
        dc = std::make_unique<gdi::PainterContext>(painter);
    }

    // The context draws through the painter, so it goes first; ending the painter then completes
    // the drawing on the image. Nothing can be drawn afterwards, as dc is null.
    const QImage &finish()
    {
        dc.reset();
        painter.end();
        return image;
    }

    bool isPainted(int x, int y) const { return image.pixel(x, y) != qRgb(255, 255, 255); }

    int paintedIn(const QRect &box) const
    {
        int count = 0;
        // QRect's bottom() and right() are the last pixels inside, hence <=: a box at y 23 with
        // height 7 covers rows 23 to 29.
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                count += isPainted(x, y) ? 1 : 0;
        return count;
    }

    // The order matters: members are destroyed in reverse, so the context goes before its painter
    // and the painter before its image, even when finish() was not reached.
    QImage image;
    QPainter painter;
    std::unique_ptr<gdi::PainterContext> dc;
};

using Draw = std::function<void(gdi::DrawingContext &, const SingleArray &, const SingleArray &)>;

struct Row
{
    QString label;
    Draw draw;
};

constexpr gdi::Color ink = gdi::rgb(0, 0, 128);
constexpr int rowHeight = 64;
constexpr int firstRowTop = 16;
constexpr int lineLeft = 262;

// A zigzag through the middle of a row: rising, falling, level, steep and gentle segments.
void zigzag(int rowTop, SingleArray &x, SingleArray &y)
{
    // The points stay within 14 pixels of the middle, which leaves 18 of the row's half height of
    // 32 for parallel lines and ticks. In the first row, with its top at 16, the middle is 48 and
    // y runs from 34 to 60.
    const float mid = float(rowTop + rowHeight / 2);
    x = {float(lineLeft), 350.5f, 470, 580, 610, 760, 880};
    y = {mid + 10, mid - 14, mid + 12, mid + 12, mid - 12, mid - 4, mid + 8};
}

QList<Row> pageRows()
{
    QList<Row> rows = {
        {u"DrawSingleLine  施工准备"_s,
         [](auto &dc, auto &x, auto &y) { spline.DrawSingleLine(dc, x, y, flexara::OrvanSolid, 1, ink); }},
        {u"DrawDoubleLine  路基填筑"_s,
         [](auto &dc, auto &x, auto &y) { spline.DrawDoubleLine(dc, x, y, flexara::OrvanSolid, 1, ink, 6); }},
        {u"DrawJiCengLine  路面基层"_s,
         [](auto &dc, auto &x, auto &y) { spline.DrawJiCengLine(dc, x, y, flexara::OrvanSolid, 1, ink, 6); }},
        {u"DrawMianCengLine  路面面层"_s,
         [](auto &dc, auto &x, auto &y) {
             spline.DrawMianCengLine(dc, x, y, flexara::OrvanSolid, 1, ink, 6);
         }},
        {u"DrawFangHuLine  防护及排水"_s,
         [](auto &dc, auto &x, auto &y) {
             spline.DrawFangHuLine(dc, x, y, flexara::OrvanSolid, 1, ink, 12, 10);
         }},
        {u"DrawQiaoLiangXiaBu  桥梁下部工程"_s,
         [](auto &dc, auto &x, auto &y) {
             spline.DrawQiaoLiangXiaBu(dc, x, y, flexara::OrvanSolid, 1, ink, 12, 6);
         }},
        {u"DrawQiaoLiangShangBu  桥梁上部工程"_s,
         [](auto &dc, auto &x, auto &y) {
             spline.DrawQiaoLiangShangBu(dc, x, y, flexara::OrvanSolid, 1, ink, 12, 6);
         }},
        {u"DrawSuiDaoLine  隧道"_s,
         [](auto &dc, auto &x, auto &y) { spline.DrawSuiDaoLine(dc, x, y, flexara::OrvanSolid, 1, ink, 6); }},
        {u"DrawSpline  (18)"_s,
         [](auto &dc, auto &x, auto &y) { spline.DrawSpline(dc, x, y, flexara::OrvanSolid, 1, ink, 18); }},
        {u"DrawHorLine"_s,
         [](auto &dc, auto &x, auto &y) { spline.DrawHorLine(dc, x, y, flexara::OrvanSolid, 3, ink); }},
        {u"DrawVerLine"_s,
         [](auto &dc, auto &x, auto &y) { spline.DrawVerLine(dc, x, y, flexara::OrvanSolid, 3, ink); }},
    };
    const QList<std::pair<QString, flexara::LineStyleConstant>> styles = {
        {u"OrvanSolid"_s, flexara::OrvanSolid},
        {u"OrvanDash"_s, flexara::OrvanDash},
        {u"OrvanDot"_s, flexara::OrvanDot},
        {u"OrvanDashDot"_s, flexara::OrvanDashDot},
        {u"OrvanDashDotDot"_s, flexara::OrvanDashDotDot},
    };
    for (const auto &[name, style] : styles) {
        // The functions run after this loop has ended, so each one keeps its own copy of the
        // style.
        rows.append({u"DrawSingleLine  "_s + name, [style = style](auto &dc, auto &x, auto &y) {
                         spline.DrawSingleLine(dc, x, y, style, 1, gdi::rgb(160, 0, 0));
                     }});
    }
    rows.append({u"DrawSpline  OrvanDash, 2"_s, [](auto &dc, auto &x, auto &y) {
                     spline.DrawSpline(dc, x, y, flexara::OrvanDash, 2, gdi::rgb(0, 120, 0), 18);
                 }});
    return rows;
}

// Every line style on one page, each row labelled, for a person to look at; each row must carry ink.
TEST(LineStylesPage, RendersEveryStyleToAPicture)
{
    const QList<Row> rows = pageRows();
    // With 17 rows the page is 2 * 16 + 17 * 64 = 1120 pixels high.
    Canvas canvas(920, firstRowTop * 2 + rowHeight * int(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const int top = firstRowTop + rowHeight * int(i);
        // The frame reaches one pixel past the row, so that it overlaps the top of the next one.
        canvas.dc->FrameRect({4, top, 916, top + rowHeight + 1},
                             {gdi::BrushStyle::Solid, gdi::rgb(210, 210, 210)});
        gdi::Rect labelBox{12, top, lineLeft - 16, top + rowHeight};
        canvas.dc->DrawText(rows[i].label, labelBox, gdi::TextFlag::SingleLine | gdi::TextFlag::VCenter);
        SingleArray x;
        SingleArray y;
        zigzag(top, x, y);
        rows[i].draw(*canvas.dc, x, y);
    }
    const QImage &image = canvas.finish();
    const QString path = testpaths::outputFile(u"flexara-line-styles.png"_s);
    ASSERT_TRUE(image.save(path)) << path.toStdString();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const int top = firstRowTop + rowHeight * int(i);
        // The box starts right of the label and stays clear of the grey frame at top and bottom,
        // so neither can pass for the line's ink.
        EXPECT_GT(canvas.paintedIn(QRect(lineLeft, top + 2, 880 - lineLeft, rowHeight - 4)), 40) << i;
    }
}

// On pixels: the parallel line lies D above a line drawn from left to right, the square ticks stand every
// Dis pixels and reach Lenth up, and a one-pixel dashed parallel line leaves gaps.
TEST(LineStylesPage, ParallelLinesAndTicksLieWhereTheyShould)
{
    Canvas canvas(200, 200);
    // The three drawings lie at y 30, 100 and 160, far enough apart not to touch each other's
    // checks.
    spline.DrawDoubleLine(*canvas.dc, {20, 180}, {30, 30}, flexara::OrvanSolid, 1, 0, 8);
    spline.DrawQiaoLiangShangBu(*canvas.dc, {20, 180}, {100, 100}, flexara::OrvanSolid, 1, 0, 20, 10);
    spline.DrawJiCengLine(*canvas.dc, {20, 180}, {160, 160}, flexara::OrvanSolid, 1, 0, 8);
    canvas.finish();

    EXPECT_TRUE(canvas.isPainted(100, 22));
    EXPECT_TRUE(canvas.isPainted(100, 30));
    // Rows 23 to 29, between the line at 30 and its parallel at 30 - 8 = 22, have to be blank.
    EXPECT_EQ(canvas.paintedIn(QRect(20, 23, 160, 7)), 0);

    // Ticks 20 apart stand at x 20, 40 and so on to 160. With a length of 10 they rise from 100
    // past row 91 but not to 89, and halfway between two ticks row 95 is blank.
    for (int x = 20; x < 180; x += 20) {
        EXPECT_TRUE(canvas.isPainted(x, 91)) << x;
        EXPECT_TRUE(canvas.isPainted(x, 95)) << x;
        EXPECT_FALSE(canvas.isPainted(x + 10, 95)) << x;
    }
    EXPECT_EQ(canvas.paintedIn(QRect(20, 89, 160, 1)), 0);

    // The parallel line lies at 160 - 8 = 152. Of its 160 pixels, 81 to 149 have to be painted,
    // which neither a solid nor a missing line would meet, while the base line at 160 has no gap.
    const int dashedRow = canvas.paintedIn(QRect(20, 152, 160, 1));
    EXPECT_GT(dashedRow, 80);
    EXPECT_LT(dashedRow, 150);
    EXPECT_EQ(canvas.paintedIn(QRect(20, 160, 160, 1)), 160);
}

} // namespace

// How the Windows Chinese faces' glyphs come out on a raster target: as dark and sharp as Qt draws the stand-in
// face itself, inside their one-em strip, at the Windows cells' widths, with an underline of their own.
#include "imagecanvas.h"

#include "platform/gdi/fonts.h"
#include "platform/gdi/shapedtext.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int margin = 10;
// Smoothing may leave a stroke's edge this faint (coverage of 255) in the row next to the strip.
constexpr int faintEdge = 32;

int coverage(QRgb pixel) { return 255 - qGray(pixel); }

// The ink (summed coverage) of a band of rows.
long inkOf(const QImage &image, int top, int bottom)
{
    long ink = 0;
    for (int y = qMax(0, top); y < qMin(bottom, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += coverage(image.pixel(x, y));
    return ink;
}

int darkestOf(const QImage &image, int top, int bottom)
{
    int darkest = 0;
    for (int y = qMax(0, top); y < qMin(bottom, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = qMax(darkest, coverage(image.pixel(x, y)));
    return darkest;
}

// The darkest grey of the row holding the most ink in the columns [left, right): a character's longest
// horizontal stroke, such as the foot of 土.
int strokeGrey(const QImage &image, int left, int right)
{
    long most = -1;
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        long ink = 0;
        int rowDarkest = 255;
        for (int x = left; x < right; ++x) {
            ink += coverage(image.pixel(x, y));
            rowDarkest = qMin(rowDarkest, qGray(image.pixel(x, y)));
        }
        if (ink > most) {
            most = ink;
            darkest = rowDarkest;
        }
    }
    return darkest;
}

// The text as Qt draws the stand-in face at a pixel size, its baseline where Windows puts it in the strip.
QImage drawnByQt(const gdi::Font &font, const QString &text, int em, int pixelSize)
{
    QImage image(margin * 2 + em * int(text.size()) * 2, em * 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont qfont = gdi::toQFont(font, gdi::screenDpi);
    const int ascent = gdi::lineMetrics(qfont).ascent;
    qfont.setPixelSize(pixelSize);
    painter.setFont(qfont);
    painter.drawText(QPointF(margin, em + ascent), text);
    return image;
}

QImage drawnByTheContext(const gdi::Font &font, const QString &text, int em)
{
    ImageCanvas canvas(margin * 2 + em * int(text.size()) * 2, em * 3);
    canvas.dc->setFont(font);
    gdi::Rect strip{margin, em, canvas.image.width(), 2 * em};
    canvas.dc->DrawText(text, strip, gdi::TextFlag::SingleLine | gdi::TextFlag::NoClip);
    return canvas.finish();
}

double pointsOf(int pixels) { return pixels * 72.0 / gdi::screenDpi; }

// The glyphs fill the line's ink rows, a little under the em, with as much ink as Qt draws the stand-in at
// that size and a stroke as dark as Qt draws at a whole size: kept inside to keep the lines of a text apart,
// never paler or blurred for it.
TEST(Glyphs, IdeographsAreAsDarkAsQtDrawsThemAndStayInTheirInkRows)
{
    for (const QString &face : {u"宋体"_s, u"黑体"_s, u"楷体"_s}) {
        for (const int em : {10, 13, 20}) {
            SCOPED_TRACE((face + u" at "_s + QString::number(em) + u" px"_s).toStdString());
            const gdi::Font font{face, pointsOf(em)};
            const int inkTop = gdi::lineMetrics(gdi::toQFont(font, gdi::screenDpi)).inkTop;
            const int inkRows = em - inkTop;
            const QImage qt = drawnByQt(font, u"推土机"_s, em, inkRows);
            const QImage ours = drawnByTheContext(font, u"推土机"_s, em);
            // A glyph whose smoothing would reach out may take a pixel less.
            EXPECT_GE(double(inkOf(ours, em + inkTop, 2 * em)), 0.9 * double(inkOf(qt, 0, 3 * em)));
            EXPECT_LE(qMax(darkestOf(ours, 0, em + inkTop), darkestOf(ours, 2 * em, 3 * em)), faintEdge)
                << "ink outside";
            const int tuLeft = margin + em;
            // Drawn straight at one whole size from the ink rows to the em: the grey of a size Qt draws.
            const int ourStroke = strokeGrey(ours, tuLeft, tuLeft + em);
            int nearestGrey = 255;
            for (int size = inkRows; size <= em; ++size) {
                const int grey = strokeGrey(drawnByQt(font, u"推土机"_s, em, size), tuLeft, tuLeft + em);
                if (std::abs(grey - ourStroke) < std::abs(nearestGrey - ourStroke))
                    nearestGrey = grey;
            }
            EXPECT_NEAR(ourStroke, nearestGrey, 20);
        }
    }
}

// A text of several lines, one em apart as Windows sets them, keeps a clear row between one line's ink and the
// next one's, descenders and brackets included, at a zoomed-out screen's ems, the page's and a printer's.
TEST(Glyphs, TheLinesOfATextOfSeveralNeverTouch)
{
    const QString text = u"额定功率(kW)或\n容量(m3)\n或吨位(t)gjpqy"_s;
    for (const QString &face : {u"宋体"_s, u"黑体"_s, u"楷体"_s}) {
        for (const int em : {6, 9, 10, 12, 13, 16, 20, 75, 150}) {
            SCOPED_TRACE((face + u" at "_s + QString::number(em) + u" px"_s).toStdString());
            ImageCanvas canvas(margin * 2 + em * 10, em * 5);
            canvas.dc->setFont({face, pointsOf(em)});
            gdi::Rect box{margin, em, canvas.image.width(), 4 * em};
            canvas.dc->DrawText(text, box, gdi::TextFlag::WordBreak | gdi::TextFlag::NoClip);
            const QImage &drawn = canvas.finish();
            for (int line = 0; line < 3; ++line) {
                const int top = em + line * em;
                EXPECT_GT(darkestOf(drawn, top, top + em), 128) << "line " << line << " drawn";
                EXPECT_LE(darkestOf(drawn, top, top + 1), faintEdge) << "above line " << line;
            }
        }
    }
}

// Every stand-in's ASCII advances half an em, rounded down, and every other character one em, whatever the
// stand-in's own widths: the texts measure and break as the forms were designed.
TEST(Glyphs, CharactersAdvanceByTheWindowsCells)
{
    const struct
    {
        QString text;
        int halves;
        int wholes;
    } cases[] = {
        {u"第 十二合同段"_s, 1, 6}, {u"1998.03～2001.05"_s, 14, 1}, {u"TY220"_s, 5, 0}, {u"―――"_s, 0, 3},
        {u"MMiiWW"_s, 6, 0},
    };
    for (const QString &face : {u"宋体"_s, u"黑体"_s, u"仿宋"_s, u"楷体"_s, u"隶书"_s}) {
        for (const int em : {9, 12, 13, 16}) {
            const QFont qfont = gdi::toQFont({face, pointsOf(em)}, gdi::screenDpi);
            for (const auto &c : cases) {
                const int expected = c.halves * (em / 2) + c.wholes * em;
                EXPECT_EQ(gdi::shapedLine(qfont, c.text).advance, expected) << c.text.toStdString() << " " << em;
                EXPECT_EQ(gdi::textAdvance(qfont, c.text), expected) << c.text.toStdString() << " " << em;
            }
        }
    }
}

// A glyph at a printer's or a large font's em is fitted by its outline, which stays inside the one-em line and
// keeps most of the em; the widths stay the Windows cells. (A font of 1000 points once took a minute here; 22680
// px is the largest em a grid page reaches, 1701 points at zoom 10.)
TEST(Glyphs, LargeEmsFitTheirLineByOutline)
{
    for (const QString &face : {u"宋体"_s, u"黑体"_s, u"隶书"_s}) {
        for (const int em : {87, 400, 3072, 22680}) {
            SCOPED_TRACE((face + u" at "_s + QString::number(em) + u" px"_s).toStdString());
            const QFont qfont = gdi::toQFont({face, pointsOf(em)}, gdi::screenDpi);
            const int ascent = gdi::lineMetrics(qfont).ascent;
            const gdi::ShapedLine shaped = gdi::shapedLine(qfont, u"推土机TY"_s);
            EXPECT_EQ(shaped.advance, 3 * em + 2 * (em / 2));
            EXPECT_GE(shaped.ink.top(), -ascent - 0.5);
            EXPECT_LE(shaped.ink.bottom(), em - ascent + 0.5);
            EXPECT_GE(shaped.ink.height(), 0.8 * em);
        }
    }
}

// A glyph in a half cell stays in it: a wide Latin letter does not run into its neighbour.
TEST(Glyphs, AsciiGlyphsStayInTheirHalfCells)
{
    for (const QString &face : {u"宋体"_s, u"黑体"_s, u"楷体"_s}) {
        const QFont qfont = gdi::toQFont({face, 12}, gdi::screenDpi);
        const gdi::ShapedLine shaped = gdi::shapedLine(qfont, u"MW"_s);
        EXPECT_GE(shaped.ink.left(), -1) << face.toStdString();
        EXPECT_LE(shaped.ink.right(), shaped.advance + 1) << face.toStdString();
    }
}

// The inkless columns between the ink of two pictures of the same size: where the first's ink ends and the
// second's begins.
int gapBetween(const QImage &first, const QImage &second)
{
    int firstRight = -1;
    int secondLeft = second.width();
    for (int x = 0; x < first.width(); ++x)
        for (int y = 0; y < first.height(); ++y) {
            if (coverage(first.pixel(x, y)) > faintEdge)
                firstRight = qMax(firstRight, x);
            if (coverage(second.pixel(x, y)) > faintEdge)
                secondLeft = qMin(secondLeft, x);
        }
    return secondLeft - firstRight - 1;
}

// The charts' and the organisation chart's contract row: "第", blanks for the numeral and two more, "合同段"; the
// numeral, with a blank each side, goes one em after the row's left. In Windows widths the numeral ends a
// blank before 合.
TEST(Glyphs, TheContractRowKeepsAGapBetweenTheNumeralAndItsWords)
{
    for (const QString &face : {u"宋体"_s, u"黑体"_s}) {
        for (const int em : {12, 13, 16, 21}) {
            for (const QString &numeral : {u"一"_s, u"十二"_s}) {
                SCOPED_TRACE((face + u" "_s + QString::number(em) + u" "_s + numeral).toStdString());
                const gdi::Font font{face, pointsOf(em)};
                const QImage words = drawnByTheContext(font, u"第"_s + QString(numeral.size() * 2 + 2, u' ') + u"合同段"_s, em);
                ImageCanvas canvas(words.width(), words.height());
                canvas.dc->setFont(font);
                gdi::Rect after{margin + em, em, canvas.image.width(), 2 * em};
                canvas.dc->DrawText(u" "_s + numeral + u" "_s, after, gdi::TextFlag::SingleLine | gdi::TextFlag::NoClip);
                const QImage number = canvas.finish();
                QImage afterTheFirst = words; // 合同段 alone: 第 takes the first em
                QPainter(&afterTheFirst).fillRect(0, 0, margin + em, words.height(), Qt::white);
                EXPECT_GE(gapBetween(number, afterTheFirst), 2);
            }
        }
    }
}

// Qt's raster engine leaves a glyph run's underline out: the context draws it, one dark row under the text.
TEST(Glyphs, AnUnderlineIsOneDarkRowUnderTheText)
{
    for (const int em : {13, 16}) {
        gdi::Font font{u"宋体"_s, pointsOf(em)};
        const QImage plain = drawnByTheContext(font, u"图例:"_s, em);
        font.underline = true;
        const QImage underlined = drawnByTheContext(font, u"图例:"_s, em);
        QList<int> rows;
        for (int y = 0; y < plain.height(); ++y) {
            int darkened = 0;
            for (int x = 0; x < plain.width(); ++x)
                darkened += plain.pixel(x, y) != underlined.pixel(x, y);
            if (darkened)
                rows << y;
        }
        ASSERT_EQ(rows.size(), 1) << em;
        EXPECT_GT(rows[0], em + gdi::lineMetrics(gdi::toQFont(font, gdi::screenDpi)).ascent) << "below the baseline";
        EXPECT_LT(rows[0], 2 * em) << "inside the strip";
        const int x = margin + em / 2;
        EXPECT_EQ(underlined.pixel(x, rows[0]), qRgb(0, 0, 0));
    }
}

} // namespace

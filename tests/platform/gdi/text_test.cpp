#include "imagecanvas.h"

#include "platform/codepage/codepage.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/zoomedsize.h"
#include "platform/gdi/textlayout.h"
#include "platform/gdi/recordingcontext.h"
#include "platform/gdi/shapedtext.h"
#include "tests/support/testpaths.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(Fonts, WindowsNamesMapToInstalledFacesOfTheSameStyle)
{
    EXPECT_EQ(gdi::installedFamily(u"宋体"_s), u"Noto Serif CJK SC"_s);
    EXPECT_EQ(gdi::installedFamily(u"新宋体"_s), u"Noto Serif CJK SC"_s);
    EXPECT_EQ(gdi::installedFamily(u"仿宋"_s), u"Noto Serif CJK SC"_s);
    EXPECT_EQ(gdi::installedFamily(u"黑体"_s), u"WenQuanYi Micro Hei"_s);
    EXPECT_EQ(gdi::installedFamily(u"Arial"_s), u"Arial"_s);
    EXPECT_EQ(QFontInfo(gdi::toQFont({u"宋体"_s, 12}, 96)).family(), u"Noto Serif CJK SC"_s);
    EXPECT_EQ(QFontInfo(gdi::toQFont({u"黑体"_s, 12}, 96)).family(), u"WenQuanYi Micro Hei"_s);
}

// A widget given a Windows name (an in-place editor, a label) draws with the same stand-in as the drawing contexts.
TEST(Fonts, EveryWidgetFindsTheStandInOfAWindowsName)
{
    EXPECT_EQ(QFontInfo(QFont(u"宋体"_s)).family(), u"Noto Serif CJK SC"_s);
    EXPECT_EQ(QFontInfo(QFont(u"SimHei"_s)).family(), u"WenQuanYi Micro Hei"_s);
}

// A line of the Song and Hei faces is one em high, the baseline 220/256 em down, wherever it is measured.
TEST(Fonts, SongAndHeiLinesAreOneEmHigh)
{
    for (const QString &face : {u"宋体"_s, u"黑体"_s}) {
        const QFont font = gdi::toQFont({face, 10.5}, 96);
        EXPECT_EQ(gdi::lineMetrics(font).height, 14);
        EXPECT_EQ(gdi::lineMetrics(font).ascent, 12);
        gdi::RecordingContext dc;
        dc.setFont({face, 10.5});
        gdi::Rect rect{0, 0, 200, 0};
        EXPECT_EQ(dc.DrawText(u"推土机"_s, rect, gdi::TextFlag::CalcRect | gdi::TextFlag::SingleLine), 14);
        EXPECT_EQ(dc.GetTextExtent(u"推土机"_s).height(), 14);
        gdi::Rect wrapped{0, 0, 45, 0}; // three ideographs a line
        EXPECT_EQ(dc.DrawText(u"推土机推土机"_s, wrapped, gdi::TextFlag::CalcRect | gdi::TextFlag::WordBreak), 28);
    }
}

TEST(Fonts, ReportedSizeIsTheRealisedOne)
{
    const struct
    {
        double points;
        int dpi;
        double realised;
    } cases[] = {{10.5, 96, 10.5}, {9, 96, 9}, {11, 96, 11.25}, {12, 96, 12}, {14, 96, 14.25}, {11, 600, 11.04}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(gdi::realisedPointSize(c.points, c.dpi), c.realised) << c.points << " at " << c.dpi;
}

// At a zoom the screen shows a font at its zoom-1 pixel height times the zoom, rounded down: never larger than the
// zoom makes what zoom 1 shows.
TEST(Fonts, AZoomedSizeIsTheZoomOnesPixelsTimesTheZoomRoundedDown)
{
    const struct
    {
        double points;
        double zoom;
        int pixels;
    } cases[] = {
        {10, 1, 13},   {10, 0.9, 11}, {10, 0.75, 9}, {10, 1.5, 19}, {10, 2, 26}, {10.5, 0.9, 12},
        {15, 0.9, 18}, // 20 pixels times 0.9 are 18 exactly, whatever the product's last bit
        {11, 1, 15},   {1, 0.1, 1},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(gdi::zoomedPointSize(c.points, c.zoom), c.pixels * 0.75) << c.points << " at " << c.zoom;
}

TEST(DrawText, CentredBothWaysLandsInTheBox)
{
    ImageCanvas canvas(200, 100);
    canvas.dc->setFont({u"宋体"_s, 12});
    gdi::Rect box{40, 20, 160, 80};
    canvas.dc->DrawText(u"合同段"_s, box, gdi::TextFlag::Center | gdi::TextFlag::VCenter | gdi::TextFlag::SingleLine);
    const QRect ink = inkBounds(canvas.finish());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(box.toQRect().contains(ink));
    EXPECT_NEAR(ink.center().x(), 100, 3);
    EXPECT_NEAR(ink.center().y(), 50, 4);
}

TEST(DrawText, IsClippedToItsBox)
{
    ImageCanvas canvas(200, 60);
    canvas.dc->setFont({u"宋体"_s, 20});
    gdi::Rect box{10, 10, 40, 40};
    canvas.dc->DrawText(u"很长的一行文字"_s, box, gdi::TextFlag::SingleLine);
    const QRect ink = inkBounds(canvas.finish());
    EXPECT_TRUE(box.toQRect().contains(ink));
}

// The clip is left out where the glyphs' outlines lie inside the box: texts whose glyphs reach below the
// baseline or above the capitals, in a strip exactly one line high, still keep their ink inside it. Lines are
// shaped once and kept per font, so the same text in the other face or size is drawn anew, not taken from the
// first.
TEST(DrawText, OneLineStripsKeepTheirInkAndEachFontItsOwnShapes)
{
    const QString texts[] = {u"推土机"_s, u"QY25K"_s, u"gjpqy()"_s, u"（备注）"_s, u"1"_s, u"Ág"_s};
    for (const QString &text : texts) {
        QList<QImage> drawn;
        for (const QString &face : {u"宋体"_s, u"黑体"_s}) {
            for (const double size : {9.0, 10.5, 12.0}) {
                ImageCanvas canvas(200, 60);
                canvas.dc->setFont({face, size});
                gdi::Rect line{0, 0, 1, 1};
                canvas.dc->DrawText(text, line, gdi::TextFlag::SingleLine | gdi::TextFlag::CalcRect);
                gdi::Rect strip{10, 10, 190, 10 + line.height()};
                canvas.dc->DrawText(text, strip, gdi::TextFlag::Center | gdi::TextFlag::VCenter | gdi::TextFlag::SingleLine);
                drawn << canvas.finish();
                EXPECT_TRUE(strip.toQRect().contains(inkBounds(drawn.last())))
                    << (face + u" "_s + QString::number(size) + u" "_s + text).toStdString();
            }
        }
        for (qsizetype i = 1; i < drawn.size(); ++i)
            EXPECT_NE(drawn[i], drawn[i - 1]) << text.toStdString() << " " << i;
    }
}

// A line drawn again on a raster target is copied from the image kept with it. Black on white it comes out
// pixel for pixel as its glyphs drawn straight onto the page, also on a high-density image, where the glyphs are
// drawn at its own density, not copied enlarged; in a colour its (nearly) fully covered pixels take (nearly) the
// colour itself.
QImage drawnStraight(const QFont &qfont, const QString &text, double pixelRatio)
{
    const gdi::LineMetrics line = gdi::lineMetrics(qfont);
    QImage image(QSize(300, 60) * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(10, 10 + line.ascent);
    const gdi::ShapedLine shaped = gdi::shapedLine(qfont, text);
    for (const QGlyphRun &run : shaped.runs)
        painter.drawGlyphRun(QPointF(0, -shaped.ascent), run);
    return image;
}

QImage drawnThroughTheContext(const gdi::Font &font, const QString &text, double pixelRatio, gdi::Color color = 0)
{
    QImage image(QSize(300, 60) * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    gdi::PainterContext dc(painter);
    dc.setFont(font);
    dc.setTextColor(color);
    gdi::Rect box{10, 10, 300, 60};
    dc.DrawText(text, box, gdi::TextFlag::SingleLine | gdi::TextFlag::NoClip);
    return image;
}

TEST(DrawText, AKeptLineComesOutAsItsGlyphsDrawnStraight)
{
    const QString texts[] = {u"推土机"_s, u"QY25K"_s, u"gjpqy()"_s, u"路基土石方 2026.03"_s};
    for (const QString &face : {u"宋体"_s, u"黑体"_s}) {
        for (const double size : {9.0, 10.5, 20.0}) {
            for (const QString &text : texts) {
                const QString what = (face + u" "_s + QString::number(size) + u" "_s + text);
                const gdi::Font font{face, size};
                const QImage straight = drawnStraight(gdi::toQFont(font, gdi::screenDpi), text, 1);
                for (int pass = 0; pass < 2; ++pass) // the second pass copies the kept image
                    EXPECT_EQ(drawnThroughTheContext(font, text, 1), straight) << what.toStdString() << " " << pass;
                EXPECT_EQ(drawnThroughTheContext(font, text, 2), drawnStraight(gdi::toQFont(font, gdi::screenDpi), text, 2))
                    << what.toStdString() << " at twice the density";

                const QImage coloured = drawnThroughTheContext(font, text, 1, gdi::rgb(200, 0, 0));
                int covered = 0;
                for (int y = 0; y < coloured.height(); ++y)
                    for (int x = 0; x < coloured.width(); ++x) {
                        EXPECT_EQ(qGreen(coloured.pixel(x, y)), qBlue(coloured.pixel(x, y))) << what.toStdString();
                        covered += qGray(straight.pixel(x, y)) <= 8 && qRed(coloured.pixel(x, y)) <= 208
                                   && qGreen(coloured.pixel(x, y)) <= 8;
                    }
                EXPECT_GT(covered, 0) << what.toStdString();
            }
        }
    }
}

TEST(DrawText, CalcRectMeasuresWithoutDrawing)
{
    ImageCanvas canvas(200, 200);
    canvas.dc->setFont({u"宋体"_s, 12});
    gdi::Rect single{0, 0, 10, 10};
    const int height = canvas.dc->DrawText(u"合同"_s, single, gdi::TextFlag::SingleLine | gdi::TextFlag::CalcRect);
    EXPECT_EQ(height, single.height());
    EXPECT_GE(single.width(), 2 * 15);
    gdi::Rect wrapped{0, 0, 40, 10};
    canvas.dc->DrawText(u"第一第二第三第四"_s, wrapped, gdi::TextFlag::WordBreak | gdi::TextFlag::CalcRect);
    gdi::Rect firstLine{0, 0, 10, 10};
    canvas.dc->DrawText(u"第一"_s, firstLine, gdi::TextFlag::SingleLine | gdi::TextFlag::CalcRect);
    EXPECT_EQ(wrapped.width(), firstLine.width()); // two characters fit in 40 pixels
    EXPECT_GE(wrapped.height(), 3 * height);
    EXPECT_TRUE(inkBounds(canvas.finish()).isEmpty());
}

// As GDI does, CalcRect with word breaks keeps the left and top and makes the box as wide as the widest line:
// narrower than given when the text is, wider when a word does not fit.
TEST(DrawText, CalcRectWithWordBreaksTakesTheWidestLine)
{
    gdi::RecordingContext dc;
    dc.setFont({u"宋体"_s, 12});
    const auto lineWidth = [&](const QString &text) {
        gdi::Rect box{0, 0, 1, 1};
        dc.DrawText(text, box, gdi::TextFlag::SingleLine | gdi::TextFlag::CalcRect);
        return box.width();
    };
    const int flags = gdi::TextFlag::WordBreak | gdi::TextFlag::CalcRect;

    gdi::Rect shortText{10, 20, 300, 30};
    const int height = dc.DrawText(u"合同段"_s, shortText, flags);
    EXPECT_EQ(shortText, (gdi::Rect{10, 20, 10 + lineWidth(u"合同段"_s), 20 + height}));

    gdi::Rect longWord{10, 20, 40, 30};
    dc.DrawText(u"ab abcdefghijklmnopqrstuvwxyz"_s, longWord, flags);
    EXPECT_EQ(longWord.width(), lineWidth(u"abcdefghijklmnopqrstuvwxyz"_s));
    EXPECT_EQ(longWord.height(), 2 * height);
    EXPECT_TRUE(dc.calls().isEmpty());
}

// A line centred, or put at the right or bottom, starts on the whole pixel GDI gives it: the free space halved
// and rounded down. The same text drawn at that place without alignment must give the same picture.
TEST(DrawText, AnAlignedLineStartsWhereGdiPutsIt)
{
    using namespace gdi::TextFlag;
    const gdi::Font font{u"宋体"_s, 9};
    gdi::RecordingContext measure;
    measure.setFont(font);
    gdi::Rect extent{0, 0, 1, 1};
    measure.DrawText(u"一"_s, extent, SingleLine | CalcRect);
    const int tw = extent.width();
    const int th = extent.height();

    const auto render = [&](const gdi::Rect &box, int flags) {
        ImageCanvas canvas(80, 50);
        canvas.dc->setFont(font);
        gdi::Rect given = box;
        canvas.dc->DrawText(u"一"_s, given, flags);
        return QImage(canvas.finish());
    };
    for (int width = 40; width < 44; ++width) {
        for (int height = 20; height < 24; ++height) {
            const gdi::Rect box{3, 5, 3 + width, 5 + height};
            const int cx = box.left + (width - tw) / 2;
            const int cy = box.top + (height - th) / 2;
            const struct
            {
                int flags;
                gdi::Rect placed;
            } cases[] = {
                {Center | VCenter | SingleLine, {cx, cy, cx + tw, cy + th}},
                {Right | Bottom | SingleLine, {box.right - tw, box.bottom - th, box.right, box.bottom}},
                {Center | WordBreak, {cx, box.top, cx + tw, box.top + th}}, // one line: vertical flags do not apply
            };
            for (const auto &c : cases) {
                EXPECT_EQ(render(box, c.flags), render(c.placed, SingleLine))
                    << "flags " << c.flags << " in " << width << "x" << height;
            }
        }
    }
}

TEST(DrawText, ByteCountLimitsTheText)
{
    gdi::RecordingContext dc;
    gdi::Rect box{0, 0, 100, 20};
    dc.DrawText(u"宋体ab"_s, box, gdi::TextFlag::SingleLine, 5);
    ASSERT_EQ(dc.calls().size(), 1);
    EXPECT_EQ(dc.calls()[0].text, u"宋体a"_s);
}

TEST(DrawText, LineBreaksOnlyAtCrLfUnlessSingleLine)
{
    gdi::RecordingContext dc;
    gdi::Rect box{0, 0, 100, 100};
    dc.DrawText(u"一\r\n二"_s, box, gdi::TextFlag::SingleLine);
    dc.DrawText(u"一\r\n二"_s, box, 0);
    EXPECT_EQ(dc.calls()[0].text, u"一二"_s);
    EXPECT_EQ(dc.calls()[1].text, u"一\n二"_s);
}

// A text read from a file may hold a form feed, a character and a byte that code page 936 gives no character
// (0xFF); in a face without Chinese glyphs the fallback leaves a run of no glyphs. Plain, underlined or struck
// out, in one line or several, it is drawn inside its box.
TEST(DrawText, ControlCharactersAndAStrayByteAreDrawnInsideTheBox)
{
    const QString text = codepage::fromGbk("\f\xBA\xCF\xFF");
    const std::pair<bool, bool> decorations[] = {{true, false}, {false, true}, {false, false}};
    for (const QString &face : {u"Arial"_s, u"宋体"_s}) {
        for (const auto &[underline, strikeOut] : decorations) {
            for (const int flags : {gdi::TextFlag::SingleLine | gdi::TextFlag::VCenter, gdi::TextFlag::WordBreak}) {
                ImageCanvas canvas(200, 60);
                canvas.dc->setFont({face, 12, false, false, underline, strikeOut});
                gdi::Rect box{10, 10, 190, 50};
                canvas.dc->DrawText(text, box, flags);
                const QRect ink = inkBounds(canvas.finish());
                EXPECT_FALSE(ink.isEmpty()) << qPrintable(face) << underline << strikeOut << flags;
                EXPECT_TRUE(box.toQRect().contains(ink)) << qPrintable(face) << underline << strikeOut << flags;
            }
        }
    }
}

// Renders the two Chinese faces side by side, to be looked at: a Song face with serifs and a Hei face without.
TEST(DrawText, SongAndHeiFacesRenderToPng)
{
    ImageCanvas canvas(520, 130);
    canvas.dc->setTextColor(0);
    canvas.dc->setFont({u"宋体"_s, 24});
    gdi::Rect song{10, 10, 510, 60};
    canvas.dc->DrawText(u"宋体：主要人员简历表 第一合同段"_s, song, gdi::TextFlag::SingleLine);
    canvas.dc->setFont({u"黑体"_s, 24, true});
    gdi::Rect hei{10, 70, 510, 120};
    canvas.dc->DrawText(u"黑体：主要施工机械表 第一合同段"_s, hei, gdi::TextFlag::SingleLine);
    const QImage &image = canvas.finish();
    EXPECT_TRUE(image.save(testpaths::outputFile(u"gdi-song-hei.png"_s)));
    EXPECT_FALSE(inkBounds(image.copy(0, 0, 520, 65)).isEmpty());
    EXPECT_FALSE(inkBounds(image.copy(0, 65, 520, 65)).isEmpty());
}

// A multi-line text box's lines: paragraphs at CR LF or LF, wrapped at blanks and between ideographs, a long word
// cut after its last character that fits; measured in the Windows widths, as the box's text is drawn.
TEST(WrapLines, CutsTheTextWhereItsDrawingBreaksIt)
{
    const QFont font = gdi::toQFont(gdi::Font{u"宋体"_s, 12}, gdi::screenDpi);
    const int half = font.pixelSize() / 2;
    const struct
    {
        QString text;
        int widthInHalves;
        QStringList lines;
    } cases[] = {
        {QString(), 10, {QString()}},
        {u"短"_s, 10, {u"短"_s}},
        {u"甲\r\n\r\n乙"_s, 10, {u"甲"_s, QString(), u"乙"_s}},
        {u"一二三四五六七"_s, 7, {u"一二三"_s, u"四五六"_s, u"七"_s}},
        {u"aaaa bbbb"_s, 6, {u"aaaa "_s, u"bbbb"_s}},
        {u"TY220TY220"_s, 6, {u"TY220T"_s, u"Y220"_s}},
        // Sixteen half cells in the Windows widths, wider in the stand-in's own.
        {u"1998.03～2001.05"_s, 16, {u"1998.03～2001.05"_s}},
    };
    for (const auto &c : cases) {
        const QStringList lines = gdi::textlayout::wrapLines(c.text, font, c.widthInHalves * half);
        EXPECT_EQ(lines, c.lines) << qPrintable(c.text);
        // The drawing puts as many lines there.
        const gdi::Rect box{0, 0, c.widthInHalves * half, 1000};
        const int flags = gdi::TextFlag::WordBreak | gdi::TextFlag::EditControl | gdi::TextFlag::CalcRect;
        EXPECT_EQ(gdi::textlayout::measure(font, gdi::textlayout::prepare(c.text, flags, -1), box, flags).height(),
                  lines.size() * gdi::lineMetrics(font).height)
            << qPrintable(c.text);
    }
}

} // namespace

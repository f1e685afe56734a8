#include "imagecanvas.h"

#include "platform/gdi/fonts.h"
#include "platform/gdi/recordingcontext.h"
#include "tests/support/testpaths.h"

#include <QFontInfo>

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
    EXPECT_EQ(gdi::installedFamily(u"黑体"_s), u"Noto Sans CJK SC"_s);
    EXPECT_EQ(gdi::installedFamily(u"Arial"_s), u"Arial"_s);
    EXPECT_EQ(QFontInfo(gdi::toQFont({u"宋体"_s, 12}, 96)).family(), u"Noto Serif CJK SC"_s);
    EXPECT_EQ(QFontInfo(gdi::toQFont({u"黑体"_s, 12}, 96)).family(), u"Noto Sans CJK SC"_s);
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
    EXPECT_EQ(wrapped.width(), 40);
    EXPECT_GE(wrapped.height(), 3 * height);
    EXPECT_TRUE(inkBounds(canvas.finish()).isEmpty());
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

} // namespace

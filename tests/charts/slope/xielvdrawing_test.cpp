#include "tests/charts/headerink.h"
#include "tests/charts/recordingtarget.h"
#include "tests/charts/slope/xielvfixture.h"
#include "tests/support/testpaths.h"

#include "controls/background/commonback.h"
#include "platform/gdi/fonts.h"

#include <QRegularExpression>

#include <cmath>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using gdi::DrawCall;
using slopetest::NewControl;
using chartstest::RecordingTarget;
using chartstest::textCall;

namespace {

// The texts drawn, in order.
QStringList textsOf(const gdi::RecordingContext &dc)
{
    QStringList texts;
    for (const DrawCall &call : dc.callsOf(DrawCall::Op::DrawText))
        texts << call.text;
    return texts;
}

// The vertical lines drawn from the header rows, as x, top and bottom.
QList<QList<int>> verticalLines(const gdi::RecordingContext &dc)
{
    QList<QList<int>> lines;
    for (const DrawCall &call : dc.callsOf(DrawCall::Op::LineTo))
        if (call.from.x() == call.to.x() && call.from.y() < 208) lines << QList<int>{call.to.x(), call.from.y(), call.to.y()};
    return lines;
}

// A page at zoom 1, 4 pixels a millimetre, with round numbers: L 40, T 40, title 40, sub 32, rows 32, main 400.
void setRoundPage(slopix::XieLv &c)
{
    c.PaintMe = false;
    c.setOffsetL(10);
    c.setOffsetT(10);
    c.setTuLiWidth(50);
    c.setMainWidth(200);
    c.setTitleHeight(10);
    c.setSubHeight(8);
    c.setHeadHeight(8);
    c.setMainHeight(100);
}

void setSpan(slopix::XieLv &c, int beginYear, int beginMonth, int endYear, int endMonth)
{
    c.setBeginYear(vb::Integer(beginYear));
    c.setBeginMonth(vb::Integer(beginMonth));
    c.setEndYear(vb::Integer(endYear));
    c.setEndMonth(vb::Integer(endMonth));
    c.setGongQi((endYear * 12 + endMonth) - (beginYear * 12 + beginMonth) + 1);
}

TEST(XieLvFrame, FourMonthsAcrossAYearEnd)
{
    NewControl c;
    setRoundPage(*c);
    setSpan(*c, 2004, 11, 2005, 2);
    RecordingTarget target;
    c->DrawBack(target, 4, 4, 1);
    ASSERT_TRUE(c.boxes.boxes().isEmpty());
    const QStringList texts = textsOf(target.dc);
    // L 40, G 240, R 1040, a month 200; the year row from 112, the quarter row from 144, the month row from 176, main 208-608.
    const QStringList months = texts.filter(QRegularExpression(u"^(11|12|1|2)$"_s));
    EXPECT_EQ(months, (QStringList{u"11"_s, u"12"_s, u"1"_s, u"2"_s}));
    const DrawCall *four = textCall(target.dc, u"四"_s);
    const DrawCall *one = textCall(target.dc, u"一"_s);
    ASSERT_TRUE(four && one);
    EXPECT_EQ(four->rect, (gdi::Rect{240, 144, 640, 176}));
    EXPECT_EQ(one->rect, (gdi::Rect{640, 144, 1040, 176}));
    EXPECT_EQ(textCall(target.dc, u"2004"_s)->rect, (gdi::Rect{240, 112, 640, 144}));
    EXPECT_EQ(textCall(target.dc, u"2005"_s)->rect, (gdi::Rect{640, 112, 1040, 144}));
    const QList<QList<int>> verticals = verticalLines(target.dc);
    EXPECT_EQ(verticals, (QList<QList<int>>{{240, 112, 608},
                                            {440, 176, 608},
                                            {640, 176, 608},
                                            {840, 176, 608},
                                            {640, 144, 176},
                                            {640, 112, 144}}));
    EXPECT_EQ(target.dc.callsOf(DrawCall::Op::Rectangle).size(), 1);
    EXPECT_EQ(target.dc.callsOf(DrawCall::Op::Rectangle).first().rect, (gdi::Rect{40, 112, 1040, 608}));
}

TEST(XieLvFrame, OneMonthSpansTheWholeGrid)
{
    NewControl c;
    setRoundPage(*c);
    setSpan(*c, 2006, 5, 2006, 5);
    RecordingTarget target;
    c->DrawBack(target, 4, 4, 1);
    EXPECT_EQ(textCall(target.dc, u"5"_s)->rect, (gdi::Rect{240, 176, 1040, 208}));
    EXPECT_EQ(textCall(target.dc, u"二"_s)->rect, (gdi::Rect{240, 144, 1040, 176}));
    EXPECT_EQ(textCall(target.dc, u"2006"_s)->rect, (gdi::Rect{240, 112, 1040, 144}));
    EXPECT_EQ(verticalLines(target.dc), (QList<QList<int>>{{240, 112, 608}}));
}

TEST(XieLvFrame, AQuarterChangeInsideAYearCrossesTheQuarterRowOnly)
{
    NewControl c;
    setRoundPage(*c);
    setSpan(*c, 2006, 2, 2006, 5);
    RecordingTarget target;
    c->DrawBack(target, 4, 4, 1);
    // Months 2, 3 | 4, 5: the boundary after two months (x 640) in the quarter row; no year boundary.
    const QList<QList<int>> verticals = verticalLines(target.dc);
    EXPECT_TRUE(verticals.contains(QList<int>{640, 144, 176}));
    EXPECT_FALSE(verticals.contains(QList<int>{640, 112, 144}));
    EXPECT_EQ(textCall(target.dc, u"2006"_s)->rect, (gdi::Rect{240, 112, 1040, 144}));
}

TEST(XieLvFrame, TheContractSectionLineLeavesAGapForTheUnderlinedNumeral)
{
    struct Case
    {
        QString numeral;
        QString first;
        QString underlined;
    };
    for (const Case &k : {Case{u"一"_s, u"第    合同段"_s, u" 一 "_s}, Case{QString(), u"第  合同段"_s, u"  "_s}}) {
        NewControl c;
        setRoundPage(*c);
        c->subFont()->setSize(12);
        c->setHeTongDuan(k.numeral);
        RecordingTarget target;
        c->DrawBack(target, 4, 4, 1);
        const DrawCall *first = textCall(target.dc, k.first);
        const DrawCall *under = textCall(target.dc, k.underlined);
        ASSERT_TRUE(first && under) << k.numeral.toStdString();
        EXPECT_EQ(first->rect, (gdi::Rect{1040 - 140, 80, 1040 - 20, 112}));
        EXPECT_FALSE(first->font.underline);
        EXPECT_TRUE(under->font.underline);
        EXPECT_EQ(under->rect.left, 900 + 17); // 12 pt x 0.35273 mm x 4 px
    }
}

TEST(XieLvFrame, PercentLabelsTenToAHundredWithGridLines)
{
    NewControl c;
    setRoundPage(*c);
    RecordingTarget target;
    c->DrawBack(target, 4, 4, 1);
    const QStringList texts = textsOf(target.dc);
    EXPECT_TRUE(texts.contains(u"（%）100"_s));
    EXPECT_FALSE(texts.contains(u"0"_s));
    EXPECT_EQ(textCall(target.dc, u"（%）100"_s)->rect, (gdi::Rect{40, 208, 237, 248}));
    EXPECT_EQ(textCall(target.dc, u"50"_s)->rect, (gdi::Rect{40, 388, 237, 428}));
    int gridLines = 0;
    for (const DrawCall &call : target.dc.callsOf(DrawCall::Op::LineTo))
        if (call.from.y() == call.to.y() && call.from.x() == 240 && call.to.x() == 1040) ++gridLines;
    EXPECT_EQ(gridLines, 9);
}

TEST(XieLvFrame, TheLegendShowsTheNineClassesWithASampleEach)
{
    NewControl c;
    setRoundPage(*c);
    RecordingTarget target;
    c->DrawBack(target, 4, 4, 1);
    const DrawCall *caption = textCall(target.dc, u"图例:"_s);
    ASSERT_TRUE(caption);
    EXPECT_TRUE(caption->font.underline);
    // Each row's top is the previous one plus two pitches, rounded.
    const vb::Single pitch = 100 / 22.0f * 4;
    int top = 208 + int(std::lround(pitch * 3));
    for (int k = 0; k < slopix::workClassCount; ++k) {
        const DrawCall *row = textCall(target.dc, slopix::legendText(k));
        ASSERT_TRUE(row) << k;
        EXPECT_FALSE(row->font.underline);
        EXPECT_EQ(row->rect.left, 52);
        EXPECT_EQ(row->rect.top, top) << k;
        top = int(std::lround(vb::Single(top) + pitch * 2));
    }
    // Every sample starts at E and is 40 mm long, in the frame colour.
    int samples = 0;
    for (const DrawCall &call : target.dc.callsOf(DrawCall::Op::LineTo))
        if (call.from.x() == 52 && call.to.x() == 212 && call.pen.color == 0) ++samples;
    EXPECT_GE(samples, slopix::workClassCount);
}

TEST(XieLvFrame, SetsTheSixFontMembersInOrderAndScalesTheSizeByTheZoom)
{
    NewControl c;
    setRoundPage(*c);
    c->titleFont()->setSize(18);
    RecordingTarget target;
    c->DrawBack(target, 4, 4, 0.75f);
    EXPECT_EQ(target.fontPuts.mid(0, 6), (QStringList{u"FontName"_s, u"FontSize"_s, u"FontBold"_s, u"FontItalic"_s,
                                                      u"FontStrikethru"_s, u"FontUnderline"_s}));
    const DrawCall *title = textCall(target.dc, c->Title());
    ASSERT_TRUE(title);
    EXPECT_FLOAT_EQ(float(title->font.size), 13.5f);
    EXPECT_EQ(title->rect, (gdi::Rect{30, 30, 780, 60}));
}

TEST(XieLvFrame, ATargetWithoutTheMembersShowsTheDrawBackBox)
{
    NewControl c;
    c.boxes.clearBoxes();
    QObject nothing;
    c->DrawBack(nothing, 4, 4, 1);
    ASSERT_EQ(c.boxes.boxes().size(), 1);
    EXPECT_EQ(c.boxes.boxes().first().title, u"Errer Code:DrawBack"_s);
    EXPECT_TRUE(c.boxes.boxes().first().text.startsWith(u"部件发生异常！\r\n\r\n错误代码： 438\r\n\r\n错误描述： "_s));
}

// The page of a new control, frame only, saved for a look.
TEST(XieLvFrame, RendersTheEmptyPage)
{
    NewControl c(QSize(1200, 900));
    c->setZoomFactor(1);
    c->ForceRefresh();
    ASSERT_TRUE(c.boxes.boxes().isEmpty());
    ASSERT_TRUE(c->Back1->image().save(testpaths::outputFile(u"xielv-frame.png"_s)));
}

} // namespace

namespace {

// A year over one narrow month ran over its cell's line: the headers read whole inside their cells or not at all.
TEST(XieLvFrame, TimeHeadersReadWholeInTheirCellsAtEveryZoomAndOnPaper)
{
    NewControl c;
    chartstest::expectHeadersReadWhole(*c, c->TuLiWidth(), 3);
}

} // namespace

namespace {

// The column of the first or last inked pixel of a picture at or right of a column, or -1.
int inkedColumn(const QImage &image, int from, bool last)
{
    int found = -1;
    for (int x = from; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 160) {
                if (!last) return x;
                found = x;
                break;
            }
    return found;
}

// The numeral's underline ran into 合 (no gap after "一", a pixel over it after "十二"): on the screen at zoom 1
// and 0.75 and on a printer, the numeral's ink, underline included, ends a quarter em before 合 begins.
TEST(XieLvFrame, TheContractNumeralKeepsAQuarterEmFromItsWords)
{
    for (const QString &numeral : {u"一"_s, u"十二"_s}) {
        for (const auto &[dpi, zoom] : {std::pair{96, 1.0f}, {96, 0.75f}, {600, 1.0f}}) {
            SCOPED_TRACE(testing::Message() << numeral.toStdString() << " " << dpi << " dpi at zoom " << zoom);
            NewControl c;
            c->setHeTongDuan(numeral);
            RecordingTarget target(dpi);
            const float s = chartstest::pixelsPerMillimetre(dpi);
            c->DrawBack(target, s, s, zoom);
            const DrawCall *words = textCall(target.dc, u"第"_s + QString(numeral.size() * 2 + 2, u' ') + u"合同段"_s);
            const DrawCall *under = textCall(target.dc, u" "_s + numeral + u" "_s);
            ASSERT_TRUE(words && under);
            // Both drawn alone as the frame drew them, at their places from the words' left.
            DrawCall placed = *under;
            placed.rect.left -= words->rect.left;
            placed.rect.right -= words->rect.left;
            QImage wordsPicture = chartstest::drawnAlone(*words, dpi, 0);
            QImage numeralPicture(wordsPicture.size(), QImage::Format_RGB32);
            numeralPicture.fill(Qt::white);
            QPainter painter(&numeralPicture);
            painter.drawImage(placed.rect.left, 0, chartstest::drawnAlone(placed, dpi, 0).copy(0, 0, placed.rect.width() + 1, numeralPicture.height()));
            painter.end();
            const int numeralEnd = inkedColumn(numeralPicture, 0, true);
            const int he = inkedColumn(wordsPicture, numeralEnd + 1, false);
            const int em = gdi::pixelHeight(under->font.size, dpi);
            ASSERT_GT(numeralEnd, 0);
            EXPECT_GE(he - numeralEnd - 1, em / 4) << "em " << em;
        }
    }
}

} // namespace

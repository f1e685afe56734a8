/*
 * Checks where the chart control puts its page in a window: first the arithmetic of layoutPage and
 * scrollRange on plain numbers, then a real control whose bars, corner square and paper are read
 * back. The control tests start from a PlacedChart, which sizes the control, sets its initial
 * properties and lays it out at zoom 1, so the expected pixels follow from a page of 210 x 297 mm
 * at 96 dpi.
 */
#include "orgchart/control/orvantextbox.h"
#include "controls/background/commonback.h"
#include "orgchart/view/pagelayout.h"
#include "platform/ui/scriptedservice.h"
#include "samplechart.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace scrivo;

namespace {

// Pixels per millimetre at 96 dpi, about 3.78, so 210 mm make 793.7 pixels.
constexpr double mm = 96 / 25.4;

} // namespace

TEST(PageLayout, BarsAppearWhenTheMarginIsMissing)
{
    struct Case
    {
        double freeWidth, freeHeight;
        bool hBar, vBar;
    };
    const Case cases[] = {
        {40, 40, false, false},
        {16, 40, false, false}, // exactly the margin: still centred
        {15.5, 40, true, false},
        {40, 3, false, true},
        {-100, -100, true, true},
    };
    for (const Case &c : cases) {
        const PageLayout layout = layoutPage({500, 700, 500 + c.freeWidth, 700 + c.freeHeight, 16, 16});
        EXPECT_EQ(layout.hBar, c.hBar) << c.freeWidth;
        EXPECT_EQ(layout.vBar, c.vBar) << c.freeHeight;
    }
    // The width needs 800 + 15.1 of margin but has 700, which leaves 115.1 pixels to scroll. The
    // bar takes its thickness from the height, and the page is centred in what remains.
    const PageLayout onlyH = layoutPage({800, 400, 700, 600, 4 * mm, 4 * mm});
    EXPECT_EQ(onlyH.hBarRect, QRectF(0, 600 - scrollBarThickness, 700, scrollBarThickness));
    EXPECT_DOUBLE_EQ(onlyH.centredTop, (200 - scrollBarThickness) / 2);
    EXPECT_DOUBLE_EQ(onlyH.hExcess, 4 * mm + 100);
}

TEST(PageLayout, LargeRangesDoubleThePixelsPerUnit)
{
    EXPECT_EQ(scrollRange(1000.4).maximum, 1000);
    EXPECT_EQ(scrollRange(32666).maximum, 32666);
    const ScrollRange big = scrollRange(40000);
    EXPECT_EQ(big.maximum, 20000);
    EXPECT_EQ(big.scale, 2);
    // The scale doubles until the range fits: 100001 / 2 = 50000.5 is still too large, 100001 / 4
    // gives 25000.
    const ScrollRange huge = scrollRange(100001);
    EXPECT_EQ(huge.scale, 4);
    EXPECT_EQ(huge.maximum, 25000);
}

TEST(ChartLayout, PageThatFitsIsCentredWithoutBars)
{
    samplechart::PlacedChart p(QSize(1000, 1300));
    EXPECT_TRUE(p.chart.horizontalBar().isHidden());
    EXPECT_TRUE(p.chart.verticalBar().isHidden());
    EXPECT_TRUE(p.chart.cornerSquare().isHidden());
    const QRect paper = p.chart.paper().geometry();
    EXPECT_EQ(paper.size(), QSize(794, 1123));
    EXPECT_EQ(paper.left(), qRound((1000 - 210 * mm) / 2));
}

TEST(ChartLayout, BothBarsWheelAndCornerSquare)
{
    samplechart::PlacedChart p(QSize(600, 700));
    QScrollBar &v = p.chart.verticalBar();
    QScrollBar &h = p.chart.horizontalBar();
    ASSERT_FALSE(v.isHidden());
    ASSERT_FALSE(h.isHidden());
    EXPECT_FALSE(p.chart.cornerSquare().isHidden());
    EXPECT_EQ(p.chart.cornerSquare().pos(), QPoint(h.width(), v.height()));
    EXPECT_EQ(p.chart.paper().y(), qRound(2 * mm));

    qint16 towardsUser = 1;
    p.chart.MouseWheel(towardsUser);
    // At 15 twips to the pixel one notch is 19.2 pixels, and the bar holds whole ones.
    EXPECT_EQ(v.value(), 19); // 288 twips
    EXPECT_EQ(h.value(), 0);
    EXPECT_EQ(p.chart.paper().y(), qRound(2 * mm - 19));

    v.setValue(v.maximum());
    p.chart.MouseWheel(towardsUser);
    EXPECT_EQ(v.value(), v.maximum());
}

TEST(ChartLayout, WheelMessagesOfTheControlsWindowScroll)
{
    samplechart::PlacedChart p(QSize(600, 700));
    // Qt's delta is negative towards the user, the reverse of MouseWheel's flag, where 1 means
    // towards the user.
    const auto turn = [&](int delta) {
        QWheelEvent wheel({10, 10}, {10, 10}, {}, {0, delta}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&p.chart, &wheel);
    };
    turn(-120); // towards the user
    EXPECT_EQ(p.chart.verticalBar().value(), 19);
    turn(120);
    EXPECT_EQ(p.chart.verticalBar().value(), 0);
}

TEST(ChartLayout, WheelWithoutBarsChangesNothing)
{
    samplechart::PlacedChart p(QSize(1000, 1300));
    const QPoint before = p.chart.paper().pos();
    qint16 flag = -1;
    p.chart.MouseWheel(flag);
    EXPECT_EQ(p.chart.paper().pos(), before);
}

TEST(ChartLayout, FitCommandsAndSmallestSize)
{
    samplechart::PlacedChart p(QSize(1000, 700));
    p.chart.MoveFitPage(); // wider than high: the height decides
    EXPECT_FLOAT_EQ(p.chart.ZoomFactor(), vb::Single((700 - 4 * vb::Single(mm)) / (vb::Single(mm) * 297)));
    p.chart.MoveFitWidth();
    // (1000 - 15.1) / 793.7 is about 1.24. The page is then higher than the window, yet the
    // expected factor deducts no width for a bar.
    EXPECT_FLOAT_EQ(p.chart.ZoomFactor(), vb::Single((1000 - 4 * vb::Single(mm)) / (vb::Single(mm) * 210)));

    p.chart.resize(50, 300);
    EXPECT_EQ(p.chart.size(), QSize(126, 300)); // 1888 twips
}

/*
 * Tests how the slope diagram control places its paper panel, scrolls it, fits its zoom and
 * repaints it. A test builds a NewControl of a given pixel size, acts through setters, scroll
 * bars, wheel calls or window messages, then reads the bars, the zoom factor and the panel Back1.
 * Expected positions are worked out from millimetres at 96 dpi and the starting zoom of 0.75.
 * PaintMe gates the page setters, so a test that clears it has to repaint explicitly before the
 * panel changes.
 */
#include "xielvfixture.h"

#include "controls/background/commonback.h"
#include "controls/hook/hookwinmsg.h"
#include "tests/support/testpaths.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;
using slopetest::NewControl;

namespace {

// Pixels per millimetre at 96 dpi, about 3.78, which makes the 2 mm margin 7.56 pixels.
const float ppm = float(96 / 25.4);

// Widget geometry is in whole pixels while PaperLeft and PaperTop keep fractions, so expected
// values are rounded here before comparing.
int nearest(double value)
{
    return int(std::nearbyint(value));
}

TEST(XieLvPlacement, CentresAPaperThatFitsWithItsMargin)
{
    NewControl c(QSize(1000, 800));
    const float pw = 297 * 0.75f * ppm;
    const float ph = 210 * 0.75f * ppm;
    EXPECT_TRUE(c->HBar->isHidden());
    EXPECT_TRUE(c->VBar->isHidden());
    EXPECT_TRUE(c->Label1->isHidden());
    EXPECT_FLOAT_EQ(c->PaperLeft(), (1000 - pw) / 2);
    EXPECT_EQ(c->Back1->geometry(),
              QRect(nearest(c->PaperLeft()), nearest(c->PaperTop()), nearest(pw), nearest(ph)));
}

TEST(XieLvPlacement, ShowsTheBarsTheZoomedPaperNeeds)
{
    // The width alone overflows 800. The height of 595 would fit into 600, but with 2 mm above and
    // below it needs 610, so the vertical bar appears too.
    NewControl c(QSize(800, 600)); // 842 x 595 pixels of paper
    ASSERT_FALSE(c->HBar->isHidden());
    ASSERT_FALSE(c->VBar->isHidden());
    EXPECT_FALSE(c->Label1->isHidden());
    EXPECT_EQ(c->HBar->geometry(), QRect(0, 583, 783, 17));
    EXPECT_EQ(c->VBar->geometry(), QRect(783, 0, 17, 583));
    EXPECT_EQ(c->Label1->geometry().topLeft(), QPoint(783, 583));
    // 15.12 + 841.89 + 16.67 - 800 = 73.67, so the maximum is 74.
    EXPECT_EQ(c->HBar->maximum(), nearest(4 * ppm + 297 * 0.75f * ppm + 16.667f - 800));
    EXPECT_FLOAT_EQ(c->PaperLeft(), 2 * ppm);
    EXPECT_FLOAT_EQ(c->PaperTop(), 2 * ppm);

    c->HBar->setValue(c->HBar->maximum()); // scrolling moves the paper only
    // At 74 the paper starts at 7.56 - 74 = -66.44 and ends at 775.45, which leaves the 2 mm
    // margin before the vertical bar at 783.
    EXPECT_NEAR(c->Back1->geometry().right() + 1, 783 - 2 * ppm, 1.0);

    c->setZoomFactor(0.5f);
    EXPECT_TRUE(c->HBar->isHidden());
    EXPECT_TRUE(c->VBar->isHidden());
}

TEST(XieLvPlacement, KeepsTheControlAtLeast1888TwipsEachWay)
{
    NewControl c;
    // 1888 twips at 15 per pixel are 125.87, hence 126. The requested width of 66 is raised to
    // that, while the height of 200 is already above it and stays.
    c->resize(1000 / 15, 3000 / 15);
    EXPECT_EQ(c->size(), QSize(126, 200));
}

TEST(XieLvPlacement, IsSkippedByThePageSettersWhilePaintMeIsFalse)
{
    NewControl c(QSize(1000, 800));
    const QRect before = c->Back1->geometry();
    c->PaintMe = false;
    c->setZoomFactor(1);
    EXPECT_EQ(c->Back1->geometry(), before);
    c->ForceRefresh();
    EXPECT_TRUE(c->PaintMe);
    c->setPageWidth(297);
    EXPECT_NE(c->Back1->geometry(), before);
}

TEST(XieLvWheel, StepsTheVerticalBarFirstWithinItsRange)
{
    NewControl c(QSize(500, 400));
    qint16 down = 1;
    c->MouseWheel(down);
    // One step is 6 mm, 22.68 pixels, rounded to 23.
    EXPECT_EQ(c->VBar->value(), nearest(ppm * 6));
    EXPECT_FLOAT_EQ(c->PaperTop(), 2 * ppm - float(c->VBar->value()));
    c->VBar->setValue(c->VBar->maximum());
    c->MouseWheel(down);
    EXPECT_EQ(c->VBar->value(), c->VBar->maximum());
    qint16 up = -1;
    // A full step up from 3 would give -20; the bar has to stop at 0.
    c->VBar->setValue(3);
    c->MouseWheel(up);
    EXPECT_EQ(c->VBar->value(), 0);
    EXPECT_EQ(c->HBar->value(), 0);
}

TEST(XieLvWheel, DoesNothingWithoutABar)
{
    NewControl c(QSize(1200, 900));
    const QRect before = c->Back1->geometry();
    qint16 down = 1;
    c->MouseWheel(down);
    EXPECT_EQ(c->Back1->geometry(), before);
}

TEST(XieLvWheel, ATurnTowardsTheUserThroughTheHookScrollsDown)
{
    NewControl c(QSize(500, 400));
    c->show();
    QWheelEvent towardsUser(QPointF(50, 50), c->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(c.control.get(), &towardsUser);
    EXPECT_EQ(c->VBar->value(), nearest(ppm * 6));
    // The high word of the third argument carries the turn: positive 120 scrolls up, taking the 23
    // pixels back.
    c->HookWinMsg1_WinMsg(0, 522, 120 << 16, 0);
    EXPECT_EQ(c->VBar->value(), 0);
    // Starting from 0 matters: -1 has a negative high word, so reading it as a wheel turn would
    // scroll down and show.
    c->HookWinMsg1_WinMsg(0, 271, -1, 0); // other messages are not the wheel's
    EXPECT_EQ(c->VBar->value(), 0);
}

TEST(XieLvFitZooms, FitThePageWithTwoMillimetresAroundIt)
{
    NewControl c(QSize(1200, 600)); // relatively wider than the page: the height decides
    c->MoveFitWidth();
    // Across gives about 1.056 and down about 0.737; fitting the page takes the smaller, or the
    // paper would overflow the height.
    const float across = (1200 - 4 * ppm) / (ppm * 297);
    EXPECT_FLOAT_EQ(c->ZoomFactor(), across);
    c->MoveFitHeight();
    const float down = (600 - 4 * ppm) / (ppm * 210);
    EXPECT_FLOAT_EQ(c->ZoomFactor(), down);
    c->MoveFitPage();
    EXPECT_FLOAT_EQ(c->ZoomFactor(), down);

    c->setPageWidth(210); // a square page in a square control: equal fits take the height fit
    c->resize(600, 600);
    c->MoveFitPage();
    EXPECT_FLOAT_EQ(c->ZoomFactor(), down);

    // The height fit would be about 3.76 here, above the cap of 3.
    c->resize(3000, 3000); // the fit goes through the setter and its cap
    c->MoveFitPage();
    EXPECT_EQ(c->ZoomFactor(), 3);
}

TEST(XieLvRefresh, ForceRefreshEndsTheSelectionAndSwitchesPaintMeOn)
{
    NewControl c;
    c->CurID = 4;
    c->PaintMe = false;
    c->Back1->setDrawMode(7);
    c->ForceRefresh();
    EXPECT_EQ(c->CurID, -1);
    EXPECT_TRUE(c->PaintMe);
    EXPECT_EQ(c->Back1->DrawMode(), 13);
}

TEST(XieLvRefresh, DrawBackBKHandsThePaperColoursToThePanel)
{
    NewControl c;
    // With PaintMe off the setters only store the colours, so the first check can see the panel
    // still unchanged.
    c->PaintMe = false;
    c->setBackColor(0xEEFFFF);
    c->setBackColorBK(0x336699);
    c->setShadeColor(0x808080);
    c->setBorderColor(0xFF0000);
    EXPECT_NE(c->Back1->BackColor(), 0xEEFFFF); // nothing is handed over before a repaint
    c->DrawBackBK();
    EXPECT_EQ(c->Back1->BackColor(), 0xEEFFFF);
    EXPECT_EQ(c->Back1->BackColorBK(), 0x336699);
    EXPECT_EQ(c->Back1->ShadeColor(), 0x808080);
    EXPECT_EQ(c->Back1->BorderColor(), 0xFF0000);
    const QImage &paper = c->Back1->image();
    EXPECT_EQ(paper.pixelColor(paper.width() / 2, paper.height() / 2), gdi::toQColor(0xEEFFFF));
    EXPECT_EQ(paper.pixelColor(paper.width() - 1, paper.height() / 2), gdi::toQColor(0x808080));
}

// A slope diagram as a host shows it, with a few lines, saved for a look.
TEST(XieLvRender, ShowsThePaperOnItsSurroundWithMarginsAndBars)
{
    NewControl c(QSize(760, 540));
    c.addLine(1, {QPointF(320, 420), QPointF(420, 380), QPointF(560, 300)});
    c.addLine(2, {QPointF(330, 500), QPointF(600, 350)});
    c->show();
    c->ForceRefresh();
    const QImage shot = c->grab().toImage();
    ASSERT_TRUE(shot.save(testpaths::outputFile(u"xielv-page.png"_s)));
    // The margin is 7.56 pixels wide, so pixel (2, 2) lies outside the paper.
    EXPECT_EQ(shot.pixelColor(2, 2), gdi::toQColor(6710886)); // the surround, left of the paper
    const QRect paper = c->Back1->geometry();
    EXPECT_EQ(paper.left(), nearest(2 * ppm));
    EXPECT_EQ(shot.pixelColor(paper.center()), QColor(Qt::white));

    c->setZoomFactor(0.4f);
    ASSERT_TRUE(c->grab().toImage().save(testpaths::outputFile(u"xielv-page-fitting.png"_s)));
}

} // namespace

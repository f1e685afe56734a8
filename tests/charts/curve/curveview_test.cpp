/*
 * Renders the control in a window as a host would and checks the picture: an upright white page of
 * the right proportions, centred on the grey surround, with no scroll bars.
 */
#include "curvefixture.h"

#include "controls/background/commonback.h"
#include "tests/support/testpaths.h"

#include <QImage>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using curvetest::NewControl;

namespace {

// A management curve as a host shows it, fitted to its window, saved for a look.
TEST(ManageCurveRender, ShowsAPortraitPaperCentredOnItsSurround)
{
    NewControl c(QSize(600, 700));
    c->MoveFitPage();
    c->ForceRefresh();
    const QImage shot = c->grab().toImage();
    ASSERT_TRUE(shot.save(testpaths::outputFile(u"managecurve-page.png"_s)));
    const QRect paper = c->Back1->geometry();
    EXPECT_GT(paper.height(), paper.width());
    // The panel has whole pixels, so the ratio can only be met approximately.
    EXPECT_NEAR(double(paper.height()) / paper.width(), 297.0 / 210, 0.01);
    EXPECT_TRUE(c->HBar->isHidden());
    EXPECT_TRUE(c->VBar->isHidden());
    EXPECT_NEAR(paper.center().x(), 300, 1);
    // Near the corner the surround shows; 6710886 is 0x666666, a medium grey.
    EXPECT_EQ(shot.pixelColor(2, 2), gdi::toQColor(6710886));
    EXPECT_EQ(shot.pixelColor(paper.center()), QColor(Qt::white));
}

} // namespace

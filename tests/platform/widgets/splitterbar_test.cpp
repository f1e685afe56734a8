/*
 * Checks the conversion of twips to pixel rectangles, and splitter bars that keep their place in
 * twips while the mouse drags them in pixels. The fixture puts a vertical and a horizontal bar
 * into an 800 x 600 parent, and dragBy plays a press, a move and a release on one of them. The
 * tests then compare the bar's twips and the number of Moved signals. The figures take 15 twips to
 * the pixel.
 */
#include "platform/widgets/splitterbar.h"
#include "platform/widgets/twipsgeometry.h"

#include "platform/ui/scriptedservice.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace widgets;

namespace {

TEST(TwipsGeometry, EdgesRoundToTheNearestPixel)
{
    EXPECT_EQ(screenRectFromTwips(0, 0, 3435, 3315), QRect(0, 0, 229, 221));
    // 40 twips wide at 3435: the edges 229 and 234 (3475 / 15 = 231.7 rounds to 232).
    EXPECT_EQ(screenRectFromTwips(3435, 0, 40, 600), QRect(229, 0, 3, 40));
    // The left edge is the right edge of the rectangle above, and both land on pixel 232. The
    // right edge, 3575 / 15 = 238.3, rounds to 238, which leaves a width of 6.
    EXPECT_EQ(screenRectFromTwips(3475, 0, 100, 15), QRect(232, 0, 6, 1));
    // -3475 / 15 = -231.7 goes to the nearest pixel, -232, and is not cut off towards zero.
    EXPECT_EQ(screenRectFromTwips(-3475, 0, 3435, 15).left(), -232);
    EXPECT_EQ(screenRectFromTwips(0, 0, -40, -40).size(), QSize(0, 0));
}

class SplitterBarInAWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        parent.resize(800, 600); // 12000 x 9000 twips
        bar.Move(3435, 0, 40, 9000);
        hbar.Move(0, 3150, 3435, 60);
        QObject::connect(&bar, &SplitterBar::Moved, [this] { ++moved; });
    }

    // The user drags the bar with the mouse by dx pixels, grabbed at its first pixel.
    void dragBy(SplitterBar &target, QPoint delta)
    {
        const QPoint grab(0, 0);
        QMouseEvent press(QEvent::MouseButtonPress, grab, target.mapToGlobal(grab), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&target, &press);
        const QPoint to = grab + delta;
        // No button changes state during a move, so the held left button appears only in the set
        // of pressed buttons.
        QMouseEvent move(QEvent::MouseMove, to, target.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&target, &move);
        // The round trip through the parent gives grab again, so the release falls on the bar's
        // first pixel wherever the move has left it.
        const QPoint at = target.mapFromParent(target.mapToParent(grab));
        QMouseEvent release(QEvent::MouseButtonRelease, at, target.mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &release);
    }

    ui::ScriptedService service;
    // Declared before the bars and so destroyed after them. The bars are its children and must be
    // gone first, or the parent would delete members it did not allocate.
    QWidget parent;
    SplitterBar bar{Qt::Vertical, &parent};
    SplitterBar hbar{Qt::Horizontal, &parent};
    int moved = 0;
};

TEST_F(SplitterBarInAWindow, KeepsTheTwipsItWasGiven)
{
    EXPECT_EQ(bar.Left(), 3435);
    EXPECT_EQ(bar.Width(), 40);
    EXPECT_EQ(bar.geometry(), QRect(229, 0, 3, 600));
    bar.setLeft(-40);
    EXPECT_EQ(bar.Left(), -40);
    // -40 / 15 = -2.7 shows at pixel -3, while Left still answers -40 and not the -45 that the
    // pixel would give.
    EXPECT_EQ(bar.geometry().left(), -3);
    EXPECT_EQ(moved, 0) << "a move by the host raises no event";
}

TEST_F(SplitterBarInAWindow, ADragMovesOnlyAlongItsAxisAndRaisesMovedOnce)
{
    // -29 pixels are -435 twips, and 3435 - 435 = 3000. The 50 pixels downwards are ignored by a
    // vertical bar.
    dragBy(bar, {-29, 50});
    EXPECT_EQ(bar.Left(), 3000);
    EXPECT_EQ(bar.Top(), 0);
    EXPECT_EQ(moved, 1);

    int hmoved = 0;
    QObject::connect(&hbar, &SplitterBar::Moved, [&] { ++hmoved; });
    dragBy(hbar, {30, 20});
    EXPECT_EQ(hbar.Top(), 3450);
    EXPECT_EQ(hbar.Left(), 0);
    EXPECT_EQ(hmoved, 1);
}

TEST_F(SplitterBarInAWindow, ADragStopsAtTheFloorAndInsideTheParent)
{
    hbar.setFloor(1600);
    // -200 pixels would take the bar to 3150 - 3000 = 150, so the floor of 1600 stops it. The
    // floor holds in twips, as 1600 is no whole number of pixels.
    dragBy(hbar, {0, -200});
    EXPECT_EQ(hbar.Top(), 1600);
    dragBy(hbar, {0, 2000});
    EXPECT_EQ(hbar.Top(), 9000 - 60);

    dragBy(bar, {-400, 0});
    EXPECT_EQ(bar.Left(), 0);
    dragBy(bar, {4000, 0});
    EXPECT_EQ(bar.Left(), 12000 - 40);
}

TEST_F(SplitterBarInAWindow, AFailingHandlerShowsTheBoxAndTheBarStaysWhereItWasDropped)
{
    // The exception must not leave the bar's event handling: dragBy has to return normally for the
    // checks below to run.
    QObject::connect(&bar, &SplitterBar::Moved, [] { throw std::runtime_error("handler failed"); });
    dragBy(bar, {-29, 0});
    EXPECT_EQ(bar.Left(), 3000);
    ASSERT_EQ(service.boxes().size(), 1);
}

TEST_F(SplitterBarInAWindow, OtherButtonsDoNotDrag)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(0, 0), bar.mapToGlobal(QPoint(0, 0)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &press);
    // Without a left press no drag has begun, so dragTo and endDrag must leave the bar alone and
    // raise nothing.
    bar.dragTo(1000);
    bar.endDrag();
    EXPECT_EQ(bar.Left(), 3435);
    EXPECT_EQ(moved, 0);
}

} // namespace

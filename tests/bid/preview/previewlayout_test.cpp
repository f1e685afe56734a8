/*
 * Checks the arithmetic that places a preview page, its scroll bars and its zoom, without opening
 * a window. A PreviewState describes the window, the page and the scroll values, and layOutPreview
 * turns it into a PreviewLayout. The same code serves pixels and twips, so a set of measures goes
 * in with the state. At fit the page size follows from the window; at the other levels it is taken
 * from the state, and the scroll values move it. Further tests cover the small functions behind
 * zoom steps and clicks.
 */
#include "bid/preview/previewlayout.h"

#include <QList>

#include <gtest/gtest.h>

using namespace bidpreview;

namespace {

// The chart window on a 96-dpi screen: a 32-pixel button bar, 17-pixel scroll bars, a 297 x 210 mm page.
PreviewState chartWindow(double width, double height, qint16 level, QSizeF surface = {})
{
    // The surface may stay empty at fit, where its size is worked out from the window. For the
    // other levels the caller passes the page already scaled, because the layout does not derive
    // it from the natural size.
    PreviewState state;
    state.inner = QSizeF(width, height);
    state.barHeight = 32;
    state.scrollVWidth = 17;
    state.scrollHHeight = 17;
    state.natural = QSizeF(1123, 794);
    state.zoomLevel = level;
    state.surface = surface;
    return state;
}

// Scaled sides such as 885 x 1123 / 794 are no whole numbers, so a hundredth of a unit is allowed.
void expectRect(const QRectF &actual, const QRectF &expected, const char *what)
{
    EXPECT_NEAR(actual.left(), expected.left(), 0.01) << what;
    EXPECT_NEAR(actual.top(), expected.top(), 0.01) << what;
    EXPECT_NEAR(actual.width(), expected.width(), 0.01) << what;
    EXPECT_NEAR(actual.height(), expected.height(), 0.01) << what;
}

TEST(PreviewLayout, FitPutsThePageAtTheInsetOnTheLimitingSideAndCentresItOnTheOther)
{
    struct Case
    {
        const char *what;
        double width, height;
        QRectF surface;
    };
    // The 932 of height less the button bar leave 900, and the page gets 885: 5 before it and 10
    // after. The width follows from the page's proportions, about 1251.7. In the narrow window the
    // width limits, 800 - 15 = 785, and the height becomes about 555.
    const double wideWidth = 885.0 * 1123 / 794;
    const double narrowHeight = 785.0 * 794 / 1123;
    const QList<Case> cases{
        {"wide: at the inset from the top, centred across", 1600, 932,
         QRectF((1600 - wideWidth) / 2, 5, wideWidth, 885)},
        {"narrow: at the inset from the left, centred from top to bottom", 800, 932,
         QRectF(5, (900 - narrowHeight) / 2, 785, narrowHeight)},
    };
    for (const Case &c : cases) {
        const PreviewLayout layout = layOutPreview(chartWindow(c.width, c.height, ZoomLevel::Fit), chartPreviewPixels);
        expectRect(layout.surface, c.surface, c.what);
        EXPECT_EQ(layout.viewport, QSizeF(c.width, 900)) << c.what; // the bars are hidden at fit
        EXPECT_TRUE(layout.draws) << c.what;
        EXPECT_FALSE(layout.scrollHRange || layout.scrollVRange || layout.scrollHShown || layout.scrollVShown);
        // The bars get a place even while hidden. Each leaves 17 free at its end, so that they
        // would not overlap in the corner.
        EXPECT_EQ(layout.scrollVLeft, c.width - 17);
        EXPECT_EQ(layout.scrollVHeight, 900 - 17);
        EXPECT_EQ(layout.scrollHTop, c.height - 17);
        EXPECT_EQ(layout.scrollHWidth, c.width - 17);
    }
}

TEST(PreviewLayout, AWindowTooSmallForAnyPageKeepsTheSurfacesSize)
{
    // Each window leaves no room in at least one direction once bar and margins are taken off. 400
    // x 20 is even lower than the button bar, which would make the viewport -12 high. The surface
    // then keeps its earlier size, and no length may turn negative.
    for (const QSizeF inner : {QSizeF(10, 40), QSizeF(400, 20), QSizeF(12, 400)}) {
        const PreviewLayout layout =
            layOutPreview(chartWindow(inner.width(), inner.height(), ZoomLevel::Fit, QSizeF(300, 200)),
                          chartPreviewPixels);
        EXPECT_EQ(layout.surface.size(), QSizeF(300, 200)) << inner.width() << "x" << inner.height();
        EXPECT_GE(layout.viewport.height(), 0);
        EXPECT_GE(layout.scrollVHeight, 0);
        EXPECT_GE(layout.scrollHWidth, 0);
    }
}

TEST(PreviewLayout, ZoomedThePageScrollsWhereItOverrunsAndIsCentredWhereItFits)
{
    // 1.25: 1403.75 x 992.5 overruns only the height of 900: the vertical bar takes its place, the page still
    // fits the 1583 across, so no horizontal bar takes any height.
    PreviewState state = chartWindow(1600, 932, 3, QSizeF(1403.75, 992.5));
    state.scrollVValue = 40;
    // Set although no horizontal bar is needed: the value must have no effect, and the page stays
    // centred across.
    state.scrollHValue = 30;
    const PreviewLayout layout = layOutPreview(state, chartPreviewPixels);
    EXPECT_EQ(layout.viewport, QSizeF(1583, 900));
    ASSERT_TRUE(layout.scrollVRange);
    EXPECT_EQ(layout.scrollVRange->max, 102);        // 992.5 + 10 - 900 = 102.5, a half to the even 102
    EXPECT_EQ(layout.scrollVRange->largeChange, 92); // 900 / 1002.5 x 102
    EXPECT_EQ(layout.scrollVRange->smallChange, 20);
    EXPECT_FALSE(layout.scrollHRange);
    EXPECT_TRUE(layout.scrollVShown);
    EXPECT_FALSE(layout.scrollHShown);
    EXPECT_EQ(layout.scrollVHeight, 900); // down to the window's bottom
    expectRect(layout.surface, QRectF((1583 - 1403.75) / 2, 5 - 40, 1403.75, 992.5), "1.25");
    // Unlike at fit, the layout does not ask for the page to be drawn here.
    EXPECT_FALSE(layout.draws);

    // 0.75 of the same page: centred both ways in the whole viewport, no bars.
    const PreviewLayout small = layOutPreview(chartWindow(1600, 932, 1, QSizeF(842.25, 595.5)), chartPreviewPixels);
    EXPECT_FALSE(small.scrollHShown || small.scrollVShown);
    EXPECT_FALSE(small.scrollHRange || small.scrollVRange);
    EXPECT_EQ(small.viewport, QSizeF(1600, 900));
    expectRect(small.surface, QRectF((1600 - 842.25) / 2, (900 - 595.5) / 2, 842.25, 595.5), "0.75");
}

// A bar appears only where the page does not fit, and one bar's room can make the other axis overrun: the page's
// edges never lie under a bar.
TEST(PreviewLayout, ABarShowsOnlyWhereThePageDoesNotFitCountingTheOtherBarsRoom)
{
    struct Case
    {
        const char *what;
        QSizeF page;
        bool h, v;
    };
    // The margins add 10 to each side. A width of 1580 needs 1590 and fits into 1600, but not into
    // the 1583 left beside a vertical bar. A height of 885 needs 895 and fits into 900, but not
    // into the 883 above a horizontal bar. So the first bar can call for the second.
    const QList<Case> cases{
        {"fits both ways", QSizeF(1500, 850), false, false},
        {"too tall only", QSizeF(1500, 1000), false, true},
        {"too wide only", QSizeF(1700, 850), true, false},
        {"too tall, and then too wide beside the vertical bar", QSizeF(1580, 1000), true, true},
        {"too wide, and then too tall above the horizontal bar", QSizeF(1700, 885), true, true},
        {"too big both ways", QSizeF(2000, 1200), true, true},
    };
    for (const Case &c : cases) {
        const PreviewLayout layout = layOutPreview(chartWindow(1600, 932, 2, c.page), chartPreviewPixels);
        EXPECT_EQ(layout.scrollHShown, c.h) << c.what;
        EXPECT_EQ(layout.scrollVShown, c.v) << c.what;
        // A range is there exactly when its bar is shown, so code must look before it reads one.
        EXPECT_EQ(bool(layout.scrollHRange), c.h) << c.what;
        EXPECT_EQ(bool(layout.scrollVRange), c.v) << c.what;
        EXPECT_EQ(layout.viewport, QSizeF(c.v ? 1583 : 1600, c.h ? 883 : 900)) << c.what;
        // Only a direction without a bar is checked, since a page that scrolls reaches past the
        // viewport on purpose.
        if (!c.v) {
            EXPECT_GE(layout.surface.top(), 0) << c.what;
            EXPECT_LE(layout.surface.bottom(), layout.viewport.height()) << c.what;
        }
        if (!c.h) {
            EXPECT_GE(layout.surface.left(), 0) << c.what;
            EXPECT_LE(layout.surface.right(), layout.viewport.width()) << c.what;
        }
    }
}

TEST(PreviewLayout, AScrollValueVPutsThePagesEdgeAtTheInsetLessV)
{
    // All four values lie below both maxima, 350 across and 353 down in this window, so none of
    // them is cut.
    for (const qint32 value : {0, 1, 77, 120}) {
        PreviewState state = chartWindow(800, 500, 2, QSizeF(1123, 794));
        state.scrollHValue = value;
        state.scrollVValue = value;
        const PreviewLayout layout = layOutPreview(state, chartPreviewPixels);
        EXPECT_EQ(layout.surface.left(), 5 - value);
        EXPECT_EQ(layout.surface.top(), 5 - value);
    }
    // A value above the new maximum is brought down to it, as the bar does.
    PreviewState state = chartWindow(1600, 932, 3, QSizeF(1403.75, 992.5));
    state.scrollVValue = 500;
    EXPECT_EQ(layOutPreview(state, chartPreviewPixels).surface.top(), 5 - 102);
}

TEST(PreviewLayout, EveryPartOfA600MillimetreGridPageAt125CanBeScrolledTo)
{
    // Twips: a page of 34020 twips square at 1.25 in a small window (255-twip bars, a 480-twip button bar).
    PreviewState state;
    // 4480 less the 480 of the button bar leaves 4000, and the scaled page is 34020 x 1.25 = 42525
    // a side.
    state.inner = QSizeF(6000, 4480);
    state.barHeight = 480;
    state.scrollVWidth = 255;
    state.scrollHHeight = 255;
    state.natural = QSizeF(34020, 34020);
    state.zoomLevel = 3;
    state.surface = QSizeF(42525, 42525);
    const PreviewLayout first = layOutPreview(state, gridPreviewTwips);
    ASSERT_TRUE(first.scrollHRange && first.scrollVRange);
    EXPECT_GT(first.scrollVRange->max, 32767); // beyond what a 16-bit bar holds
    // The inset is 50 twips here, so both edges together add 100: 42625 - 3745 = 38880 down, and
    // 42625 - 5745 = 36880 across.
    EXPECT_EQ(first.scrollVRange->max, 42525 + 100 - (4000 - 255));
    EXPECT_EQ(first.scrollHRange->max, 42525 + 100 - (6000 - 255));
    EXPECT_EQ(first.surface.top(), 50);

    // Feeds the maxima of the first layout back in as scroll values, as dragging both bars to
    // their ends would do.
    state.scrollHValue = first.scrollHRange->max;
    state.scrollVValue = first.scrollVRange->max;
    const PreviewLayout last = layOutPreview(state, gridPreviewTwips);
    // The page's far edges lie inside what the bars leave of the viewport.
    EXPECT_LE(last.surface.bottom(), last.viewport.height());
    EXPECT_LE(last.surface.right(), last.viewport.width());
    // At the far end the page keeps the inset it had at the start: its bottom lies at 50 - 38880 +
    // 42525 = 3695, in a viewport 3745 high.
    EXPECT_EQ(last.viewport.height() - last.surface.bottom(), 50);
}

TEST(PreviewLayout, ZoomLevelsWrapAndScale)
{
    // One step past either end wraps round to the other. Two steps past give no value, so the
    // result must be tested before it is used.
    EXPECT_EQ(wrappedZoomLevel(4), ZoomLevel::Fit);
    EXPECT_EQ(wrappedZoomLevel(-1), ZoomLevel::Largest);
    EXPECT_EQ(wrappedZoomLevel(2), 2);
    EXPECT_FALSE(wrappedZoomLevel(5));
    EXPECT_FALSE(wrappedZoomLevel(-2));

    // Level 0 takes its factor from the two lengths, 397 / 794 = 0.5. Levels 1 to 3 have fixed
    // factors whatever the lengths are, and a level that does not exist gives 0.
    EXPECT_DOUBLE_EQ(zoomFactor(0, 397, 794), 0.5);
    EXPECT_DOUBLE_EQ(zoomFactor(1, 397, 794), 0.75);
    EXPECT_DOUBLE_EQ(zoomFactor(2, 397, 794), 1.0);
    EXPECT_DOUBLE_EQ(zoomFactor(3, 397, 794), 1.25);
    EXPECT_DOUBLE_EQ(zoomFactor(7, 397, 794), 0);

    const ZoomedSurface zoomed = zoomedSurface(1, QSizeF(1123, 794), QSizeF(1583, 883), chartPreviewPixels);
    EXPECT_EQ(zoomed.surface, QSizeF(842.25, 595.5));
    // A negative maximum says that the page fits with room to spare. It is returned as it is, so
    // the caller has to decide that no bar is needed.
    EXPECT_EQ(zoomed.scrollHMax, -731); // 842.25 + 10 - 1583, whatever its sign
    EXPECT_EQ(zoomed.scrollVMax, -278); // 595.5 + 10 - 883 = -277.5, a half to the even -278
}

TEST(PreviewLayout, AClickZoomsInOrOutAndAModifierReversesIt)
{
    struct Case
    {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        int step;
    };
    // Shift reverses both buttons, and Ctrl and Alt work like it. The middle button does not zoom,
    // with or without a modifier.
    const QList<Case> cases{
        {Qt::LeftButton, Qt::NoModifier, 1},         {Qt::RightButton, Qt::NoModifier, -1},
        {Qt::LeftButton, Qt::ShiftModifier, -1},     {Qt::RightButton, Qt::ShiftModifier, 1},
        {Qt::LeftButton, Qt::ControlModifier, -1},   {Qt::RightButton, Qt::AltModifier, 1},
        {Qt::MiddleButton, Qt::NoModifier, 0},       {Qt::MiddleButton, Qt::ShiftModifier, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(clickZoomStep(c.button, c.modifiers), c.step) << int(c.button) << " " << int(c.modifiers);

    // Takes the place of the click, the length it is measured against and the bar's maximum: 50 of
    // 100 is half, and half of 120 is 60.
    EXPECT_EQ(clickScrollValue(50, 100.4, 120), 60);
    EXPECT_EQ(clickScrollValue(0, 100, 120), 0);
    EXPECT_EQ(clickScrollValue(100, 100, 120), 120);
    // Without this refusal the place would be divided by zero. No value comes back, so the caller
    // leaves the bar where it is.
    EXPECT_FALSE(clickScrollValue(10, 0.4, 120)); // an extent that rounds to 0
    EXPECT_FALSE(clickScrollValue(101, 100, 120)); // past the end: the bar refuses it
}

} // namespace

/*
 * Computes where a print preview puts its page, viewport and scroll bars, and turns clicks and
 * zoom steps into scroll values and levels. The functions keep no state: the window passes in
 * sizes and scroll values, gets plain numbers back and applies them itself. layOutPreview has one
 * branch for the fitted page and one for fixed scales. The second takes the surface size as given,
 * so after a change of level zoomedSurface has to supply it first.
 */
#include "bid/preview/previewlayout.h"

#include "platform/vb/numeric.h"

#include <algorithm>
#include <limits>

namespace bidpreview {

namespace {

// The clamp comes before the cast because converting a double outside the 32-bit range is
// undefined.
qint32 rangeValue(double value)
{
    const double rounded = vb::roundHalfEven(value);
    return qint32(std::clamp(rounded, double(std::numeric_limits<qint32>::min()),
                             double(std::numeric_limits<qint32>::max())));
}

// The range of one axis when the page with its slack overruns the viewport there.
std::optional<ScrollRange> overrun(double surfaceExtent, double viewportExtent, double slack)
{
    // With a surface of 1200, slack 10 and a viewport of 800 the page overruns by 410: max is 410,
    // the large step is 800 / 1210 of it, 271, and the small step a fifth, 82. An exact fit gives
    // 0 and so no range.
    const double over = surfaceExtent + slack - viewportExtent;
    if (over <= 0)
        return std::nullopt;
    const qint32 max = rangeValue(over);
    return ScrollRange{max, rangeValue(viewportExtent / (surfaceExtent + slack) * max), rangeValue(max * 0.2)};
}

} // namespace

PreviewLayout layOutPreview(const PreviewState &state, const PreviewMetrics &metrics)
{
    PreviewLayout layout;
    const double innerWidth = state.inner.width();
    const double innerHeight = state.inner.height();
    const double below = innerHeight - state.barHeight;
    double viewWidth = innerWidth;
    double viewHeight = std::max(below, 0.0);
    layout.scrollVLeft = innerWidth - state.scrollVWidth;
    // Both bar lengths start out as if the other bar were shown too, leaving the corner free. The
    // maxima keep them from going negative in a very small window.
    layout.scrollVHeight = std::max(below - state.scrollHHeight, 0.0);
    layout.scrollHTop = innerHeight - state.scrollHHeight;
    layout.scrollHWidth = std::max(innerWidth - state.scrollVWidth, 0.0);

    QRectF surface(QPointF(0, 0), state.surface);
    if (state.zoomLevel == ZoomLevel::Fit) {
        // The page is fitted by height first, and by width only if that makes it too wide. A page
        // of 800 by 1000 in a viewport of 1000 by 615 with margin 15 gets h 600 and w 480; 985
        // across is enough, so it sits 260 from the left and the inset from the top.
        double h = viewHeight - metrics.margin;
        double w = h * state.natural.width() / state.natural.height();
        if (viewWidth - metrics.margin < w) {
            w = viewWidth - metrics.margin;
            h = w * state.natural.height() / state.natural.width();
            surface.moveTo(metrics.inset, (viewHeight - h) / 2);
        } else {
            surface.moveTo((viewWidth - w) / 2, metrics.inset);
        }
        // Also false for a page of no size, where the ratio 0 / 0 is NaN and each comparison with
        // it fails.
        if (h > 0 && w > 0)
            surface.setSize(QSizeF(w, h));
        layout.draws = true;
    } else {
        // A bar shown on one axis narrows the viewport on the other, which may then need its bar too.
        const auto overruns = [&](double extent, double view) { return extent + metrics.slack > view; };
        // A bar at least as wide as the viewport is not subtracted, so it cannot bring the extent
        // to zero or below.
        const auto less = [](double view, double bar) { return view - bar > 0 ? view - bar : view; };
        bool h = overruns(surface.width(), viewWidth);
        bool v = overruns(surface.height(), viewHeight);
        // The flags only change from false to true, so the loop cannot swing back and forth. In a
        // viewport of 800 by 600 with bars of 17 and slack 10, a page of 780 by 700 needs the
        // vertical bar; that leaves 783 across, too little for 790, so the horizontal bar follows.
        for (int pass = 0; pass < 2; ++pass) {
            h = h || overruns(surface.width(), v ? less(viewWidth, state.scrollVWidth) : viewWidth);
            v = v || overruns(surface.height(), h ? less(viewHeight, state.scrollHHeight) : viewHeight);
        }
        if (v)
            viewWidth = less(viewWidth, state.scrollVWidth);
        if (h)
            viewHeight = less(viewHeight, state.scrollHHeight);
        layout.scrollHShown = h;
        layout.scrollVShown = v;
        // Where the other bar is hidden, this one runs on into the corner.
        layout.scrollVHeight = h ? layout.scrollVHeight : std::max(below, 0.0);
        layout.scrollHWidth = v ? layout.scrollHWidth : std::max(innerWidth, 0.0);
        // The ranges are taken against the viewport the bars leave, so that the page's last strip does not
        // stay behind a bar: at the end of a range the page's far edge lies the inset inside the viewport.
        layout.scrollVRange = overrun(surface.height(), viewHeight, metrics.slack);
        layout.scrollHRange = overrun(surface.width(), viewWidth, metrics.slack);
        // A value above a new maximum is brought down to it by the bar itself.
        const qint32 hValue =
            layout.scrollHRange ? std::min(state.scrollHValue, layout.scrollHRange->max) : state.scrollHValue;
        const qint32 vValue =
            layout.scrollVRange ? std::min(state.scrollVValue, layout.scrollVRange->max) : state.scrollVValue;
        // In the example of overrun, with inset 5, the end of the range puts the left edge at 5 -
        // 410 = -405 and the right edge at 795, 5 short of the viewport's 800.
        surface.moveLeft(layout.scrollHRange ? metrics.inset - hValue : (viewWidth - surface.width()) / 2);
        surface.moveTop(layout.scrollVRange ? metrics.inset - vValue : (viewHeight - surface.height()) / 2);
    }
    layout.viewport = QSizeF(viewWidth, viewHeight);
    layout.surface = surface;
    return layout;
}

std::optional<qint16> wrappedZoomLevel(int level)
{
    if (level < -1 || level > ZoomLevel::Largest + 1)
        return std::nullopt;
    if (level > ZoomLevel::Largest)
        return ZoomLevel::Fit;
    if (level < ZoomLevel::Fit)
        return ZoomLevel::Largest;
    return qint16(level);
}

double zoomFactor(qint16 level, double surfaceHeight, double naturalHeight)
{
    switch (level) {
    case ZoomLevel::Fit:
        return surfaceHeight / naturalHeight;
    case 1:
        return 0.75;
    case 2:
        return 1.0;
    case 3:
        return 1.25;
    default:
        return 0;
    }
}

ZoomedSurface zoomedSurface(qint16 level, QSizeF natural, QSizeF viewport, const PreviewMetrics &metrics)
{
    // Levels 1 to 3 ignore the two heights, so 0 and 1 merely fill the parameters.
    const double factor = zoomFactor(level, 0, 1);
    const QSizeF surface = natural * factor;
    // The result is signed and 64 bits wide: a page that fits gives a negative maximum, which the
    // caller must limit before handing it to a bar.
    const auto maxOf = [&](double extent, double view) {
        return qint64(vb::roundHalfEven(extent + metrics.slack - view));
    };
    return {surface, maxOf(surface.width(), viewport.width()), maxOf(surface.height(), viewport.height())};
}

int clickZoomStep(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    int step = 0;
    if (button == Qt::LeftButton)
        step = 1;
    else if (button == Qt::RightButton)
        step = -1;
    // Several keys held together still reverse the step just once.
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        step = -step;
    return step;
}

std::optional<qint32> clickScrollValue(double position, double extent, qint32 max)
{
    const double whole = vb::roundHalfEven(extent);
    if (whole == 0)
        return std::nullopt;
    // Position 300 of 1200 with max 410 gives 102.5, which becomes 102. A button released off the
    // page can give a value outside the range, which is refused rather than clamped.
    const double value = vb::roundHalfEven(position / whole * max);
    if (value < 0 || value > max)
        return std::nullopt;
    return qint32(value);
}

} // namespace bidpreview

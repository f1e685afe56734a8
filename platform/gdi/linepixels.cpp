/*
 * Turns a line's two end points into the individual pixels it covers, with dashes counted in whole
 * pixels along the way. Both pixel overloads end in one routine, which first cuts the line to the
 * clip rectangle and then steps along what is left. The cut reports how many pixels it dropped
 * from the start, and that count shifts the dash pattern so the visible dashes stay where the
 * uncut line would have them. No state is kept between calls, so a caller joining several lines
 * carries the phase itself.
 */
#include "platform/gdi/linepixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

namespace gdi::linepixels {

namespace {
std::span<const int> patternOf(PenStyle style)
{
    // The arrays are static because the returned span only points at them. Each has an even number
    // of entries, so wrapping round from the last gap leads back to a dash.
    static const int dash[] = {18, 6};
    static const int dot[] = {3, 3};
    static const int dashDot[] = {9, 6, 3, 6};
    static const int dashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (style) {
    case PenStyle::Dash:
        return dash;
    case PenStyle::Dot:
        return dot;
    case PenStyle::DashDot:
        return dashDot;
    case PenStyle::DashDotDot:
        return dashDotDot;
    default:
        return {};
    }
}
} // namespace

QList<int> dashPattern(PenStyle style)
{
    const std::span<const int> pattern = patternOf(style);
    return QList<int>(pattern.begin(), pattern.end());
}

QList<double> dashPattern(PenStyle style, int width, int dpi)
{
    // The largest factor wins; they are not multiplied. A dotted pen of width 4 at screenDpi gets
    // 12 on, 12 off.
    const double unit = std::max({1.0, double(dpi) / screenDpi, double(width)});
    QList<double> lengths;
    for (const int length : patternOf(style))
        lengths << length * unit;
    return lengths;
}

double patternPeriod(const QList<double> &pattern)
{
    double period = 0;
    for (const double length : pattern)
        period += length;
    return period;
}

std::optional<ClippedSegment> clipSegment(QPoint from, QPoint to, const QRect &clip, int margin)
{
    const qint64 left = qint64(clip.left()) - margin;
    const qint64 top = qint64(clip.top()) - margin;
    const qint64 right = qint64(clip.right()) + margin;
    const qint64 bottom = qint64(clip.bottom()) + margin;
    const auto inside = [&](QPoint p) { return p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom; };
    if (inside(from) && inside(to))
        return ClippedSegment{from, to, 0};
    // Liang-Barsky on p(t) = from + t (to - from), 0 <= t <= 1.
    const double x0 = from.x();
    const double y0 = from.y();
    const double dx = double(to.x()) - x0;
    const double dy = double(to.y()) - y0;
    double t0 = 0;
    double t1 = 1;
    // Each call narrows t0..t1 by one edge: p < 0 enters there, p > 0 leaves. For (-100,5) to
    // (100,5), x limits -2 and 11 give t0 = 98/200 and t1 = 111/200.
    const auto cut = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (!cut(-dx, x0 - double(left)) || !cut(dx, double(right) - x0) || !cut(-dy, y0 - double(top))
        || !cut(dy, double(bottom) - y0))
        return std::nullopt;
    const auto at = [&](double t) { return QPoint(int(std::lround(x0 + t * dx)), int(std::lround(y0 + t * dy))); };
    const QPoint start = at(t0);
    // Counted on the longer axis, because linePixels makes one pixel per step there.
    const qint64 skipped = std::max(std::abs(qint64(start.x()) - from.x()), std::abs(qint64(start.y()) - from.y()));
    return ClippedSegment{start, t1 < 1 ? at(t1) : to, skipped};
}

QList<QPoint> linePixels(QPoint from, QPoint to, PenStyle style, const QRect &clip)
{
    if (style == PenStyle::Null)
        return {};
    return linePixels(from, to, dashPattern(style), clip, 0);
}

QList<QPoint> linePixels(QPoint from, QPoint to, const QList<int> &pattern, const QRect &clip, qint64 phase)
{
    QList<QPoint> pixels;
    qint64 skipped = phase;
    if (!clip.isNull()) {
        // Two pixels of margin: the ends of a cut line, which rounding may move, stay out of sight.
        const std::optional<ClippedSegment> visible = clipSegment(from, to, clip, 2);
        if (!visible)
            return pixels;
        from = visible->from;
        to = visible->to;
        skipped += visible->skipped;
    }
    const qint64 dx = std::abs(qint64(to.x()) - from.x());
    const qint64 dy = std::abs(qint64(to.y()) - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    const qint64 steps = std::max(dx, dy);
    pixels.reserve(qsizetype(steps));
    qint64 x = from.x();
    qint64 y = from.y();
    qint64 error = dx - dy;
    // The pattern goes on where the part cut off the start left it.
    qsizetype segment = 0;
    qint64 left = pattern.empty() ? 0 : pattern[0];
    if (!pattern.empty() && skipped > 0) {
        qint64 period = 0;
        for (const int length : pattern)
            period += length;
        // Entries must be positive, since a zero period cannot divide. With 18/6 and 44 skipped,
        // 44 % 24 = 20 passes the dash and leaves 4 pixels of gap.
        qint64 into = skipped % period;
        while (into >= left) {
            into -= left;
            segment = (segment + 1) % pattern.size();
            left = pattern[segment];
        }
        left -= into;
    }
    for (qint64 i = 0; i < steps; ++i) {
        const bool on = pattern.empty() || segment % 2 == 0;
        if (on)
            pixels.append(QPoint(int(x), int(y)));
        if (!pattern.empty() && --left == 0) {
            segment = (segment + 1) % pattern.size();
            left = pattern[segment];
        }
        // Both tests use the same value, so one step may move in x and y together. From (0,0) to
        // (4,2) the pixels are (0,0), (1,0), (2,1), (3,1).
        const qint64 twice = 2 * error;
        if (twice > -dy) {
            error -= dy;
            x += sx;
        }
        if (twice < dx) {
            error += dx;
            y += sy;
        }
    }
    return pixels;
}

} // namespace gdi::linepixels

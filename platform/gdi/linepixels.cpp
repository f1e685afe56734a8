#include "platform/gdi/linepixels.h"

#include <cstdlib>
#include <span>

namespace gdi::linepixels {

namespace {
std::span<const int> patternOf(PenStyle style)
{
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

QList<QPoint> linePixels(QPoint from, QPoint to, PenStyle style)
{
    QList<QPoint> pixels;
    if (style == PenStyle::Null)
        return pixels;
    const std::span<const int> pattern = patternOf(style);
    const int dx = std::abs(to.x() - from.x());
    const int dy = std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    const int steps = qMax(dx, dy);
    pixels.reserve(steps);
    int x = from.x();
    int y = from.y();
    int error = dx - dy;
    size_t segment = 0;
    int left = pattern.empty() ? 0 : pattern[0];
    for (int i = 0; i < steps; ++i) {
        const bool on = pattern.empty() || segment % 2 == 0;
        if (on)
            pixels.append(QPoint(x, y));
        if (!pattern.empty() && --left == 0) {
            segment = (segment + 1) % pattern.size();
            left = pattern[segment];
        }
        const int twice = 2 * error;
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

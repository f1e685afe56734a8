/*
 * Clamps a dragged outline's anchor point so that its whole extent keeps a margin from the
 * surface's edges.
 */
#include "grid/edit/outlinelimits.h"

#include <algorithm>

namespace lattix::outlinelimits {

namespace {

// Lower limit first, the upper one second.
double limit(double value, double low, double high)
{
    return std::min(std::max(value, low), high);
}

} // namespace

QPointF limitBox(QPointF wanted, double width, double height, double W, double H)
{
    return {limit(wanted.x(), boxMargin, W - boxMargin - width), limit(wanted.y(), boxMargin, H - boxMargin - height)};
}

QPointF limitLine(QPointF wanted, double dx, double dy, double W, double H)
{
    const double m = lineMargin(dx);
    // Both ends must fit: with dx = -100 the margin is 20, so x is at least 120 and the far end at
    // least 20.
    return {limit(wanted.x(), std::max(m, m - dx), std::min(W - m, W - m - dx)),
            limit(wanted.y(), std::max(m, m - dy), std::min(H - m, H - m - dy))};
}

QPointF limitTriangle(QPointF wanted, double hx, double hy, double W, double H)
{
    // The anchor is on the base, so the height is kept free above it.
    return {limit(wanted.x(), boxMargin, W - boxMargin - 2 * hx), limit(wanted.y(), boxMargin + 2 * hy, H - boxMargin)};
}

} // namespace lattix::outlinelimits

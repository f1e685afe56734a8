/*
 * Tells in which part of a text box or line a point falls, without changing anything. Both tests
 * first reject points on or outside the object's bounds, then look for the grab band, and what is
 * left is text, corner or near. The mouse editing uses the same answers for presses and for the
 * cursor, so a change here alters both.
 */
#include "orgchart/edit/hitzones.h"

#include "orgchart/model/geometry.h"

#include <cmath>

namespace scrivo {

namespace {
constexpr float grabBand = 6;

bool strictlyInside(const gdi::Rect &r, float X, float Y)
{
    return r.left < X && X < r.right && r.top < Y && Y < r.bottom;
}

float MinOf(float A, float B)
{
    return A >= B ? B : A;
}
} // namespace

gdi::Rect diamondCentre(const gdi::Rect &b)
{
    const vb::Single cx = (b.left + b.right) / 2.0f;
    const vb::Single cy = (b.top + b.bottom) / 2.0f;
    return {rnd((cx + b.left) / 2), rnd((cy + b.top) / 2), rnd((cx + b.right) / 2), rnd((cy + b.bottom) / 2)};
}

BoxHit hitTextCap(const TextCap &box, float X, float Y, float z)
{
    const gdi::Rect b = TextCapBoundsPx(box, z);
    if (!strictlyInside(b, X, Y))
        return {};
    if (box.Style == 0) {
        // The distance to the nearest of the four sides decides: 4 pixels from the left edge is
        // Grab even when the other sides are far away.
        const float d = MinOf(MinOf(std::abs(b.left - X), std::abs(b.right - X)),
                              MinOf(std::abs(b.top - Y), std::abs(b.bottom - Y)));
        return {d < grabBand ? BoxZone::Grab : BoxZone::Text, b};
    }
    if (HitDiamondEdge(X, Y, b))
        return {BoxZone::Grab, b};
    const vb::Single cx = (b.left + b.right) / 2.0f;
    const vb::Single cy = (b.top + b.bottom) / 2.0f;
    // Compared before rounding; the returned editor rectangle is rounded.
    if ((cx + b.left) / 2 < X && X < (cx + b.right) / 2 && (cy + b.top) / 2 < Y && Y < (cy + b.bottom) / 2)
        return {BoxZone::Text, diamondCentre(b)};
    return {BoxZone::Corner, b};
}

LineZone hitLineObj(const LineObj &line, float X, float Y, float z)
{
    if (!strictlyInside(LineBoundsPx(line, z), X, Y))
        return LineZone::Outside;
    return PointLineDistance(X, Y, line, z) < grabBand ? LineZone::Grab : LineZone::Near;
}

} // namespace scrivo

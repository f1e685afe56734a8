/*
 * Turns drawing objects into hit boxes by working out the bounds in page twips and scaling them by
 * the zoom at the end.
 */
#include "grid/view/objecthitbox.h"

#include <algorithm>
#include <cmath>

namespace lattix {

namespace {

constexpr double lineSlack = 100; // page twips

// One side of a line's box: from the smaller to the larger end, widened when it is short.
std::pair<vb::Single, vb::Single> lineSpan(vb::Single a, vb::Single b, vb::Single zoom)
{
    double low = std::min(a, b);
    double high = std::max(a, b);
    // Widening comes before scaling, so the slack grows with the zoom: a side from 500 to 540
    // becomes 400 to 640, then at zoom 2 800 to 1280.
    if (high - low < lineSlack) {
        low -= lineSlack;
        high += lineSlack;
    }
    return {vb::Single(low * zoom), vb::Single(high * zoom)};
}

} // namespace

HitBox lineHitBox(const ShapeObject &line, vb::Single zoom)
{
    const auto [left, right] = lineSpan(line.X1, line.X2, zoom);
    const auto [top, bottom] = lineSpan(line.Y1, line.Y2, zoom);
    return {left, top, right, bottom};
}

HitBox shapeHitBox(const ShapeObject &shape, vb::Single zoom)
{
    // Absolute distances let (X2, Y2) lie on either side of the centre: X1 500 with X2 800 or 200
    // gives 200 to 800.
    const vb::Single dx = std::abs(shape.X2 - shape.X1);
    const vb::Single dy = std::abs(shape.Y2 - shape.Y1);
    return {vb::Single((double(shape.X1) - dx) * zoom), vb::Single((double(shape.Y1) - dy) * zoom),
            vb::Single((double(shape.X1) + dx) * zoom), vb::Single((double(shape.Y1) + dy) * zoom)};
}

HitBox textHitBox(const TextPot &text, vb::Single zoom)
{
    return {vb::Single(double(text.X) * zoom), vb::Single(double(text.Y) * zoom),
            vb::Single((double(text.X) + text.Width) * zoom), vb::Single((double(text.Y) + text.Height) * zoom)};
}

} // namespace lattix

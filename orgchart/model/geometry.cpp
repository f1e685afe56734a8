#include "orgchart/model/geometry.h"

#include <algorithm>
#include <cmath>

namespace scrivo {

namespace {

constexpr double pi = 3.1415927;
constexpr double twoPi = 6.2831855;

// A span of 5 pixels or less becomes a band 6 pixels wider, so thin objects can still be hit.
void widenThinSpans(gdi::Rect &rect)
{
    if (rect.right - rect.left <= 5) {
        rect.left -= 3;
        rect.right += 3;
    }
    if (rect.bottom - rect.top <= 5) {
        rect.top -= 3;
        rect.bottom += 3;
    }
}

gdi::Rect scaledBox(const TextCap &box, vb::Single Factor)
{
    return {rnd(box.X * Factor), rnd(box.Y * Factor), rnd((box.X + box.Width) * Factor),
            rnd((box.Y + box.Height) * Factor)};
}

} // namespace

int rnd(double v)
{
    return int(vb::roundHalfEven(v));
}

vb::Single LineAngle(vb::Single X1, vb::Single Y1, vb::Single X2, vb::Single Y2)
{
    const vb::Single dx = X2 - X1;
    const vb::Single dy = Y2 - Y1;
    if (dx == 0) {
        if (dy > 0)
            return 1.5707964f;
        if (dy < 0)
            return 4.712389f;
        return 0;
    }
    const double a = std::atan(double(vb::Single(dy / dx)));
    if (dx < 0)
        return vb::Single(a + pi);
    if (dy < 0)
        return vb::Single(a + twoPi);
    return vb::Single(a);
}

gdi::Rect LineBoundsPx(const LineObj &line, vb::Single Factor)
{
    gdi::Rect rect{rnd(std::min(line.X1, line.X2) * Factor), rnd(std::min(line.Y1, line.Y2) * Factor),
                   rnd(std::max(line.X1, line.X2) * Factor), rnd(std::max(line.Y1, line.Y2) * Factor)};
    widenThinSpans(rect);
    return rect;
}

gdi::Rect TextCapBoundsPx(const TextCap &box, vb::Single Factor)
{
    gdi::Rect rect = scaledBox(box, Factor);
    widenThinSpans(rect);
    return rect;
}

vb::Single PointLineDistance(vb::Single X, vb::Single Y, const LineObj &line, vb::Single Factor)
{
    const vb::Single A = (line.Y2 - line.Y1) * Factor;
    const vb::Single B = (line.X1 - line.X2) * Factor;
    if (A == 0 && B == 0)
        return 10000;
    const vb::Single C = -Factor * A * line.X1 - Factor * B * line.Y1;
    return vb::Single(std::fabs(double(A * X + B * Y + C)) / std::sqrt(double(A * A + B * B)));
}

gdi::Rect TextCapTextRect(TextCap &box, vb::Single Factor)
{
    gdi::Rect r = scaledBox(box, Factor);
    if (box.Style == 1) {
        const vb::Single cx = vb::Single(r.left + r.right) / 2;
        const vb::Single cy = vb::Single(r.top + r.bottom) / 2;
        r = {rnd((cx + r.left) / 2), rnd((cy + r.top) / 2), rnd((cx + r.right) / 2), rnd((cy + r.bottom) / 2)};
    }
    if (r.right - r.left < 6) {
        r.left -= 3;
        r.right += 3;
    }
    if (r.bottom - r.top < 6) {
        r.top -= 3;
        r.bottom += 3;
    }
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    // The border's millimetres count as pixels here, as the editor has always been placed.
    const vb::Single b = box.BorderWidth * Factor;
    const int L = rnd(b + r.left + 2);
    const int T = rnd(b + r.top + 2);
    const int R = rnd(w + L - 2 * b - 2);
    const int B = rnd(h + T - 2 * b - 2);
    if (box.LineCount == 0)
        box.LineCount = 1;
    const vb::Single lineHeight = box.FontSize * 20 * ScreenTwips::PixelsPerTwipY * Factor;
    const vb::Single pad = std::max(((B - T) - lineHeight * vb::Single(box.LineCount)) / 2, 0.0f);
    return {L + 2, rnd(T + pad - 1), R - 2, rnd(B - pad + 1)};
}

bool HitDiamondEdge(vb::Single X, vb::Single Y, const gdi::Rect &Bounds)
{
    const vb::Single L = vb::Single(Bounds.left);
    const vb::Single T = vb::Single(Bounds.top);
    const vb::Single R = vb::Single(Bounds.right);
    const vb::Single B = vb::Single(Bounds.bottom);
    const vb::Single cx = (L + R) / 2;
    const vb::Single cy = (T + B) / 2;
    const vb::Single k = ((B - T) / 4) / ((R - L) / 4);
    const vb::Single mL = (cx + L) / 2;
    const vb::Single mR = (cx + R) / 2;
    const vb::Single mT = (cy + T) / 2;
    const vb::Single mB = (cy + B) / 2;

    const auto outsideTextBand = [&](vb::Single v) {
        if (Y < mT)
            return v - std::fabs(Y - mT) > 0;
        if (Y > mB)
            return v - std::fabs(Y - mB) > 0;
        return false;
    };
    if (L < X && X < mL)
        return (X - L) * k - std::fabs(Y - cy) > 0;
    if (mL < X && X < cx)
        return outsideTextBand((X - mL) * k);
    if (cx < X && X < mR)
        return outsideTextBand((mR - X) * k);
    if (mR < X && X < R)
        return (R - X) * k - std::fabs(Y - cy) > 0;
    return false;
}

vb::Integer IsNonZero(vb::Integer Value)
{
    return Value != 0 ? 1 : 0;
}

} // namespace scrivo

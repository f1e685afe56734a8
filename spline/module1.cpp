/*
 * Supplies the arithmetic and plane geometry that the drawing methods build on, down to the moves
 * and lines sent to the context. Coordinates arrive as floats, are mostly worked on in double and
 * leave through toSingle or toDevice, which raise error 6 rather than let an out-of-range value
 * reach a cast. DirectionAngle feeds both the offset points and the ticks. Nothing here selects a
 * pen, so a caller must have done that before drawing.
 */
#include "spline/module1.h"

#include "spline/cspline.h"

#include "platform/vb/error.h"
#include "platform/vb/numeric.h"

#include <cmath>
#include <limits>

namespace flexara {

void raiseError(int number)
{
    throw vb::RuntimeError(number, programId.toString());
}

float toSingle(double value)
{
    const double largest = std::numeric_limits<float>::max();
    // The test is negated so that NaN, which fails both comparisons, is refused as well.
    if (!(value >= -largest && value <= largest)) raiseError(vb::ErrorNumber::Overflow);
    return float(value);
}

qint32 toDevice(double value)
{
    const double rounded = vb::roundHalfEven(value);
    // The range is tested after rounding, on the very value that is cast, so the cast stays
    // defined.
    if (!(rounded >= double(std::numeric_limits<qint32>::min()) &&
          rounded <= double(std::numeric_limits<qint32>::max())))
        raiseError(vb::ErrorNumber::Overflow);
    return qint32(rounded);
}

float Hypot(float dx, float dy)
{
    // Squares of finite floats cannot overflow a double (1e30 squared is 1e60); only the root can
    // be too large for a float.
    return toSingle(std::sqrt(double(dx) * dx + double(dy) * dy));
}

float DirectionAngle(float x1, float y1, float x2, float y2)
{
    const double dx = double(x2) - double(x1);
    const double dy = double(y2) - double(y1);
    if (dx == 0) {
        if (dy > 0) return halfPi;
        if (dy < 0) return threeHalfPi;
        return 0;
    }
    // atan covers only the right half-plane. Towards (-1,-1) it gives π/4, and adding π makes
    // 5π/4; towards (1,-1) it gives -π/4, and adding 2π makes 7π/4.
    const double a = std::atan(dy / dx);
    if (dx < 0) return float(a + pi);
    if (dy < 0) return float(a + twoPi);
    return float(a);
}

float normalizeAngle(float angle)
{
    // One turn is enough for the callers here, whose angles lie between -π/2 and 3π.
    if (angle >= twoPi) angle -= twoPi;
    if (angle < 0) angle += twoPi;
    return angle;
}

QPoint OffsetFirstPoint(float x0, float y0, float x1, float y1, float D)
{
    const double f = DirectionAngle(x0, y0, x1, y1);
    if (std::abs(std::cos(f) * 10) < 1) // within about 5.7 degrees of vertical: move across
        return {toDevice(x0 + D * std::sin(f)), toDevice(y0)};
    // Sliding along y by D / cos(f) stays on the parallel line: at 45 degrees with D = 5, y drops
    // by 7.07. The test above keeps the slide within 10 times D.
    return {toDevice(x0), toDevice(y0 - D / std::cos(f))};
}

QPoint OffsetLastPoint(float xPrev, float yPrev, float xLast, float yLast, float D)
{
    const double f = DirectionAngle(xPrev, yPrev, xLast, yLast);
    if (std::abs(std::sin(f) * 5) < 1) // within about 11.5 degrees of horizontal: move up or down
        return {toDevice(xLast), toDevice(yLast - D * std::cos(f))};
    // The same slide along x, kept within 5 times D by the test above.
    return {toDevice(xLast + D / std::sin(f)), toDevice(yLast)};
}

QPoint CornerOffsetPoint(float xPrev, float yPrev, float x, float y, float xNext, float yNext, float D)
{
    const float aBack = DirectionAngle(x, y, xPrev, yPrev);
    const float aFwd = DirectionAngle(x, y, xNext, yNext);
    const float half = (aBack - aFwd) / 2;
    // Where the line turns straight back on itself the two directions agree, and the parallel line passes
    // through the corner itself. Directions on either side of the zero angle agree too while their
    // half-difference lies near ±π rather than near 0; a mitre computed there would reach far out.
    const bool turnsBack = std::abs(half * 100) < 1 || std::abs((pi - std::abs(half)) * 100) < 1;
    // For (0,0), (10,0), (10,10) with D = 5, the corner has aBack = π and aFwd = π/2, so half is
    // π/4, r is 7.07 and the bisector 7π/4, giving (15,-5). A negative half makes r negative,
    // which puts the point on the other side of the corner and so keeps the line on one side of
    // the travel.
    const double r = turnsBack ? 0.0 : D / std::sin(double(half));
    const float bisector = normalizeAngle((aFwd + aBack) / 2 + pi);
    return {toDevice(x + r * std::cos(double(bisector))), toDevice(y + r * std::sin(double(bisector)))};
}

namespace {

void drawTicks(gdi::DrawingContext &dc, float xs, float ys, float xe, float ye, float Dis, float Lenth,
               float turn, bool stopOneEarly)
{
    const float a = DirectionAngle(xs, ys, xe, ye);
    const float b = normalizeAngle(a + turn);
    const float length = Hypot(xe - xs, ye - ys);
    // Dis = 0 is caught before the division: 0 / 0 counts as overflow, any other length as
    // division by zero.
    if (Dis == 0) raiseError(length == 0 ? vb::ErrorNumber::Overflow : vb::ErrorNumber::DivisionByZero);
    const double whole = std::floor(double(length / Dis));
    if (!(whole >= std::numeric_limits<qint32>::min() && whole <= std::numeric_limits<qint32>::max()))
        raiseError(vb::ErrorNumber::Overflow);
    // A length of 25 with Dis = 10 gives ticks at 0, 10 and 20, or 0 and 10 when stopping early. A
    // negative last, as for a slanted segment shorter than Dis, draws none.
    const qint64 last = qint64(whole) - (stopOneEarly ? 1 : 0);
    const double cosA = std::cos(double(a));
    const double sinA = std::sin(double(a));
    const double cosB = std::cos(double(b));
    const double sinB = std::sin(double(b));
    for (qint64 k = 0; k <= last; ++k) {
        // Each base is worked out from k rather than from the previous tick, so rounding errors do
        // not add up.
        const float baseX = toSingle(xs + double(Dis) * double(k) * cosA);
        const float baseY = toSingle(ys + double(Dis) * double(k) * sinA);
        const float tipX = toSingle(baseX + double(Lenth) * cosB);
        const float tipY = toSingle(baseY + double(Lenth) * sinB);
        dc.MoveTo(toDevice(baseX), toDevice(baseY));
        dc.LineTo(toDevice(tipX), toDevice(tipY));
    }
}

} // namespace

void TicksMinus90(gdi::DrawingContext &dc, float xs, float ys, float xe, float ye, float Dis, float Lenth)
{
    drawTicks(dc, xs, ys, xe, ye, Dis, Lenth, -halfPi, false);
}

void TicksPlus90(gdi::DrawingContext &dc, float xs, float ys, float xe, float ye, float Dis, float Lenth)
{
    drawTicks(dc, xs, ys, xe, ye, Dis, Lenth, halfPi, false);
}

void TicksSlant30(gdi::DrawingContext &dc, float xs, float ys, float xe, float ye, float Dis, float Lenth)
{
    drawTicks(dc, xs, ys, xe, ye, Dis, Lenth, -sixthPi, true);
}

bool isLine(const QList<float> &xs, const QList<float> &ys)
{
    return xs.size() == ys.size() && xs.size() >= 2;
}

gdi::Pen makePen(qint32 style, qint32 width, gdi::Color color)
{
    return {gdi::PenStyle(style), width, color};
}

void drawPolyline(gdi::DrawingContext &dc, const QList<float> &xs, const QList<float> &ys)
{
    // The lists must not be empty; callers check with isLine first. A coordinate that overflows
    // midway leaves the earlier segments drawn.
    dc.MoveTo(toDevice(xs[0]), toDevice(ys[0]));
    for (qsizetype i = 1; i < xs.size(); ++i)
        dc.LineTo(toDevice(xs[i]), toDevice(ys[i]));
}

void drawPolyline(gdi::DrawingContext &dc, const QList<QPoint> &points)
{
    dc.MoveTo(points[0].x(), points[0].y());
    for (qsizetype i = 1; i < points.size(); ++i)
        dc.LineTo(points[i].x(), points[i].y());
}

} // namespace flexara

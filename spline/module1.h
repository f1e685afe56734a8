#pragma once

#include "platform/gdi/drawingcontext.h"

#include <QList>
#include <QPoint>

// The plane geometry and arithmetic shared by the drawing methods of cSpline. Angles are radians in the
// device's own coordinates: measured from the positive x axis towards the positive y axis.
namespace flexara {

inline constexpr float pi = 3.1415927f;
inline constexpr float twoPi = 2 * pi;
inline constexpr float halfPi = pi / 2;
inline constexpr float threeHalfPi = 3 * pi / 2;
inline constexpr float sixthPi = pi / 6;

// Throws vb::RuntimeError with that number and the library's source.
[[noreturn]] void raiseError(int number);

// A result kept in single precision; error 6 (overflow) when it is beyond float's range or not a number.
float toSingle(double value);
// A device coordinate: the nearest whole number, halves to even; error 6 outside the 32-bit range.
qint32 toDevice(double value);

float Hypot(float dx, float dy);
// The direction from (x1, y1) to (x2, y2), in [0, 2π); 0 from a point to itself.
float DirectionAngle(float x1, float y1, float x2, float y2);
// 2π is taken off once when the angle is 2π or more, then 2π added once when it is below 0.
float normalizeAngle(float angle);

// The points of the line parallel to a polyline at distance D, each a whole device point: its start
// (moved along y, or along x near vertical), its end (moved along x, or along y near horizontal) and the
// mitred corner at an interior point.
QPoint OffsetFirstPoint(float x0, float y0, float x1, float y1, float D);
QPoint OffsetLastPoint(float xPrev, float yPrev, float xLast, float yLast, float D);
QPoint CornerOffsetPoint(float xPrev, float yPrev, float x, float y, float xNext, float yNext, float D);

// The ticks of the segment from (xs, ys) to (xe, ye), one every Dis units from its start, Lenth long,
// drawn with the pen selected in dc: square to the segment on either side, or slanted forward at 30
// degrees (the slanted ones stop one spacing earlier).
void TicksMinus90(gdi::DrawingContext &dc, float xs, float ys, float xe, float ye, float Dis, float Lenth);
void TicksPlus90(gdi::DrawingContext &dc, float xs, float ys, float xe, float ye, float Dis, float Lenth);
void TicksSlant30(gdi::DrawingContext &dc, float xs, float ys, float xe, float ye, float Dis, float Lenth);

// The arrays describe a line to draw: the same upper bound and at least two points.
bool isLine(const QList<float> &xs, const QList<float> &ys);
// A pen as the caller describes it; style and width reach the context unchanged.
gdi::Pen makePen(qint32 style, qint32 width, gdi::Color color);

// One move to the first point and a line to each further one, every point converted as it is reached.
void drawPolyline(gdi::DrawingContext &dc, const QList<float> &xs, const QList<float> &ys);
void drawPolyline(gdi::DrawingContext &dc, const QList<QPoint> &points);

} // namespace flexara

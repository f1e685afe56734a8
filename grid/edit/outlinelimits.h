#pragma once

#include "platform/vb/numeric.h"

#include <QPointF>

// Where a dragged drawing-object outline may go on a page surface of width W and height H (display twips).
// On each axis the lower limit is applied first and the upper one second, so on a surface too small for
// the outline the upper limit wins.
namespace lattix::outlinelimits {

// What the box outlines (circle, rectangle, text) and the triangle keep from every edge.
constexpr double boxMargin = 60;
// What a line keeps: 20 when it runs from right to left (dx < 0), 60 otherwise, on both axes.
constexpr double lineMargin(double dx) { return dx < 0 ? 20 : 60; }

// The top-left corner of a box outline of the given size that wants to be at (left, top).
QPointF limitBox(QPointF wanted, double width, double height, double W, double H);
// The first point of a line outline with the vector (dx, dy) that wants to start at p.
QPointF limitLine(QPointF wanted, double dx, double dy, double W, double H);
// The base-left corner of a triangle outline with half extents hx, hy (apex 2 hy above the base, base
// 2 hx wide) that wants to be at b.
QPointF limitTriangle(QPointF wanted, double hx, double hy, double W, double H);

} // namespace lattix::outlinelimits

#pragma once

#include "charts/common/linemodel.h"
#include "spline/cspline.h"

#include "platform/gdi/drawingcontext.h"

// Lines between stored vertices and pixels, and the tests that find the line and the vertex under the mouse.
// Stored vertices are page pixels at zoom 1; mouse points and the pixel arrays are display pixels (page pixels
// times the zoom z). All arithmetic is single precision, as the hit tests' edges depend on it.
namespace charts {

using flexara::SingleArray;

// The chart controls' one spline drawer, made on first use.
const flexara::cSpline &spline();

// PX, PY (indices 0 .. Count - 1) of the vertices on a target of sx, sy pixels per millimetre at zoom z, the
// vertices being stored at pixPerMMX, pixPerMMY. Not rounded.
void PixelsFromPoints(const cPs &points, vb::Single sx, vb::Single sy, vb::Single z, vb::Single pixPerMMX,
                      vb::Single pixPerMMY, SingleArray &PX, SingleArray &PY);
// Replaces the vertices by PX, PY divided by z (new vertex IDs; the box keeps covering the old ones). Arrays
// of different sizes change nothing.
void PointsFromPixels(const SingleArray &PX, const SingleArray &PY, cPs &points, vb::Single z);

// The perpendicular distance from (x, y) to the straight line through the two zoomed vertices; 10000 when
// they coincide.
vb::Single DistanceToSegment(vb::Single x, vb::Single y, vb::Single x1, vb::Single y1, vb::Single x2,
                             vb::Single y2, vb::Single z);
// The distance to the polyline, looking only at segments whose box (8 pixels around) holds the point; the
// first segment under 6 pixels ends the search. 10000 when no box holds the point.
vb::Single DistanceToLine(vb::Single x, vb::Single y, const cPs &points, vb::Single z);
// Strictly inside the line's stored box widened by 6 pixels.
bool InsideLineBox(vb::Single x, vb::Single y, const cPs &points, vb::Single z);
// The point lies strictly within 6 pixels of the zoomed vertex across and down: ID is the vertex's ID, else -1.
bool HitVertex(vb::Single x, vb::Single y, const cP &vertex, vb::Single z, vb::Long &ID);
// The first vertex HitVertex hits; ID stays as it was for a line without vertices.
bool FindVertex(vb::Single x, vb::Single y, const cPs &points, vb::Single z, vb::Long &ID);

// A filled 7-pixel square of the colour centred on the zoomed vertex, drawn in the context's mode.
void DrawVertexHandle(gdi::DrawingContext &hdc, const cP &vertex, gdi::Color color, vb::Single z);
void DrawVertexHandles(gdi::DrawingContext &hdc, const cPs &points, gdi::Color color, vb::Single z);

// Pixels of a length in millimetres, taken to the nearest whole pixel with halves to even.
int roundedPixels(vb::Single millimetres, vb::Single z, vb::Single scale);

} // namespace charts

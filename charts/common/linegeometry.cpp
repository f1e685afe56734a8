/*
 * Scales vertices to pixels and back, measures how near the mouse is to a line and draws the
 * vertex handles. The distance search goes from coarse to fine: DistanceToLine calls
 * DistanceToSegment only for segments whose widened box holds the point, just as FindVertex leaves
 * each vertex to HitVertex. Apart from the shared spline nothing is kept between calls, and only
 * PointsFromPixels changes a line.
 */
#include "charts/common/linegeometry.h"

#include <cmath>

namespace charts {

namespace {

constexpr vb::Single noLine = 10000;
constexpr vb::Single hitDistance = 6;
// Must not fall below hitDistance, or the box test would discard points that are near enough to
// hit.
constexpr vb::Single segmentMargin = 8;
constexpr vb::Single handleHalf = 3;

int nearest(vb::Single value)
{
    return int(vb::roundHalfEven(value));
}

} // namespace

const flexara::cSpline &spline()
{
    static const flexara::cSpline instance;
    return instance;
}

// 0.5 mm at zoom 1 gives 2 on a scale of 5 (from 2.5) and 4 on a scale of 7 (from 3.5). A thin
// line can come out as 0.
int roundedPixels(vb::Single millimetres, vb::Single z, vb::Single scale)
{
    return nearest(millimetres * z * scale);
}

// X = 100 stored at 4 pixels per millimetre becomes 300 on a target of 12 at zoom 1. The stored
// scales must not be zero.
void PixelsFromPoints(const cPs &points, vb::Single sx, vb::Single sy, vb::Single z, vb::Single pixPerMMX,
                      vb::Single pixPerMMY, SingleArray &PX, SingleArray &PY)
{
    PX.clear();
    PY.clear();
    PX.reserve(points.Count());
    PY.reserve(points.Count());
    for (const auto &vertex : points) {
        PX.append(vertex->X * z * sx / pixPerMMX);
        PY.append(vertex->Y * z * sy / pixPerMMY);
    }
}

// Undoes PixelsFromPoints only where target and stored scales are equal, since it divides by the
// zoom alone; z must not be zero.
void PointsFromPixels(const SingleArray &PX, const SingleArray &PY, cPs &points, vb::Single z)
{
    if (PX.size() != PY.size()) return;
    points.Clear();
    for (qsizetype i = 0; i < PX.size(); ++i)
        points.Add(PX[i] / z, PY[i] / z);
}

// Uses the line equation Ax + By + C = 0 in display pixels. For (0, 0) to (10, 0) at zoom 2 and
// the point (5, 3), A = 0, B = -20 and C = 0, so the distance is 60 / 20 = 3.
vb::Single DistanceToSegment(vb::Single x, vb::Single y, vb::Single x1, vb::Single y1, vb::Single x2,
                             vb::Single y2, vb::Single z)
{
    const vb::Single A = (y2 - y1) * z;
    const vb::Single B = (x1 - x2) * z;
    if (A == 0 && B == 0) return noLine;
    const vb::Single C = -(A * x1 * z) - (B * y1 * z);
    return std::fabs(A * x + B * y + C) / std::sqrt(A * A + B * B);
}

vb::Single DistanceToLine(vb::Single x, vb::Single y, const cPs &points, vb::Single z)
{
    vb::Single result = noLine;
    const std::shared_ptr<cP> *previous = nullptr;
    for (const auto &vertex : points) {
        if (previous) {
            const cP &a = **previous;
            const cP &b = *vertex;
            const vb::Single left = std::min(a.X, b.X) * z - segmentMargin;
            const vb::Single right = std::max(a.X, b.X) * z + segmentMargin;
            const vb::Single top = std::min(a.Y, b.Y) * z - segmentMargin;
            const vb::Single bottom = std::max(a.Y, b.Y) * z + segmentMargin;
            // The box also bounds the endless line that DistanceToSegment measures to: past the
            // end of (0, 0) to (100, 0), the point (105, 3) still gives 3 at zoom 1, but (109, 3)
            // gives 10000.
            if (x >= left && x <= right && y >= top && y <= bottom) {
                const vb::Single d = DistanceToSegment(x, y, a.X, a.Y, b.X, b.Y, z);
                if (d < result) result = d;
                if (result < hitDistance) return result;
            }
        }
        previous = &vertex;
    }
    return result;
}

// The stored box does not shrink when points are removed, so true means only that the line may be
// near.
bool InsideLineBox(vb::Single x, vb::Single y, const cPs &points, vb::Single z)
{
    return points.MinX * z - hitDistance < x && x < points.MaxX * z + hitDistance
        && points.MinY * z - hitDistance < y && y < points.MaxY * z + hitDistance;
}

bool HitVertex(vb::Single x, vb::Single y, const cP &vertex, vb::Single z, vb::Long &ID)
{
    const vb::Single vx = vertex.X * z;
    const vb::Single vy = vertex.Y * z;
    if (vx - hitDistance < x && x < vx + hitDistance && vy - hitDistance < y && y < vy + hitDistance) {
        ID = vertex.ID;
        return true;
    }
    ID = -1;
    return false;
}

// Where vertices overlap, the earliest in the line wins. After a miss on all of them ID is -1, as
// HitVertex left it.
bool FindVertex(vb::Single x, vb::Single y, const cPs &points, vb::Single z, vb::Long &ID)
{
    for (const auto &vertex : points)
        if (HitVertex(x, y, *vertex, z, ID)) return true;
    return false;
}

void DrawVertexHandle(gdi::DrawingContext &hdc, const cP &vertex, gdi::Color color, vb::Single z)
{
    const gdi::SelectedPen pen(hdc, gdi::Pen{gdi::PenStyle::Solid, 1, color});
    const gdi::SelectedBrush brush(hdc, gdi::Brush{gdi::BrushStyle::Solid, color});
    const vb::Single x = vertex.X * z;
    const vb::Single y = vertex.Y * z;
    // The corners lie 6 apart, an even number, so they round the same way and the handle keeps its
    // size: x = 10.5 gives 8 and 14.
    hdc.Rectangle(nearest(x - handleHalf), nearest(y - handleHalf), nearest(x + handleHalf),
                  nearest(y + handleHalf));
}

void DrawVertexHandles(gdi::DrawingContext &hdc, const cPs &points, gdi::Color color, vb::Single z)
{
    for (const auto &vertex : points)
        DrawVertexHandle(hdc, *vertex, color, z);
}

} // namespace charts

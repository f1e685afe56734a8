// The curves on a target: each a spline through its vertices in its own pen, the dotted drag trace, the
// distance of the mouse from a curve, and what the mouse editing draws and adds in this chart.
#include "charts/curve/managecurve.h"

#include "charts/common/drawtarget.h"
#include "controls/background/commonback.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace curvana {

namespace {

// Every curve, rubber band and drag outline is sampled every 18 units of chord length; the hit test every 10.
constexpr float drawingPrecision = 18;
// Distances are taken to the samples, not to the stretches between them. At a spacing of 10 a
// point on the curve is about 5 from the nearest sample at most, which is still under hitDistance;
// a coarser spacing would leave gaps where a click misses.
constexpr float hitPrecision = 10;
// Also the starting value of the search, so it must stay far above hitDistance.
constexpr vb::Single noCurve = 10000;
constexpr vb::Single hitDistance = 6;

} // namespace

void ManageCurve::MaxOf(vb::Single a, vb::Single b, vb::Single &result)
{
    result = a >= b ? a : b;
}

// The vertices are converted from millimetres to pixels for this target first, and the spline is
// laid through the pixels. The pen width is scaled with sx alone.
void ManageCurve::DrawAllP(const charts::AllP &curve, QObject &target, vb::Single sx, vb::Single sy, vb::Single z)
{
    try {
        charts::SingleArray x;
        charts::SingleArray y;
        charts::PixelsFromPoints(*curve.cPs, sx, sy, z, PixPerMMX(), PixPerMMY(), x, y);
        charts::DrawTarget surface(target);
        charts::spline().DrawSpline(surface.hdc(), x, y, curve.nPenStyle,
                                    charts::roundedPixels(curve.PenWidthMM, z, sx), curve.crColor, drawingPrecision);
    } catch (const std::exception &error) {
        charts::showTrappedError(u"DrawAllP"_s, error);
    }
}

// On a surface in Xor mode the background cancels out: a curve of 0x0000FF on 0xFFFFFF is drawn
// with 0xFFFF00 and shows as 0x0000FF, and drawing it a second time restores the background.
void ManageCurve::DrawLineXorThin(const charts::AllP &curve, QObject &target, vb::Single sx, vb::Single sy,
                                  vb::Single z)
{
    charts::SingleArray x;
    charts::SingleArray y;
    charts::PixelsFromPoints(*curve.cPs, sx, sy, z, PixPerMMX(), PixPerMMY(), x, y);
    charts::DrawTarget surface(target);
    charts::spline().DrawSpline(surface.hdc(), x, y, flexara::OrvanDot, 1, curve.crColor ^ BackColor(),
                                drawingPrecision);
}

vb::Single ManageCurve::DistanceToCurve(vb::Single X, vb::Single Y, const charts::AllP &curve)
{
    charts::SingleArray x;
    charts::SingleArray y;
    // The control's own resolution stands in for the target's, so the vertices come out in the
    // same display pixels as X and Y.
    charts::PixelsFromPoints(*curve.cPs, PixPerMMX(), PixPerMMY(), ZoomFactor(), PixPerMMX(), PixPerMMY(), x, y);
    if (x.size() < 2) return noCurve;
    charts::SingleArray sampleX;
    charts::SingleArray sampleY;
    charts::spline().FormSpLine(x, y, sampleX, sampleY, hitPrecision);
    vb::Single result = noCurve;
    for (qsizetype i = 0; i < sampleX.size() && i < sampleY.size(); ++i) {
        vb::Single distance = 0;
        // The larger axis difference makes the hit area a square: 3 across and 4 down count as 4,
        // not 5.
        MaxOf(std::fabs(X - sampleX[i]), std::fabs(Y - sampleY[i]), distance);
        if (distance < result) result = distance;
        // Below hitDistance the result only says that the curve is hit; a later sample may be
        // nearer.
        if (result < hitDistance) return result;
    }
    return result;
}

// Makes the shared mouse editing test against the spline instead of straight lines between the
// vertices.
vb::Single ManageCurve::distanceToLine(vb::Single X, vb::Single Y, const charts::AllP &line)
{
    return DistanceToCurve(X, Y, line);
}

// X and Y are passed on unconverted, so they must already be pixels of Back1.
void ManageCurve::drawDragOutline(const charts::SingleArray &X, const charts::SingleArray &Y, gdi::Color color)
{
    charts::spline().DrawSpline(Back1->hdc(), X, Y, flexara::OrvanDot, 1, color, drawingPrecision);
}

// DrawingSpline is the only arm of this chart: shapeArmed reads it and disarmShapes clears it.
bool ManageCurve::shapeArmed() const
{
    return DrawingSpline;
}

// Unlike the drag outline, this uses the current pen style and width, so the shape being drawn
// shows the pen chosen for it.
void ManageCurve::drawArmedShape(const charts::SingleArray &X, const charts::SingleArray &Y, gdi::Color color)
{
    charts::spline().DrawSpline(Back1->hdc(), X, Y, flexara::LineStyleConstant(CurPenStyle), armedPenWidth(), color,
                                drawingPrecision);
}

void ManageCurve::disarmShapes()
{
    DrawingSpline = false;
}

} // namespace curvana

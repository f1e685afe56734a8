// The bars on a target: each a horizontal polyline at its first vertex's height in its own pen, the dotted
// drag trace, the distance of the mouse from a bar, and what the mouse editing draws and adds in this chart.
#include "charts/barchart/hengdao.h"

#include "charts/common/drawtarget.h"
#include "controls/background/commonback.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace barrago {

namespace {

// The starting distance, returned unchanged when no segment's box holds the point.
constexpr vb::Single noBar = 10000;
constexpr vb::Single hitDistance = 6;
// Pixels added on each side of a segment's box; a level segment's box would otherwise have no
// height to hit.
constexpr vb::Single segmentMargin = 10;

} // namespace

// The pen width is kept in millimetres and scaled with the zoom, so a bar thickens with the page.
void HengDao::DrawAllP(const charts::AllP &bar, QObject &target, vb::Single sx, vb::Single sy, vb::Single z)
{
    charts::SingleArray x;
    charts::SingleArray y;
    charts::PixelsFromPoints(*bar.cPs, sx, sy, z, PixPerMMX(), PixPerMMY(), x, y);
    charts::DrawTarget surface(target);
    charts::spline().DrawHorLine(surface.hdc(), x, y, bar.nPenStyle,
                                 charts::roundedPixels(bar.PenWidthMM, z, sx), bar.crColor);
}

void HengDao::DrawLineXorThin(const charts::AllP &bar, QObject &target, vb::Single sx, vb::Single sy,
                              vb::Single z)
{
    charts::SingleArray x;
    charts::SingleArray y;
    charts::PixelsFromPoints(*bar.cPs, sx, sy, z, PixPerMMX(), PixPerMMY(), x, y);
    charts::DrawTarget surface(target);
    // On a target that draws in exclusive-or mode, the colour mixed with BackColor() shows as the
    // bar's own over the background, and drawing the same line again removes it.
    charts::spline().DrawHorLine(surface.hdc(), x, y, flexara::OrvanDot, 1, bar.crColor ^ BackColor());
}

// X and Y are zoomed pixels while the vertices are unzoomed, hence the factor z. Only the vertical
// distance to the segment's smaller Y counts. At zoom 2 a bar at height 50 from 100 to 200 has the
// box 190 to 410 by 90 to 110, and the point 250, 104 gives 4. Fewer than two vertices give noBar.
vb::Single HengDao::DistanceToBar(vb::Single X, vb::Single Y, const charts::AllP &bar, vb::Single z)
{
    vb::Single result = noBar;
    const QList<std::shared_ptr<charts::cP>> vertices(bar.cPs->begin(), bar.cPs->end());
    for (qsizetype i = 0; i + 1 < vertices.size(); ++i) {
        const charts::cP &a = *vertices[i];
        const charts::cP &b = *vertices[i + 1];
        const vb::Single x1 = std::min(a.X, b.X);
        const vb::Single x2 = std::max(a.X, b.X);
        const vb::Single y1 = std::min(a.Y, b.Y);
        const vb::Single y2 = std::max(a.Y, b.Y);
        const bool inBox = x1 * z - segmentMargin <= X && X <= x2 * z + segmentMargin &&
                           y1 * z - segmentMargin <= Y && Y <= y2 * z + segmentMargin;
        if (!inBox) continue;
        const vb::Single distance = std::fabs(Y - y1 * z);
        if (distance < result) result = distance;
        // The first segment within hitDistance ends the search, even if a later one lies nearer.
        if (result < hitDistance) return result;
    }
    return result;
}

vb::Single HengDao::distanceToLine(vb::Single X, vb::Single Y, const charts::AllP &line)
{
    return DistanceToBar(X, Y, line, ZoomFactor());
}

void HengDao::drawDragOutline(const charts::SingleArray &X, const charts::SingleArray &Y, gdi::Color color)
{
    charts::spline().DrawHorLine(Back1->hdc(), X, Y, flexara::OrvanDot, 1, color);
}

// DrawingLine is the only state behind arming: this reads it and disarmShapes clears it.
bool HengDao::shapeArmed() const
{
    return DrawingLine;
}

// Uses the chosen pen style and width, where drawDragOutline draws a dotted line one pixel wide.
void HengDao::drawArmedShape(const charts::SingleArray &X, const charts::SingleArray &Y, gdi::Color color)
{
    charts::spline().DrawHorLine(Back1->hdc(), X, Y, flexara::LineStyleConstant(CurPenStyle), armedPenWidth(),
                                 color);
}

void HengDao::disarmShapes()
{
    DrawingLine = false;
}

} // namespace barrago

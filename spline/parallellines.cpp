/*
 * Draws a polyline together with a second line running parallel to it at distance D. The four
 * methods check the arrays, compute the whole parallel line as device points, and only then select
 * a pen, so an offset that overflows raises its error with nothing drawn. The parallel line goes
 * first and the given line second, which leaves the given line on top where they meet. The methods
 * differ only in the pens they choose.
 */
#include "spline/cspline.h"

#include "spline/module1.h"

#include "platform/vb/error.h"

#include <limits>

namespace flexara {

namespace {

// The parallel line's points, all worked out before anything is drawn.
QList<QPoint> parallelPoints(const SingleArray &PX, const SingleArray &PY, float D)
{
    // n is the index of the last point and must be at least 1, which isLine ensures. With two
    // points there is no corner and the loop does not run.
    const qsizetype n = PX.size() - 1;
    QList<QPoint> q(n + 1);
    q[0] = OffsetFirstPoint(PX[0], PY[0], PX[1], PY[1], D);
    q[n] = OffsetLastPoint(PX[n - 1], PY[n - 1], PX[n], PY[n], D);
    for (qsizetype i = 1; i < n; ++i)
        q[i] = CornerOffsetPoint(PX[i - 1], PY[i - 1], PX[i], PY[i], PX[i + 1], PY[i + 1], D);
    return q;
}

// The parallel line with its pen, then the line itself with its own; each pen is selected only while its
// line is drawn.
void drawPair(gdi::DrawingContext &dc, const QList<QPoint> &parallel, const gdi::Pen &parallelPen,
              const SingleArray &PX, const SingleArray &PY, const gdi::Pen &basePen)
{
    {
        gdi::SelectedPen pen(dc, parallelPen);
        drawPolyline(dc, parallel);
    }
    gdi::SelectedPen pen(dc, basePen);
    drawPolyline(dc, PX, PY);
}

gdi::Pen thinDashedPen(gdi::Color color)
{
    // Only the colour follows the caller; nStyle and nWidth have no effect on this pen.
    return makePen(OrvanDash, 1, color);
}

} // namespace

void cSpline::DrawDoubleLine(gdi::DrawingContext &hdc, const SingleArray &PX, const SingleArray &PY,
                             LineStyleConstant nStyle, qint32 nWidth, gdi::Color crColor, float D) const
{
    if (!isLine(PX, PY)) return;
    const QList<QPoint> parallel = parallelPoints(PX, PY, D);
    gdi::SelectedPen pen(hdc, makePen(nStyle, nWidth, crColor));
    // With D = 5, the line (0,0), (10,0), (10,10) gets the parallel (0,-5), (15,-5), (15,10). One
    // pen serves both.
    drawPolyline(hdc, parallel);
    drawPolyline(hdc, PX, PY);
}

void cSpline::DrawMianCengLine(gdi::DrawingContext &hdc, const SingleArray &PX, const SingleArray &PY,
                               LineStyleConstant nStyle, qint32 nWidth, gdi::Color crColor, float D) const
{
    if (!isLine(PX, PY)) return;
    // The caller's pen goes to the parallel line and the thin dashed one to the given line;
    // DrawJiCengLine swaps the two.
    drawPair(hdc, parallelPoints(PX, PY, D), makePen(nStyle, nWidth, crColor), PX, PY,
             thinDashedPen(crColor));
}

void cSpline::DrawJiCengLine(gdi::DrawingContext &hdc, const SingleArray &PX, const SingleArray &PY,
                             LineStyleConstant nStyle, qint32 nWidth, gdi::Color crColor, float D) const
{
    if (!isLine(PX, PY)) return;
    drawPair(hdc, parallelPoints(PX, PY, D), thinDashedPen(crColor), PX, PY,
             makePen(nStyle, nWidth, crColor));
}

void cSpline::DrawSuiDaoLine(gdi::DrawingContext &hdc, const SingleArray &PX, const SingleArray &PY,
                             LineStyleConstant nStyle, qint32 nWidth, gdi::Color crColor, float D) const
{
    if (!isLine(PX, PY)) return;
    const QList<QPoint> parallel = parallelPoints(PX, PY, D);
    // Tripled in 64 bits so that the range can be tested: a width of 1,000,000,000 would give
    // 3,000,000,000, beyond 32 bits, and raises error 6 before anything is drawn.
    const qint64 wideWidth = 3 * qint64(nWidth);
    if (wideWidth < std::numeric_limits<qint32>::min() || wideWidth > std::numeric_limits<qint32>::max())
        raiseError(vb::ErrorNumber::Overflow);
    drawPair(hdc, parallel, makePen(OrvanSolid, qint32(wideWidth), crColor), PX, PY,
             makePen(nStyle, nWidth, crColor));
}

} // namespace flexara

/*
 * Draws polylines that carry ticks along every segment. The three public methods check the arrays
 * and pass drawTicked the tick routine that sets them apart; it selects one pen and then
 * alternates between a segment's line and that segment's ticks.
 */
#include "spline/cspline.h"

#include "spline/module1.h"

namespace flexara {

namespace {

using TickRoutine = void (*)(gdi::DrawingContext &, float, float, float, float, float, float);

// Segment by segment: the segment's line, then its ticks, all with the one pen. A failure in a segment's
// ticks leaves what was drawn before it.
void drawTicked(gdi::DrawingContext &dc, const SingleArray &PX, const SingleArray &PY,
                const gdi::Pen &linePen, float Dis, float Lenth, TickRoutine ticks)
{
    gdi::SelectedPen pen(dc, linePen);
    for (qsizetype i = 1; i < PX.size(); ++i) {
        // The move is needed for every segment, because the ticks of the one before leave the
        // current position at a tick's tip.
        dc.MoveTo(toDevice(PX[i - 1]), toDevice(PY[i - 1]));
        dc.LineTo(toDevice(PX[i]), toDevice(PY[i]));
        // Spacing restarts here: for (0,0), (25,0), (25,30) with Dis = 10, square ticks stand at x
        // = 0, 10, 20 and then at y = 0, 10, 20, 30.
        ticks(dc, PX[i - 1], PY[i - 1], PX[i], PY[i], Dis, Lenth);
    }
}

} // namespace

void cSpline::DrawQiaoLiangShangBu(gdi::DrawingContext &hdc, const SingleArray &PX, const SingleArray &PY,
                                   LineStyleConstant nStyle, qint32 nWidth, gdi::Color crColor, float Dis,
                                   float Lenth) const
{
    if (isLine(PX, PY)) drawTicked(hdc, PX, PY, makePen(nStyle, nWidth, crColor), Dis, Lenth, TicksMinus90);
}

void cSpline::DrawQiaoLiangXiaBu(gdi::DrawingContext &hdc, const SingleArray &PX, const SingleArray &PY,
                                 LineStyleConstant nStyle, qint32 nWidth, gdi::Color crColor, float Dis,
                                 float Lenth) const
{
    if (isLine(PX, PY)) drawTicked(hdc, PX, PY, makePen(nStyle, nWidth, crColor), Dis, Lenth, TicksPlus90);
}

void cSpline::DrawFangHuLine(gdi::DrawingContext &hdc, const SingleArray &PX, const SingleArray &PY,
                             LineStyleConstant nStyle, qint32 nWidth, gdi::Color crColor, float Dis,
                             float Lenth) const
{
    // The slanted routine stops one spacing early, so a segment shorter than Dis gets its line but
    // no tick.
    if (isLine(PX, PY)) drawTicked(hdc, PX, PY, makePen(nStyle, nWidth, crColor), Dis, Lenth, TicksSlant30);
}

} // namespace flexara

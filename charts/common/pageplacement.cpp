/*
 * Works out from sizes alone where the paper and its scroll bars go, in functions that keep no
 * state. place decides for each direction whether a bar is needed, then either centres the paper
 * or fits the overflow to a bar with fitBar and turns the bar's value into an edge with
 * scrolledEdge. wheelValue and fitZoom serve the wheel and the zoom separately.
 */
#include "charts/common/pageplacement.h"

#include "platform/vb/error.h"

#include <algorithm>
#include <cmath>

namespace charts::placement {

namespace {

// The nearest whole number, a half to the even one, kept within the Long range.
double nearest(double value)
{
    // std::clamp would let a NaN through, and casting that to an integer is undefined.
    if (std::isnan(value)) return 0;
    return vb::roundHalfEven(std::clamp(value, -2147483648.0, 2147483647.0));
}

} // namespace

BarFit fitBar(vb::Single range)
{
    double r = nearest(range);
    vb::Single factor = 1;
    // A range of 100000 becomes 50000 with factor 2, is scaled back to 100000 and becomes 25000
    // with factor 4. Maximum times factor thus still spans the range, apart from rounding.
    while (r > rangeLimit) {
        r = nearest(double(factor) * r);
        factor = factor * 2;
        r = nearest(r / double(factor));
    }
    BarFit fit;
    fit.maximum = qint32(r);
    fit.factor = factor;
    fit.largeChange = qint32(nearest(double(fit.maximum) / 10));
    fit.smallChange = qint32(nearest(double(fit.maximum) / 20));
    return fit;
}

vb::Single scrolledEdge(vb::Single pixPerMM, qint32 value, vb::Single factor)
{
    return 2 * pixPerMM - vb::Single(value) * factor;
}

Result place(const Input &in)
{
    const vb::Single PW = in.paperWidth;
    const vb::Single PH = in.paperHeight;
    const vb::Single SW = in.innerWidth;
    const vb::Single SH = in.innerHeight;
    const vb::Single DX = SW - PW;
    const vb::Single DY = SH - PH;
    const vb::Single T = barThickness;

    Result r;
    // Each direction is judged without the other bar's thickness, which enters only the ranges and
    // the centring below.
    r.hBarShown = 4 * in.pixPerMMX > DX;
    r.vBarShown = 4 * in.pixPerMMY > DY;
    r.cornerShown = r.hBarShown && r.vBarShown;
    const bool both = r.cornerShown;
    if (r.hBarShown) {
        r.hBar = QRectF(0, SH - T, both ? SW - T : SW, T);
        // The range includes both 2 mm margins, so at the bar's maximum the paper's far edge stops
        // about 2 mm short of the vertical bar or the control's edge.
        r.hFit = fitBar(4 * in.pixPerMMX + PW + (both ? T : 0) - SW);
        r.paperLeft = scrolledEdge(in.pixPerMMX, std::clamp(in.hValue, 0, r.hFit.maximum), r.hFit.factor);
    } else {
        r.paperLeft = r.vBarShown ? (DX - T) / 2 : DX / 2;
    }
    if (r.vBarShown) {
        r.vBar = QRectF(SW - T, 0, T, both ? SH - T : SH);
        r.vFit = fitBar(4 * in.pixPerMMY + PH + (both ? T : 0) - SH);
        r.paperTop = scrolledEdge(in.pixPerMMY, std::clamp(in.vValue, 0, r.vFit.maximum), r.vFit.factor);
    } else {
        r.paperTop = r.hBarShown ? (DY - T) / 2 : DY / 2;
    }
    return r;
}

qint16 wheelValue(vb::Single pixPerMM, vb::Single factor, qint16 flag, qint32 value, qint32 minimum,
                  qint32 maximum)
{
    const double wanted = nearest(double(pixPerMM * 6 * factor * vb::Single(flag) + vb::Single(value)));
    // With 4 pixels per mm, factor 2, flag 1 and value 100 the wanted value is 148. The minimum is
    // tested last, so it wins over a smaller maximum.
    qint32 v = qint32(std::clamp(wanted, -32768.0, 32767.0));
    if (v > maximum) v = maximum;
    if (v < minimum) v = minimum;
    return qint16(v);
}

vb::Single fitZoom(vb::Single innerLength, vb::Single pixPerMM, vb::Single paperLengthMM)
{
    // The margins are not zoomed: 1000 pixels at 4 per mm and a 210 mm paper give (1000 - 16) /
    // 840, about 1.17. A pixPerMM of 0 raises the same error as a paper length of 0.
    const vb::Single by = pixPerMM * paperLengthMM;
    if (by == 0) throw vb::RuntimeError(vb::ErrorNumber::DivisionByZero);
    return (innerLength - 4 * pixPerMM) / by;
}

} // namespace charts::placement

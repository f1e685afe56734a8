/*
 * Decides for each direction whether the page is centred or scrolled and derives everything else
 * from that choice. The steps of place() run in a fixed order: page edges need the fitted scales
 * and clamped positions, rulers need the page edges, and the corner needs both bar rectangles.
 * Nothing is kept between calls. The control's scroll handlers reuse scrolledEdge, so scrolling
 * follows the same formula as a full placement.
 */
#include "grid/view/pageplacement.h"

#include <algorithm>
#include <cmath>

namespace lattix::placement {

namespace {

// R(x): the nearest whole number, a half to the even one, clamped to the Long range.
double nearest(double value)
{
    // std::clamp would let a NaN through, and the callers cast the result to qint32.
    if (std::isnan(value))
        return 0;
    return vb::roundHalfEven(std::clamp(value, -2147483648.0, 2147483647.0));
}

} // namespace

BarFit fitBar(double rangeTwips, qint32 limit)
{
    double range = nearest(rangeTwips);
    vb::Single scale = 1;
    while (range > limit) {
        // Multiplying by the old scale turns bar units back into twips before dividing by the
        // doubled one: 100000 against 32666 goes to 50000 at scale 2, then 25000 at scale 4.
        range = nearest(double(scale) * range);
        scale = vb::Single(scale * 2);
        range = nearest(range / scale);
    }
    return {qint32(range), scale};
}

// A maximum of 5 gives 0.5, which rounds to 0; fitScrollBar leaves the bar's step alone then.
qint32 largeChange(qint32 maximum) { return qint32(nearest(double(maximum) / 10)); }

qint32 smallChange(qint32 maximum) { return qint32(nearest(double(maximum) / 20)); }

vb::Single scrolledEdge(qint32 value, vb::Single scale)
{
    return vb::Single(double(scrolledPageOffset) - double(value) * scale);
}

Result place(const Input &in)
{
    const vb::Single W = in.pageWidth;
    const vb::Single H = in.pageHeight;
    const vb::Single SW = in.innerWidth;
    const vb::Single SH = in.innerHeight;
    const vb::Single dx = SW - W;
    const vb::Single dy = SH - H;
    const bool fitsAcross = dx >= fitMargin;
    const bool fitsDown = dy >= fitMargin;

    Result r;
    r.kind = fitsAcross ? (fitsDown ? Case::A : Case::B) : (fitsDown ? Case::C : Case::D);
    r.hBarShown = !fitsAcross;
    r.vBarShown = !fitsDown;
    r.cornerShown = r.kind == Case::D;
    const bool both = r.kind == Case::D;

    if (r.hBarShown) {
        r.hBar = QRectF(0, SH - barThickness, both ? SW - barThickness : SW, barThickness);
        // With one bar, the far end leaves 333 twips beyond the page: W 12000 and SW 8000 give a
        // range of 4666, a left edge of -4333 and a right edge of 7667. A shown bar means less
        // than 666 to spare, so the range is never negative, as the clamp below requires.
        r.hFit = fitBar(double(W) + (both ? 966 : 666) - SW, sharedLimit);
        r.hValue = std::clamp(in.hValue, 0, r.hFit.maximum);
    }
    if (r.vBarShown) {
        r.vBar = QRectF(SW - barThickness, 0, barThickness, both ? SH - barThickness : SH);
        r.vFit = both ? fitBar(double(H) + 1434 - SH, sharedLimit) : fitBar(double(H) + 666 - SH, verticalOnlyLimit);
        r.vValue = std::clamp(in.vValue, 0, r.vFit.maximum);
    }

    // A centred direction leaves room for the other direction's bar.
    if (r.hBarShown)
        r.pageLeft = scrolledEdge(r.hValue, r.hFit.scale);
    else
        r.pageLeft = r.vBarShown ? (dx - barThickness) / 2 : dx / 2;
    if (r.vBarShown)
        r.pageTop = scrolledEdge(r.vValue, r.vFit.scale);
    else
        r.pageTop = r.hBarShown ? (dy - barThickness) / 2 : dy / 2;

    // A centred direction keeps its ruler along the whole control; a scrolled one travels with the page,
    // 333 twips before it and longer than it.
    const double extra = both ? 1434 : 1134;
    if (r.hBarShown) {
        r.rulerH = QRectF(double(r.pageLeft) - scrolledPageOffset, 0, double(W) + extra, rulerThickness);
        // Ruler left plus origin equals pageLeft in both branches; HBar_Change relies on this to
        // move the ruler.
        r.rulerOriginX = scrolledPageOffset;
    } else {
        r.rulerH = QRectF(0, 0, SW, rulerThickness);
        r.rulerOriginX = r.pageLeft;
    }
    if (r.vBarShown) {
        r.rulerV = QRectF(0, double(r.pageTop) - scrolledPageOffset, rulerThickness, double(H) + extra);
        r.rulerOriginY = scrolledPageOffset;
    } else {
        r.rulerV = QRectF(0, 0, rulerThickness, SH);
        r.rulerOriginY = r.pageTop;
    }
    if (r.cornerShown)
        r.corner = QRectF(r.hBar.width(), r.vBar.height(), barThickness, barThickness);
    return r;
}

} // namespace lattix::placement

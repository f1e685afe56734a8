/*
 * Works out from the window and page sizes which scroll bars show, where they go and how far they
 * scroll, and fits an excess to a bar's range.
 */
#include "orgchart/view/pagelayout.h"

#include "orgchart/model/geometry.h"

namespace scrivo {

PageLayout layoutPage(const PageLayoutInput &in)
{
    const double freeWidth = in.windowWidth - in.pageWidthPx;
    const double freeHeight = in.windowHeight - in.pageHeightPx;
    const double bar = scrollBarThickness;
    PageLayout out;
    // Each axis is judged on its own, before any bar takes space; a margin that fits exactly needs
    // no bar.
    out.hBar = in.marginX > freeWidth;
    out.vBar = in.marginY > freeHeight;
    out.centredLeft = freeWidth / 2;
    out.centredTop = freeHeight / 2;
    if (out.hBar && out.vBar) {
        out.hBarRect = QRectF(0, in.windowHeight - bar, in.windowWidth - bar, bar);
        out.vBarRect = QRectF(in.windowWidth - bar, 0, bar, in.windowHeight - bar);
        // With both bars shown, each covers part of the other's axis, so its thickness adds to the
        // distance to scroll.
        out.hExcess = in.marginX + in.pageWidthPx + bar - in.windowWidth;
        out.vExcess = in.marginY + in.pageHeightPx + bar - in.windowHeight;
    } else if (out.vBar) {
        out.vBarRect = QRectF(in.windowWidth - bar, 0, bar, in.windowHeight);
        out.vExcess = in.marginY + in.pageHeightPx - in.windowHeight;
        out.centredLeft = (freeWidth - bar) / 2;
    } else if (out.hBar) {
        out.hBarRect = QRectF(0, in.windowHeight - bar, in.windowWidth, bar);
        out.hExcess = in.marginX + in.pageWidthPx - in.windowWidth;
        out.centredTop = (freeHeight - bar) / 2;
    }
    return out;
}

ScrollRange scrollRange(double excess)
{
    ScrollRange range;
    int r = rnd(excess);
    // Each pass returns to pixels before dividing by the doubled scale: 100000 becomes 50000 at
    // scale 2, then 25000 at scale 4.
    while (r > largestScrollRange) {
        r = rnd(range.scale * r);
        range.scale *= 2;
        r = rnd(r / range.scale);
    }
    range.maximum = r;
    return range;
}

} // namespace scrivo

/*
 * Tests a display point against the layout's edges, strictly on both sides.
 */
#include "grid/edit/pageregions.h"

#include "grid/view/pagelayout.h"

namespace lattix {

namespace {

bool between(vb::Single value, vb::Single low, vb::Single high)
{
    return value > low && value < high;
}

} // namespace

PageRegion regionAt(const PageLayout &l, vb::Single X, vb::Single Y)
{
    if (!between(X, l.BodyLeft, l.BodyRight)) return PageRegion::None;
    if (between(Y, l.TitleTop, l.SubTop)) return PageRegion::Title;
    if (between(Y, l.HighWayTop, l.TitleTop)) return PageRegion::Highway;
    // The first match wins, so Body goes before SubBand should their bands overlap.
    if (between(Y, l.BodyTop, l.BodyBottom)) return PageRegion::Body;
    if (between(Y, l.SubTop, l.SubBottom)) return PageRegion::SubBand;
    if (between(Y, l.FootTop, l.FootBottom)) return PageRegion::Foot;
    return PageRegion::None;
}

bool inTableArea(const PageLayout &l, vb::Single X, vb::Single Y)
{
    // One unbroken span: a point on an edge between two bands, where regionAt can give None, still
    // counts.
    return between(X, l.BodyLeft, l.BodyRight) && between(Y, l.SubTop, l.FootBottom);
}

} // namespace lattix

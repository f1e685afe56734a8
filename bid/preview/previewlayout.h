#pragma once

#include <QRectF>
#include <QSizeF>
#include <QtGlobal>

#include <optional>

// Where the print preview puts its viewport, scroll bars and page surface, as pure functions of the window's
// inner size, the page's natural size, the zoom level and the scroll values. Every length is in the window's
// unit: pixels in the chart preview, twips in the grid preview.
namespace bidpreview {

// The three distances of a preview, in its unit.
struct PreviewMetrics
{
    double inset;  // the page's distance from the viewport's left or top edge at the scroll origin, and on the
                   // limiting side at fit
    double slack;  // added to the page's extent in a scroll range
    double margin; // taken from the viewport's extent before fitting
};
inline constexpr PreviewMetrics chartPreviewPixels{5, 10, 15};
inline constexpr PreviewMetrics gridPreviewTwips{50, 100, 150};

// The zoom levels: fitted to the window, then 0.75, 1.0 and 1.25.
namespace ZoomLevel {
constexpr qint16 Fit = 0;
constexpr qint16 Largest = 3;
} // namespace ZoomLevel

// What the layout is run with.
struct PreviewState
{
    QSizeF inner;          // the window's inner size
    double barHeight = 0;  // the button bar's height
    double scrollVWidth = 0;
    double scrollHHeight = 0;
    QSizeF natural;        // the page at zoom 1.0
    qint16 zoomLevel = ZoomLevel::Fit;
    QSizeF surface;        // the page surface's size as it stands
    qint32 scrollHValue = 0;
    qint32 scrollVValue = 0;
};

// A scroll bar's range: the minimum is 0.
struct ScrollRange
{
    qint32 max = 0;
    qint32 largeChange = 0; // a click in the track
    qint32 smallChange = 0; // a click on an arrow
};

// What the layout makes of it. The viewport's top-left corner is (0, barHeight) in the window; the surface is
// placed in the viewport.
struct PreviewLayout
{
    QSizeF viewport;
    double scrollVLeft = 0;
    double scrollVHeight = 0;
    double scrollHTop = 0;
    double scrollHWidth = 0;
    QRectF surface;
    // Zoomed only: a new range where the page overruns the viewport, and the bars shown, each only where the
    // page overruns on its axis.
    std::optional<ScrollRange> scrollHRange;
    std::optional<ScrollRange> scrollVRange;
    bool scrollHShown = false;
    bool scrollVShown = false;
    // Fit only: the page is drawn after the layout.
    bool draws = false;
};

// At fit the page fills the viewport less the margin, at the inset on the side that limits it and centred on
// the other; a viewport too small for any page leaves the surface's size as it was. Zoomed, a page that
// overruns the viewport (with the slack) on an axis gets that axis's bar, which takes its place from the
// viewport (so the other axis may overrun in turn), and a scroll range; it is placed at the inset less the
// scroll value (the value as the new range leaves it). On an axis where it fits it is centred, with no bar.
// So every part of the page can be scrolled into view, and no bar covers a page that fits. Ranges are 32-bit,
// rounded half to even.
PreviewLayout layOutPreview(const PreviewState &state, const PreviewMetrics &metrics);

// The level a zoom step asks for, wrapped: 4 is fit and -1 is 1.25; none for a level outside -1 to 4.
std::optional<qint16> wrappedZoomLevel(int level);
// The scale of a level: at fit the surface's height over the natural height, else 0.75, 1.0 or 1.25; 0 for
// any other level.
double zoomFactor(qint16 level, double surfaceHeight, double naturalHeight);

// A zoom change to a level from 1 to 3: the surface at that scale, and each bar's maximum against the viewport
// as the last layout left it, whatever its sign.
struct ZoomedSurface
{
    QSizeF surface;
    qint64 scrollHMax = 0;
    qint64 scrollVMax = 0;
};
ZoomedSurface zoomedSurface(qint16 level, QSizeF natural, QSizeF viewport, const PreviewMetrics &metrics);

// A click on the page: +1 zooms in (the left button), -1 out (the right button), each the other way while
// Shift, Ctrl or Alt is held; 0 for any other button.
int clickZoomStep(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
// The scroll value that keeps the click's place: position over the surface's rounded extent times the bar's
// maximum, rounded half to even; none when the extent is 0 or the value falls outside 0 to max.
std::optional<qint32> clickScrollValue(double position, double extent, qint32 max);

} // namespace bidpreview

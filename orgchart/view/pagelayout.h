#pragma once

#include <QRectF>

// Where the paper and the scroll bars of the organisation chart control go, in window pixels: the page
// centred when it fits with a 4 mm margin, otherwise scrollable on the axis that lacks the margin.
namespace scrivo {

constexpr double scrollBarThickness = 16.667;
// The scroll bars take 16-bit values; a larger range is reduced by doubling the pixels per unit.
constexpr int largestScrollRange = 32666;

struct PageLayoutInput
{
    double pageWidthPx = 0;  // W: the zoomed page
    double pageHeightPx = 0; // H
    double windowWidth = 0;  // SW
    double windowHeight = 0; // SH
    double marginX = 0;      // MX: 4 mm
    double marginY = 0;      // MY
};

struct PageLayout
{
    bool hBar = false;
    bool vBar = false;
    QRectF hBarRect; // where each shown bar goes
    QRectF vBarRect;
    double hExcess = 0; // the scroll range each shown bar needs, in pixels
    double vExcess = 0;
    // The paper's place on an axis without a bar (centred); on an axis with one it follows the bar's value.
    double centredLeft = 0;
    double centredTop = 0;
};

PageLayout layoutPage(const PageLayoutInput &in);

struct ScrollRange
{
    int maximum = 0;
    float scale = 1; // pixels per bar unit
};

// The bar's maximum for an excess, with the pixels per unit doubled until it fits 16 bits.
ScrollRange scrollRange(double excess);

} // namespace scrivo

#pragma once

#include "platform/vb/numeric.h"

#include <QRectF>

// Where the page surface, the two scroll bars and the two rulers go inside the grid control, worked out from
// sizes alone. Every length is in twips of the control. A direction with at least 666 twips to spare centres
// the page; a direction with less gets its scroll bar, and the page sits 333 twips in (just past the
// 330-twip ruler) when the bar is at 0.
namespace lattix::placement {

constexpr vb::Single fitMargin = 666;
constexpr vb::Single barThickness = 250;
constexpr vb::Single rulerThickness = 330;
constexpr vb::Single scrolledPageOffset = 333;
// The largest scroll-bar maximum: 32767 when the vertical bar is the only one, 32666 otherwise.
constexpr qint32 verticalOnlyLimit = 32767;
constexpr qint32 sharedLimit = 32666;

// A scroll range fitted to a bar: the range is halved, and the twips per bar unit doubled, until it is not
// above the limit. Each halving rounds to the nearest whole number, a half to the even one.
struct BarFit
{
    qint32 maximum = 0;
    vb::Single scale = 1; // twips of page movement per unit of the bar
    bool operator==(const BarFit &) const = default;
};
BarFit fitBar(double rangeTwips, qint32 limit);
// A bar's large and small change for its maximum: a tenth and a twentieth, rounded.
qint32 largeChange(qint32 maximum);
qint32 smallChange(qint32 maximum);

// A: page fits both ways; B: only across (vertical bar); C: only down (horizontal bar); D: neither.
enum class Case { A, B, C, D };

struct Input
{
    vb::Single pageWidth = 0;  // W: page width x zoom
    vb::Single pageHeight = 0; // H
    vb::Single innerWidth = 0; // SW: the control's inner width
    vb::Single innerHeight = 0;
    // The bars' positions; a position above a bar's new maximum is taken as the maximum, as the bar does.
    qint32 hValue = 0;
    qint32 vValue = 0;
};

struct Result
{
    Case kind = Case::A;
    bool hBarShown = false;
    bool vBarShown = false;
    QRectF hBar; // left, top, width, height; only when shown
    QRectF vBar;
    BarFit hFit;
    BarFit vFit;
    qint32 hValue = 0; // the positions the page is placed for
    qint32 vValue = 0;
    vb::Single pageLeft = 0;
    vb::Single pageTop = 0;
    QRectF rulerH; // rH, above the page
    QRectF rulerV; // rV, left of the page
    vb::Single rulerOriginX = 0;
    vb::Single rulerOriginY = 0;
    bool cornerShown = false; // Label1, the square the two bars leave free
    QRectF corner;
};

Result place(const Input &input);

// The page's left (top) edge for a scroll-bar position: 333 - position x scale.
vb::Single scrolledEdge(qint32 value, vb::Single scale);

} // namespace lattix::placement

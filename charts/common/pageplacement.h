#pragma once

#include "platform/vb/numeric.h"

#include <QRectF>

// Where a chart control puts its paper and its two scroll bars, from sizes alone. Lengths are pixels of the
// control. A direction whose margin beside the zoomed paper is more than 4 mm short needs a bar; a direction
// without one centres the paper; a scrolled direction puts the paper's near edge 2 mm in at bar value 0.
namespace charts::placement {

// The thickness of a scroll bar: 250 twips, not a whole number of pixels.
constexpr vb::Single barThickness = 16.667f;
// The largest bar maximum; longer ranges are divided by a power of two.
constexpr qint32 rangeLimit = 32666;

// A range fitted to a bar: while it is above the limit it is scaled by the factor, the factor doubles and it
// is divided by the factor, each step rounded to the nearest whole number, a half to the even one.
struct BarFit
{
    qint32 maximum = 0;
    vb::Single factor = 1;  // page pixels per unit of the bar's value
    qint32 largeChange = 0; // a tenth of the maximum, rounded
    qint32 smallChange = 0; // a twentieth
    bool operator==(const BarFit &) const = default;
};
BarFit fitBar(vb::Single range);

struct Input
{
    vb::Single paperWidth = 0; // PW: page width x zoom x pixels per millimetre
    vb::Single paperHeight = 0;
    vb::Single innerWidth = 0; // SW
    vb::Single innerHeight = 0;
    vb::Single pixPerMMX = 0;
    vb::Single pixPerMMY = 0;
    // The bars' values; a bar keeps its value within 0 to its new maximum.
    qint32 hValue = 0;
    qint32 vValue = 0;
};

struct Result
{
    bool hBarShown = false;
    bool vBarShown = false;
    QRectF hBar; // left, top, width, height; only when shown
    QRectF vBar;
    BarFit hFit;
    BarFit vFit;
    vb::Single paperLeft = 0;
    vb::Single paperTop = 0;
    bool cornerShown = false; // Label1, in the square the two bars leave free
};

Result place(const Input &input);

// The paper's near edge for a bar value: 2 mm - value x factor.
vb::Single scrolledEdge(vb::Single pixPerMM, qint32 value, vb::Single factor);

// The bar value one wheel step away (6 mm of page pixels times the factor, Flag 1 forward, -1 back), kept
// within the 16-bit range and then within minimum to maximum.
qint16 wheelValue(vb::Single pixPerMM, vb::Single factor, qint16 flag, qint32 value, qint32 minimum,
                  qint32 maximum);

// The zoom that fits the paper's length into the control's length with 2 mm on either side. A paper length
// of 0 is run-time error 11.
vb::Single fitZoom(vb::Single innerLength, vb::Single pixPerMM, vb::Single paperLengthMM);

} // namespace charts::placement

#pragma once

#include "charts/common/drawtarget.h"

#include <functional>

// The pieces of a chart's frame that the charts draw alike. Every position is a whole pixel, rounded halves to
// even where it is used.
namespace charts {

class ChartControl;

namespace frame {

int nearest(double value);

// The alignments of the frames' one-line cells.
constexpr int centred = gdi::TextFlag::SingleLine | gdi::TextFlag::VCenter | gdi::TextFlag::Center;
constexpr int middleRight = gdi::TextFlag::SingleLine | gdi::TextFlag::VCenter | gdi::TextFlag::Right;
constexpr int middleLeft = gdi::TextFlag::SingleLine | gdi::TextFlag::VCenter | gdi::TextFlag::Left;
// The width of a full-width character per point of the font, in millimetres.
constexpr vb::Single millimetresPerPoint = 0.35273f;

// A frame on a target of sx, sy pixels per millimetre at zoom z: lengths to whole pixels, and the edges every
// chart's frame has: left, top and right (across the left column of leftWidth and the main area), the title
// row's bottom and the contract-section row's bottom.
struct FrameBox
{
    FrameBox(const ChartControl &chart, vb::Single leftWidth, vb::Single sx, vb::Single sy, vb::Single z);
    int across(vb::Single mm) const { return nearest(mm * z * sx); }
    int down(vb::Single mm) const { return nearest(mm * z * sy); }

    vb::Single sx;
    vb::Single sy;
    vb::Single z;
    int L;
    int T;
    int R;
    int titleBottom;
    int subBottom;
};
void text(gdi::DrawingContext &dc, const QString &value, int left, int top, int right, int bottom, int flags);
// A time header cell's text, one line centred in it, its glyphs kept off the cell's lines (the selected pen's
// width clear on each side): in the selected font where it fits, else narrowed to the largest smaller size, down
// to three quarters of the font's, at which it does, as the grid draws a zoomed text smaller rather than past
// its box; left out where even that does not fit, so no header is ever cut through a glyph.
void headerText(gdi::DrawingContext &dc, const QString &value, int left, int top, int right, int bottom);
void line(gdi::DrawingContext &dc, int x1, int y1, int x2, int y2);

// The title, centred across L..R at the top of T..titleBottom in the title font and colour, and in
// titleBottom..subBottom the contract-section line "第 ... 合同段" ending 5 mm before R, its numeral
// underlined over the blanks, in the sub font and colour. The target keeps the sub font, underlined.
void drawTitleRows(const ChartControl &chart, DrawTarget &surface, const FrameBox &box);

// The year row (yearTop..quarterTop) and the quarter row (quarterTop..quarterBottom) of the time header from
// the main area's left edge to right: a tick and the cell's text where a month column starts a new year or
// quarter, then the last cells with EndYear and the quarter of EndMonth. monthX(k) is the left edge of month
// column k; eachMonth(k, month) runs first in each column (the slope diagram's month row). A month count of 0
// is run-time error 11.
void drawYearQuarterRows(gdi::DrawingContext &dc, const ChartControl &chart, const std::function<int(vb::Long)> &monthX,
                         int yearTop, int quarterTop, int quarterBottom, int right,
                         const std::function<void(vb::Long k, int month)> &eachMonth = {});

} // namespace frame
} // namespace charts

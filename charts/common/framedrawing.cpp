/*
 * Measures and paints the frame parts that charts share. FrameBox turns a chart's millimetres into
 * pixel edges, and drawTitleRows fills the rows between them. drawYearQuarterRows walks the month
 * columns through a callback and passes each finished cell to headerText, which shrinks or drops
 * text that is too wide.
 */
#include "charts/common/framedrawing.h"

#include "charts/common/chartcontrol.h"
#include "platform/codepage/codepage.h"
#include "platform/gdi/fonts.h"
#include "platform/vb/error.h"

using namespace Qt::StringLiterals;

namespace charts::frame {

namespace {

namespace flag = gdi::TextFlag;

} // namespace

int nearest(double value)
{
    return int(vb::roundHalfEven(value));
}

void text(gdi::DrawingContext &dc, const QString &value, int left, int top, int right, int bottom, int flags)
{
    gdi::Rect box{left, top, right, bottom};
    dc.DrawText(value, box, flags);
}

void headerText(gdi::DrawingContext &dc, const QString &value, int left, int top, int right, int bottom)
{
    const int room = right - left - 2 * std::max(1, dc.pen().width);
    const auto width = [&] { return dc.GetTextExtent(value).width(); };
    const int wanted = width();
    if (wanted <= room) {
        text(dc, value, left, top, right, bottom, centred);
        return;
    }
    if (room <= 0 || wanted <= 0) return;
    const gdi::Font selected = dc.font();
    const int em = gdi::pixelHeight(selected.size, dc.dpi());
    const int smallest = (3 * em + 3) / 4;
    gdi::Font narrowed = selected;
    // The first guess scales the em by room over measured width, in 64 bits against overflow: em
    // 20, width 45 and room 36 give 16. Widths need not shrink in proportion, so each size is
    // measured again. A width of 60 gives 12, below the limit of 15, and nothing is drawn.
    for (int pixels = std::min(em - 1, int(std::int64_t(em) * room / wanted)); pixels >= smallest && pixels > 0;
         --pixels) {
        narrowed.size = pixels * 72.0 / dc.dpi();
        const gdi::SelectedFont font(dc, narrowed);
        if (width() <= room) {
            text(dc, value, left, top, right, bottom, centred);
            return;
        }
    }
}

void line(gdi::DrawingContext &dc, int x1, int y1, int x2, int y2)
{
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

FrameBox::FrameBox(const ChartControl &chart, vb::Single leftWidth, vb::Single sx, vb::Single sy, vb::Single z)
    : sx(sx), sy(sy), z(z)
{
    // Each length is rounded by itself and then added to an edge, so a row keeps its pixel height
    // whatever the offset. L and T must come before the edges built on them.
    L = across(chart.OffsetL());
    T = down(chart.OffsetT());
    R = L + across(leftWidth + chart.MainWidth());
    titleBottom = T + down(chart.TitleHeight());
    subBottom = titleBottom + down(chart.SubHeight());
}

void drawTitleRows(const ChartControl &chart, DrawTarget &surface, const FrameBox &box)
{
    gdi::DrawingContext &dc = surface.hdc();

    dc.setTextColor(chart.TitleTextColor());
    surface.applyFont(*chart.titleFont(), box.z);
    text(dc, chart.Title(), box.L, box.T, box.R, box.titleBottom, flag::Center);

    dc.setTextColor(chart.SubTextColor());
    surface.applyFont(*chart.subFont(), box.z);
    int subLeft = box.R - box.across(35);
    const int subRight = box.R - box.across(5);
    const QString number = chart.HeTongDuan();
    const QString blanks(codepage::byteLength(number) + 2, u' ');
    text(dc, u"第"_s + blanks + u"合同段"_s, subLeft, box.titleBottom, subRight, box.subBottom, 0);
    // The underline over the numeral stops a quarter em short of 合, where the blank before it would run it
    // into the character.
    const int words = subLeft + dc.GetTextExtent(u"第"_s + blanks).width();
    const int quarterEm = gdi::pixelHeight(dc.font().size, dc.dpi()) / 4;
    surface.setUnderline(true);
    // Steps over 第 by one full-width character: 12 points at zoom 1 and 4 pixels per millimetre
    // are 16.9, so 17 pixels. words counts from the old subLeft and must be taken before this.
    subLeft += nearest(vb::Single(chart.subFont()->Size()) * millimetresPerPoint * box.z * box.sx);
    text(dc, u" "_s + number + u" "_s, subLeft, box.titleBottom, std::min(subRight, words - quarterEm), box.subBottom,
         0);
}

void drawYearQuarterRows(gdi::DrawingContext &dc, const ChartControl &chart, const std::function<int(vb::Long)> &monthX,
                         int yearTop, int quarterTop, int quarterBottom, int right,
                         const std::function<void(vb::Long k, int month)> &eachMonth)
{
    const vb::Long count = chart.GongQi();
    if (count == 0) throw vb::RuntimeError(vb::ErrorNumber::DivisionByZero);
    // Months counted from year 0, so division gives the year and the remainder the month: November
    // 2021 is 24262, and k = 2 gives 24264, January 2022.
    const int first = chart.BeginYear() * 12 + chart.BeginMonth() - 1;
    const auto yearOf = [&](vb::Long k) { return int((first + k) / 12); };
    const auto monthOf = [&](vb::Long k) { return int((first + k) % 12 + 1); };
    int quarterStart = monthX(0);
    int yearStart = quarterStart;
    for (vb::Long k = 0; k < count; ++k) {
        const int x = monthX(k);
        if (eachMonth) eachMonth(k, monthOf(k));
        // At k = 0 the begin month is compared with itself, so no tick falls on the left edge.
        const QString previousQuarter = QuarterName(k == 0 ? chart.BeginMonth() : monthOf(k - 1));
        if (QuarterName(monthOf(k)) != previousQuarter) {
            line(dc, x, quarterTop, x, quarterBottom);
            headerText(dc, previousQuarter, quarterStart, quarterTop, x, quarterBottom);
            quarterStart = x;
        }
        const int previousYear = k == 0 ? chart.BeginYear() : yearOf(k - 1);
        if (yearOf(k) != previousYear) {
            line(dc, x, yearTop, x, quarterTop);
            headerText(dc, QString::number(previousYear), yearStart, yearTop, x, quarterTop);
            yearStart = x;
        }
    }
    // A cell is written only when the next one starts, so the last two are still open here. Their
    // text comes from the end date, which GongQi has to match.
    headerText(dc, QuarterName(chart.EndMonth()), quarterStart, quarterTop, right, quarterBottom);
    headerText(dc, QString::number(chart.EndYear()), yearStart, yearTop, right, quarterTop);
}

} // namespace charts::frame

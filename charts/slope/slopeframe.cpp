// The slope diagram's frame: title, contract-section line, the three header rows, the percent scale and grid,
// the month columns and the legend of the nine work classes.
#include "charts/slope/xielv.h"

#include "charts/common/framedrawing.h"
#include "charts/slope/workclassstyle.h"

using namespace Qt::StringLiterals;

namespace slopix {

namespace {

using charts::frame::centred;
using charts::frame::line;
using charts::frame::nearest;
using charts::frame::text;
namespace flag = gdi::TextFlag;
// The main area's height is divided into this many pitches. The heading starts at pitch 1 and the
// classes at pitch 3 with two pitches each, so nine classes end at 3 + 18 = 21, inside the frame.
constexpr int legendPitches = 22;

// How one legend sample is drawn. The lengths stay in millimetres here and are scaled by
// drawFrame.
struct LegendRow
{
    flexara::LineStyleConstant style;
    float dis;   // mm
    float lenth; // mm
    float above; // mm above the text
};

// Classes not listed get a solid sample without ticks. The samples have their own spacing and tick
// length, independent of the lines in the chart.
LegendRow legendRow(int workClass)
{
    switch (workClass) {
    case XieLvFangHu: return {flexara::OrvanSolid, 2.8f, 3, 1.5f};
    case XieLvTongDao: return {flexara::OrvanDash, 1.5f, 0, 1.5f};
    case XieLvQiaoLiangXiaBu: return {flexara::OrvanSolid, 2.5f, 2, 2.5f};
    case XieLvQiaoLiangShangBu: return {flexara::OrvanSolid, 2.5f, 2, 1.5f};
    default: return {flexara::OrvanSolid, 1.5f, 0, 1.5f};
    }
}

} // namespace

// Only traps errors around drawFrame; after a failure, whatever was drawn up to that point stays
// on the target.
void XieLv::DrawBack(QObject &target, vb::Single sx, vb::Single sy, vb::Single z)
{
    try {
        drawFrame(target, sx, sy, z);
    } catch (const std::exception &error) {
        charts::showTrappedError(u"DrawBack"_s, error);
    }
}

// Fixes all the horizontal levels first, then draws the titles, border, header rows, percent
// scale, month columns and legend. The title column between L and G holds both the percent labels
// and the legend.
void XieLv::drawFrame(QObject &target, vb::Single sx, vb::Single sy, vb::Single z)
{
    charts::DrawTarget surface(target);
    gdi::DrawingContext &dc = surface.hdc();
    const charts::frame::FrameBox box(*this, TuLiWidth(), sx, sy, z);
    const auto across = [&](vb::Single mm) { return box.across(mm); };
    const auto down = [&](vb::Single mm) { return box.down(mm); };
    const int L = box.L;
    const int R = box.R;
    const int G = L + across(TuLiWidth());
    const int yearTop = box.subBottom;
    // Every level is measured from yearTop, so rounding does not add up: rows of 12 mm give 12, 24
    // and 36 mm.
    const auto headerLine = [&](int rows) { return yearTop + down(HeadHeight() * vb::Single(rows)); };
    const int quarterTop = headerLine(1);
    const int monthTop = headerLine(2);
    const int mainTop = headerLine(3);
    const int mainBottom = mainTop + down(MainHeight());

    // Must be set before the Rectangle below, which would otherwise fill the frame.
    dc.setBrush(gdi::Brush{gdi::BrushStyle::Hollow, 0});
    charts::frame::drawTitleRows(*this, surface, box);

    dc.setTextColor(MainTextColor());
    dc.setPen(gdi::Pen{gdi::PenStyle::Solid, across(BorderLineWidth()), LineColor()});
    dc.Rectangle(L, yearTop, R, mainBottom);
    dc.setBrush(gdi::Brush{});

    surface.applyFont(*mainFont(), z);
    text(dc, u"年   度"_s, L, yearTop, G, quarterTop, centred);
    text(dc, u"季   度"_s, L, quarterTop, G, monthTop, centred);
    text(dc, u"月   份"_s, L, monthTop, G, mainTop, centred);

    dc.setPen(gdi::Pen{gdi::PenStyle::Solid, across(InsideLineWidth()), LineColor()});
    for (int row = 1; row <= 3; ++row)
        line(dc, L, headerLine(row), R, headerLine(row));
    line(dc, G, yearTop, G, mainBottom);

    const vb::Single tenth = MainHeight() / 10;
    // The top label hangs from the upper edge; centred on it like the others, it would run into
    // the header.
    text(dc, u"（%）100"_s, L, mainTop, G - across(0.8f), mainTop + down(tenth), flag::SingleLine | flag::Right);
    // With 180 mm, i = 3 writes 70 in a box from 45 to 63 mm, centred on its grid line at 54 mm.
    for (int i = 1; i <= 9; ++i) {
        const vb::Single middle = tenth * vb::Single(i);
        text(dc, QString::number(100 - 10 * i), L, mainTop + down(middle - tenth / 2), G - across(0.8f),
             mainTop + down(middle + tenth / 2), flag::SingleLine | flag::VCenter | flag::Right);
        line(dc, G, mainTop + down(middle), R, mainTop + down(middle));
    }

    // Guards the division when the period is zero; every month then falls on G.
    const vb::Single w = GongQi() == 0 ? 0 : MainWidth() / vb::Single(GongQi());
    const auto monthX = [&](vb::Long k) { return G + across(vb::Single(k) * w); };
    charts::frame::drawYearQuarterRows(dc, *this, monthX, yearTop, quarterTop, monthTop, R, [&](vb::Long k, int month) {
        // The line belongs to the right edge of month k and runs down through the chart. The last
        // month has none, because its right edge is the frame: 12 months give 11 lines.
        if (k < GongQi() - 1) line(dc, monthX(k + 1), monthTop, monthX(k + 1), mainBottom);
        charts::frame::headerText(dc, QString::number(month), monthX(k), monthTop, monthX(k + 1), mainTop);
    });
    dc.setPen(gdi::Pen{});

    // Already in pixels, so the legend positions are rounded with nearest() and must not go
    // through down().
    const vb::Single pitch = MainHeight() / legendPitches * z * sy;
    const int E = L + across(3);
    surface.setUnderline(true);
    text(dc, u"图例:"_s, E, mainTop + nearest(pitch), G, mainTop + nearest(pitch * 2), 0);
    // Switched off again before the class names, which would otherwise be underlined too.
    surface.setUnderline(false);
    const qint32 sampleWidth = across(0.2f);
    int top = mainTop + nearest(pitch * 3);
    for (int k = 0; k < workClassCount; ++k) {
        // Adds to the rounded top of the row before, the same sum as the bottom of that row's text
        // box, so the boxes meet without gap or overlap.
        if (k > 0) top = nearest(vb::Single(top) + pitch * 2);
        const LegendRow row = legendRow(k);
        const vb::Single y = vb::Single(top) - row.above * z * sy;
        const vb::Single x = vb::Single(E);
        // Equal y values make the sample a level line, 40 mm long at the current zoom, and
        // row.above lifts it clear of the text.
        drawWorkClass(dc, k, {x, x + 40 * z * sx}, {y, y}, row.style, sampleWidth, LineColor(), row.dis * z * sx,
                      row.lenth * z * sx);
        text(dc, legendText(k), E, top, G, nearest(vb::Single(top) + pitch * 2), 0);
    }
}

} // namespace slopix

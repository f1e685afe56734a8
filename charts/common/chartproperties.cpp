// The page properties of the chart framework: the page-size checks, the zoom cap, the plain setters and the
// layout setters that carry every stored vertex along, the month count and the time-axis conversions.
#include "charts/common/chartcontrol.h"

#include "platform/binfile/pagelengths.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace charts {

namespace {

// Each setter stores its value and announces it with propertyChanged; most of them then repaint if
// PaintMe allows. Lengths, margins, page sizes and the zoom are checked first, and a refused value
// leaves the field as it was. Vertices are kept in pixels, so a change of margin or header height
// shifts them, and a change of main area or month count rescales them, together with each line's
// bounding box. The conversions between dates or percentages and pixels work on an AxisGeometry
// that axis() builds from the current fields at each call.
constexpr vb::Single largestPageMM = binfile::pagelengths::largestMM;
constexpr vb::Long monthCountIfZero = 25;

// Returns nothing, which lets a void setter show the message and leave in one statement, return
// refuse(...).
void refuse(const QString &message)
{
    ui::messageBox(message, ui::Icon::Critical, ui::Buttons::Ok, u"无效属性值"_s);
}

// A length or margin no page holds (a NaN among them) is refused, as the data stream refuses it: the layout
// setters carry every vertex along, and what is set must load again once saved.
bool accepted(const QString &refusal)
{
    // An empty refusal text means the value is fine.
    if (refusal.isEmpty()) return true;
    refuse(refusal);
    return false;
}

} // namespace

// The signal goes out even while PaintMe is off; only the repaint is skipped. Callers that switch
// PaintMe off must repaint themselves afterwards.
void ChartControl::repaintAfterSet(const QString &name)
{
    Q_EMIT propertyChanged(name);
    if (PaintMe) ForceRefresh();
}

// The counterpart of repaintAfterSet for page size and zoom: it runs the control's whole paint
// handler instead of ForceRefresh.
void ChartControl::placeAfterSet(const QString &name)
{
    Q_EMIT propertyChanged(name);
    if (PaintMe) UserControl_Paint();
}

void ChartControl::setPageWidth(vb::Single value)
{
    if (value > largestPageMM) return refuse(u"页面宽度太大，要求不大于 600 毫米！"_s);
    // Written as a negated comparison so that a NaN is refused too: it passes the check above,
    // because every comparison with NaN is false.
    if (!(value > 0)) return refuse(u"页面宽度值应为正数！"_s);
    m_pageWidth = value;
    // Orientation follows the two sides: 297 wide by 210 high gives 2, while a square or upright
    // page gives 1. setPageHeight applies the same rule, so after both calls the result no longer
    // depends on their order.
    Orientation = value > m_pageHeight ? 2 : 1;
    placeAfterSet(u"PageWidth"_s);
}

void ChartControl::setPageHeight(vb::Single value)
{
    if (value > largestPageMM) return refuse(u"页面高度太大，要求不大于 600 毫米！"_s);
    if (!(value > 0)) return refuse(u"页面高度值应为正数！"_s);
    m_pageHeight = value;
    Orientation = m_pageWidth > value ? 2 : 1;
    placeAfterSet(u"PageHeight"_s);
}

void ChartControl::setZoomFactor(vb::Single value)
{
    // Every mouse position is divided by the zoom: no factor of 0 or less is taken, as the grid refuses it.
    if (!(value > 0)) return refuse(u"请输入正数！"_s);
    // A larger zoom is capped without a message: 5 becomes 3.
    m_zoomFactor = value > largestZoom ? largestZoom : value;
    placeAfterSet(u"ZoomFactor"_s);
}

void ChartControl::setBackColor(gdi::Color value)
{
    m_backColor = value;
    repaintAfterSet(u"BackColor"_s);
}

void ChartControl::setBackColorBK(gdi::Color value)
{
    m_backColorBK = value;
    repaintAfterSet(u"BackColorBK"_s);
}

void ChartControl::setShadeColor(gdi::Color value)
{
    m_shadeColor = value;
    repaintAfterSet(u"ShadeColor"_s);
}

void ChartControl::setBorderColor(gdi::Color value)
{
    m_borderColor = value;
    repaintAfterSet(u"BorderColor"_s);
}

// The four date setters store the value and move no vertex. A caller that changes the period has
// to call setGongQi afterwards, as LoadData and SetBackProperty do, or the lines keep the spacing
// of the old month count.
void ChartControl::setBeginYear(vb::Integer value)
{
    m_beginYear = value;
    repaintAfterSet(u"BeginYear"_s);
}

void ChartControl::setEndYear(vb::Integer value)
{
    m_endYear = value;
    repaintAfterSet(u"EndYear"_s);
}

void ChartControl::setBeginMonth(vb::Integer value)
{
    m_beginMonth = value;
    repaintAfterSet(u"BeginMonth"_s);
}

void ChartControl::setEndMonth(vb::Integer value)
{
    m_endMonth = value;
    repaintAfterSet(u"EndMonth"_s);
}

void ChartControl::setBorderLineWidth(vb::Single value)
{
    if (!accepted(binfile::pagelengths::lengthRefusal(value))) return;
    m_borderLineWidth = value;
    repaintAfterSet(u"BorderLineWidth"_s);
}

void ChartControl::setInsideLineWidth(vb::Single value)
{
    if (!accepted(binfile::pagelengths::lengthRefusal(value))) return;
    m_insideLineWidth = value;
    repaintAfterSet(u"InsideLineWidth"_s);
}

void ChartControl::setLineColor(gdi::Color value)
{
    m_lineColor = value;
    repaintAfterSet(u"LineColor"_s);
}

void ChartControl::setTitleTextColor(gdi::Color value)
{
    m_titleTextColor = value;
    repaintAfterSet(u"TitleTextColor"_s);
}

void ChartControl::setSubTextColor(gdi::Color value)
{
    m_subTextColor = value;
    repaintAfterSet(u"SubTextColor"_s);
}

void ChartControl::setMainTextColor(gdi::Color value)
{
    m_mainTextColor = value;
    repaintAfterSet(u"MainTextColor"_s);
}

void ChartControl::setTitle(const QString &value)
{
    m_title = value;
    repaintAfterSet(u"Title"_s);
}

void ChartControl::setHeTongDuan(const QString &value)
{
    m_heTongDuan = value;
    repaintAfterSet(u"HeTongDuan"_s);
}

// The delta is in pixels. The box edges and the vertices get the same amount, so the box still
// encloses its line.
void ChartControl::shiftLines(Axis axis, vb::Single delta)
{
    for (const auto &line : lines()) {
        charts::cPs &points = *line->cPs;
        if (axis == Axis::X) {
            points.MaxX = points.MaxX + delta;
            points.MinX = points.MinX + delta;
        } else {
            points.MaxY = points.MaxY + delta;
            points.MinY = points.MinY + delta;
        }
        for (const auto &point : points)
            (axis == Axis::X ? point->X : point->Y) += delta;
    }
}

// Box edges and vertices go through the same RescaleAbout call with one origin and one ratio,
// which keeps the two in step.
void ChartControl::rescaleLines(Axis axis, vb::Single origin, vb::Single ratio)
{
    const auto rescale = [&](vb::Single &value) { value = RescaleAbout(value, origin, ratio); };
    for (const auto &line : lines()) {
        charts::cPs &points = *line->cPs;
        rescale(axis == Axis::X ? points.MaxX : points.MaxY);
        rescale(axis == Axis::X ? points.MinX : points.MinY);
        for (const auto &point : points)
            rescale(axis == Axis::X ? point->X : point->Y);
    }
}

// Stores a layout length and moves every vertex by the change times rows x pixels per millimetre.
void ChartControl::setLayoutShift(vb::Single &field, vb::Single value, const QString &name, Axis axis,
                                  int rows)
{
    // The old value must be read first, because field refers to the member that the next line
    // overwrites.
    const vb::Single old = field;
    field = value;
    Q_EMIT propertyChanged(name);
    const vb::Single pixPerMM = axis == Axis::X ? m_pixPerMMX : m_pixPerMMY;
    // With 4 pixels per millimetre and 3 header rows, a head height going from 8 to 10 moves the
    // lines by 2 * 3 * 4 = 24 pixels. Setting the same value again gives a delta of 0.
    shiftLines(axis, (value - old) * vb::Single(rows) * pixPerMM);
    if (PaintMe) ForceRefresh();
}

void ChartControl::setOffsetL(vb::Single value)
{
    if (!accepted(binfile::pagelengths::offsetRefusal(value))) return;
    setLayoutShift(m_offsetL, value, u"OffsetL"_s, Axis::X, 1);
}

void ChartControl::setLeftColumnWidth(vb::Single value)
{
    if (!accepted(binfile::pagelengths::lengthRefusal(value))) return;
    // The property is announced under the name the chart kind gives its left column, so listeners
    // must compare with leftColumnName and not with a fixed text.
    setLayoutShift(m_leftColumnWidth, value, m_kind.leftColumnName, Axis::X, 1);
}

void ChartControl::setOffsetT(vb::Single value)
{
    if (!accepted(binfile::pagelengths::offsetRefusal(value))) return;
    setLayoutShift(m_offsetT, value, u"OffsetT"_s, Axis::Y, 1);
}

void ChartControl::setTitleHeight(vb::Single value)
{
    if (!accepted(binfile::pagelengths::lengthRefusal(value))) return;
    setLayoutShift(m_titleHeight, value, u"TitleHeight"_s, Axis::Y, 1);
}

void ChartControl::setSubHeight(vb::Single value)
{
    if (!accepted(binfile::pagelengths::lengthRefusal(value))) return;
    setLayoutShift(m_subHeight, value, u"SubHeight"_s, Axis::Y, 1);
}

void ChartControl::setHeadHeight(vb::Single value)
{
    if (!accepted(binfile::pagelengths::lengthRefusal(value))) return;
    // Head height is the height of one row, so a change counts once for every header row above the
    // main area.
    setLayoutShift(m_headHeight, value, u"HeadHeight"_s, Axis::Y, m_kind.headerRows);
}

void ChartControl::setMainWidth(vb::Single value)
{
    if (!accepted(binfile::pagelengths::lengthRefusal(value))) return;
    const vb::Single old = m_mainWidth == 0 ? m_kind.mainWidthIfZero : m_mainWidth;
    m_mainWidth = value;
    Q_EMIT propertyChanged(u"MainWidth"_s);
    rescaleLines(Axis::X, axis().originX(), value / old);
    if (PaintMe) ForceRefresh();
}

void ChartControl::setMainHeight(vb::Single value)
{
    if (!accepted(binfile::pagelengths::lengthRefusal(value))) return;
    const vb::Single old = m_mainHeight == 0 ? m_kind.mainHeightIfZero : m_mainHeight;
    m_mainHeight = value;
    Q_EMIT propertyChanged(u"MainHeight"_s);
    rescaleLines(Axis::Y, axis().originY(), value / old);
    if (PaintMe) ForceRefresh();
}

void ChartControl::setGongQi(vb::Long value)
{
    // Thrown before anything is stored, so the old month count and the lines stay as they were.
    if (value == 0) throw vb::RuntimeError(vb::ErrorNumber::DivisionByZero);
    const vb::Long old = m_gongQi == 0 ? monthCountIfZero : m_gongQi;
    // The ratio is old over new, the reverse of setMainWidth: more months in the same width make
    // each month narrower. Going from 25 to 50 gives 0.5. No repaint follows here; that is left to
    // the caller.
    const vb::Single ratio = vb::Single(old) / vb::Single(value);
    m_gongQi = value;
    Q_EMIT propertyChanged(u"GongQi"_s);
    rescaleLines(Axis::X, axis().originX(), ratio);
}

// The left margin in millimetres that centres the left column and main area: (297 - 60 - 197) / 2
// = 20. It is negative when they are wider than the page. Nothing is stored.
vb::Single ChartControl::centredOffsetL() const
{
    return (m_pageWidth - m_leftColumnWidth - m_mainWidth) / 2;
}

vb::Single ChartControl::centredOffsetT() const
{
    // Every header row counts: (210 - 10 - 8 - 3 * 8 - 128) / 2 = 20.
    return (m_pageHeight - m_titleHeight - m_subHeight - vb::Single(m_kind.headerRows) * m_headHeight -
            m_mainHeight) /
           2;
}

// A copy, not a live view: a setter that needs the origin after storing a field must call this
// again. The month count is not part of it; the period is given by the begin and end dates.
AxisGeometry ChartControl::axis() const
{
    AxisGeometry a;
    a.pixPerMMX = m_pixPerMMX;
    a.pixPerMMY = m_pixPerMMY;
    a.offsetL = m_offsetL;
    a.offsetT = m_offsetT;
    a.leftColumnWidth = m_leftColumnWidth;
    a.titleHeight = m_titleHeight;
    a.subHeight = m_subHeight;
    a.headHeight = m_headHeight;
    a.headerRows = m_kind.headerRows;
    a.mainWidth = m_mainWidth;
    a.mainHeight = m_mainHeight;
    a.beginYear = m_beginYear;
    a.beginMonth = m_beginMonth;
    a.endYear = m_endYear;
    a.endMonth = m_endMonth;
    return a;
}

vb::Single ChartControl::ConvertDateToX(const QDate &dD) const
{
    // The charts:: prefix is needed here and in the three functions below: without it the name
    // would find the member itself, which hides the free function.
    return charts::ConvertDateToX(axis(), dD);
}

QDate ChartControl::ConvertXToDate(vb::Single X) const
{
    return charts::ConvertXToDate(axis(), X);
}

vb::Single ChartControl::ConvertPercentToY(vb::Single iPercent) const
{
    return charts::ConvertPercentToY(axis(), iPercent);
}

vb::Single ChartControl::ConvertYToPercent(vb::Single Y) const
{
    return charts::ConvertYToPercent(axis(), Y);
}

} // namespace charts

#include "charts/barchart/hengdao.h"

#include "charts/barchart/backzt.h"

using namespace Qt::StringLiterals;

namespace barrago {

namespace {

charts::ChartKind makeKind()
{
    const QString title = u"表7  Planora"_s;
    charts::ChartKind kind;
    kind.leftColumnName = u"LeftTitleWidth"_s;
    kind.headerRows = 2;
    kind.mainWidthIfZero = 140;
    kind.mainHeightIfZero = 180;
    kind.createdMainWidth = 207;
    kind.createdMainHeight = 126;

    charts::PageValues &fresh = kind.newControl;
    fresh.zoomFactor = 0.75f;
    fresh.pageWidth = 297;
    fresh.pageHeight = 210;
    fresh.offsetL = 20;
    fresh.offsetT = 25;
    fresh.leftColumnWidth = 50;
    fresh.titleHeight = 8;
    fresh.subHeight = 6;
    fresh.headHeight = 8;
    fresh.mainWidth = 207;
    fresh.mainHeight = 126;
    fresh.borderLineWidth = 0.4;
    fresh.insideLineWidth = 0.2;
    fresh.title = title;
    fresh.orientation = 2;

    // The bag's main area is the management curve's, not the bar chart's own.
    charts::PageValues &bag = kind.bagDefaults;
    bag.leftColumnWidth = 60;
    bag.mainWidth = 140;
    bag.mainHeight = 180;
    bag.titleFont.size = 16;
    bag.subFont.size = 12;
    bag.mainFont.size = 10;
    bag.title = title;
    kind.settingsCaption = u"施工总体计划设置"_s;
    return kind;
}

} // namespace

const charts::ChartKind &HengDao::chartKind()
{
    static const charts::ChartKind kind = makeKind();
    return kind;
}

// Hosts call the control by these identifiers, so they are part of its contract. Against the management
// curve's, MoveHor and MoveVer stand after LoadData, which shifts the identifiers of the methods between.
const charts::members::ChartInterfaces &HengDao::interfaces()
{
    static const charts::members::ChartInterfaces both = charts::members::oneKindLineInterfaces(
        u"HengDao"_s, u"DrawingLine"_s, {u"LeftTitleWidth"_s, false, 1610809410});
    return both;
}

// The bar chart's editing: every bar horizontal; a right release away from the press on a bar goes on to end
// a drawing; a new bar raises its events before the panel is refreshed, a dropped vertex after the repaint.
HengDao::HengDao(QWidget *parent)
    : PlainLineChart(chartKind(), new BackZT,
                     EditingRules{.rightReleaseAwayEndsDrawing = true,
                                  .changeBeforeVertexRepaint = false,
                                  .doneBeforeRefresh = true,
                                  .horizontalLines = true,
                                  .outOfMemoryText = u"内存不足，程序即将终止运行！"_s},
                     0.8f, parent)
{}

HengDao::~HengDao() = default;

void HengDao::MoveHor()
{
    setOffsetL(centredOffsetL());
    Q_EMIT Change();
}

void HengDao::MoveVer()
{
    setOffsetT(centredOffsetT());
    Q_EMIT Change();
}

void HengDao::SetLineProperty()
{
    editSelectedLinePen(charts::LineDialog::VertexTable::Dates, false);
}

} // namespace barrago

#include "charts/curve/managecurve.h"

#include "charts/curve/backgl.h"

using namespace Qt::StringLiterals;

namespace curvana {

namespace {

// The height of each of the two text rows under the frame: 0.35273 mm per point of the main font, plus 2 mm.
double textRowHeight(double points)
{
    return 0.35273 * points + 2;
}

charts::ChartKind makeKind()
{
    const QString title = u"表3  Curvella"_s;
    charts::ChartKind kind;
    kind.leftColumnName = u"LeftTitleWidth"_s;
    kind.headerRows = 2;
    kind.mainWidthIfZero = 140;
    kind.mainHeightIfZero = 180;
    kind.createdMainWidth = 140;
    kind.createdMainHeight = 180;

    charts::PageValues &fresh = kind.newControl;
    fresh.zoomFactor = 0.75f;
    fresh.pageWidth = 210;
    fresh.pageHeight = 297;
    fresh.offsetL = 20;
    fresh.offsetT = 30;
    fresh.leftColumnWidth = 30;
    fresh.titleHeight = 8;
    fresh.subHeight = 6;
    fresh.headHeight = 12;
    fresh.mainWidth = 140;
    fresh.mainHeight = 180;
    fresh.borderLineWidth = 0.4;
    fresh.insideLineWidth = 0.2;
    fresh.title = title;
    fresh.orientation = 1;

    charts::PageValues &bag = kind.bagDefaults;
    bag.pageWidth = 210;
    bag.pageHeight = 297;
    bag.leftColumnWidth = 60;
    bag.mainWidth = 140;
    bag.mainHeight = 180;
    bag.titleFont.size = 16;
    bag.subFont.size = 12;
    bag.mainFont.size = 10;
    bag.title = title;
    // The curve keeps the settings dialog's caption of the slope diagram's standalone program.
    kind.settingsCaption = u"Inclina设置"_s;
    return kind;
}

} // namespace

const charts::ChartKind &ManageCurve::chartKind()
{
    static const charts::ChartKind kind = makeKind();
    return kind;
}

// The curve's editing differs from the slope diagram's in two rules: a right release away from the press on a
// curve goes on to end a drawing, and Change comes before the repaint.
ManageCurve::ManageCurve(QWidget *parent)
    : PlainLineChart(chartKind(), new BackGL,
                     EditingRules{.rightReleaseAwayEndsDrawing = true, .changeBeforeVertexRepaint = true,
                                  .doneBeforeRefresh = true},
                     0.2f, parent)
{
}

ManageCurve::~ManageCurve() = default;

void ManageCurve::MoveHor()
{
    setOffsetL(centredOffsetL());
}

void ManageCurve::MoveVer()
{
    const double band = double(PageHeight()) - double(TitleHeight()) - double(SubHeight()) -
                        2 * double(HeadHeight()) - double(MainHeight());
    setOffsetT(vb::Single((band - 2 * textRowHeight(mainFont()->Size())) / 2));
}

void ManageCurve::SetLineProperty()
{
    editSelectedLinePen(charts::LineDialog::VertexTable::DatesAndPercents, true);
}

// Hosts call the control by these identifiers, so they are part of its contract; they agree with the slope
// diagram's in some members and differ in others.
const charts::members::ChartInterfaces &ManageCurve::interfaces()
{
    static const charts::members::ChartInterfaces both = charts::members::oneKindLineInterfaces(
        u"ManageCurve"_s, u"DrawingSpline"_s, {u"LeftTitleWidth"_s, true, 1610809411});
    return both;
}

} // namespace curvana

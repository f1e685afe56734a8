#include "bid/shell/zoomboxes.h"

#include "bid/shell/commandlock.h"
#include "bid/shell/frmmain.h"

#include "bid/document/frmchild.h"
#include "bid/document/zoompercent.h"
#include "bid/model/tablekind.h"
#include "charts/barchart/hengdao.h"
#include "charts/curve/managecurve.h"
#include "charts/slope/xielv.h"
#include "grid/view/qgrid2.h"

#include "platform/toolbar/commandbars.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"
#include "platform/vb/numbertext.h"

#include <QScopeGuard>

#include <cmath>
#include <limits>
#include <type_traits>

using namespace Qt::StringLiterals;
using biddocument::frmChild;

namespace bidshell {

namespace {

constexpr vb::Single lowestPercent = 1;
constexpr vb::Single highestPercent = 400;

frmChild *activeDocument(const frmMain &main)
{
    return qobject_cast<frmChild *>(activeDocumentWindow(main));
}

// One page control's zoom family: its control on the document window, its zoom box and the key of the page
// settings its zoom goes into (empty: the grid kind shown, when one is).
template <typename Control> struct ZoomFamily
{
    Control *frmChild::*control;
    QStringView combo;
    QStringView key;
};

constexpr ZoomFamily<lattix::QGrid2> gridFamily{&frmChild::QG, u"QGZoom", {}};
constexpr ZoomFamily<slopix::XieLv> slopeFamily{&frmChild::XL, u"XLZoom", u"XieLv"};
constexpr ZoomFamily<curvana::ManageCurve> curveFamily{&frmChild::GL, u"GLZoom", u"QuXian"};
constexpr ZoomFamily<barrago::HengDao> barChartFamily{&frmChild::ZT, u"ZTZoom", u"ZongTi"};

// The page settings a family's zoom goes into: for the grid those of the grid kind shown, none while a chart
// kind is shown. A key the bid holds no entry for is refused before anything changes.
template <typename Control>
std::shared_ptr<bidmodel::PageBack> pageBackOf(frmChild &document, const ZoomFamily<Control> &family)
{
    QString key = family.key.toString();
    if (key.isEmpty()) {
        if (!bidmodel::isGridKind(document.CurClass))
            return nullptr;
        key = bidmodel::PageKindKey(document.CurClass);
    }
    auto back = document.PageBacks().Item(key);
    if (!back)
        throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
    return back;
}

// The zoom box shows the zoom; the grid's repainting is off meanwhile.
template <typename Control>
void showZoom(frmMain &main, Control &control, const ZoomFamily<Control> &family, const QString &text)
{
    if constexpr (std::is_same_v<Control, lattix::QGrid2>) {
        control.PaintMe = false;
        const auto paintOn = qScopeGuard([&control] { control.PaintMe = true; });
        main.ABar->tool(family.combo.toString()).setText(text);
    } else {
        main.ABar->tool(family.combo.toString()).setText(text);
    }
}

// The zoom the control took after the change (the grid may cap a large one) goes into the document and the
// page settings, so the box, the page and the saved bid agree.
template <typename Control>
void keepZoom(frmMain &main, frmChild &document, Control &control, const ZoomFamily<Control> &family,
              const std::shared_ptr<bidmodel::PageBack> &back)
{
    document.ZoomFactor = control.ZoomFactor();
    if (back)
        back->ZoomFactor = document.ZoomFactor;
    showZoom(main, control, family, biddocument::zoomPercentText(document.ZoomFactor));
}

template <typename Control> void actualSize(frmMain &main, const ZoomFamily<Control> &family)
{
    frmChild *document = activeDocument(main);
    if (!document)
        return;
    Control &control = *(document->*family.control);
    const auto back = pageBackOf(*document, family);
    document->ZoomFactor = 1;
    control.setZoomFactor(1);
    keepZoom(main, *document, control, family, back);
}

template <typename Control, typename Fit> void fitTo(frmMain &main, const ZoomFamily<Control> &family, Fit fit)
{
    frmChild *document = activeDocument(main);
    if (!document)
        return;
    Control &control = *(document->*family.control);
    const auto back = pageBackOf(*document, family);
    (control.*fit)();
    keepZoom(main, *document, control, family, back);
}

// The chart control of a chart zoom box; none for any other name.
charts::ChartControl *chartOfBox(frmChild &document, const QString &combo)
{
    if (combo == slopeFamily.combo)
        return document.XL;
    if (combo == curveFamily.combo)
        return document.GL;
    if (combo == barChartFamily.combo)
        return document.ZT;
    return nullptr;
}

// A typed percentage as the box takes it: a Single from 1 to 400; none otherwise (a number beyond Single's
// range included).
std::optional<vb::Single> percentIn(double number)
{
    if (!(std::fabs(number) <= double(std::numeric_limits<vb::Single>::max())))
        return std::nullopt;
    const auto percent = vb::Single(number);
    if (percent < lowestPercent || percent > highestPercent)
        return std::nullopt;
    return percent;
}

} // namespace

void frmMain::FillZoomLists()
{
    for (int percent = 50; percent <= 300; percent += 25) {
        const QString text = QString::number(percent);
        for (const QString &combo : {u"QGZoom"_s, u"TBZoom"_s, u"GLZoom"_s, u"XLZoom"_s, u"ZTZoom"_s})
            ABar->tool(combo).addItem(text);
    }
}

void frmMain::OnZoomChange(toolbar::Tool &tool)
{
    const QString &combo = tool.name();
    const bool gridBox = combo == gridFamily.combo;
    frmChild *document = activeDocument(*this);
    if (!document)
        return;
    charts::ChartControl *chart = chartOfBox(*document, combo);
    if (!gridBox && !chart)
        return;
    const std::optional<double> number = vb::numericValue(tool.text());
    if (!number)
        return;
    const std::optional<vb::Single> percent = percentIn(*number);
    if (!percent) {
        ui::messageBox(u"该数字必须在 1 到 400 之间，请输入属于上述区域的数字！"_s, ui::Icon::Information,
                       ui::Buttons::Ok, u"提示"_s);
        const vb::Single zoom = gridBox ? document->QG->ZoomFactor() : chart->ZoomFactor();
        tool.setText(vb::singleText(vb::Single(zoom * 100)));
        return;
    }
    const vb::Single zoom = *percent / 100;
    if (!gridBox) {
        chart->setZoomFactor(zoom);
        return;
    }
    const auto back = pageBackOf(*document, gridFamily);
    document->QG->setZoomFactor(zoom);
    document->ZoomFactor = document->QG->ZoomFactor();
    if (back)
        back->ZoomFactor = document->ZoomFactor;
    // A zoom the grid capped: the box shows what the page shows.
    if (document->ZoomFactor != zoom)
        tool.setText(biddocument::zoomPercentText(document->ZoomFactor));
}

void frmMain::OnBandShow(toolbar::Band &band)
{
    if (BandRestoreGuard())
        return;
    const QString &name = band.name();
    if (!HasActiveChild(*this)) {
        if (QStringList{u"barStandard"_s, u"barQG"_s, u"barXL"_s, u"barGL"_s, u"barZT"_s}.contains(name))
            band.setVisible(false);
        return;
    }
    namespace kind = bidmodel::PageClasses;
    const auto shownKind = vb::Long(activeDocumentWindow(*this)->property("CurClass").toInt());
    bool fits = true;
    if (name == u"barQG"_s)
        fits = bidmodel::isGridKind(shownKind);
    else if (name == u"barXL"_s)
        fits = shownKind == kind::XieLv;
    else if (name == u"barGL"_s)
        fits = shownKind == kind::QuXian;
    else if (name == u"barZT"_s)
        fits = shownKind == kind::ZongTi;
    if (!fits)
        band.setVisible(false);
}

const QList<ToolCommand> &zoomCommands()
{
    static const QList<ToolCommand> commands{
        {u"FitPageQG"_s, [](frmMain &main, toolbar::Tool &) { actualSize(main, gridFamily); }},
        {u"FitHeightQG"_s, [](frmMain &main, toolbar::Tool &) { fitTo(main, gridFamily, &lattix::QGrid2::MoveFitHeight); }},
        {u"FitWidthQG"_s, [](frmMain &main, toolbar::Tool &) { fitTo(main, gridFamily, &lattix::QGrid2::MoveFitWidth); }},
        {u"FitPageXL"_s, [](frmMain &main, toolbar::Tool &) { actualSize(main, slopeFamily); }},
        {u"FitHeightXL"_s, [](frmMain &main, toolbar::Tool &) { fitTo(main, slopeFamily, &slopix::XieLv::MoveFitHeight); }},
        {u"FitWidthXL"_s, [](frmMain &main, toolbar::Tool &) { fitTo(main, slopeFamily, &slopix::XieLv::MoveFitWidth); }},
        {u"FitPageGL"_s, [](frmMain &main, toolbar::Tool &) { actualSize(main, curveFamily); }},
        {u"FitHeightGL"_s,
         [](frmMain &main, toolbar::Tool &) { fitTo(main, curveFamily, &curvana::ManageCurve::MoveFitHeight); }},
        {u"FitWidthGL"_s,
         [](frmMain &main, toolbar::Tool &) { fitTo(main, curveFamily, &curvana::ManageCurve::MoveFitWidth); }},
        {u"FitPageZT"_s, [](frmMain &main, toolbar::Tool &) { actualSize(main, barChartFamily); }},
        {u"FitHeightZT"_s,
         [](frmMain &main, toolbar::Tool &) { fitTo(main, barChartFamily, &barrago::HengDao::MoveFitHeight); }},
        {u"FitWidthZT"_s,
         [](frmMain &main, toolbar::Tool &) { fitTo(main, barChartFamily, &barrago::HengDao::MoveFitWidth); }},
    };
    return commands;
}

} // namespace bidshell

/*
 * Turns the signals of a chart control into changes of the surrounding toolbar and calls into the
 * document. A set of names, built once for each of the three charts, tells the shared handlers
 * which tools and menus to act on. Connecting a control copies its names and hooks into the
 * connections but keeps only a reference to the toolbar. The two mouse handlers first bring the
 * line tools up to date and then open a menu.
 */
#include "bid/document/chartevents.h"

#include "charts/common/chartcontrol.h"

#include "platform/ui/eventedge.h"

using namespace Qt::StringLiterals;

namespace biddocument {

namespace {

// The main window's names of one chart control: its popups and line tools carry the control's name.
ChartToolNames mainWindowNames(const QString &control, const QStringList &drawingTools)
{
    // The values fill ChartToolNames by position, so their order must stay that of its fields. For
    // "XL" the line menu is "XLPopup1", the page menu "XLPopup2", and the line tools are "CopyXL",
    // "DeleteXL" and "ObjPropertyXL".
    return {control,
            control + u"Popup1"_s,
            control + u"Popup2"_s,
            {u"Copy"_s + control, u"Delete"_s + control, u"ObjProperty"_s + control},
            drawingTools};
}

} // namespace

// The names are built on the first call and live until the program ends, so callers may keep the
// reference.
const ChartToolNames &slopeDiagramTools()
{
    static const ChartToolNames names =
        mainWindowNames(u"XL"_s, {u"ZhunBei"_s, u"LuJi"_s, u"JiCeng"_s, u"MianCeng"_s, u"FangHu"_s, u"TongDao"_s,
                                  u"QiaoLiangXiaBu"_s, u"QiaoLiangShangBu"_s, u"SuiDao"_s});
    return names;
}

const ChartToolNames &managementCurveTools()
{
    static const ChartToolNames names = mainWindowNames(u"GL"_s, {u"Spline"_s});
    return names;
}

const ChartToolNames &barChartTools()
{
    static const ChartToolNames names = mainWindowNames(u"ZT"_s, {u"HengDao"_s});
    return names;
}

void EnableChartObjectTools(const charts::ChartControl &control, const ChartToolNames &names, ChartToolbar &toolbar)
{
    // A CurID of 3 enables the tools, while 0 or a negative one disables them.
    const bool lineSelected = control.CurID > 0;
    for (const QString &tool : names.lineTools)
        toolbar.setToolEnabled(tool, lineSelected);
}

void Chart_MouseUp(const charts::ChartControl &control, const ChartToolNames &names, ChartToolbar &toolbar)
{
    // The tools are set before the menu opens, as the menu would otherwise show them as the
    // previous selection left them.
    EnableChartObjectTools(control, names, toolbar);
    toolbar.popupBand(names.pagePopup);
}

void Chart_LineMouseUp(const charts::ChartControl &control, const ChartToolNames &names, ChartToolbar &toolbar)
{
    EnableChartObjectTools(control, names, toolbar);
    toolbar.popupBand(names.linePopup);
}

void Chart_DrawingDone(const ChartToolNames &names, ChartToolbar &toolbar)
{
    // The control does not say which tool started the drawing, so the whole list is released.
    for (const QString &tool : names.drawingTools)
        toolbar.setToolChecked(tool, false);
}

void connectChartEvents(charts::ChartControl &control, const QString &formName, const ChartToolNames &names,
                        ChartToolbar &toolbar, ChartPageHooks hooks)
{
    // With the form "frmChild" and the control "XL" this gives "frmChild XL_", to which each
    // handler adds its event's name.
    const QString label = formName + u" "_s + names.control + u"_"_s;
    charts::ChartControl *chart = &control;
    // The chart is both sender and context object, so the connection goes when the chart does. The
    // four arguments must match the signal's reference parameters, though the handler uses none of
    // them.
    QObject::connect(chart, &charts::ChartControl::MouseUp, chart,
                     [chart, names, &toolbar, label](qint16 &, qint16 &, float &, float &) {
                         ui::atEventEdge(label + u"MouseUp"_s, [&] { Chart_MouseUp(*chart, names, toolbar); });
                     });
    QObject::connect(chart, &charts::ChartControl::LineMouseUp, chart, [chart, names, &toolbar, label] {
        ui::atEventEdge(label + u"LineMouseUp"_s, [&] { Chart_LineMouseUp(*chart, names, toolbar); });
    });
    // The hook is copied into the lambda because the hooks parameter is gone once this function
    // returns. It must hold a function, since calling an empty std::function throws.
    QObject::connect(chart, &charts::ChartControl::Change, chart, [markChanged = hooks.markChanged, label] {
        ui::atEventEdge(label + u"Change"_s, [&] { markChanged(); });
    });
    QObject::connect(chart, &charts::ChartControl::DrawingDone, chart, [names, &toolbar, label] {
        ui::atEventEdge(label + u"DrawingDone"_s, [&] { Chart_DrawingDone(names, toolbar); });
    });
    QObject::connect(chart, &charts::ChartControl::OutOfMemory, chart, [endProgram = hooks.endProgram, label] {
        ui::atEventEdge(label + u"OutOfMemory"_s, [&] { endProgram(); });
    });
}

} // namespace biddocument

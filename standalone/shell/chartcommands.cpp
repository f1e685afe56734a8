// The chart programs' own commands: the drawing modes, the line commands, the chart's refresh and settings,
// its preview and printing. The chart's methods are called by name, as every chart control has them.
#include "standalone/shell/chartvariant.h"

#include "standalone/shell/chartwindow.h"
#include "standalone/shell/frmmain.h"
#include "standalone/shell/printcommands.h"

#include "bid/preview/previewwindow.h"
#include "charts/common/chartcontrol.h"

#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/vb/error.h"

#include <QMetaMethod>

using namespace Qt::StringLiterals;

namespace standaloneshell {

namespace {

// Wraps an action so that it looks up the active chart window at the moment the tool is used. With
// no such window the command does nothing, so the actions can rely on getting a window.
ToolCommand onChart(const QString &name, std::function<void(frmMain &, ChartWindow &)> action)
{
    return {name, [action = std::move(action)](frmMain &main, toolbar::Tool &) {
                if (ChartWindow *window = main.activeWindow<ChartWindow>()) action(main, *window);
            }};
}

// A method every chart control has, called by name; a control without it is run-time error 438.
QVariant callChart(charts::ChartControl &chart, const char *method)
{
    const QMetaObject &meta = *chart.metaObject();
    // The name is completed to a signature without parameters, "Copy" to "Copy()", so an overload
    // that takes arguments is not found.
    const int index =
        meta.indexOfMethod(QMetaObject::normalizedSignature((QByteArray(method) + "()").constData()));
    if (index < 0) throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, QString::fromLatin1(method));
    const QMetaMethod member = meta.method(index);
    // Only a bool result is passed back; for other return types the method still runs, but the
    // caller gets an empty QVariant. The direct connection runs it before invoke returns, so
    // result is set by then.
    if (member.returnType() == QMetaType::Bool) {
        bool result = false;
        member.invoke(&chart, Qt::DirectConnection, Q_RETURN_ARG(bool, result));
        return result;
    }
    member.invoke(&chart, Qt::DirectConnection);
    return {};
}

// The chart's page as the preview and the printer take it: its paper in millimetres.
QSizeF paperOf(const charts::ChartControl &chart)
{
    return QSizeF(chart.PageWidth(), chart.PageHeight());
}

} // namespace

// Puts the control into drawing mode for one work class or line kind, chosen by the tool's name.
void armDrawing(charts::ChartControl &control, const ChartVariant &variant, const QString &toolName)
{
    const auto armed = std::find_if(variant.drawingTools.cbegin(), variant.drawingTools.cend(),
                                    [&](const DrawingTool &tool) { return tool.name == toolName; });
    // Checked before anything is changed, so an unknown name leaves the current mode as it was.
    if (armed == variant.drawingTools.cend()) return;
    control.IsDrawing = true;
    // Writes the flags of the other tools as well, which clears the one armed before. Arming LuJi
    // sets DrawingLuJi to true and the variant's other flags to false.
    for (const DrawingTool &tool : variant.drawingTools)
        control.setProperty(tool.flag, tool.name == toolName);
}

QList<ToolCommand> chartCommands(const ChartVariant &variant)
{
    QList<ToolCommand> commands;
    for (const DrawingTool &drawing : variant.drawingTools) {
        // The command keeps a reference to variant, which must therefore outlive the returned
        // list; the tool's name is copied.
        commands.append(
            onChart(drawing.name, [&variant, name = drawing.name](frmMain &main, ChartWindow &window) {
                main.ABar->tool(name).setChecked(true);
                armDrawing(*window.chart, variant, name);
            }));
    }
    commands << onChart(u"Copy"_s,
                        [](frmMain &main, ChartWindow &window) {
                            // Paste is enabled only when the chart's Copy reports true; a false
                            // result turns it off again.
                            main.ABar->tool(u"Paste"_s).setEnabled(callChart(*window.chart, "Copy").toBool());
                        })
             << onChart(u"Paste"_s, [](frmMain &, ChartWindow &window) { callChart(*window.chart, "Paste"); })
             << onChart(u"Delete"_s, [](frmMain &, ChartWindow &window) { window.chart->DeleteLine(); })
             << onChart(u"SetProperty"_s,
                        [](frmMain &, ChartWindow &window) { callChart(*window.chart, "SetLineProperty"); })
             << onChart(u"SetBackProperty"_s,
                        [](frmMain &, ChartWindow &window) { window.chart->SetBackProperty(); })
             << onChart(u"Refresh"_s, [](frmMain &, ChartWindow &window) { window.chart->ForceRefresh(); })
             << onChart(u"Preview"_s, [](frmMain &main, ChartWindow &window) {
                    // Drawing mode is ended before the chart is handed to the preview; printing
                    // below does the same.
                    window.chart->EndDrawing();
                    runPreview(*bidpreview::frmGLPreview(*window.chart, &main));
                });
    // The menu's Print and the toolbar's PrintDir are separate tools with the same action.
    for (const QString &print : {u"Print"_s, u"PrintDir"_s}) {
        commands << onChart(print, [](frmMain &main, ChartWindow &window) {
            window.chart->EndDrawing();
            PrintSheet(main, bidpreview::chartPage(*window.chart).PrintData, paperOf(*window.chart));
        });
    }
    return commands;
}

} // namespace standaloneshell

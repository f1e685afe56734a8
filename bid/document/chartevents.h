#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace charts {
class ChartControl;
}

// The handlers of a chart page's events, one set for the slope diagram, the management curve and the bar
// chart, given the names of the tools and popups they act on, so that every program hosting a chart control
// reuses them with its own names.
namespace biddocument {

// What the chart events ask of the menu and toolbar component around the control: tools by name, their
// enabled and checked states, and a band popped up as a context menu. The states belong to the component, so
// they are shared by every document the component serves.
class ChartToolbar
{
public:
    virtual ~ChartToolbar() = default;
    virtual void setToolEnabled(const QString &toolName, bool enabled) = 0;
    virtual void setToolChecked(const QString &toolName, bool checked) = 0;
    // Shows the band as a popup menu at the pointer.
    virtual void popupBand(const QString &bandName) = 0;
};

// The names one chart control's events act on.
struct ChartToolNames
{
    QString control;          // the control's name on its form ("XL"), which labels its handlers
    QString linePopup;        // the menu on the selected line
    QString pagePopup;        // the menu on the page
    QStringList lineTools;    // the tools acting on the selected line: copy, delete, line properties
    QStringList drawingTools; // the drawing tools released when a drawing is done
};

// The main window's names for its three chart controls.
const ChartToolNames &slopeDiagramTools();   // XL
const ChartToolNames &managementCurveTools(); // GL
const ChartToolNames &barChartTools();        // ZT

// What a chart's events change beyond the toolbar.
struct ChartPageHooks
{
    // Change: the document holding the chart has changed.
    std::function<void()> markChanged;
    // OutOfMemory: the control has said that the program ends; the program closes as its exit command does.
    std::function<void()> endProgram;
};

// Enables the line tools when the control has a line selected (CurID above 0; 0 counts as none), else
// disables them, in the order of the names.
void EnableChartObjectTools(const charts::ChartControl &control, const ChartToolNames &names, ChartToolbar &toolbar);
// A right-button release on the page, off any line: the line tools as the selection says, then the page menu.
void Chart_MouseUp(const charts::ChartControl &control, const ChartToolNames &names, ChartToolbar &toolbar);
// A right-button release on the selected line: the line tools (enabled), then the line menu.
void Chart_LineMouseUp(const charts::ChartControl &control, const ChartToolNames &names, ChartToolbar &toolbar);
// A drawing was completed: every drawing tool of the control unchecked, in order; no other tool is touched.
void Chart_DrawingDone(const ChartToolNames &names, ChartToolbar &toolbar);

// Connects the control's MouseUp, LineMouseUp, Change, DrawingDone and OutOfMemory to the handlers above and
// the hooks; LineMouseDown is not handled. Each handler runs at the event edge under "form control_Event"
// ("frmChild XL_Change"), so a failure shows its box and the program goes on. The toolbar must outlive the
// control; the connections end with it.
void connectChartEvents(charts::ChartControl &control, const QString &formName, const ChartToolNames &names,
                        ChartToolbar &toolbar, ChartPageHooks hooks);

} // namespace biddocument

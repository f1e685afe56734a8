#pragma once

#include "standalone/shell/programdescriptor.h"

#include "bid/document/chartevents.h"

#include "platform/toolbar/layout.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <utility>

class QWidget;

namespace charts {
class ChartControl;
}

// What sets the three chart programs apart: the chart control their document window hosts, the settings it
// starts with, its drawing tools and the caption of its line command. Their bands and commands are one table
// (chartbands.cpp) read with the program's variant.
namespace standaloneshell {

// A drawing tool: its name and caption, and the control's flag (a property of the control) it arms.
struct DrawingTool
{
    QString name;
    QString caption;
    const char *flag;
};

struct ChartVariant
{
    QString
        controlName; // "XL", "GL", "ZT": the control's name on the document window, which labels its events
    // A new control, on parent, as a control placed on a form is before its settings are read.
    std::function<charts::ChartControl *(QWidget *parent)> newControl;
    // The settings every new document starts with, as the control's design-time property-bag keys (font sizes
    // as the bag keeps them); a key not listed reads as the control's own default.
    QList<std::pair<QString, QVariant>> designSettings;
    // In the order the control's flags are set when one of them is armed.
    QList<DrawingTool> drawingTools;
    QString linePropertyCaption; // the line popup's "SetProperty"
    // The line popup ends with "SetBackProperty" too.
    bool backPropertyOnLinePopup = false;
};

// The design-time settings the three charts share (zoom 0.75, November to November, title and sub-title rows
// of 8 and 6 mm, the sub-title font at 14.25 points), followed by a program's own.
QList<std::pair<QString, QVariant>> chartDesignSettings(const QList<std::pair<QString, QVariant>> &own);

// The names the chart events act on: the line popup "Popup", the page popup "Popup1", the line tools "Copy",
// "Delete" and "SetProperty", and the program's drawing tools.
biddocument::ChartToolNames chartToolNames(const ChartVariant &variant);

// A new control of the variant on parent, its design-time settings read, as a document window places it.
charts::ChartControl *newDesignedChart(const ChartVariant &variant, QWidget *parent);

// Every band and tool of a chart program's main window.
QList<toolbar::BandLayout> chartBands(const ChartVariant &variant);

// A chart program's own command rows: its drawing tools, the line commands, the chart's refresh and page
// settings, preview and printing. Each acts on the active chart window and does nothing while none is active.
QList<ToolCommand> chartCommands(const ChartVariant &variant);

// A chart program's values: its name (the main window's caption), ini file, file kind and extension; the open
// and save dialogs' filter "<name>文件(*.<extension>)|*.<extension>", the chart table's bands and commands
// read with the variant, which must outlive them, its document window (chartwindow.h), and "barStandard" and
// "Paint" shown only with a document.
ProgramDescriptor chartProgram(const QString &name, const QString &iniFileName, vb::Long fileKind,
                               const QString &extension, const ChartVariant &variant);

// Arms the control to draw one new line of the tool's kind: IsDrawing, then every drawing flag in the
// variant's order, the tool's True and the others False. A tool that is not one of the variant's arms
// nothing.
void armDrawing(charts::ChartControl &control, const ChartVariant &variant, const QString &toolName);

} // namespace standaloneshell

/*
 * Hosts one chart control as a program's document and passes the shell's requests on to it. The
 * constructor builds the control and wires its events to the main window's tools through
 * BandTools, and marks the document changed when the events say so. Loading and saving hand the
 * control's own stream calls to the file routines, and the zoom is read from the control each
 * time, so the window has no second copy to keep in step.
 */
#include "standalone/shell/chartwindow.h"

#include "standalone/shell/chartvariant.h"
#include "standalone/shell/frmmain.h"

#include "bid/document/zoompercent.h"
#include "bid/files/chartstreams.h"
#include "bid/files/solefile.h"
#include "charts/common/chartcontrol.h"

#include "platform/toolbar/band.h"
#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/ui/eventedge.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace standaloneshell {

namespace {

// The chart events' tools and popups are the main window's component's.
class BandTools : public biddocument::ChartToolbar
{
public:
    explicit BandTools(frmMain &main) : m_main(main) {}
    void setToolEnabled(const QString &toolName, bool enabled) override
    {
        m_main.ABar->tool(toolName).setEnabled(enabled);
    }
    void setToolChecked(const QString &toolName, bool checked) override
    {
        m_main.ABar->tool(toolName).setChecked(checked);
    }
    void popupBand(const QString &bandName) override { m_main.ABar->band(bandName).popupMenu(); }

private:
    frmMain &m_main;
};

bidfiles::ChartStreamCalls streamCallsOf(charts::ChartControl &chart)
{
    // Both calls hold the chart by reference, so they may be used only while the control lives;
    // here they are passed straight into one load or save.
    return {[&chart](const QString &fileName, vb::Long offset) { return chart.SaveData(fileName, offset); },
            [&chart](const QString &fileName, vb::Long offset) { return chart.LoadData(fileName, offset); }};
}

// The control's out-of-memory box has told the user that the program ends: it ends at once, asking nothing
// and saving nothing.
void endProgramNow()
{
    QCoreApplication::exit(1);
}

} // namespace

ChartWindow::ChartWindow(frmMain &main, const ChartVariant &variant, QWidget *parent)
    : DocumentWindow(main, parent), m_variant(variant), m_toolbar(std::make_unique<BandTools>(main))
{
    chart = newDesignedChart(variant, this);
    chart->hide();
    // The handlers are given *m_toolbar, which is why it is made in the initializer list, before
    // the control is connected.
    biddocument::connectChartEvents(*chart, u"frmChild"_s, chartToolNames(variant), *m_toolbar,
                                    {[this] { IsDirty = true; }, endProgramNow});
}

// Members are destroyed before the QWidget base deletes its children, so a control left to its
// parent would outlive m_toolbar.
ChartWindow::~ChartWindow()
{
    // The control's connections hold the toolbar: the control goes first.
    delete chart;
    chart = nullptr;
}

// ---- the document

void ChartWindow::newDocument()
{
    chart->startPeriodAtCurrentMonth();
    chart->show();
}

bool ChartWindow::openDocument(const QString &path)
{
    try {
        bidfiles::loadChartFile(path, m_main.program().fileKind, streamCallsOf(*chart));
    } catch (const bidfiles::ChartStreamRefused &) {
        // Only the control's own refusal becomes False. Other exceptions, a foreign file kind
        // among them, pass through to FileOpen, which reports them.
        return false;
    }
    // Form_Load has already shown the design-time zoom; the file may have brought another, so the
    // box is set again after the read.
    m_main.showZoom(chart->ZoomFactor());
    chart->show();
    return true;
}

void ChartWindow::saveDocument(const QString &path)
{
    chart->EndDrawing();
    bidfiles::saveChartFile(path, m_main.program().fileKind, streamCallsOf(*chart));
}

float ChartWindow::zoomFactor() const
{
    return chart->ZoomFactor();
}

void ChartWindow::setZoomFactor(float factor)
{
    chart->setZoomFactor(factor);
}

// ---- the window

void ChartWindow::EnableChartObjectTools()
{
    biddocument::EnableChartObjectTools(*chart, chartToolNames(m_variant), *m_toolbar);
}

void ChartWindow::Form_Load()
{
    DocumentWindow::Form_Load();
    // Runs before a document is in the control, so this is the zoom of the design settings.
    m_main.showZoom(chart->ZoomFactor());
}

void ChartWindow::resizeEvent(QResizeEvent *)
{
    ui::atEventEdge(u"frmChild Form_Resize"_s, [this] { Form_Resize(); });
}

void ChartWindow::Form_Resize()
{
    chart->setGeometry(rect());
}

void ChartWindow::Form_QueryUnload(qint16 &Cancel)
{
    chart->EndDrawing();
    DocumentWindow::Form_QueryUnload(Cancel);
}

void ChartWindow::Form_Unload()
{
    // A drawing armed in this window ends with it: its tools would otherwise stay checked with nothing to
    // draw.
    if (chart->IsDrawing) biddocument::Chart_DrawingDone(chartToolNames(m_variant), *m_toolbar);
    DocumentWindow::Form_Unload();
}

} // namespace standaloneshell

#include "standalone/shell/chartwindow.h"

#include "standalone/shell/chartvariant.h"
#include "standalone/shell/fileprocedures.h"
#include "standalone/shell/frmmain.h"

#include "bid/document/zoompercent.h"
#include "bid/files/chartstreams.h"
#include "bid/files/solefile.h"
#include "charts/common/chartcontrol.h"

#include "platform/automation/propertybag.h"
#include "platform/binfile/filelock.h"
#include "platform/toolbar/band.h"
#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/ui/eventedge.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"

#include <QCloseEvent>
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
    return {[&chart](const QString &fileName, vb::Long offset) { return chart.SaveData(fileName, offset); },
            [&chart](const QString &fileName, vb::Long offset) { return chart.LoadData(fileName, offset); }};
}

// The control's out-of-memory box has told the user that the program ends: it ends at once, asking nothing
// and saving nothing.
void endProgramNow()
{
    QCoreApplication::exit(1);
}

// Saving from the close question goes through the shell's save command once it takes any document window.
bool saveBeforeClose(frmMain &, ChartWindow &)
{
    throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, u"FileSaveProc"_s);
}

} // namespace

ChartWindow::ChartWindow(frmMain &main, const ChartVariant &variant, QWidget *parent)
    : QWidget(parent), m_main(main), m_variant(variant), m_toolbar(std::make_unique<BandTools>(main))
{
    setAttribute(Qt::WA_DeleteOnClose);
    chart = variant.newControl(this);
    chart->setObjectName(variant.controlName);
    chart->hide();
    automation::PropertyBag design;
    for (const auto &[key, value] : variant.designSettings)
        design.WriteProperty(key, value);
    chart->UserControl_ReadProperties(design);
    biddocument::connectChartEvents(*chart, u"frmChild"_s, chartToolNames(variant), *m_toolbar,
                                    {[this] { IsDirty = true; }, endProgramNow});
}

ChartWindow::~ChartWindow()
{
    // The control's connections hold the toolbar: the control goes first.
    delete chart;
    chart = nullptr;
}

// ---- the file

void ChartWindow::saveFile(const QString &path, vb::Long fileKind)
{
    const binfile::FileLock lock(path);
    bidfiles::saveChartFile(path, fileKind, streamCallsOf(*chart));
}

void ChartWindow::loadFile(const QString &path, vb::Long fileKind)
{
    const binfile::FileLock lock(path);
    bidfiles::loadChartFile(path, fileKind, streamCallsOf(*chart));
}

// ---- the window

void ChartWindow::EnableChartObjectTools()
{
    biddocument::EnableChartObjectTools(*chart, chartToolNames(m_variant), *m_toolbar);
}

void ChartWindow::showChart()
{
    chart->show();
}

void ChartWindow::Form_Load()
{
    m_main.ABar->registerChildMenu(this, u"mnuChild"_s);
    m_main.ABar->tool(u"Zoom"_s).setText(biddocument::zoomPercentText(chart->ZoomFactor()));
}

void ChartWindow::resizeEvent(QResizeEvent *)
{
    ui::atEventEdge(u"frmChild Form_Resize"_s, [this] { Form_Resize(); });
}

void ChartWindow::Form_Resize()
{
    chart->setGeometry(rect());
}

void ChartWindow::closeEvent(QCloseEvent *event)
{
    bool closing = true;
    ui::atEventEdge(u"frmChild Form_QueryUnload"_s, [&] {
        qint16 cancel = 0;
        Form_QueryUnload(cancel);
        closing = cancel == 0;
    });
    if (!closing) {
        event->ignore();
        return;
    }
    ui::atEventEdge(u"frmChild Form_Unload"_s, [this] { Form_Unload(); });
    event->accept();
}

void ChartWindow::Form_QueryUnload(qint16 &Cancel)
{
    if (!CanUnlaodMe) {
        Cancel = 1;
        return;
    }
    m_main.CanBeUnloaded = false;
    if (IsDirty) {
        const QString text = u"文件："_s + u"\r\n\r\n"_s + Caption() + u"\r\n\r\n"_s + u"的内容已经被修改，是否保存？"_s;
        const ui::Answer answer =
            ui::messageBox(text, ui::Icon::Information, ui::Buttons::YesNoCancel, u"文件修改存盘…"_s);
        // The window closes only once the chart is written: a cancelled dialog or a failed save keeps it open
        // with its lines.
        if (answer == ui::Answer::Yes && !saveBeforeClose(m_main, *this))
            Cancel = 1;
        else if (answer == ui::Answer::Cancel)
            Cancel = 1;
    }
    m_main.CanBeUnloaded = true;
}

void ChartWindow::Form_Unload()
{
    hide();
    // A drawing armed in this window ends with it: its tools would otherwise stay checked with nothing to draw.
    if (chart->IsDrawing)
        biddocument::Chart_DrawingDone(chartToolNames(m_variant), *m_toolbar);
    forgetOpenDocument(Caption());
    UpdateStandardBar(m_main);
}

} // namespace standaloneshell

#include "bid/shell/soletablefiles.h"

#include "bid/shell/chartstreamcalls.h"
#include "bid/shell/commandlock.h"
#include "bid/shell/foreignfile.h"
#include "bid/shell/frmmain.h"
#include "bid/shell/solefilenames.h"

#include "bid/document/frmchild.h"
#include "bid/model/pagesettingfields.h"
#include "bid/document/zoompercent.h"
#include "bid/files/fileframe.h"
#include "bid/files/soletables.h"

#include "charts/barchart/hengdao.h"
#include "charts/curve/managecurve.h"
#include "charts/slope/xielv.h"

#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"

using namespace Qt::StringLiterals;

namespace bidshell {

using biddocument::frmChild;

namespace {

namespace k = bidmodel::PageClasses;

charts::ChartControl &chartOf(frmChild &Child, bidmodel::PageClass kind)
{
    switch (kind) {
    case k::XieLv:
        return *Child.XL;
    case k::QuXian:
        return *Child.GL;
    case k::ZongTi:
        return *Child.ZT;
    default:
        throw vb::RuntimeError(vb::ErrorNumber::InvalidCall);
    }
}

// A grid kind's imported settings onto the page, when the kind is the one shown: the window's own copy of
// them, pushed into the grid, and a one-page kind's records written in again. A paged kind's page shown stays
// as it is.
void showImportedSettings(frmChild &Child, const SoleTableKind &kind)
{
    if (Child.CurClass != kind.kind) return;
    const auto settings = Child.PageBacks().Item(bidmodel::PageKindKey(kind.kind));
    if (!settings) throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
    bidmodel::copyPageSettings(*settings, Child);
    Child.RefreshPage();
    if (kind.fill) (Child.*kind.fill)();
}

frmChild *activeDocument(const frmMain &main)
{
    return qobject_cast<frmChild *>(activeDocumentWindow(main));
}

// A click on a kind's export or import tool: its dialog, then the procedure on the window active by then.
void soleTableCommand(frmMain &main, toolbar::Tool &tool)
{
    for (const SoleTableKind &kind : soleTableKinds()) {
        const bool save = kind.saveTool == tool.name();
        if (!save && kind.loadTool != tool.name()) continue;
        const QString filter = kind.filter.toString();
        const QString path = save ? GetSoleSaveFileName(main.DLG, filter, kind.extension.toString())
                                  : GetSoleOpenFileName(main.DLG, filter);
        frmChild *Child = path.isEmpty() ? nullptr : activeDocument(main);
        if (Child && save)
            exportSoleTable(main, kind, path, *Child);
        else if (Child)
            importSoleTable(main, kind, path, *Child);
        return;
    }
}

} // namespace

bool exportSoleTable(frmMain &main, const SoleTableKind &kind, const QString &FileName, frmChild &Child)
{
    try {
        const CommandLock lock(main, &Child);
        switch (procedureOf(kind)) {
        case SoleProcedure::Paged:
            bidfiles::exportPagedKind(Child.document(), kind.kind, FileName);
            break;
        case SoleProcedure::OnePage:
            bidfiles::exportOnePageKind(Child.document(), kind.kind, FileName);
            break;
        case SoleProcedure::Chart:
            chartOf(Child, kind.kind).EndDrawing();
            bidfiles::exportChart(kind.kind, streamCallsOf(&chartOf(Child, kind.kind)), FileName);
            break;
        }
        return true;
    } catch (const std::exception &error) {
        ui::showCommandError(kind.exportLabel.toString(), error);
        return false;
    }
}

bool importSoleTable(frmMain &main, const SoleTableKind &kind, const QString &FileName, frmChild &Child)
{
    try {
        const CommandLock lock(main, &Child);
        const SoleProcedure procedure = procedureOf(kind);
        switch (procedure) {
        case SoleProcedure::Paged:
            bidfiles::importPagedKind(Child.document(), kind.kind, FileName);
            break;
        case SoleProcedure::OnePage:
            bidfiles::importOnePageKind(Child.document(), kind.kind, FileName);
            break;
        case SoleProcedure::Chart:
            // The file replaces the chart: a line begun on it ends first, so no half-drawn line carries over.
            chartOf(Child, kind.kind).EndDrawing();
            bidfiles::importChart(kind.kind, streamCallsOf(&chartOf(Child, kind.kind)), FileName);
            break;
        }
        // Changed as soon as the file is in, before anything shows it.
        Child.setIsDirty(true);
        if (procedure == SoleProcedure::Chart)
            main.ABar->tool(kind.zoomBox.toString())
                .setText(biddocument::zoomPercentText(chartOf(Child, kind.kind).ZoomFactor()));
        else
            showImportedSettings(Child, kind);
        return true;
    } catch (const bidfiles::ForeignFileKind &) {
        refuseForeignFile();
    } catch (const bidfiles::ChartStreamRefused &) {
        // The control has said why and kept its chart.
    } catch (const std::exception &error) {
        ui::showCommandError(kind.importLabel.toString(), error);
    }
    return false;
}

const QList<ToolCommand> &soleTableCommands()
{
    static const QList<ToolCommand> commands = [] {
        QList<ToolCommand> list;
        for (const SoleTableKind &kind : soleTableKinds()) {
            list.append({kind.saveTool.toString(), soleTableCommand});
            list.append({kind.loadTool.toString(), soleTableCommand});
        }
        return list;
    }();
    return commands;
}

} // namespace bidshell

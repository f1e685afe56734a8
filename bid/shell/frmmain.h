#pragma once

#include "platform/widgets/commondialog.h"

#include <QMainWindow>

#include <memory>

class QMdiArea;

namespace toolbar {
class Band;
class CommandBars;
class Tool;
} // namespace toolbar

namespace biddocument {
class DocumentHost;
}
namespace lattix {
class QGrid2;
}

namespace bidshell {

class DocumentWindowHost;

// The main program's window: the document windows in an MDI area, every command a tool of ABar, whose
// bands are the table of mainbands.h, and the common dialog DLG that the file dialogs share.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // The menu and toolbar component; owned by the window.
    toolbar::CommandBars *ABar = nullptr;
    // The common dialog of the project file's and the single tables' file dialogs; its settings stay from one
    // dialog to the next until changed.
    widgets::CommonDialog DLG;

    // The area that holds the document windows.
    QMdiArea &documents() const { return *m_documents; }
    // What the document windows ask of this window (documentwindows.h).
    biddocument::DocumentHost &documentHost();

    // While False a request to close the window is refused; a document window clears it while it asks whether
    // to save its bid.
    bool CanBeUnloaded = true;

    // A click on a tool: runs the entry of ToolCommands() with the tool's name; a name the table does not
    // hold does nothing.
    void OnToolCommand(toolbar::Tool &tool);

    // ---- Zoom boxes and toolbar bands (zoomboxes.cpp)
    // Fills the lists of the five zoom boxes, once: "50" to "300" in steps of 25.
    void FillZoomLists();
    // A zoom box's text was chosen or typed: a percentage from 1 to 400 becomes the zoom of the active
    // document's page; another number is refused with a message and the box shows the zoom again; a text that
    // is no number is left alone.
    void OnZoomChange(toolbar::Tool &tool);
    // A band is about to be shown: a page-control band that does not fit the active document's page kind, or,
    // without a document window, the standard band and the page-control bands, are hidden again. Nothing while
    // UpdateBars restores the bands.
    void OnBandShow(toolbar::Band &band);

    // ---- Start and end (mainlifecycle.cpp)
    // The load event: the placement and the recent files restored, then the document named on the command line
    // (one pair of surrounding quotes dropped) opened in the shown window, or a new bid; the splash goes, the
    // zoom boxes are filled and the commands answer. CanBeUnloaded is False meanwhile.
    void MDIForm_Load(const QString &commandLine);
    // The close request: Cancel set while CanBeUnloaded is False; no message.
    void MDIForm_QueryUnload(qint16 &Cancel, qint16 UnloadMode);
    // The unload event: the placement and the recent files written (keys past the list's count keep what they
    // hold), both path lists emptied, the library windows let go (a changed library written), and the program's
    // event loop ended.
    void MDIForm_Unload(qint16 &Cancel);

    // ---- The workbook export (gridexport.cpp)
    // The page the grid shows, in a new workbook opened in the desktop's spreadsheet program, its sheet named
    // after the table's title; the commands locked and the hourglass shown meanwhile, both restored on every
    // way out. Without a spreadsheet program it says so.
    void ExportGridToExcel(lattix::QGrid2 &grid);

protected:
    // A close request: refused while CanBeUnloaded is False or when a document window refuses; otherwise every
    // document window is unloaded, then this window (MDIForm_Unload).
    void closeEvent(QCloseEvent *event) override;

private:
    QMdiArea *m_documents = nullptr;
    std::unique_ptr<DocumentWindowHost> m_documentHost;
};

} // namespace bidshell

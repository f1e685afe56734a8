#pragma once

#include "platform/widgets/commondialog.h"

#include <QMainWindow>

class QMdiArea;

namespace bidlibraries {
class LibraryWindow;
}

namespace toolbar {
class Band;
class CommandBars;
class Tool;
} // namespace toolbar

namespace standaloneshell {

struct ProgramDescriptor;
class DocumentWindow;

// A standalone program's main window: its document windows in an MDI area, every command a tool of ABar,
// whose bands are the program's table, and the common dialog DLG of the open and save dialogs.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(const ProgramDescriptor &program, QWidget *parent = nullptr);
    ~frmMain() override;

    const ProgramDescriptor &program() const { return m_program; }

    // The menu and toolbar component; owned by the window.
    toolbar::CommandBars *ABar = nullptr;
    widgets::CommonDialog DLG;
    // While False a request to close the window is refused.
    bool CanBeUnloaded = true;

    QMdiArea &documents() const { return *m_documents; }
    // The active document window when there is one and it is visible.
    DocumentWindow *activeChild() const;
    // The program's library window, hidden until shown; none for a program without one.
    bidlibraries::LibraryWindow *libraryWindow() const { return m_library; }
    // The active document window when it is one of the kind Window.
    template <class Window> Window *activeWindow() const { return qobject_cast<Window *>(activeChild()); }

    // Makes the program's library window (hidden, its library read), restores the placement and the recent
    // list, fills the zoom box and the recent tools, then opens
    // commandLine (one pair of double quotes dropped) or a new document. A failure shows the "( MDIForm_Load )"
    // box and gives False: the program then ends.
    bool MDIForm_Load(const QString &commandLine);
    // Cancel: set to refuse the close.
    void MDIForm_QueryUnload(qint16 &Cancel);
    // Keeps the placement and the recent list in the ini file and lets the lists go; the library window then
    // writes a changed library and goes.
    void MDIForm_Unload();

    // ABar's events.
    void OnToolCommand(toolbar::Tool &tool);
    void OnZoomChange(toolbar::Tool &tool);
    void OnBandShow(toolbar::Band &band);
    void FillZoomLists();

    // The tool "Zoom" shows a zoom as a whole percentage.
    void showZoom(float zoomFactor);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    const ProgramDescriptor &m_program;
    QMdiArea *m_documents = nullptr;
    bidlibraries::LibraryWindow *m_library = nullptr; // a child of the window
};

// Whether the main window has an active, visible document window; any failure while asking counts as none.
bool HasActiveChild(const frmMain &main);

} // namespace standaloneshell

/*
 * Passes the document windows' requests on to the main window: most go straight to ABar, the
 * others to the shell's save, path, library and lock functions. UpdateBars and setBandShown do
 * more than forward: the first may choose another active window, the second records flags that the
 * shell's UpdateBars reads later. newDocumentWindow creates the windows that use this host and
 * ties their activation to Form_Activate.
 */
#include "bid/shell/documentwindows.h"

#include "bid/shell/basepaths.h"
#include "bid/shell/commandlock.h"
#include "bid/shell/filecommands.h"
#include "bid/shell/frmmain.h"
#include "bid/shell/libraryforms.h"
#include "bid/shell/recentfiles.h"

#include "bid/document/frmchild.h"

#include "platform/toolbar/commandbars.h"
#include "platform/ui/eventedge.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace Qt::StringLiterals;

namespace bidshell {

void DocumentWindowHost::registerChildMenu(QWidget &window, const QString &bandName)
{
    m_main.ABar->registerChildMenu(&window, bandName);
}

void DocumentWindowHost::setBandVisible(const QString &bandName, bool visible)
{
    m_main.ABar->band(bandName).setVisible(visible);
}

void DocumentWindowHost::setBandPosition(const QString &bandName, int left, int top)
{
    toolbar::Band &band = m_main.ABar->band(bandName);
    band.setLeft(left);
    band.setTop(top);
}

void DocumentWindowHost::setToolText(const QString &toolName, const QString &text)
{
    m_main.ABar->tool(toolName).setText(text);
}

void DocumentWindowHost::setToolEnabled(const QString &toolName, bool enabled)
{
    m_main.ABar->tool(toolName).setEnabled(enabled);
}

void DocumentWindowHost::popupBand(const QString &bandName)
{
    m_main.ABar->band(bandName).popupMenu();
}

void DocumentWindowHost::setToolChecked(const QString &toolName, bool checked)
{
    m_main.ABar->tool(toolName).setChecked(checked);
}

void DocumentWindowHost::ExitProgram()
{
    m_main.close();
}

void DocumentWindowHost::setCanBeUnloaded(bool value)
{
    m_main.CanBeUnloaded = value;
}

bool DocumentWindowHost::FileSaveProc(const QString &path, biddocument::frmChild &window)
{
    return bidshell::FileSaveProc(m_main, path, window);
}

void DocumentWindowHost::forgetOpenDocument(const QString &path)
{
    // A path the set does not hold is passed over, so Remove is called only for an existing entry.
    if (OpenDocumentSet.Item(path))
        OpenDocumentSet.Remove(path);
}

void DocumentWindowHost::UpdateBars()
{
    QMdiArea &documents = m_main.documents();
    const QMdiSubWindow *active = documents.activeSubWindow();
    // Acts only when the active window has hidden itself; with no active window, or a visible one,
    // the activation stays as it is.
    if (active && active->widget() && active->widget()->isHidden()) {
        const QList<QMdiSubWindow *> recent = documents.subWindowList(QMdiArea::ActivationHistoryOrder);
        // The history runs from the oldest activation to the latest, so it is walked backwards.
        // With A, B, C activated in that order and C now hiding, C is skipped and B is tried
        // first, then A. If the others are hidden too, nothing is activated.
        for (auto it = recent.crbegin(); it != recent.crend(); ++it) {
            if (*it != active && (*it)->widget() && !(*it)->widget()->isHidden()) {
                documents.setActiveSubWindow(*it);
                break;
            }
        }
    }
    bidshell::UpdateBars(m_main);
}

void DocumentWindowHost::setBandShown(const QString &bandName, bool shown)
{
    // Only records the state, without touching the band itself. A name other than these four
    // leaves the flags unchanged.
    BandFlags &flags = BandShownFlags();
    if (bandName == u"barQG"_s)
        flags.grid = shown;
    else if (bandName == u"barXL"_s)
        flags.slope = shown;
    else if (bandName == u"barGL"_s)
        flags.curve = shown;
    else if (bandName == u"barZT"_s)
        flags.barChart = shown;
}

void DocumentWindowHost::recalcLayout()
{
    m_main.ABar->recalcLayout();
}

QString DocumentWindowHost::basePath(const QString &fileName)
{
    // The qualification is needed: a bare basePath would find this member, which takes the same
    // argument, and recurse without end.
    return bidshell::basePath(fileName);
}

bidlibraries::LibraryWindows &DocumentWindowHost::libraryWindows()
{
    return LibraryForms(m_main);
}

void DocumentWindowHost::underCommandLock(const std::function<void()> &work)
{
    // Released after work returns or throws, and an exception goes on to the caller. As locks are
    // not counted, work that takes a CommandLock of its own unlocks the commands when that inner
    // lock ends.
    const CommandLock lock(m_main);
    work();
}

biddocument::frmChild *newDocumentWindow(frmMain &main)
{
    auto *window = new biddocument::frmChild(main.documentHost());
    // The sub-window becomes the window's parent and owns it from here on.
    QMdiSubWindow *subWindow = main.documents().addSubWindow(window);
    subWindow->setAttribute(Qt::WA_DeleteOnClose);
    // The signal comes for every sub-window of the area, and with null when none is active, hence
    // the test. Having the window as context object ends the connection with it, so the captured
    // pointer cannot outlive the window.
    QObject::connect(&main.documents(), &QMdiArea::subWindowActivated, window, [window](QMdiSubWindow *activated) {
        if (activated && activated->widget() == window)
            ui::atEventEdge(u"frmChild Form_Activate"_s, [window] { window->Form_Activate(); });
    });
    window->Form_Load();
    return window;
}

} // namespace bidshell

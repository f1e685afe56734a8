// The main window's start and end: its placement and the recent files restored and stored, the document named
// on the command line or a new bid opened, and a close refused while a document window asks about saving.
#include "bid/shell/filecommands.h"
#include "bid/shell/formplacement.h"
#include "bid/shell/frmmain.h"
#include "bid/shell/frmsplash.h"
#include "bid/shell/inifile.h"
#include "bid/shell/libraryforms.h"
#include "bid/shell/recentfiles.h"
#include "bid/shell/recentmenu.h"
#include "bid/shell/startup.h"

#include "bid/document/frmchild.h"

#include "platform/toolbar/commandbars.h"
#include "platform/ui/eventedge.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace Qt::StringLiterals;

namespace bidshell {

namespace {

// The document windows the MDI area holds, in its order.
QList<QMdiSubWindow *> documentWindows(const frmMain &main)
{
    return main.documents().subWindowList(QMdiArea::CreationOrder);
}

} // namespace

void frmMain::MDIForm_Load(const QString &commandLine)
{
    CanBeUnloaded = false;
    ABar->setEnabled(false);
    LoadFormPlacement(*this);
    loadRecentFiles();
    RefreshRecentMenu(*this);
    frmSplash &splash = splashForm();
    // On screen before its first document window, which is shown inside it (as an MDI child shows its parent).
    show();
    if (!commandLine.isEmpty()) {
        QString path = commandLine;
        FileOpenProc(*this, path);
        if (splash.isVisible())
            splash.close();
        splash.CanUnloadAbout = true;
    } else {
        FileNewProc(*this);
        CanBeUnloaded = true;
        if (splash.isVisible())
            splash.close();
    }
    // Both ways of starting: the zoom boxes offer their lists whichever page comes up first, and a document
    // that could not be opened leaves a window whose commands still answer (File Open, New, Exit).
    FillZoomLists();
    ABar->setEnabled(true);
    CanBeUnloaded = true;
}

void frmMain::MDIForm_QueryUnload(qint16 &Cancel, qint16 /*UnloadMode*/)
{
    if (!CanBeUnloaded)
        Cancel = 1;
}

void frmMain::MDIForm_Unload(qint16 & /*Cancel*/)
{
    SaveFormPlacement(*this);
    saveRecentFiles();
    UnloadLibraryWindows();
    QCoreApplication::quit();
}

// Every document window is asked before any goes, so a refusal (a save cancelled, a bid being written) keeps
// all of them and the main window as they are. Then each is unloaded without a second question.
void frmMain::closeEvent(QCloseEvent *event)
{
    bool closing = true;
    ui::atEventEdge(u"frmMain MDIForm_QueryUnload"_s, [&] {
        qint16 cancel = 0;
        MDIForm_QueryUnload(cancel, 0);
        closing = cancel == 0;
    });
    const QList<QMdiSubWindow *> windows = documentWindows(*this);
    for (QMdiSubWindow *subWindow : windows) {
        if (!closing)
            break;
        auto *window = qobject_cast<biddocument::frmChild *>(subWindow->widget());
        if (!window || window->isHidden())
            continue;
        ui::atEventEdge(u"frmChild Form_QueryUnload"_s, [&] {
            qint16 cancel = 0;
            window->Form_QueryUnload(cancel, 0);
            closing = cancel == 0;
        });
    }
    if (!closing) {
        event->ignore();
        return;
    }
    for (QMdiSubWindow *subWindow : windows) {
        if (auto *window = qobject_cast<biddocument::frmChild *>(subWindow->widget()); window && !window->isHidden())
            ui::atEventEdge(u"frmChild Form_Unload"_s, [window] { window->Form_Unload(); });
        delete subWindow;
    }
    ui::atEventEdge(u"frmMain MDIForm_Unload"_s, [this] {
        qint16 cancel = 0;
        MDIForm_Unload(cancel);
    });
    event->accept();
}

} // namespace bidshell

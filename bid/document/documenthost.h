#pragma once

#include "bid/document/chartevents.h"

#include <QString>

#include <functional>

class QWidget;

namespace bidlibraries {
class LibraryWindows;
}

namespace biddocument {

class frmChild;

// What a document window asks of the main window that holds it: the menu and toolbar component's bands, tools
// and popups by name, the main window's closing switch, the save command, the list of open documents and the
// restoring of the bands. The main window gives each document window one host. As the chart pages' toolbar it
// enables, checks and pops up the main window's tools and bands by name.
class DocumentHost : public ChartToolbar
{
public:
    virtual ~DocumentHost() = default;

    // The menu and toolbar component.
    virtual void registerChildMenu(QWidget &window, const QString &bandName) = 0;
    virtual void setBandVisible(const QString &bandName, bool visible) = 0;
    // Twips from the main window's client area.
    virtual void setBandPosition(const QString &bandName, int left, int top) = 0;
    virtual void setToolText(const QString &toolName, const QString &text) = 0;

    // While False the main window refuses to close.
    virtual void setCanBeUnloaded(bool value) = 0;
    // Saves the window's bid under path (asking for one when it has none); True when it was written.
    virtual bool FileSaveProc(const QString &path, frmChild &window) = 0;
    // Takes path out of the open documents when they hold it.
    virtual void forgetOpenDocument(const QString &path) = 0;
    // Shows the bands of the page kinds after a document window was shown or closed.
    virtual void UpdateBars() = 0;

    // Closes the program as its exit command does: each changed bid asked to be saved, the libraries and the
    // ini file written. A chart control that ran out of memory asks for it.
    virtual void ExitProgram() = 0;
    // Page-kind switching: the page-control band's entry of the program-wide band flags ("barQG", "barXL",
    // "barGL", "barZT"; other names are ignored), the component's layout recomputed, and the path of a base
    // file beside the program ("Mach.111").
    virtual void setBandShown(const QString &bandName, bool shown) = 0;
    virtual void recalcLayout() = 0;
    virtual QString basePath(const QString &fileName) = 0;

    // The libraries: the program's library windows (the instrument window made on first use), and a long
    // copy into them run under the command lock (hourglass, commands locked), given back on every way out.
    virtual bidlibraries::LibraryWindows &libraryWindows() = 0;
    virtual void underCommandLock(const std::function<void()> &work) = 0;
};

} // namespace biddocument

#pragma once

#include "bid/document/documenthost.h"

namespace biddocument {
class frmChild;
}

namespace bidshell {

class frmMain;

// The main window as the host of its document windows: their bands, tools and popups on ABar, its closing
// switch, the save command and the open-document list.
class DocumentWindowHost : public biddocument::DocumentHost
{
public:
    explicit DocumentWindowHost(frmMain &main) : m_main(main) {}

    void registerChildMenu(QWidget &window, const QString &bandName) override;
    void setBandVisible(const QString &bandName, bool visible) override;
    void setBandPosition(const QString &bandName, int left, int top) override;
    void setToolText(const QString &toolName, const QString &text) override;
    void setToolEnabled(const QString &toolName, bool enabled) override;
    void popupBand(const QString &bandName) override;
    void setToolChecked(const QString &toolName, bool checked) override;
    // The main window's close, as "FileExit" does: each changed bid asked about, then the program's end.
    void ExitProgram() override;
    void setCanBeUnloaded(bool value) override;
    // The save command (filecommands.h): True when the bid was written.
    bool FileSaveProc(const QString &path, biddocument::frmChild &window) override;
    void forgetOpenDocument(const QString &path) override;
    // A closing window has hidden itself: the next document window becomes the active one first, so that the
    // bands restored are those of the window the user then sees.
    void UpdateBars() override;
    void setBandShown(const QString &bandName, bool shown) override;
    void recalcLayout() override;
    QString basePath(const QString &fileName) override;
    // The program's library windows (libraryforms.h) and the command lock (commandlock.h).
    bidlibraries::LibraryWindows &libraryWindows() override;
    void underCommandLock(const std::function<void()> &work) override;

private:
    frmMain &m_main;
};

// A new document window in the main window's MDI area, its Form_Load run; hidden until the builder of its bid
// shows it (maximised: setting the state before would activate it before its bid stands).
// Whenever it becomes the active document window its Form_Activate runs; closing it destroys it.
biddocument::frmChild *newDocumentWindow(frmMain &main);

} // namespace bidshell

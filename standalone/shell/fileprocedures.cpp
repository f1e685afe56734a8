/*
 * Creates, opens and saves document windows for the main window. Each procedure takes a
 * FileProcedureHold, which locks the toolbar and the window's closing, does its work on a hidden
 * window, then releases the hold and either shows the window or discards it. Opening and saving
 * also hold a file lock while the document is read or written. The state shared between calls is
 * the untitled counter here and the set of open documents kept by the shell.
 */
#include "standalone/shell/fileprocedures.h"

#include "standalone/shell/frmchild.h"
#include "standalone/shell/frmmain.h"
#include "standalone/shell/programdescriptor.h"

#include "bid/files/fileframe.h"
#include "bid/shell/basepaths.h"
#include "bid/shell/filecommands.h"
#include "bid/shell/frmsplash.h"
#include "bid/shell/recentfiles.h"
#include "bid/shell/recentmenu.h"
#include "bid/shell/startup.h"

#include "platform/binfile/filelock.h"
#include "platform/toolbar/band.h"
#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <optional>

using namespace Qt::StringLiterals;

namespace standaloneshell {

namespace {

// Untitled documents made so far in this run; never goes down.
vb::Long UntitledCounter = 0;
// An untitled document's caption begins so; the save command asks for a path for it.
const QString untitledPrefix = u"无标题"_s;

// The hold of one file procedure: the hourglass, the menu and toolbar component disabled and the window
// worked on refusing to close. All three come back on every way out, or earlier with release(), so a failure
// is reported with the program usable again.
class FileProcedureHold
{
public:
    explicit FileProcedureHold(frmMain &main, DocumentWindow *window = nullptr) : m_main(main)
    {
        m_busy.emplace();
        m_main.ABar->setEnabled(false);
        hold(window);
    }
    ~FileProcedureHold() { release(); }
    FileProcedureHold(const FileProcedureHold &) = delete;
    FileProcedureHold &operator=(const FileProcedureHold &) = delete;

    // Separate from the constructor because new and open take the hold before their window exists.
    // From here until release the window refuses to close.
    void hold(DocumentWindow *window)
    {
        m_window = window;
        if (window)
            window->CanUnlaodMe = false;
    }
    // Can be called more than once: the procedures release early, before a message box or before
    // showing the window, and the destructor's later call then does nothing.
    void release() noexcept
    {
        if (m_released)
            return;
        m_released = true;
        m_busy.reset();
        m_main.ABar->setEnabled(true);
        if (m_window)
            m_window->CanUnlaodMe = true;
    }

private:
    frmMain &m_main;
    // A guarded pointer, which turns null if the window is deleted first, so release never writes
    // to a window that is gone.
    QPointer<DocumentWindow> m_window;
    // Optional so that release can end the hourglass before the hold itself goes out of scope.
    std::optional<ui::BusyPointer> m_busy;
    bool m_released = false;
};

void unloadSplash()
{
    bidshell::frmSplash &splash = bidshell::splashForm();
    splash.hide();
    splash.CanUnloadAbout = true;
}

// A window that was never shown, or a half-built one: gone with its MDI frame, asking nothing. The zoom box,
// which its load set, shows the active document's zoom again.
void discardWindow(frmMain &main, DocumentWindow *window)
{
    // Null when the failure came before newDocumentWindow returned a window.
    if (!window)
        return;
    window->CanUnlaodMe = true;
    QWidget *frame = window->parentWidget();
    if (auto *subWindow = qobject_cast<QMdiSubWindow *>(frame))
        subWindow->mdiArea()->removeSubWindow(subWindow);
    // The document window is a child of its MDI frame, so deleting the frame deletes both; without
    // a frame the window is deleted directly.
    if (frame)
        delete frame;
    else
        delete window;
    if (const DocumentWindow *active = main.activeChild())
        main.showZoom(active->zoomFactor());
}

void showWindow(DocumentWindow &window)
{
    if (QWidget *frame = window.parentWidget())
        frame->showMaximized();
    window.show();
}

} // namespace

QString templatePath(const ProgramDescriptor &program)
{
    return bidshell::basePath(program.templateFile);
}

DocumentWindow *newDocumentWindow(frmMain &main)
{
    const ProgramDescriptor &program = main.program();
    // A descriptor without newWindow gets the paged window, frmChild; the chart programs supply
    // their own.
    DocumentWindow *window = program.newWindow ? program.newWindow(main) : new frmChild(main);
    QMdiSubWindow *subWindow = main.documents().addSubWindow(window);
    subWindow->setAttribute(Qt::WA_DeleteOnClose);
    // The frame stays hidden until showWindow, so a document that fails to load is discarded
    // without having appeared.
    subWindow->hide();
    window->Form_Load();
    return window;
}

void forgetOpenDocument(const QString &path)
{
    // Looked up first because untitled documents also come here on closing and may have no entry
    // to remove.
    if (bidshell::OpenDocumentSet.Item(path))
        bidshell::OpenDocumentSet.Remove(path);
}

void UpdateStandardBar(frmMain &main)
{
    const bool shown = HasActiveChild(main);
    for (const QString &band : main.program().documentBands)
        main.ABar->band(band).setVisible(shown);
}

void OpenRecentFile(frmMain &main, toolbar::Tool &tool)
{
    const DocumentWindow *active = main.activeChild();
    // An untitled document has no file, so it is passed as an empty name, the same as having no
    // active window.
    const QString activeFile = active && !active->Caption().startsWith(untitledPrefix) ? active->Caption() : QString();
    bidshell::OpenRecentFile(*main.ABar, tool, activeFile, [&main](QString &path) { FileOpenProc(main, path); });
}

// ---- new

void FileNewProc(frmMain &main)
{
    FileProcedureHold hold(main);
    DocumentWindow *window = nullptr;
    try {
        window = newDocumentWindow(main);
        hold.hold(window);
        // Counted once the window exists, so a failure after this point uses up its number. With
        // the counter at 2 the next caption is 无标题文件3.
        ++UntitledCounter;
        window->setCaption(untitledPrefix + u"文件"_s + QString::number(UntitledCounter));
        window->newDocument();
        // Filling the window may have marked it changed; cleared here so that closing an untouched
        // new document asks nothing.
        window->IsDirty = false;
        // Released before the window is shown, so it appears with the toolbar enabled and can be
        // closed.
        hold.release();
        showWindow(*window);
        UpdateStandardBar(main);
        unloadSplash();
    } catch (const std::exception &error) {
        // The splash is hidden and the hold released before the error box, so neither stands in
        // the way of the message.
        unloadSplash();
        hold.release();
        ui::showCommandError(u"FileNewProc"_s, error);
        discardWindow(main, window);
    }
}

// ---- open

bool FileOpen(frmMain &main, const QString &path)
{
    FileProcedureHold hold(main);
    DocumentWindow *window = nullptr;
    try {
        window = newDocumentWindow(main);
        hold.hold(window);
        bool opened = false;
        {
            // The lock covers the read alone; its block ends before the result is handled or the
            // window shown.
            const binfile::FileLock lock(path);
            opened = window->openDocument(path);
        }
        if (!opened) {
            // The window's control has told the user why.
            hold.release();
            discardWindow(main, window);
            return false;
        }
        window->IsDirty = false;
        // The caption doubles as the document's path: later saves write to it and closing releases
        // it.
        window->setCaption(path);
        hold.release();
        showWindow(*window);
        UpdateStandardBar(main);
        return true;
    } catch (const bidfiles::ForeignFileKind &) {
        // The half-built window is gone before the message box opens, so the user sees the earlier
        // document behind it.
        hold.release();
        discardWindow(main, window);
        ui::messageBox(u"不可识别的文件格式！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"不能打开文件…"_s);
        return false;
    } catch (const std::exception &error) {
        hold.release();
        discardWindow(main, window);
        ui::showCommandError(u"FileOpen"_s, error);
        return false;
    }
}

void FileOpenProc(frmMain &main, QString &path)
{
    try {
        // An empty path means the user has to choose one. The choice is written back through the
        // reference, so the caller sees the final path.
        if (path.isEmpty()) {
            widgets::CommonDialog &dialog = main.DLG;
            dialog.DialogTitle = u"打开文件"_s;
            dialog.FileName.clear();
            dialog.Filter = main.program().fileFilter;
            dialog.Flags = widgets::FileFlags::HideReadOnly | widgets::FileFlags::PathMustExist |
                           widgets::FileFlags::FileMustExist;
            dialog.CancelError = true;
            try {
                dialog.ShowOpen();
            } catch (const vb::RuntimeError &error) {
                // A cancelled dialog arrives as an exception because CancelError is set; it ends
                // the command quietly, while other errors are reported below.
                if (error.number() == vb::ErrorNumber::DialogCancelled)
                    return;
                throw;
            }
            path = dialog.FileName;
            ui::service().processEvents();
        }
        // Strips one surrounding pair of quotes, so "a b" in quotes becomes a b. The size test
        // leaves a lone quote alone, since it would count as both the first and the last
        // character.
        if (path.size() >= 2 && path.startsWith(u'"') && path.endsWith(u'"'))
            path = path.mid(1, path.size() - 2);
        // Made canonical before the check and the recent list, so both work with the same form of
        // the path.
        path = bidshell::canonicalPath(path);
        if (bidshell::refuseOpenElsewhere(path))
            return;
        // Only a file that did open is remembered.
        if (FileOpen(main, path))
            bidshell::rememberDocument(*main.ABar, path);
    } catch (const std::exception &error) {
        ui::showCommandError(u"FileOpenProc"_s, error);
    }
}

// ---- save

QString GetSaveFileName(frmMain &main)
{
    try {
        widgets::CommonDialog &dialog = main.DLG;
        dialog.DialogTitle = u"保存文件"_s;
        dialog.Filter = main.program().fileFilter;
        dialog.DefaultExt = main.program().defaultExt;
        // The dialog object is shared with the open command, so the name left from its last use is
        // cleared.
        dialog.FileName.clear();
        dialog.Flags = widgets::FileFlags::OverwritePrompt | widgets::FileFlags::HideReadOnly |
                       widgets::FileFlags::PathMustExist;
        dialog.CancelError = true;
        dialog.ShowSave();
        ui::service().processEvents();
        return bidshell::canonicalPath(dialog.FileName);
    } catch (const vb::RuntimeError &error) {
        if (error.number() != vb::ErrorNumber::DialogCancelled)
            ui::showCommandError(u"GetSaveFileName"_s, error);
    } catch (const std::exception &error) {
        ui::showCommandError(u"GetSaveFileName"_s, error);
    }
    // Cancelling and failing both give an empty path; only a failure has shown a message.
    return {};
}

bool FileSave(frmMain &main, const QString &path, DocumentWindow &window)
{
    // When the close question started this save, the hold makes the window refuse closing for a
    // while and gives permission back on return, so the close can go on.
    FileProcedureHold hold(main, &window);
    try {
        const binfile::FileLock lock(path);
        window.saveDocument(path);
    } catch (const std::exception &error) {
        // The toolbar and the window are usable again before the message appears. Caption and
        // IsDirty are unchanged, so the document still counts as unsaved.
        hold.release();
        ui::showCommandError(u"FileSave"_s, error);
        return false;
    }
    // Named as the lists keep it, now that the file exists.
    window.setCaption(bidshell::canonicalPath(path));
    window.IsDirty = false;
    return true;
}

bool FileSaveProc(frmMain &main, const QString &caption, DocumentWindow &window)
{
    const QString path = caption.startsWith(untitledPrefix) ? GetSaveFileName(main) : caption;
    // Caption returns a copy, so the old name passed here stays the old one even after FileSave
    // has renamed the window.
    return bidshell::saveAndRemember(*main.ABar, path, window.Caption(),
                                     [&](const QString &file) { return FileSave(main, file, window); });
}

bool FileSaveAsProc(frmMain &main, DocumentWindow &window)
{
    // Asks for a path even when the document has a file, which is the one difference from
    // FileSaveProc.
    return bidshell::saveAndRemember(*main.ABar, GetSaveFileName(main), window.Caption(),
                                     [&](const QString &file) { return FileSave(main, file, window); });
}

} // namespace standaloneshell

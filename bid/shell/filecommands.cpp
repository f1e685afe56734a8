/*
 * Saves and opens project files, and connects these commands with the dialogs and the open and
 * recent lists. FileSave and FileOpen do the work on one window and turn failures into a message
 * and False. FileSaveProc, FileSaveAsProc and FileOpenProc settle the path first and have the
 * lists updated. Recent entries take the FileOpenProc route as well, so they pass the same checks.
 * A window's caption doubles as its file path, which is why it is set only after a successful save
 * or load.
 */
#include "bid/shell/filecommands.h"

#include "bid/shell/chartstreamcalls.h"
#include "bid/shell/commandlock.h"
#include "bid/shell/documentstart.h"
#include "bid/shell/foreignfile.h"
#include "bid/shell/frmmain.h"
#include "bid/shell/recentfiles.h"
#include "bid/shell/recentmenu.h"
#include "bid/shell/solefilenames.h"

#include "bid/document/frmchild.h"
#include "bid/files/fileframe.h"
#include "bid/files/projectfile.h"

#include "charts/barchart/hengdao.h"
#include "charts/curve/managecurve.h"
#include "charts/slope/xielv.h"

#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/ui/service.h"
#include "platform/widgets/commondialog.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace bidshell {

using biddocument::frmChild;

namespace {

// Marks a caption that is no path; the commands test for it to tell an untitled bid from a saved
// one.
const QString untitledPrefix = u"新建文件"_s;

// The window's chart controls as the project file reaches their streams.
bidfiles::ProjectCharts chartsOf(frmChild &window)
{
    // The order is fixed by position: XL, GL, ZT.
    return {streamCallsOf(window.XL), streamCallsOf(window.GL), streamCallsOf(window.ZT)};
}

void refuseChartStream(const QString &path)
{
    ui::messageBox(u"在打开文件 ： "_s + path +
                       u" 时发生错误！发生错误的原因可能有：1、文件格式不正确；2、文件已经损坏。"_s,
                   ui::Icon::Information, ui::Buttons::Ok, u"不能打开文件"_s);
}

} // namespace

QString canonicalPath(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    // Empty for a file that does not exist, and then links stay unresolved: a missing
    // "/a/./b/../c.BDX" becomes "/a/c.BDX" by cleaning alone.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool FileSave(frmMain &main, const QString &path, frmChild &window)
{
    try {
        // Names the window explicitly, because the one being saved need not be the active one.
        const CommandLock lock(main, &window);
        // Comes before the save, so that no chart is still being drawn when its stream is written.
        window.EndChartDrawing();
        bidfiles::saveProjectFile(window.document(), chartsOf(window), path);
        // Worked out after the write: a new file has to exist before its links can be resolved.
        // This line and the next are skipped when the save throws.
        window.setCaption(canonicalPath(path));
        window.setIsDirty(false);
        return true;
    } catch (const std::exception &error) {
        ui::showCommandError(u"FileSave"_s, error);
        return false;
    }
}

bool FileOpen(frmMain &main, const QString &path)
{
    try {
        // Locals go in reverse order, so the component is enabled again only after the pointer is
        // restored and an unfinished window is gone.
        const ComponentDisabled disabled(main);
        WindowUnderConstruction building(main);
        frmChild &window = building.window();
        const ui::BusyPointer busy;
        // Everything is read into a fresh bid and the hidden window's charts; the window takes the bid whole.
        auto document = std::make_unique<biddocument::BidDocument>();
        bidfiles::loadProjectFile(path, chartsOf(window), *document);
        window.takeDocument(std::move(document));
        takePersonsSettings(main, window);
        showTreePane(window);
        window.CurClass = bidmodel::PageClasses::RenYuan;
        if (hasPersons(window))
            window.LoadQG(bidmodel::PageClasses::RenYuan);
        else
            loadPersonsTemplate(window);
        // Needs the grid prepared by the branch above; without persons it does nothing and the
        // template stays.
        showFirstPerson(window);
        showPersonsKind(window);
        showChartZooms(main, window);
        window.setCaption(canonicalPath(path));
        // Follows the filling steps, so that nothing they changed counts as an edit by the user.
        window.setIsDirty(false);
        // Comes before showing, so the guard cannot delete a window the user already sees.
        building.release();
        showFinishedWindow(main, window);
        return true;
    } catch (const bidfiles::ForeignFileKind &) {
        refuseForeignFile();
    } catch (const bidfiles::ChartStreamRefused &) {
        refuseChartStream(path);
    } catch (const std::exception &error) {
        ui::showCommandError(u"FileOpen"_s, error);
    }
    return false;
}

bool FileSaveProc(frmMain &main, const QString &path, frmChild &window)
{
    // A saved bid's canonical path begins at a root or drive, so it cannot be mistaken for an
    // untitled caption.
    const QString target = path.startsWith(untitledPrefix) ? GetSaveFileName(main.DLG) : path;
    // The current caption goes along as the earlier path, to be released if the bid is now stored
    // elsewhere.
    return saveAndRemember(*main.ABar, target, window.Caption(),
                           [&](const QString &file) { return FileSave(main, file, window); });
}

bool FileSaveAsProc(frmMain &main, frmChild &window)
{
    return saveAndRemember(*main.ABar, GetSaveFileName(main.DLG), window.Caption(),
                           [&](const QString &file) { return FileSave(main, file, window); });
}

void FileOpenProc(frmMain &main, QString &path)
{
    if (path.isEmpty()) {
        widgets::CommonDialog &DLG = main.DLG;
        path = chosenFileName(DLG, false, u"FileOpenProc"_s, [&DLG] {
            DLG.DialogTitle = u"打开文件"_s;
            DLG.FileName.clear();
            DLG.Filter = u"Tendara商务文件(*.BDX)|*.BDX"_s;
            DLG.Flags = widgets::FileFlags::HideReadOnly | widgets::FileFlags::PathMustExist |
                        widgets::FileFlags::FileMustExist; // 6148
        });
        // Still empty after the dialog means that no file was chosen; the command ends without a
        // message.
        if (path.isEmpty())
            return;
    }
    // One pair of quotes, as a command line delivers a path with blanks; a lone quote is no pair.
    if (path.size() >= 2 && path.startsWith(u'"') && path.endsWith(u'"'))
        path = path.mid(1, path.size() - 2);
    try {
        // The open list is asked before anything is loaded. FileOpen has reported its own failure
        // by the time it returns False, so no second message follows.
        if (refuseOpenElsewhere(path) || !FileOpen(main, path))
            return;
        rememberDocument(*main.ABar, canonicalPath(path));
    } catch (const std::exception &error) {
        // Reached by failures around FileOpen, such as in updating the lists; the bid may already
        // be open then and stays so.
        ui::showCommandError(u"FileOpenProc"_s, error);
    }
}

void RefreshRecentMenu(frmMain &main)
{
    RefreshRecentMenu(*main.ABar);
}

bool OpenRecentFile(frmMain &main, toolbar::Tool &tool)
{
    const auto *active = qobject_cast<const frmChild *>(activeDocumentWindow(main));
    // An untitled bid, or no active window, gives no path for the clicked entry to match.
    const QString activeFile = active && !active->Caption().startsWith(untitledPrefix) ? active->Caption() : QString();
    return OpenRecentFile(*main.ABar, tool, activeFile, [&main](QString &path) { FileOpenProc(main, path); });
}

} // namespace bidshell

#include "bid/shell/filecommands.h"

#include "bid/shell/chartstreamcalls.h"
#include "bid/shell/commandlock.h"
#include "bid/shell/documentstart.h"
#include "bid/shell/foreignfile.h"
#include "bid/shell/frmmain.h"
#include "bid/shell/recentfiles.h"
#include "bid/shell/solefilenames.h"

#include "bid/document/frmchild.h"
#include "bid/files/fileframe.h"
#include "bid/files/projectfile.h"

#include "charts/barchart/hengdao.h"
#include "charts/curve/managecurve.h"
#include "charts/slope/xielv.h"

#include "platform/toolbar/band.h"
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

constexpr int recentMenuSize = 6;
const QString untitledPrefix = u"新建文件"_s;

// The window's chart controls as the project file reaches their streams.
bidfiles::ProjectCharts chartsOf(frmChild &window)
{
    return {streamCallsOf(window.XL), streamCallsOf(window.GL), streamCallsOf(window.ZT)};
}

// The recent entry naming the same file as path, whatever the spelling it was added under.
RecentFiles::Pointer recentEntryOf(const QString &path)
{
    const QString canonical = canonicalPath(path);
    for (int position = 1; position <= RecentFileList.Count(); ++position) {
        if (canonicalPath(RecentFileList.Key(position)) == canonical)
            return RecentFileList.Item(position);
    }
    return {};
}

// A file saved or opened under path: a new recent entry in front, or an entry blanked as missing shown again.
// An entry already shown keeps its place.
void rememberRecent(frmMain &main, const QString &path)
{
    const auto entry = recentEntryOf(path);
    if (!entry) {
        RecentFileList.Add(path);
        RefreshRecentMenu(main);
    } else if (entry->FileName.isEmpty()) {
        entry->FileName = path;
        RefreshRecentMenu(main);
    }
}

// Saves under target and keeps the lists: the window's path in OpenDocumentSet in place of any earlier one, the
// path in the recent list.
bool saveAndRemember(frmMain &main, const QString &target, frmChild &window)
{
    const QString earlier = window.Caption();
    if (!FileSave(main, target, window))
        return false;
    const QString saved = window.Caption();
    if (earlier != saved && OpenDocumentSet.Item(earlier))
        OpenDocumentSet.Remove(earlier);
    if (!OpenDocumentSet.Item(saved))
        OpenDocumentSet.Add(saved);
    rememberRecent(main, saved);
    return true;
}

// The persons' kind loaded and the first person in tree order selected and shown; without persons the grid
// shows the persons' empty template.
void showFirstPerson(frmChild &window)
{
    const auto group = window.document().Tr0.Nodes().Item(bidmodel::PageKindKey(bidmodel::PageClasses::RenYuan));
    const auto first = group ? group->Child() : nullptr;
    if (!first) {
        loadPersonsTemplate(window);
        return;
    }
    window.LoadQG(bidmodel::PageClasses::RenYuan);
    window.document().Tr0.setSelectedItem(first.get());
    window.ShowRenYuan(vb::Long(first->Tag().wholeValue()));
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
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool FileSave(frmMain &main, const QString &path, frmChild &window)
{
    try {
        const CommandLock lock(main, &window);
        bidfiles::saveProjectFile(window.document(), chartsOf(window), path);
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
        showFirstPerson(window);
        showPersonsKind(window);
        showChartZooms(main, window);
        window.setCaption(canonicalPath(path));
        window.setIsDirty(false);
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
    const QString target = path.startsWith(untitledPrefix) ? GetSaveFileName(main.DLG) : path;
    if (target.isEmpty())
        return false;
    return saveAndRemember(main, target, window);
}

bool FileSaveAsProc(frmMain &main, frmChild &window)
{
    const QString target = GetSaveFileName(main.DLG);
    if (target.isEmpty())
        return false;
    return saveAndRemember(main, target, window);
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
        if (path.isEmpty())
            return;
    }
    // One pair of quotes, as a command line delivers a path with blanks; a lone quote is no pair.
    if (path.size() >= 2 && path.startsWith(u'"') && path.endsWith(u'"'))
        path = path.mid(1, path.size() - 2);
    try {
        if (OpenDocumentSet.Item(canonicalPath(path))) {
            ui::messageBox(u"文件： "_s + u"\r\n\r\n"_s + path + u"\r\n\r\n"_s + u"已经打开！"_s);
            return;
        }
        if (!FileOpen(main, path))
            return;
        const QString opened = canonicalPath(path);
        if (!OpenDocumentSet.Item(opened))
            OpenDocumentSet.Add(opened);
        rememberRecent(main, opened);
    } catch (const std::exception &error) {
        ui::showCommandError(u"FileOpenProc"_s, error);
    }
}

void RefreshRecentMenu(frmMain &main)
{
    while (RecentFileList.Count() > recentMenuSize)
        RecentFileList.Remove(RecentFileList.Count());
    for (int position = 1; position <= RecentFileList.Count(); ++position) {
        const QString name = u"Recent%1"_s.arg(position);
        const QString fileName = RecentFileList.Item(position)->FileName;
        if (fileName.isEmpty()) {
            main.ABar->tool(name).setVisible(false);
        } else {
            main.ABar->band(u"ChildmnuFile"_s).tool(name).setCaption(fileName);
            main.ABar->tool(name).setCaption(fileName);
            main.ABar->tool(name).setVisible(true);
        }
    }
    main.ABar->recalcLayout();
}

bool OpenRecentFile(frmMain &main, toolbar::Tool &tool)
{
    toolbar::Tool &entryTool = main.ABar->tool(tool.name());
    QString path = tool.caption();
    if (path.isEmpty()) {
        entryTool.setVisible(false);
        return false;
    }
    const auto *active = qobject_cast<const frmChild *>(activeDocumentWindow(main));
    if (active && !active->Caption().startsWith(untitledPrefix) &&
        canonicalPath(active->Caption()) == canonicalPath(path)) {
        ui::messageBox(u"文件["_s + path + u"]已经打开！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s);
        return true;
    }
    if (QFileInfo(path).isFile()) {
        FileOpenProc(main, path);
        return true;
    }
    ui::messageBox(u"文件["_s + path + u"]已被移走或删除，找不到该文件！"_s, ui::Icon::Critical, ui::Buttons::Ok,
                   u"警告"_s);
    entryTool.setVisible(false);
    if (const auto entry = recentEntryOf(path))
        entry->FileName.clear();
    return false;
}

} // namespace bidshell

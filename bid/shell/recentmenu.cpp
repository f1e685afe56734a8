/*
 * Keeps the recent-file tools in step with RecentFileList and refuses a save target that another
 * document window holds. The ini file fills the list at load; afterwards rememberDocument takes in
 * each document path given to it and has RefreshRecentMenu update the tools when the recent list
 * changed. A file found missing keeps its key but loses its FileName, and that blank hides its
 * tool until the same entry is filled again. OpenDocumentSet is looked up by exact key, so paths
 * must be canonical before they go into it.
 */
#include "bid/shell/recentmenu.h"

#include "bid/shell/filecommands.h"
#include "bid/shell/inifile.h"
#include "bid/shell/recentfiles.h"

#include "platform/toolbar/band.h"
#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/ui/service.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace bidshell {

namespace {

constexpr int recentMenuSize = 6;

QString recentKey(int number)
{
    return u"RecentFile"_s + QString::number(number);
}

// The recent entry naming the same file as path, whatever the spelling it was added under.
RecentFiles::Pointer recentEntryOf(const QString &path)
{
    const QString canonical = canonicalPath(path);
    for (int position = 1; position <= RecentFileList.Count(); ++position) {
        // Keys are compared rather than FileName, so a blanked entry is found too.
        if (canonicalPath(RecentFileList.Key(position)) == canonical)
            return RecentFileList.Item(position);
    }
    return {};
}

} // namespace

void loadRecentFiles()
{
    for (int number = recentMenuSize; number >= 1; --number) {
        const QString path = GetRecentFile(recentKey(number));
        // An empty value is skipped and leaves no gap: with only keys 1 and 3 filled, their paths
        // become positions 1 and 2.
        if (!path.isEmpty() && !RecentFileList.Item(path))
            RecentFileList.Add(path);
    }
}

void saveRecentFiles()
{
    for (int position = 1; position <= RecentFileList.Count(); ++position)
        SaveRecentFile(recentKey(position), RecentFileList.Item(position)->FileName);
    RecentFileList.Clear();
    OpenDocumentSet.Clear();
}

void RefreshRecentMenu(toolbar::CommandBars &bar)
{
    // The newest entry is in front, so the last position is the oldest: with seven entries,
    // position 7 goes.
    while (RecentFileList.Count() > recentMenuSize)
        RecentFileList.Remove(RecentFileList.Count());
    for (int position = 1; position <= RecentFileList.Count(); ++position) {
        const QString name = u"Recent%1"_s.arg(position);
        const QString fileName = RecentFileList.Item(position)->FileName;
        if (fileName.isEmpty()) {
            bar.tool(name).setVisible(false);
        } else {
            bar.band(u"ChildmnuFile"_s).tool(name).setCaption(fileName);
            bar.tool(name).setCaption(fileName);
            bar.tool(name).setVisible(true);
        }
    }
    bar.recalcLayout();
}

void rememberDocument(toolbar::CommandBars &bar, const QString &path, const QString &earlier)
{
    // A window saved again under its own path keeps its entry; Item is asked first because Remove
    // of a missing key fails.
    if (!earlier.isEmpty() && earlier != path && OpenDocumentSet.Item(earlier))
        OpenDocumentSet.Remove(earlier);
    if (!OpenDocumentSet.Item(path))
        OpenDocumentSet.Add(path);
    const auto entry = recentEntryOf(path);
    if (!entry) {
        RecentFileList.Add(path);
        RefreshRecentMenu(bar);
    } else if (entry->FileName.isEmpty()) {
        // Only the FileName is put back; the entry keeps its old key and its position.
        entry->FileName = path;
        RefreshRecentMenu(bar);
    }
}

bool refuseOpenElsewhere(const QString &path, const QString &ownCaption)
{
    const QString canonical = canonicalPath(path);
    if (!OpenDocumentSet.Item(canonical) || (!ownCaption.isEmpty() && canonicalPath(ownCaption) == canonical))
        return false;
    ui::messageBox(u"文件： "_s + u"\r\n\r\n"_s + path + u"\r\n\r\n"_s + u"已经打开！"_s);
    return true;
}

bool saveAndRemember(toolbar::CommandBars &bar, const QString &target, const QString &earlier,
                     const std::function<bool(const QString &)> &save)
{
    // Saving over the file of another window would leave two windows on one file, the later save silently
    // undoing the earlier.
    if (target.isEmpty() || refuseOpenElsewhere(target, earlier) || !save(target))
        return false;
    // Reached only after save succeeded, so a failed write leaves both lists as they were.
    rememberDocument(bar, canonicalPath(target), earlier);
    return true;
}

bool OpenRecentFile(toolbar::CommandBars &bar, toolbar::Tool &tool, const QString &activeFile,
                    const std::function<void(QString &)> &open)
{
    toolbar::Tool &entryTool = bar.tool(tool.name());
    QString path = tool.caption();
    if (path.isEmpty()) {
        entryTool.setVisible(false);
        return false;
    }
    if (!activeFile.isEmpty() && canonicalPath(activeFile) == canonicalPath(path)) {
        ui::messageBox(u"文件["_s + path + u"]已经打开！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s);
        return true;
    }
    if (QFileInfo(path).isFile()) {
        open(path);
        return true;
    }
    ui::messageBox(u"文件["_s + path + u"]已被移走或删除，找不到该文件！"_s, ui::Icon::Critical, ui::Buttons::Ok,
                   u"警告"_s);
    entryTool.setVisible(false);
    // The key stays, so rememberDocument can find this entry and show it again if the file
    // returns.
    if (const auto entry = recentEntryOf(path))
        entry->FileName.clear();
    return false;
}

} // namespace bidshell

#pragma once

#include <QString>

#include <functional>

namespace toolbar {
class CommandBars;
class Tool;
} // namespace toolbar

// The recent-file tools and the two path lists (recentfiles.h) as every program's file commands keep them. The
// main program's file commands and the standalone programs' file procedures call these with their own save,
// open and dialogs, so the lists behave alike in all of them. Paths are compared in their canonical form
// (filecommands.h), whatever spelling reached them.
namespace bidshell {

// The recent files the ini file keeps under "RecentFile1" to "RecentFile6" into the list when the main window
// loads: 6 down to 1, each added in front, so the list ends in key order, and of two keys holding one path the
// higher-numbered one decides its place.
void loadRecentFiles();
// The list back into the ini file when the main window unloads (keys past its count keep what they hold); then
// both lists are emptied.
void saveRecentFiles();

// Keeps at most six recent files and shows them as the tools "Recent1" to "Recent6", a blanked entry hidden.
void RefreshRecentMenu(toolbar::CommandBars &bar);

// A document now held under path (canonical): path joins OpenDocumentSet in place of earlier (the window's
// previous caption, released), and the recent list as its newest entry when it is not there; an entry blanked
// as missing is shown again.
void rememberDocument(toolbar::CommandBars &bar, const QString &path, const QString &earlier = {});

// "已经打开！" when path is the file of a document window other than the one captioned ownCaption ("" for none).
bool refuseOpenElsewhere(const QString &path, const QString &ownCaption = {});

// The common steps of the save and save-as commands: an empty target (a cancelled dialog) or one open in
// another window saves nothing; else save(target) writes the window captioned earlier, which it names after
// the target's canonical path, and the lists follow. True when the document was written.
bool saveAndRemember(toolbar::CommandBars &bar, const QString &target, const QString &earlier,
                     const std::function<bool(const QString &)> &save);

// A click on one of "Recent1" to "Recent6": opens its file with open (the program's FileOpenProc). activeFile
// is the path of the active document window ("" when none is active or it has no file yet): that file is
// refused as open already. True when opened or it is the active window's; False for an empty entry or a file
// gone (said, the entry blanked and hidden).
bool OpenRecentFile(toolbar::CommandBars &bar, toolbar::Tool &tool, const QString &activeFile,
                    const std::function<void(QString &)> &open);

} // namespace bidshell

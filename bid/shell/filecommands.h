#pragma once

#include "platform/vb/numeric.h"

#include <QString>

namespace biddocument {
class frmChild;
}
namespace toolbar {
class Tool;
}

// The main window's file commands on project files: a new bid, saving, opening, and the recent-file entries of the
// document windows' file menu. Paths are kept canonical (links, "." and ".." resolved, letter case as it stands):
// a saved or opened window's caption is its file's canonical path, the key under which OpenDocumentSet holds it,
// so one file is open in one window only, whatever spelling reaches it.
//
// Every procedure reports its own failures (the command error box with its label, or the file's own refusal
// message) with the normal pointer, the commands unlocked and no window left half-made.
namespace bidshell {

class frmMain;

// The running number of new bids' captions ("新建文件1", "新建文件2", ...); closing a bid never lowers it.
extern vb::Long NewFileCounter;

// A new, untitled bid in a new document window: both page trees with a group per kind and a first page under each
// paged kind, one empty person or page per paged kind, every kind's page settings, the first person's page shown
// on the persons' template with its node selected, as a click on that node shows it; the window then is the active
// one. A failing step discards the window ("( FileNewProc )").
void FileNewProc(frmMain &main);

// Writes the window's bid to path through a safe save (the old file stays until the new one is whole); then the
// caption is the file's canonical path and the bid is clean. False after a failure ("( FileSave )"), which keeps
// the caption, IsDirty and the file on disk.
bool FileSave(frmMain &main, const QString &path, biddocument::frmChild &window);
// Reads the project file at path into a new document window, shown only once all of it is read: the persons'
// first page or their empty template, the charts' zooms in their boxes, the caption the canonical path. A refused
// or unreadable file leaves no window and changes nothing; False.
bool FileOpen(frmMain &main, const QString &path);

// Saves the window under path, its caption; a bid without a file ("新建文件…") asks for one first. True when it
// was written; the path then is in OpenDocumentSet and the recent list, and an earlier path of the window is
// released from OpenDocumentSet.
bool FileSaveProc(frmMain &main, const QString &path, biddocument::frmChild &window);
// Saves the window under a path asked for; as FileSaveProc.
bool FileSaveAsProc(frmMain &main, biddocument::frmChild &window);
// Opens the project file at path; an empty path asks for one with the open dialog. path receives the path used,
// one pair of surrounding double quotes dropped. A file open in any window is refused with "已经打开！".
void FileOpenProc(frmMain &main, QString &path);

// Keeps at most six recent files and shows them as the tools "Recent1" to "Recent6", a blanked entry hidden.
void RefreshRecentMenu(frmMain &main);
// A click on one of "Recent1" to "Recent6": opens its file. True when it was opened or is the active window's;
// False for an empty entry or a file gone (said, the entry blanked and hidden).
bool OpenRecentFile(frmMain &main, toolbar::Tool &tool);

// The canonical form of a path as the open and recent lists compare it; a path that names no file is made
// absolute and cleaned. "" stays "".
QString canonicalPath(const QString &path);

} // namespace bidshell

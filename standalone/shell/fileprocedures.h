#pragma once

#include <QString>

namespace toolbar {
class Tool;
}

// The file procedures of every standalone program, whatever its document window holds (documentwindow.h): new,
// open (by dialog, from the command line, from the recent list), save and save as, the standard toolbar's state
// and the recent-file tools. Each save and open
// holds an advisory lock on its file for the length of the call (binfile::FileLock), so a file another program
// holds is refused at the open; the main program reads and writes the same files without a lock.
//
// Paths are kept as canonical file paths (letter case counts), so one file has one entry in OpenDocumentSet and
// RecentFileList (bid/shell/recentfiles.h) whichever way it was named; the lists and the recent tools are kept
// by the main program's routines (bid/shell/recentmenu.h).
namespace standaloneshell {

class frmMain;
class DocumentWindow;
struct ProgramDescriptor;

// A new untitled document window: "无标题文件" and the next number of the run, the window's new document
// (DocumentWindow::newDocument). Failures show the "( FileNewProc )" box and leave no window.
void FileNewProc(frmMain &main);
// Asks for a file when path is empty, drops one pair of double quotes around it and opens it unless a window
// has it open already ("已经打开！"); an opened file joins both lists. path is handed back as it was used.
void FileOpenProc(frmMain &main, QString &path);
// A new window holding the file, or a box and False: "不可识别的文件格式！" for a file of another kind, the
// "( FileOpen )" box for any other failure. Nothing of a refused file is shown.
bool FileOpen(frmMain &main, const QString &path);
// Saves the window under its caption, asking for a path while it is untitled; the path then joins both lists.
// True when the document was written.
bool FileSaveProc(frmMain &main, const QString &caption, DocumentWindow &window);
// Saves the window under a path asked for: the old path leaves OpenDocumentSet, the new one joins both lists.
// A path open in another window is refused. True when the document was written.
bool FileSaveAsProc(frmMain &main, DocumentWindow &window);
// The save dialog; the canonical path chosen, or "" when cancelled or failed ("( GetSaveFileName )").
QString GetSaveFileName(frmMain &main);
// Writes the window's document to path. A failure shows the "( FileSave )" box, keeps the previous file, the
// caption and IsDirty, and gives False.
bool FileSave(frmMain &main, const QString &path, DocumentWindow &window);

// Shows the program's document bands ("barStandard", and a chart program's "Paint") while a document window is
// active, hides them otherwise.
void UpdateStandardBar(frmMain &main);
// A click on a recent-file tool (bid/shell/recentmenu.h, with this program's FileOpenProc).
void OpenRecentFile(frmMain &main, toolbar::Tool &tool);

// Takes path out of OpenDocumentSet when it holds it.
void forgetOpenDocument(const QString &path);
// The program's page template in Baset beside it.
QString templatePath(const ProgramDescriptor &program);

// A new, empty window of the program's kind (its descriptor's newWindow, the paged frmChild when unset) in the
// main window's MDI area, its Form_Load run; hidden until shown.
DocumentWindow *newDocumentWindow(frmMain &main);

} // namespace standaloneshell

/*
 * Builds the table that joins a tool's name to the code a click on it runs. The entries written
 * out here pass the main window, and where needed the active document window or the clicked tool,
 * on to the file, recent-file and page routines; the other families are appended from their own
 * tables. The list is built once and handed out by reference from then on. As the first matching
 * name wins, the order of the appended tables decides between two entries of one name.
 */
#include "bid/shell/toolcommands.h"

#include "bid/shell/commandlock.h"
#include "bid/shell/filecommands.h"
#include "bid/shell/frmsplash.h"
#include "bid/shell/gridexport.h"
#include "bid/shell/librarycommands.h"
#include "bid/shell/pagecommands.h"
#include "bid/shell/pagecontrolcommands.h"
#include "bid/shell/printcommands.h"
#include "bid/shell/soletablefiles.h"
#include "bid/shell/startup.h"
#include "bid/shell/windowcommands.h"
#include "bid/shell/zoomboxes.h"

#include "bid/document/frmchild.h"

using namespace Qt::StringLiterals;

namespace bidshell {

namespace {

using biddocument::frmChild;

// Runs body with the active document window, when there is one.
template <typename Body> void withActiveBid(frmMain &main, Body &&body)
{
    // The cast gives null both when no window is active and when the active one is of another
    // class, so body is skipped in either case.
    if (auto *window = qobject_cast<frmChild *>(activeDocumentWindow(main)))
        body(*window);
}

// One function serves all the Recent entries; the clicked tool is handed on because it is the one
// thing that differs between them.
void openRecent(frmMain &main, toolbar::Tool &tool)
{
    OpenRecentFile(main, tool);
}

} // namespace

const QList<ToolCommand> &ToolCommands()
{
    // The family functions are called while this static is being initialised, so none of them may
    // call ToolCommands() while building its own list: re-entering the initialisation is undefined
    // behaviour.
    static const QList<ToolCommand> commands = QList<ToolCommand>{
        {u"HelpAbout"_s, [](frmMain &, toolbar::Tool &) { splashForm().exec(); }},
        // The file commands on project files.
        {u"FileNew"_s, [](frmMain &main, toolbar::Tool &) { FileNewProc(main); }},
        {u"FileOpen"_s,
         [](frmMain &main, toolbar::Tool &) {
             QString path;
             FileOpenProc(main, path);
         }},
        {u"FileSave"_s, [](frmMain &main, toolbar::Tool &) { withActiveBid(main, [&main](frmChild &window) {
                             FileSaveProc(main, window.Caption(), window);
                         }); }},
        {u"FileSaveAs"_s, [](frmMain &main, toolbar::Tool &) { withActiveBid(main, [&main](frmChild &window) {
                               FileSaveAsProc(main, window);
                           }); }},
        {u"Recent1"_s, openRecent}, {u"Recent2"_s, openRecent}, {u"Recent3"_s, openRecent},
        {u"Recent4"_s, openRecent}, {u"Recent5"_s, openRecent}, {u"Recent6"_s, openRecent},
        // The page commands on the trees.
        {u"Insert"_s, [](frmMain &main, toolbar::Tool &) { InsertCommand(main); }},
        {u"Delete"_s, [](frmMain &main, toolbar::Tool &) { DeleteCommand(main); }},
        {u"DeleteGroup"_s, [](frmMain &main, toolbar::Tool &) { DeleteGroupPages(main); }},
        {u"Up"_s, [](frmMain &main, toolbar::Tool &) { UpCommand(main); }},
        {u"Down"_s, [](frmMain &main, toolbar::Tool &) { DownCommand(main); }},
    } + zoomCommands() + soleTableCommands() + libraryCommands()
      + printCommands() + gridExportCommands() + pageControlCommands() + windowCommands();
    return commands;
}

} // namespace bidshell

/*
 * Builds the table that ties tool names to actions. Rows made through the two window helpers ask
 * the main window for its active window of a given type at the moment the tool runs. The table is
 * made on first use and then shared, so its actions keep no window and work only on the main
 * window, and where needed the tool, passed to them.
 */
#include "standalone/shell/toolcommands.h"

#include "standalone/shell/fileprocedures.h"
#include "standalone/shell/frmchild.h"
#include "standalone/shell/frmmain.h"
#include "standalone/shell/printcommands.h"

#include "bid/shell/frmsplash.h"
#include "bid/shell/startup.h"
#include "bid/shell/windowcommands.h"
#include "grid/view/qgrid2.h"

#include "platform/toolbar/tool.h"
#include "platform/ui/service.h"

#include <QMdiArea>

using namespace Qt::StringLiterals;

namespace standaloneshell {

namespace {

// A command that works on the active document window when it is a Window; nothing otherwise.
template <class Window> ToolCommand onWindow(const QString &name, void (*action)(frmMain &, Window &))
{
    // Only the function pointer is captured; the window is looked up again on each run, so the row
    // stays valid while windows open and close.
    return {name, [action](frmMain &main, toolbar::Tool &) {
                if (Window *window = main.activeWindow<Window>())
                    action(main, *window);
            }};
}

QList<ToolCommand> makeCommands()
{
    QList<ToolCommand> commands{
        {u"New"_s, [](frmMain &main, toolbar::Tool &) { FileNewProc(main); }},
        {u"Open"_s,
         [](frmMain &main, toolbar::Tool &) {
             // The command itself has no file to name, so the path goes in empty.
             QString path;
             FileOpenProc(main, path);
         }},
        onWindow<DocumentWindow>(u"Save"_s, [](frmMain &main, DocumentWindow &window) {
            FileSaveProc(main, window.Caption(), window);
        }),
        onWindow<DocumentWindow>(u"SaveAs"_s,
                                 [](frmMain &main, DocumentWindow &window) { FileSaveAsProc(main, window); }),
        onWindow<GridWindow>(u"Refresh"_s, [](frmMain &, GridWindow &window) { window.QG->ForceRefresh(); }),
        onWindow<GridWindow>(u"Preview"_s, PreviewPage),
        onWindow<GridWindow>(u"Print"_s, PrintPage),
        onWindow<GridWindow>(u"PrintDir"_s, PrintPage),
        onWindow<frmChild>(u"PrintAll"_s, PrintAllPages),
        {u"TileH"_s, [](frmMain &main, toolbar::Tool &) { bidshell::tileDocuments(main.documents(), Qt::Horizontal); }},
        {u"TileV"_s, [](frmMain &main, toolbar::Tool &) { bidshell::tileDocuments(main.documents(), Qt::Vertical); }},
        {u"TileCascade"_s, [](frmMain &main, toolbar::Tool &) { main.documents().cascadeSubWindows(); }},
        {u"HelpAbout"_s, [](frmMain &, toolbar::Tool &) { bidshell::splashForm().exec(); }},
        {u"HelpContent"_s, [](frmMain &, toolbar::Tool &) { bidshell::openHelp(); }},
        onWindow<frmChild>(u"Delete"_s, [](frmMain &, frmChild &window) { window.DeletePage(); }),
        onWindow<GridWindow>(u"SetBackProperty"_s, [](frmMain &, GridWindow &window) { window.SetBackProperty(); }),
        {u"Exit"_s, [](frmMain &main, toolbar::Tool &) { main.close(); }},
        onWindow<frmChild>(u"Up"_s, [](frmMain &, frmChild &window) { window.MoveNodeUp(); }),
        onWindow<frmChild>(u"Down"_s, [](frmMain &, frmChild &window) { window.MoveNodeDown(); }),
    };
    // Makes Recent1 to Recent6 with one and the same action, so the tool must be handed on: it
    // alone tells which entry was picked.
    for (int i = 1; i <= 6; ++i)
        commands.append({u"Recent"_s + QString::number(i),
                         [](frmMain &main, toolbar::Tool &tool) { OpenRecentFile(main, tool); }});
    return commands;
}

} // namespace

ToolCommand onActiveWindow(const QString &name, void (*action)(frmChild &))
{
    // Like onWindow, but for paged windows alone, and the action gets the window without the main
    // window.
    return {name, [action](frmMain &main, toolbar::Tool &) {
                if (frmChild *window = main.activeWindow<frmChild>())
                    action(*window);
            }};
}

const QList<ToolCommand> &sharedToolCommands()
{
    // Built on the first call; later calls return the same list, so the reference may be kept.
    static const QList<ToolCommand> commands = makeCommands();
    return commands;
}

} // namespace standaloneshell

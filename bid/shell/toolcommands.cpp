#include "bid/shell/toolcommands.h"

#include "bid/shell/frmsplash.h"
#include "bid/shell/pagecommands.h"
#include "bid/shell/startup.h"
#include "bid/shell/zoomboxes.h"

using namespace Qt::StringLiterals;

namespace bidshell {

const QList<ToolCommand> &ToolCommands()
{
    static const QList<ToolCommand> commands = QList<ToolCommand>{
        {u"HelpAbout"_s, [](frmMain &, toolbar::Tool &) { splashForm().exec(); }},
        // The page commands on the trees.
        {u"Insert"_s, [](frmMain &main, toolbar::Tool &) { InsertCommand(main); }},
        {u"Delete"_s, [](frmMain &main, toolbar::Tool &) { DeleteCommand(main); }},
        {u"DeleteGroup"_s, [](frmMain &main, toolbar::Tool &) { DeleteGroupPages(main); }},
        {u"Up"_s, [](frmMain &main, toolbar::Tool &) { UpCommand(main); }},
        {u"Down"_s, [](frmMain &main, toolbar::Tool &) { DownCommand(main); }},
    } + zoomCommands();
    return commands;
}

} // namespace bidshell

#include "bid/shell/toolcommands.h"

#include "bid/shell/frmsplash.h"
#include "bid/shell/startup.h"
#include "bid/shell/zoomboxes.h"

using namespace Qt::StringLiterals;

namespace bidshell {

const QList<ToolCommand> &ToolCommands()
{
    static const QList<ToolCommand> commands = QList<ToolCommand>{
        {u"HelpAbout"_s, [](frmMain &, toolbar::Tool &) { splashForm().exec(); }},
    } + zoomCommands();
    return commands;
}

} // namespace bidshell

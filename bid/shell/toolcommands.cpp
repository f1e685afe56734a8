#include "bid/shell/toolcommands.h"

#include "bid/shell/frmsplash.h"
#include "bid/shell/startup.h"

using namespace Qt::StringLiterals;

namespace bidshell {

const QList<ToolCommand> &ToolCommands()
{
    static const QList<ToolCommand> commands{
        {u"HelpAbout"_s, [](frmMain &, toolbar::Tool &) { splashForm().exec(); }},
    };
    return commands;
}

} // namespace bidshell

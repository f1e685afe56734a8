#include "bid/shell/toolcommands.h"

namespace bidshell {

const QList<ToolCommand> &ToolCommands()
{
    static const QList<ToolCommand> commands{};
    return commands;
}

} // namespace bidshell

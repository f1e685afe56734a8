#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace toolbar {
class Tool;
}

namespace bidshell {

class frmMain;

// One entry of the command table: a tool name and what a click on it runs.
struct ToolCommand
{
    QString name;
    std::function<void(frmMain &main, toolbar::Tool &tool)> run;
};

// The commands of the main window, by tool name. Names are compared exactly, with case; the first entry
// whose name matches runs.
const QList<ToolCommand> &ToolCommands();

} // namespace bidshell

#pragma once

#include "bid/shell/toolcommands.h"

#include <QList>
#include <QString>

class QMdiArea;

// The commands on the main window itself: arranging the document windows, the help file, the tree pane and
// the exit. The standalone programs arrange their windows and open their help the same way.
namespace bidshell {

// "TileH", "TileV", "Casacade", "HelpContent", "HideList" and "FileExit" as entries of the command table.
const QList<ToolCommand> &windowCommands();

// Horizontal: the document windows stacked, each the area's full width; vertical: side by side, each its full
// height. Minimised and hidden windows stay as they are.
void tileDocuments(QMdiArea &area, Qt::Orientation orientation);

// "Help.chm" beside the program, handed to the desktop's viewer for it, without waiting; when none can show
// it, a message names the file.
void openHelp();
// The help file's path beside the program.
QString helpFilePath();

} // namespace bidshell

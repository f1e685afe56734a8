#pragma once

#include "bid/shell/toolcommands.h"

#include <QList>

// The print preview and the print commands of the main window, on the active document window; nothing while
// none is active.
//
// "Print" and "mnuPrint" print the page shown, "PrintGroup" the pages of the selected node's group, "PrintAll"
// every page of the bid in tree order (printedpages.h). The print dialog shows the pages of one copy and takes
// the printer and the number of copies; the copies are printed one after the other, in one job. Pages the
// screen does not show are made aside, so the screen keeps its page. A failure abandons the job and is
// reported in the command's error box.
namespace bidshell {

// "FilePrintPreview", "Print", "mnuPrint", "PrintGroup", "PrintAll".
const QList<ToolCommand> &printCommands();

} // namespace bidshell

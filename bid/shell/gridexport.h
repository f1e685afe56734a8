#pragma once

#include "bid/shell/toolcommands.h"

#include <QList>

namespace bidshell {

// "FileExport": the grid page the active document shows, into a new workbook (frmMain::ExportGridToExcel).
// Nothing while no document window is active or a chart page is shown.
const QList<ToolCommand> &gridExportCommands();

} // namespace bidshell

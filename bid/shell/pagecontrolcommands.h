#pragma once

#include "bid/shell/toolcommands.h"

#include <QList>

// The commands on the active document's page controls: the grid pages' settings and refresh, the charts'
// settings, their drawing tools and their line editing. Each acts on the active document window and does
// nothing while none is active.
namespace bidshell {

// "SetQG", "BackPropertyQG", "RefreshQG"; "SetXL", "PagePropertyXL" and the same for "GL" and "ZT"; the nine
// slope-diagram drawing tools, "Spline" and "HengDao"; "Copy…", "Paste…", "Delete…", "ObjProperty…" and
// "Refresh…" of the three charts.
const QList<ToolCommand> &pageControlCommands();

} // namespace bidshell

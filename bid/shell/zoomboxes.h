#pragma once

#include "bid/shell/toolcommands.h"

#include <QList>

// The zoom boxes and zoom commands of the page-kind toolbars, and the check that keeps those toolbars from
// showing out of place. The main window's members FillZoomLists, OnZoomChange and OnBandShow live here too.
//
// The zoom of a grid page is held by the grid, by the document window and by the kind's page settings; the
// zoom of a chart page by its control (and, after a fit command, by its kind's page settings). The routines
// keep them in step on the active document window; with none active they do nothing.
namespace bidshell {

// The twelve zoom commands, "FitPageQG" to "FitWidthZT", as entries of the command table. "FitPage…" sets
// actual size; "FitHeight…" and "FitWidth…" fit the page to the control's height or width.
const QList<ToolCommand> &zoomCommands();

} // namespace bidshell

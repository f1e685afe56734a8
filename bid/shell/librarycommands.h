#pragma once

#include "bid/shell/toolcommands.h"

namespace bidshell {

// The library commands of the main window: the library windows shown to take their entries into the active
// bid ("FromRenYuan", "FromJiXie", "FromYiQi") or to manage them ("ManageRenYuan", "ManageJiXie",
// "ManageYiQi"), and the active bid's persons, rows and pages copied into the libraries ("ToRenYuan",
// "AllToRenYuan", "ToJiXie", "PageToJiXie", "AllToJiXie", "ToYiQi", "PageToYiQi", "AllToYiQi"). A copy does
// nothing without an active bid, or when the page shown is not of its kind.
const QList<ToolCommand> &libraryCommands();

} // namespace bidshell

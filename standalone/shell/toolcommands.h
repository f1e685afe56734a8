#pragma once

#include "standalone/shell/programdescriptor.h"

#include <QList>

namespace standaloneshell {

class frmChild;

// The commands every standalone program shares, by tool name; a program's own rows (its descriptor's) are
// looked up before these and replace a row of the same name. Names compare exactly, with case; the first
// matching row runs. The document commands act on the active document window when it is of their kind (any,
// one with a grid, a paged one) and do nothing otherwise.
const QList<ToolCommand> &sharedToolCommands();

// A program's own command row that runs action on the active document window; nothing while none is active.
ToolCommand onActiveWindow(const QString &name, void (*action)(frmChild &));

} // namespace standaloneshell

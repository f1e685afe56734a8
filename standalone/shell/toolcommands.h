#pragma once

#include "standalone/shell/programdescriptor.h"

#include <QList>

namespace standaloneshell {

// The commands every paged-table program shares, by tool name; a program's own rows (its descriptor's) are
// looked up after these. Names compare exactly, with case; the first matching row runs. The document commands
// act on the active document window and do nothing while none is active.
const QList<ToolCommand> &sharedToolCommands();

} // namespace standaloneshell

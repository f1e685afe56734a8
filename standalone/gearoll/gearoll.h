#pragma once

#include "standalone/shell/programdescriptor.h"

// Gearoll, the machinery-table program: the shell with the machinery kind.
namespace gearoll {

// The program's values: its row of the paged programs' table with its own offsets and its library's commands
// and window.
const standaloneshell::ProgramDescriptor &descriptor();

} // namespace gearoll

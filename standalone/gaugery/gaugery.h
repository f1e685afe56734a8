#pragma once

#include "standalone/shell/programdescriptor.h"

// Gaugery, the instrument-table program: the shell with the instrument kind.
namespace gaugery {

// The program's values: its row of the paged programs' table with its library's commands and window.
const standaloneshell::ProgramDescriptor &descriptor();

} // namespace gaugery

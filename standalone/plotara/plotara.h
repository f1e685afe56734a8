#pragma once

#include "standalone/shell/programdescriptor.h"

// Plotara, the temporary land-use plan program: the shell with the land-use kind.
namespace plotara {

const standaloneshell::ProgramDescriptor &descriptor();

} // namespace plotara

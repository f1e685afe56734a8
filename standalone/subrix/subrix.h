#pragma once

#include "standalone/shell/programdescriptor.h"

// Subrix, the subcontractor program (表7): the shell with the subcontractor kind.
namespace subrix {

const standaloneshell::ProgramDescriptor &descriptor();

} // namespace subrix

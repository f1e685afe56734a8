#pragma once

#include "standalone/shell/programdescriptor.h"

// Subrana, the special subcontractor program (表8): the shell with the subcontractor kind.
namespace subrana {

const standaloneshell::ProgramDescriptor &descriptor();

} // namespace subrana

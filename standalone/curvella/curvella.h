#pragma once

#include "standalone/shell/chartvariant.h"
#include "standalone/shell/programdescriptor.h"

// Curvella, the management curve program: the shell with one management curve per document window.
namespace curvella {

// The chart the document window hosts: its control, design-time settings and drawing tools.
const standaloneshell::ChartVariant &variant();
// The program's values: ini file, file kind and dialogs, bands and its own commands.
const standaloneshell::ProgramDescriptor &descriptor();

} // namespace curvella

#pragma once

#include "standalone/shell/programdescriptor.h"

// Gaugery, the instrument-table program: the shell with the instrument kind.
namespace gaugery {

// The program's values: base files, ini file, file kind and dialogs, tree, new-document settings, bands and
// its own commands.
const standaloneshell::ProgramDescriptor &descriptor();

// Every band and tool of the main window.
QList<toolbar::BandLayout> bands();

} // namespace gaugery

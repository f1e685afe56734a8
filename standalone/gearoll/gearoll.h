#pragma once

#include "standalone/shell/programdescriptor.h"

// Gearoll, the machinery-table program: the shell with the machinery kind.
namespace gearoll {

// The program's values: base files, ini file, file kind and dialogs, tree, new-document settings, bands and
// its own commands.
const standaloneshell::ProgramDescriptor &descriptor();

// Every band and tool of the main window.
QList<toolbar::BandLayout> bands();

} // namespace gearoll

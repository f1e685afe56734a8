#pragma once

#include "standalone/shell/programdescriptor.h"

// Indexa, a single-sheet program: the shell with its sheet.
namespace indexa {

// The program's values: its template, ini file, file kind and dialogs, new-document settings, zoom box and
// bands.
const standaloneshell::ProgramDescriptor &descriptor();

} // namespace indexa

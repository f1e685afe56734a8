#pragma once

#include "standalone/shell/programdescriptor.h"

// The seven paged-table programs that share one command set (personnel, machinery, instruments, fund use, land
// use and the two subcontractor tables) as one table: each program's files, tree, new-document settings,
// bands, popups and delete-all command. A program's descriptor is its row with its kind adapter; what only one program has (a
// library's command rows) it adds itself.
namespace standaloneshell {

enum class PagedProgram { Vitaroll, Gaugery, Fundara, Plotara, Subrana, Subrix, Gearoll };

// The program's descriptor: its row's values, the offsets and font sizes of its kind's page settings
// (pagemaps), its bands and the delete-all command row; newKind makes its kind adapter.
ProgramDescriptor pagedProgramDescriptor(PagedProgram program, std::function<std::unique_ptr<PagedKind>()> newKind);

// Every band and tool of the program's main window.
QList<toolbar::BandLayout> pagedProgramBands(PagedProgram program);

} // namespace standaloneshell

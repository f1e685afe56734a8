/*
 * Takes the shell's values for this paged program, adds a factory that makes a LandUseKind, and
 * builds the result once, on the first call.
 */
#include "standalone/plotara/plotara.h"

#include "standalone/plotara/landusekind.h"
#include "standalone/shell/pagedprograms.h"

namespace plotara {

const standaloneshell::ProgramDescriptor &descriptor()
{
    static const standaloneshell::ProgramDescriptor program = standaloneshell::pagedProgramDescriptor(
        standaloneshell::PagedProgram::Plotara, [] { return std::make_unique<LandUseKind>(); });
    return program;
}

} // namespace plotara

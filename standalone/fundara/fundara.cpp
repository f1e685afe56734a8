/*
 * Takes the shell's values for this paged program, adds a factory that makes a FundUseKind, and
 * builds the result once, on the first call.
 */
#include "standalone/fundara/fundara.h"

#include "standalone/fundara/fundusekind.h"
#include "standalone/shell/pagedprograms.h"

namespace fundara {

const standaloneshell::ProgramDescriptor &descriptor()
{
    static const standaloneshell::ProgramDescriptor program = standaloneshell::pagedProgramDescriptor(
        standaloneshell::PagedProgram::Fundara, [] { return std::make_unique<FundUseKind>(); });
    return program;
}

} // namespace fundara

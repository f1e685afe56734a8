/*
 * Makes the program's descriptor once, on first use, from the paged programs' shared values and a
 * factory whose true picks the special subcontractor pages.
 */
#include "standalone/subrana/subrana.h"

#include "standalone/shell/pagedprograms.h"
#include "standalone/subrix/subcontractorkind.h"

namespace subrana {

const standaloneshell::ProgramDescriptor &descriptor()
{
    static const standaloneshell::ProgramDescriptor program = standaloneshell::pagedProgramDescriptor(
        standaloneshell::PagedProgram::Subrana, [] { return std::make_unique<subcontractor::SubcontractorKind>(true); });
    return program;
}

} // namespace subrana

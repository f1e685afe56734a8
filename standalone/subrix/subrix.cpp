/*
 * Builds the descriptor on the first call and keeps it; the factory passes false, so its documents
 * hold ordinary subcontractor pages, not special ones.
 */
#include "standalone/subrix/subrix.h"

#include "standalone/shell/pagedprograms.h"
#include "standalone/subrix/subcontractorkind.h"

namespace subrix {

const standaloneshell::ProgramDescriptor &descriptor()
{
    static const standaloneshell::ProgramDescriptor program = standaloneshell::pagedProgramDescriptor(
        standaloneshell::PagedProgram::Subrix, [] { return std::make_unique<subcontractor::SubcontractorKind>(false); });
    return program;
}

} // namespace subrix

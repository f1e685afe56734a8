/*
 * Starts from the shell's values for this paged program and adds what the instrument library
 * needs: its row commands and the maker of its window. The result is built on the first call and
 * shared by later ones.
 */
#include "standalone/gaugery/gaugery.h"

#include "standalone/gaugery/instrumentkind.h"
#include "standalone/shell/pagedprograms.h"
#include "standalone/shell/programlibrary.h"

using namespace Qt::StringLiterals;

namespace gaugery {

namespace {

standaloneshell::ProgramDescriptor makeDescriptor()
{
    standaloneshell::ProgramDescriptor program = standaloneshell::pagedProgramDescriptor(
        standaloneshell::PagedProgram::Gaugery, [] { return std::make_unique<InstrumentKind>(); });
    // Appended, not assigned, so commands that pagedProgramDescriptor has already put in stay.
    program.commands << standaloneshell::rowLibraryCommands();
    program.newLibraryWindow = standaloneshell::libraryWindowMaker<bidlibraries::InstrumentLibraryKind>(u"YiQi"_s, true);
    return program;
}

} // namespace

const standaloneshell::ProgramDescriptor &descriptor()
{
    static const standaloneshell::ProgramDescriptor program = makeDescriptor();
    return program;
}

} // namespace gaugery

#include "standalone/gearoll/gearoll.h"

#include "standalone/gearoll/machinerykind.h"
#include "standalone/shell/pagedprograms.h"
#include "standalone/shell/programlibrary.h"

using namespace Qt::StringLiterals;

namespace gearoll {

namespace {

standaloneshell::ProgramDescriptor makeDescriptor()
{
    standaloneshell::ProgramDescriptor program = standaloneshell::pagedProgramDescriptor(
        standaloneshell::PagedProgram::Gearoll, [] { return std::make_unique<MachineryKind>(); });
    // The program's own forms sit higher and further left than the bid's machinery page: 43.5 mm and 23.5 mm.
    program.offsetT = 2466.45f;
    program.offsetL = 1332.45f;
    program.commands << standaloneshell::rowLibraryCommands();
    program.newLibraryWindow = standaloneshell::libraryWindowMaker<bidlibraries::MachineryLibraryKind>(u"Mach"_s);
    return program;
}

} // namespace

const standaloneshell::ProgramDescriptor &descriptor()
{
    static const standaloneshell::ProgramDescriptor program = makeDescriptor();
    return program;
}

} // namespace gearoll

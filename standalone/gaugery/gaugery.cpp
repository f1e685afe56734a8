#include "standalone/gaugery/gaugery.h"

#include "standalone/gaugery/instrumentkind.h"
#include "standalone/shell/frmchild.h"
#include "standalone/shell/frmmain.h"
#include "standalone/shell/pagedprograms.h"
#include "standalone/shell/programlibrary.h"
#include "standalone/shell/toolcommands.h"

#include "bid/shell/basepaths.h"
#include "grid/view/qgrid2.h"

using namespace Qt::StringLiterals;

namespace gaugery {

namespace {

using standaloneshell::frmChild;
using standaloneshell::frmMain;
using standaloneshell::onActiveWindow;

standaloneshell::ProgramDescriptor makeDescriptor()
{
    standaloneshell::ProgramDescriptor program = standaloneshell::pagedProgramDescriptor(
        standaloneshell::PagedProgram::Gaugery, [] { return std::make_unique<InstrumentKind>(); });
    program.commands
        << onActiveWindow(u"AddSoleToModel"_s, [](frmChild &window) { window.AddRowToModel(window.QG->CurrentRow()); })
        << onActiveWindow(u"AddPageToModel"_s, [](frmChild &window) { window.AddPageToModel(window.QG->TableID); })
        << onActiveWindow(u"AddAllToModel"_s, [](frmChild &window) { window.AddAllToModel(); })
        << standaloneshell::ToolCommand{u"ManageModel"_s, [](frmMain &main, toolbar::Tool &) {
                                            standaloneshell::showLibraryWindow(main, false);
                                        }};
    program.newLibraryWindow = [](QWidget *parent) {
        auto window = standaloneshell::lockedLibraryWindow<bidlibraries::InstrumentLibraryKind>(
            bidshell::basePath(u"YiQi.000"_s), bidshell::basePath(u"YiQi.333"_s), parent);
        window->NumberNewEntries = true;
        return window;
    };
    return program;
}

} // namespace

const standaloneshell::ProgramDescriptor &descriptor()
{
    static const standaloneshell::ProgramDescriptor program = makeDescriptor();
    return program;
}

} // namespace gaugery

#include "standalone/gearoll/gearoll.h"

#include "standalone/gearoll/machinerykind.h"
#include "standalone/shell/frmchild.h"
#include "standalone/shell/frmmain.h"
#include "standalone/shell/programlibrary.h"

#include "baset/maps/pagesettings.h"
#include "bid/files/fileframe.h"

using namespace Qt::StringLiterals;

namespace gearoll {

namespace {

using standaloneshell::frmChild;
using standaloneshell::frmMain;
using standaloneshell::ToolCommand;

ToolCommand onWindow(const QString &name, void (*action)(frmChild &))
{
    return {name, [action](frmMain &main, toolbar::Tool &) {
                if (frmChild *window = main.activeWindow<frmChild>())
                    action(*window);
            }};
}

standaloneshell::ProgramDescriptor makeDescriptor()
{
    standaloneshell::ProgramDescriptor program;
    program.name = u"Gearoll"_s;
    program.iniFileName = u"Ini333.ini"_s;
    program.requiredBaseFiles = {u"Mach.111"_s, u"Mach.333"_s};
    program.templateFile = u"Mach.111"_s;
    program.fileKind = bidfiles::FileKinds::JiXie;
    program.fileFilter = u"Gearoll文件(*.QJX)|*.QJX"_s;
    program.defaultExt = u"QJX"_s;
    program.frameTitle = u"Gearoll"_s;
    program.rootKey = u"JiXie"_s;
    program.rootText = u"表3 拟投入本合同工程的Gearoll表"_s;
    // The bid's machinery page and machinery page selected.
    program.pageImage = 16;
    program.selectedPageImage = 17;
    const pagemaps::PageSettings &machinery = *pagemaps::defaultPageSettings(pagemaps::PageKind::Machinery);
    program.titleFontSize = machinery.titleFontSize;
    program.subTitleFontSize = machinery.subTitleFontSize;
    program.mainFontSize = machinery.mainFontSize;
    // The program's own forms sit higher and further left than the bid's machinery page: 43.5 mm and 23.5 mm.
    program.offsetT = 2466.45f;
    program.offsetL = 1332.45f;
    program.bands = bands();
    program.commands = {
        onWindow(u"DeleteAllJieXie"_s, [](frmChild &window) { window.DeleteAllPages(); }),
    };
    program.commands << standaloneshell::rowLibraryCommands();
    program.newKind = [] { return std::make_unique<MachineryKind>(); };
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

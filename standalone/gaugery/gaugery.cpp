#include "standalone/gaugery/gaugery.h"

#include "standalone/gaugery/instrumentkind.h"
#include "standalone/shell/frmchild.h"
#include "standalone/shell/frmmain.h"
#include "standalone/shell/kinddefaults.h"
#include "standalone/shell/programlibrary.h"
#include "standalone/shell/toolcommands.h"

#include "bid/files/fileframe.h"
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
    standaloneshell::ProgramDescriptor program;
    program.name = u"Gaugery"_s;
    program.iniFileName = u"Ini444.ini"_s;
    program.requiredBaseFiles = {u"YiQi.111"_s, u"YiQi.333"_s};
    program.templateFile = u"YiQi.111"_s;
    program.fileKind = bidfiles::FileKinds::YiQi;
    program.fileFilter = u"Gaugery文件(*.QYQ)|*.QYQ"_s;
    program.defaultExt = u"QYQ"_s;
    program.frameTitle = u"主要试验测量质检仪器"_s;
    program.rootKey = u"YiQi"_s;
    program.rootText = u"表4 拟配备本合同工程主要的材料试验、测量、质检仪器设备表"_s;
    standaloneshell::takeKindDefaults(program, pagemaps::PageKind::Instrument);
    program.bands = bands();
    program.commands = {
        onActiveWindow(u"AddSoleToModel"_s, [](frmChild &window) { window.AddRowToModel(window.QG->CurrentRow()); }),
        onActiveWindow(u"AddPageToModel"_s, [](frmChild &window) { window.AddPageToModel(window.QG->TableID); }),
        onActiveWindow(u"AddAllToModel"_s, [](frmChild &window) { window.AddAllToModel(); }),
        {u"ManageModel"_s, [](frmMain &main, toolbar::Tool &) { standaloneshell::showLibraryWindow(main, false); }},
        onActiveWindow(u"DeleteAllPage"_s, [](frmChild &window) { window.DeleteAllPages(); }),
    };
    program.newKind = [] { return std::make_unique<InstrumentKind>(); };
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

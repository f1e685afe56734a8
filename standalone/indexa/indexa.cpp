#include "standalone/indexa/indexa.h"

#include "standalone/indexa/indexsheet.h"
#include "standalone/shell/sheetbands.h"
#include "standalone/shell/sheetwindow.h"

#include "bid/files/fileframe.h"

using namespace Qt::StringLiterals;

namespace indexa {

namespace {

standaloneshell::ProgramDescriptor makeDescriptor()
{
    standaloneshell::ProgramDescriptor program;
    program.name = u"Indexa"_s;
    program.iniFileName = u"Ini1000.ini"_s;
    program.templateFile = u"JiQi.111"_s;
    program.requiredBaseFiles = {program.templateFile};
    program.fileKind = bidfiles::FileKinds::JiQi;
    program.fileFilter = u"Indexa(*.QJQ)|*.QJQ"_s;
    program.defaultExt = u"QJQ"_s;
    // The program's own form sits lower and further left than the bid's price-index page: 40 mm and 23.2 mm.
    program.offsetT = 2268;
    program.offsetL = 1318.0028f;
    program.bands = standaloneshell::sheetProgramBands();
    program.newSheet = [] { return std::make_unique<IndexSheet>(); };
    program.newWindow = standaloneshell::newSheetWindow;
    // A zoom text that is no number stays in the box as typed.
    program.zoomBoxKeepsText = true;
    return program;
}

} // namespace

const standaloneshell::ProgramDescriptor &descriptor()
{
    static const standaloneshell::ProgramDescriptor program = makeDescriptor();
    return program;
}

} // namespace indexa

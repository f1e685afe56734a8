/*
 * Fills the descriptor of a single-sheet program field by field: file names, document kind, page
 * offsets, bands and the two factories. The window factory gets its records by calling newSheet,
 * so both must be set.
 */
#include "standalone/weightra/weightra.h"

#include "standalone/shell/sheetbands.h"
#include "standalone/shell/sheetwindow.h"
#include "standalone/weightra/weightsheet.h"

#include "baset/maps/pagesettings.h"
#include "bid/files/fileframe.h"

using namespace Qt::StringLiterals;

namespace weightra {

namespace {

standaloneshell::ProgramDescriptor makeDescriptor()
{
    standaloneshell::ProgramDescriptor program;
    program.name = u"Weightra"_s;
    program.iniFileName = u"Ini999.ini"_s;
    program.templateFile = u"TiaoJia.111"_s;
    // Copies templateFile, so that field has to be set before this line.
    program.requiredBaseFiles = {program.templateFile};
    program.fileKind = bidfiles::FileKinds::TiaoJia;
    program.fileFilter = u"Weightra文件(*.QXS)|*.QXS"_s;
    program.defaultExt = u"QXS"_s;
    const pagemaps::PageSettings &page = *pagemaps::defaultPageSettings(pagemaps::PageKind::WeightCoefficients);
    program.offsetT = page.offsetTTwips;
    program.offsetL = page.offsetLTwips;
    program.bands = standaloneshell::sheetProgramBands();
    program.newSheet = [] { return std::make_unique<WeightSheet>(); };
    program.newWindow = standaloneshell::newSheetWindow;
    return program;
}

} // namespace

const standaloneshell::ProgramDescriptor &descriptor()
{
    // Made once, on the first call; later calls return the same object.
    static const standaloneshell::ProgramDescriptor program = makeDescriptor();
    return program;
}

} // namespace weightra

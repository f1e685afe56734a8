/*
 * Fills in the values the shell runs this single-sheet program from and hands out one shared copy.
 * The factories stored in it make a PeriodSheet for the data and the shell's sheet window to show
 * it.
 */
#include "standalone/cyclora/cyclora.h"

#include "standalone/cyclora/periodsheet.h"
#include "standalone/shell/sheetbands.h"
#include "standalone/shell/sheetwindow.h"

#include "baset/maps/pagesettings.h"
#include "bid/files/fileframe.h"

using namespace Qt::StringLiterals;

namespace cyclora {

namespace {

standaloneshell::ProgramDescriptor makeDescriptor()
{
    standaloneshell::ProgramDescriptor program;
    program.name = u"Cyclora"_s;
    program.iniFileName = u"Ini4000.ini"_s;
    program.templateFile = u"ZhouQi.111"_s;
    program.requiredBaseFiles = {program.templateFile};
    program.fileKind = bidfiles::FileKinds::ZhouQi;
    program.fileFilter = u"Cyclora文件(*.QZQ)|*.QZQ"_s;
    program.defaultExt = u"QZQ"_s;
    // The offsets are copied in twips from the page map's defaults, so a change to those defaults
    // moves this program's forms too.
    const pagemaps::PageSettings &page = *pagemaps::defaultPageSettings(pagemaps::PageKind::ProductivityPeriod);
    program.offsetT = page.offsetTTwips;
    program.offsetL = page.offsetLTwips;
    program.bands = standaloneshell::sheetProgramBands();
    program.newSheet = [] { return std::make_unique<PeriodSheet>(); };
    program.newWindow = standaloneshell::newSheetWindow;
    program.zoomBoxText = u"75"_s;
    return program;
}

} // namespace

const standaloneshell::ProgramDescriptor &descriptor()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const standaloneshell::ProgramDescriptor program = makeDescriptor();
    return program;
}

} // namespace cyclora

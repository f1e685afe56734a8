#include "standalone/shell/kinddefaults.h"

#include "baset/maps/pagesettings.h"
#include "bid/files/pagenodes.h"

namespace standaloneshell {

void takeKindDefaults(ProgramDescriptor &program, pagemaps::PageKind kind)
{
    // The paged kinds are numbered alike in the page maps and the bid's model.
    const bidfiles::PageNodeLook &look = *bidfiles::pageNodeLook(bidmodel::PageClass(kind));
    program.pageImage = look.image;
    program.selectedPageImage = look.selectedImage;
    const pagemaps::PageSettings &settings = *pagemaps::defaultPageSettings(kind);
    program.titleFontSize = settings.titleFontSize;
    program.subTitleFontSize = settings.subTitleFontSize;
    program.mainFontSize = settings.mainFontSize;
    program.offsetT = settings.offsetTTwips;
    program.offsetL = settings.offsetLTwips;
}

} // namespace standaloneshell

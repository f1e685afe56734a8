#pragma once

#include "bid/model/pageback.h"
#include "standalone/shell/programdescriptor.h"

namespace standaloneshell {

// The page settings a new document of the program starts with: its template's fonts and offsets, nothing bold
// and no contract section.
inline bidmodel::PageBack newDocumentSettings(const ProgramDescriptor &program)
{
    bidmodel::PageBack settings;
    settings.TitleFontSize = program.titleFontSize;
    settings.SubTitleFontSize = program.subTitleFontSize;
    settings.MainFontSize = program.mainFontSize;
    settings.OffsetL = program.offsetL;
    settings.OffsetT = program.offsetT;
    settings.HeTongDuan.clear();
    return settings;
}

} // namespace standaloneshell

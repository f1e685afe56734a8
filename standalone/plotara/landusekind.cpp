/*
 * Binds the shell's page collection to the land-use page kind, page class, section writer and
 * section reader.
 */
#include "standalone/plotara/landusekind.h"

#include "bid/files/sections.h"

namespace plotara {

LandUseKind::LandUseKind()
    : PageCollectionKind({pagemaps::PageKind::LandUse, bidmodel::PageClasses::YongDi, bidfiles::writeYongDiPages,
                          bidfiles::readYongDiPages})
{
}

} // namespace plotara

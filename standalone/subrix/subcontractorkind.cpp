/*
 * Picks the page map and the node class from one flag, while both variants share the same section
 * writer and reader.
 */
#include "standalone/subrix/subcontractorkind.h"

#include "bid/files/sections.h"

namespace subcontractor {

SubcontractorKind::SubcontractorKind(bool special)
    : PageCollectionKind({special ? pagemaps::PageKind::SpecialSubcontractor : pagemaps::PageKind::Subcontractor,
                          special ? bidmodel::PageClasses::TeShu : bidmodel::PageClasses::FenBao,
                          bidfiles::writeFenBaoPages, bidfiles::readFenBaoPages})
{
}

} // namespace subcontractor

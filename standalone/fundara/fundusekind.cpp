/*
 * Binds the shell's page collection to the fund-use page kind, page class, section writer and
 * section reader.
 */
#include "standalone/fundara/fundusekind.h"

#include "bid/files/sections.h"

namespace fundara {

FundUseKind::FundUseKind()
    : PageCollectionKind({pagemaps::PageKind::FundUse, bidmodel::PageClasses::YongKuan,
                          bidfiles::writeYongKuanPages, bidfiles::readYongKuanPages})
{
}

} // namespace fundara

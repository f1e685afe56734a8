#pragma once

#include "standalone/shell/pagecollectionkind.h"

#include "bid/model/yongkuanpage.h"

// The fund-use kind of Fundara's documents: pages of twenty-one estimate lines, the bid's fund-use pages shown
// and stored through their page map and written as the bid's fund-use section.
namespace fundara {

class FundUseKind : public standaloneshell::PageCollectionKind<bidmodel::YongKuanPages>
{
public:
    FundUseKind();

    bidmodel::YongKuanPages &YongKuanPages() { return pages(); }
};

} // namespace fundara

#pragma once

#include "standalone/shell/pagecollectionkind.h"

#include "bid/model/yongdipage.h"

// The land-use kind of Plotara's documents: pages of seventeen land-use lines, the bid's land-use pages shown
// and stored through their page map and written as the bid's land-use section.
namespace plotara {

class LandUseKind : public standaloneshell::PageCollectionKind<bidmodel::YongDiPages>
{
public:
    LandUseKind();

    bidmodel::YongDiPages &YongDiPages() { return pages(); }
};

} // namespace plotara

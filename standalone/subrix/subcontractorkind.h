#pragma once

#include "standalone/shell/pagecollectionkind.h"

#include "bid/model/fenbaopage.h"

// The subcontractor kind of Subrix's and Subrana's documents: pages of a heading and thirty lines, the bid's
// subcontractor or special subcontractor pages shown and stored through their page map and written as the
// bid's subcontractor section. The two programs differ only in the kind's page map and node look.
namespace subcontractor {

class SubcontractorKind : public standaloneshell::PageCollectionKind<bidmodel::FenBaoPages>
{
public:
    // Subrix's subcontractors (表7), or with special Subrana's special subcontractors (表8).
    explicit SubcontractorKind(bool special);

    bidmodel::FenBaoPages &FenBaoPages() { return pages(); }
};

} // namespace subcontractor

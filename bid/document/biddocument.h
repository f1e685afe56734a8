#pragma once

#include "bid/files/biddata.h"

// One bid without a window: the bid's data as the files hold it (bidfiles::BidData) and its changed flag. A
// reader fills a fresh document and the document window takes it whole (frmChild::takeDocument), so a refused
// file leaves the open bid as it was.
namespace biddocument {

class BidDocument : public bidfiles::BidData
{
public:
    // Empty collections and trees, counters at 0, the one-page records as their classes make them, no page
    // settings; both trees share the list of the 27 page-tree icons.
    BidDocument();

    // Changed since it was last saved or loaded.
    bool IsDirty = false;
};

} // namespace biddocument

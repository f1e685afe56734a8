#pragma once

#include "bid/files/biddata.h"

// What a new, untitled bid holds.
namespace bidfiles {

// Fills an empty bid as a new one: one group node per kind in the two trees (Integer tags: -1 on the groups and the
// one-page nodes, 1 on each first page; the groups with a page expanded; no node for the organisation chart), one
// empty person or page of each paged kind with ID 1 and the counters at 1, and the page settings of the fourteen
// kinds (the grid kinds' zoom, offsets and fonts from pagemaps::defaultPageSettings, PageCount 1). The one-page
// records keep what they hold.
void fillNewBid(BidData &bid);

// How many icons a bid's tree image list needs: the nodes use the indexes 1 to 27.
constexpr int treeImageCount = 27;

} // namespace bidfiles

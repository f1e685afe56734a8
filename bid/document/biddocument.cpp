/*
 * Builds the empty document by handing the page-tree icons to its base class.
 */
#include "bid/document/biddocument.h"

#include "bid/document/treeicons.h"

namespace biddocument {

BidDocument::BidDocument() : bidfiles::BidData(pageTreeImages()) {}

} // namespace biddocument

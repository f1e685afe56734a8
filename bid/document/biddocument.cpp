#include "bid/document/biddocument.h"

#include "bid/document/treeicons.h"

namespace biddocument {

BidDocument::BidDocument()
{
    const std::shared_ptr<widgets::ImageList> images = pageTreeImages();
    Tr0.setImageList(images);
    Tr1.setImageList(images);
}

} // namespace biddocument

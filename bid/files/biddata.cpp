/*
 * Maps the number of a paged kind to its counter and its tree in a BidData, so that callers can
 * loop over kinds instead of naming members. The results point into the bid and must not outlive
 * it.
 */
#include "bid/files/biddata.h"

namespace bidfiles {

BidData::BidData(std::shared_ptr<widgets::ImageList> images)
{
    // Copied here and moved only on the next line: the move leaves images null, so the order
    // matters.
    Tr0.setImageList(images);
    Tr1.setImageList(std::move(images));
}

vb::Long *counterOf(BidData &bid, bidmodel::PageClass kind)
{
    namespace k = bidmodel::PageClasses;
    switch (kind) {
    case k::RenYuan: return &bid.RenYuanCount;
    case k::JiXie: return &bid.MachinePageCount;
    case k::YiQi: return &bid.YiQiPageCount;
    case k::YongKuan: return &bid.YongKuanPageCount;
    case k::YongDi: return &bid.YongDiPageCount;
    case k::FenBao: return &bid.FenBaoPageCount;
    case k::TeShu: return &bid.TeShuFenBaoPageCount;
    default: return nullptr;
    }
}

const vb::Long *counterOf(const BidData &bid, bidmodel::PageClass kind)
{
    return counterOf(const_cast<BidData &>(bid), kind);
}

widgets::Tree &treeOf(BidData &bid, bidmodel::PageClass kind)
{
    return kind >= bidmodel::PageClasses::RenYuan && kind <= bidmodel::PageClasses::YiQi ? bid.Tr0 : bid.Tr1;
}

const widgets::Tree &treeOf(const BidData &bid, bidmodel::PageClass kind)
{
    return treeOf(const_cast<BidData &>(bid), kind);
}

} // namespace bidfiles

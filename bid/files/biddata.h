#pragma once

#include "bid/model/fenbaopage.h"
#include "bid/model/jiqi.h"
#include "bid/model/machinepage.h"
#include "bid/model/pageback.h"
#include "bid/model/renyuan.h"
#include "bid/model/tablekind.h"
#include "bid/model/xishu.h"
#include "bid/model/yiqipage.h"
#include "bid/model/yongdipage.h"
#include "bid/model/yongkuanpage.h"
#include "bid/model/zhouqipage.h"

#include "platform/widgets/tree.h"

#include <memory>

// Everything of one bid that its project file holds, free of widgets: the page settings, the persons and pages of
// every kind, the one-page records, both page trees and the seven ID counters. The charts' data is the chart
// controls' own and not held here. A document owns one; a load fills a fresh one, which the document takes in one
// swap.
namespace bidfiles {

class BidData
{
public:
    // Both trees share images (nullptr: none; the tree section reader then checks no image numbers).
    explicit BidData(std::shared_ptr<widgets::ImageList> images = {});
    BidData(const BidData &) = delete;
    BidData &operator=(const BidData &) = delete;

    bidmodel::PageBacks PageBacks;
    bidmodel::RenYuans RenYuans;
    bidmodel::MachinePages MachinePages;
    bidmodel::YiQiPages YiQiPages;
    bidmodel::YongKuanPages YongKuanPages;
    bidmodel::YongDiPages YongDiPages;
    bidmodel::FenBaoPages FenBaoPages;
    bidmodel::FenBaoPages TeShuFenBaoPages;
    bidmodel::XiShu ZhaoBiaoXiShu;
    bidmodel::XiShu TouBiaoXiShu;
    bidmodel::JiQi JiQi;
    bidmodel::ZhouQiPage ZhouQiPage;
    widgets::Tree Tr0; // persons, machinery, instruments
    widgets::Tree Tr1; // the other kinds

    // The last ID issued for each paged kind; a page or person added next takes the counter plus one.
    vb::Long RenYuanCount = 0;
    vb::Long MachinePageCount = 0;
    vb::Long YiQiPageCount = 0;
    vb::Long YongKuanPageCount = 0;
    vb::Long YongDiPageCount = 0;
    vb::Long FenBaoPageCount = 0;
    vb::Long TeShuFenBaoPageCount = 0;
};

// The counter of a paged kind (2 to 8), nullptr for any other number.
vb::Long *counterOf(BidData &bid, bidmodel::PageClass kind);
const vb::Long *counterOf(const BidData &bid, bidmodel::PageClass kind);
// The tree that holds a kind's node: Tr0 for kinds 2 to 4, Tr1 for the others.
widgets::Tree &treeOf(BidData &bid, bidmodel::PageClass kind);
const widgets::Tree &treeOf(const BidData &bid, bidmodel::PageClass kind);

// Runs body(collection) with the collection of a paged kind (2 to 8), const with a const bid; false for any other
// number.
template <typename Bid, typename Body>
bool withPages(Bid &bid, bidmodel::PageClass kind, Body &&body)
{
    namespace k = bidmodel::PageClasses;
    switch (kind) {
    case k::RenYuan: body(bid.RenYuans); return true;
    case k::JiXie: body(bid.MachinePages); return true;
    case k::YiQi: body(bid.YiQiPages); return true;
    case k::YongKuan: body(bid.YongKuanPages); return true;
    case k::YongDi: body(bid.YongDiPages); return true;
    case k::FenBao: body(bid.FenBaoPages); return true;
    case k::TeShu: body(bid.TeShuFenBaoPages); return true;
    default: return false;
    }
}

} // namespace bidfiles

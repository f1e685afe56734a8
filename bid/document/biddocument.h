#pragma once

#include "bid/model/fenbaopage.h"
#include "bid/model/jiqi.h"
#include "bid/model/machinepage.h"
#include "bid/model/pageback.h"
#include "bid/model/renyuan.h"
#include "bid/model/xishu.h"
#include "bid/model/yiqipage.h"
#include "bid/model/yongdipage.h"
#include "bid/model/yongkuanpage.h"
#include "bid/model/zhouqipage.h"

#include "platform/widgets/tree.h"

#include <memory>

// One bid without a window: its counters, collections, one-page records, page settings, changed flag and both
// page trees. A reader fills a fresh document and the document window takes it whole (frmChild::takeDocument),
// so a refused file leaves the open bid as it was.
namespace biddocument {

class BidDocument
{
public:
    // Empty collections and trees, counters at 0, the one-page records as their classes make them, no page
    // settings; both trees share the list of the 27 page-tree icons.
    BidDocument();
    BidDocument(const BidDocument &) = delete;
    BidDocument &operator=(const BidDocument &) = delete;

    // Persons and pages issued so far per paged kind; the next one takes the counter plus 1. Deleting never
    // lowers a counter.
    vb::Long RenYuanCount = 0;
    vb::Long MachinePageCount = 0;
    vb::Long YiQiPageCount = 0;
    vb::Long YongKuanPageCount = 0;
    vb::Long YongDiPageCount = 0;
    vb::Long FenBaoPageCount = 0;
    vb::Long TeShuFenBaoPageCount = 0;

    // Changed since it was last saved or loaded.
    bool IsDirty = false;

    bidmodel::RenYuans RenYuans;
    bidmodel::MachinePages MachinePages;
    bidmodel::YiQiPages YiQiPages;
    bidmodel::YongKuanPages YongKuanPages;
    bidmodel::YongDiPages YongDiPages;
    bidmodel::FenBaoPages FenBaoPages;
    bidmodel::FenBaoPages TeShuFenBaoPages;
    bidmodel::JiQi JiQi;
    bidmodel::XiShu ZhaoBiaoXiShu; // the tender documents' weights
    bidmodel::XiShu TouBiaoXiShu;   // the bidder's
    bidmodel::ZhouQiPage ZhouQiPage;
    bidmodel::PageBacks PageBacks; // keyed by the kinds' key words

    // Persons, machinery pages and instrument pages.
    widgets::Tree Tr0;
    // Fund use, land use, subcontractors, special subcontractors, weights, price index and the four charts.
    widgets::Tree Tr1;
};

} // namespace biddocument

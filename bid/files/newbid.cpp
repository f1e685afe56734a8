/*
 * Builds the starting content of a bid in three steps that fill different members: the tree nodes,
 * the first pages with their counters, and the page settings. The steps pass nothing to each other
 * but must agree on the ID 1: the child keys end in 1, the pages get ID 1 and the counters stand
 * at 1. The first person's node text and name come from one constant, so they agree as well.
 */
#include "bid/files/newbid.h"

#include "bid/files/pagenodes.h"

#include "baset/maps/pagesettings.h"

using namespace Qt::StringLiterals;

namespace bidfiles {

namespace {

namespace k = bidmodel::PageClasses;

const QString firstPersonName = u"人员1"_s;

// One group node. Its key is not held here: addNodes makes it from kind, which also chooses the
// tree.
struct GroupNode
{
    bidmodel::PageClass kind;
    QString text;
    int image; // also its selected image
};

// In the order the nodes are added: Tr0's three groups, then Tr1's. The organisation chart has none.
const QList<GroupNode> &groupNodes()
{
    static const QList<GroupNode> nodes{
        {k::RenYuan, u"表2 拟在本合同工程任职的Vitaroll表"_s, 14},
        {k::JiXie, u"表3 拟投入本合同工程的Gearoll表"_s, 12},
        {k::YiQi, u"表4 拟配备本合同工程主要的材料试验、测量、质检仪器设备表"_s, 13},
        {k::YongKuan, u"表5 Fundara"_s, 1},
        {k::YongDi, u"表6 Plotara"_s, 2},
        {k::FenBao, u"表7 Subrix"_s, 3},
        {k::TeShu, u"表8 Subrana"_s, 4},
        {k::TiaoJia, u"表9 调价公式的近似权重系数表"_s, 5},
        {k::JiQi, u"表10 Indexa"_s, 6},
        {k::XieLv, u"施组 表2 Inclina"_s, 7},
        {k::QuXian, u"施组 表3 Curvella"_s, 8},
        {k::ZhouQi, u"施组 表6 Cyclora"_s, 9},
        {k::ZongTi, u"施组 表7 Planora"_s, 10},
    };
    return nodes;
}

// Each group with its first page under it (expanded), or alone for a one-page kind.
void addNodes(BidData &bid)
{
    for (const GroupNode &g : groupNodes()) {
        const QString key = bidmodel::PageKindKey(g.kind);
        widgets::TreeNodes &nodes = treeOf(bid, g.kind).Nodes();
        const auto group = nodes.Add(key, g.text, g.image, g.image);
        group->setTag(vb::Variant(vb::Integer(-1)));
        // No look means a one-page kind, whose group stays without a child. A paged kind goes on:
        // JiXie gets a child with the text 机械页1.
        const PageNodeLook *page = pageNodeLook(g.kind);
        if (!page)
            continue;
        group->setExpanded(true);
        const QString text = page->textStem.isEmpty() ? firstPersonName : page->textStem + u"1"_s;
        // The child's key is the group's key with the page's ID behind it, so this 1 must stay the
        // ID that addFirstPages gives.
        nodes.Add(key, widgets::Relationship::Child, key + u"1"_s, text, page->image, page->selectedImage)
            ->setTag(vb::Variant(vb::Integer(1)));
    }
}

void addFirstPages(BidData &bid)
{
    bid.RenYuans.Add(1, firstPersonName, true, u"（学校）"_s, u"（专业）"_s, u"专业，"_s);
    bid.MachinePages.Add(1);
    bid.YiQiPages.Add(1);
    bid.YongKuanPages.Add(1);
    bid.YongDiPages.Add(1);
    bid.FenBaoPages.Add(1);
    bid.TeShuFenBaoPages.Add(1);
    // Relies on the paged kinds being consecutive numbers: outside them counterOf returns nullptr,
    // which must not be dereferenced.
    for (bidmodel::PageClass kind = k::RenYuan; kind <= k::TeShu; ++kind)
        *counterOf(bid, kind) = 1;
}

void addPageSettings(BidData &bid)
{
    for (bidmodel::PageClass kind = k::First; kind <= k::Last; ++kind) {
        // Added before the defaults are looked up, so a kind without defaults has its entry too.
        const auto entry = bid.PageBacks.Add(bidmodel::PageKindKey(kind));
        const pagemaps::PageSettings *settings = pagemaps::defaultPageSettings(pagemaps::PageKind(kind));
        if (!settings)
            continue; // the organisation chart and the charts keep a fresh entry
        // For a paged kind this equals its counter; saving a project copies the counter over it.
        entry->PageCount = 1;
        entry->ZoomFactor = settings->zoomFactor;
        entry->TitleFontSize = settings->titleFontSize;
        entry->SubTitleFontSize = settings->subTitleFontSize;
        entry->MainFontSize = settings->mainFontSize;
        entry->OffsetT = settings->offsetTTwips;
        entry->OffsetL = settings->offsetLTwips;
    }
}

} // namespace

void fillNewBid(BidData &bid)
{
    addNodes(bid);
    addFirstPages(bid);
    addPageSettings(bid);
}

} // namespace bidfiles

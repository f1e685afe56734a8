#pragma once

#include "platform/vb/numeric.h"

#include <QString>

// The fourteen table kinds of a bid: their numbers (PageClass) and key words (PageKindKey).
namespace bidmodel {

using PageClass = vb::Long;

namespace PageClasses {
constexpr PageClass None = 0; // a node key that matches no kind
constexpr PageClass JiGou = 1;
constexpr PageClass RenYuan = 2;
constexpr PageClass JiXie = 3;
constexpr PageClass YiQi = 4;
constexpr PageClass YongKuan = 5;
constexpr PageClass YongDi = 6;
constexpr PageClass FenBao = 7;
constexpr PageClass TeShu = 8;
constexpr PageClass TiaoJia = 9;
constexpr PageClass JiQi = 10;
constexpr PageClass XieLv = 11;
constexpr PageClass QuXian = 12;
constexpr PageClass ZhouQi = 13;
constexpr PageClass ZongTi = 14;
constexpr PageClass First = JiGou;
constexpr PageClass Last = ZongTi;
} // namespace PageClasses

// The grid page kinds: 2 to 10 and 13 (the page settings' kinds); 11, 12 and 14 are the chart kinds.
constexpr bool isGridKind(PageClass kind)
{
    return (kind >= PageClasses::RenYuan && kind <= PageClasses::JiQi) || kind == PageClasses::ZhouQi;
}

// The kind's key word ("JiGou" ... "ZongTi"); the empty text for 0 and any number outside 1 to 14.
QString PageKindKey(PageClass kind);

// The kind of a page-tree node, from its key alone: the first four characters compared exactly, with case
// ("Yong" decided by the fifth: "K" fund use, anything else land use); 0 when no kind matches.
PageClass ClassOfNode(QStringView nodeKey);

} // namespace bidmodel

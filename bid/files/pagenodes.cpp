/*
 * Looks up how a paged kind's nodes are shown in a fixed table. The table is built on the first
 * call and never changed afterwards, so the returned pointer stays valid for later use.
 */
#include "bid/files/pagenodes.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace bidfiles {

const PageNodeLook *pageNodeLook(bidmodel::PageClass kind)
{
    namespace k = bidmodel::PageClasses;
    static const QHash<bidmodel::PageClass, PageNodeLook> looks{
        {k::RenYuan, {{}, 14, 15}},
        {k::JiXie, {u"机械页"_s, 16, 17}},
        {k::YiQi, {u"仪器页"_s, 18, 19}},
        {k::YongKuan, {u"用款估算页"_s, 20, 21}},
        {k::YongDi, {u"临时用地页"_s, 22, 23}},
        {k::FenBao, {u"分包页"_s, 24, 25}},
        {k::TeShu, {u"特殊分包页"_s, 26, 27}},
    };
    const auto found = looks.constFind(kind);
    return found == looks.constEnd() ? nullptr : &*found;
}

} // namespace bidfiles

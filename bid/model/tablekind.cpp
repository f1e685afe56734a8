/*
 * Translates table-kind numbers into key words, and page-tree node keys into kind numbers. Two
 * constant tables drive this: PageKindKey searches kindKeys by number, and ClassOfNode searches
 * prefixes by the first four characters of the key. Both stop at the first match.
 */
#include "bid/model/tablekind.h"

#include <array>

using namespace Qt::StringLiterals;

namespace bidmodel {

namespace {

// Row type of both tables: key is the whole key word in kindKeys but only a four-character prefix
// in prefixes. The views refer to string literals, which last for the whole run.
struct KindKey
{
    PageClass kind;
    QStringView key;
};

// In kind order; PageKindKey and the PageBacks of a document follow it.
constexpr std::array<KindKey, 14> kindKeys{{
    {PageClasses::JiGou, u"JiGou"},
    {PageClasses::RenYuan, u"RenYuan"},
    {PageClasses::JiXie, u"JiXie"},
    {PageClasses::YiQi, u"YiQi"},
    {PageClasses::YongKuan, u"YongKuan"},
    {PageClasses::YongDi, u"YongDi"},
    {PageClasses::FenBao, u"FenBao"},
    {PageClasses::TeShu, u"TeShu"},
    {PageClasses::TiaoJia, u"TiaoJia"},
    {PageClasses::JiQi, u"JiQi"},
    {PageClasses::XieLv, u"XieLv"},
    {PageClasses::QuXian, u"QuXian"},
    {PageClasses::ZhouQi, u"ZhouQi"},
    {PageClasses::ZongTi, u"ZongTi"},
}};

// The four-character prefixes in the order they are tried; "Yong" stands for both fund use and land use.
constexpr std::array<KindKey, 13> prefixes{{
    {PageClasses::JiGou, u"JiGo"},
    {PageClasses::RenYuan, u"RenY"},
    {PageClasses::JiXie, u"JiXi"},
    {PageClasses::YiQi, u"YiQi"},
    {PageClasses::YongKuan, u"Yong"},
    {PageClasses::FenBao, u"FenB"},
    {PageClasses::TeShu, u"TeSh"},
    {PageClasses::TiaoJia, u"Tiao"},
    {PageClasses::JiQi, u"JiQi"},
    {PageClasses::XieLv, u"XieL"},
    {PageClasses::QuXian, u"QuXi"},
    {PageClasses::ZhouQi, u"Zhou"},
    {PageClasses::ZongTi, u"Zong"},
}};

} // namespace

QString PageKindKey(PageClass kind)
{
    for (const KindKey &entry : kindKeys) {
        if (entry.kind == kind)
            return entry.key.toString();
    }
    return {};
}

PageClass ClassOfNode(QStringView nodeKey)
{
    // A key shorter than four characters is taken whole, so it equals no prefix and ends as None.
    const QStringView head = nodeKey.left(4);
    for (const KindKey &entry : prefixes) {
        if (head != entry.key)
            continue;
        // "YongDi" matches the "Yong" entry, but its first five characters are "YongD", so the
        // result is YongDi. A bare "Yong" gives YongDi too.
        if (entry.kind == PageClasses::YongKuan)
            return nodeKey.left(5) == u"YongK" ? PageClasses::YongKuan : PageClasses::YongDi;
        return entry.kind;
    }
    return PageClasses::None;
}

} // namespace bidmodel

/*
 * Builds instrument pages of fixed rows and finds the position after the last used one. Index is
 * text here and counts as content, so a row holding nothing else still stops the backward scan.
 */
#include "bid/model/yiqipage.h"

#include "bid/model/lastemptyindex.h"

namespace bidmodel {

bool cYiQi::IsEmpty() const
{
    return Index.isEmpty() && MC.isEmpty() && XingHao.isEmpty() && DanWei.isEmpty() && ShuLiang.isEmpty()
           && BeiZhu.isEmpty();
}

cYiQis::Pointer cYiQis::Add(vb::Long ID, const QString &Index, const QString &MC)
{
    auto row = std::make_shared<cYiQi>();
    row->ID = ID;
    row->Index = Index;
    row->MC = MC;
    return store(row, QString::number(ID));
}

YiQiPage::YiQiPage()
{
    // Index must stay empty here: if the rows were numbered, LastEmptyIndex would return 21 for a
    // new page.
    for (int i = 1; i <= fixedRows; ++i)
        cYiQis.Add(i, {}, {});
}

vb::Long YiQiPage::LastEmptyIndex() const { return lastEmptyIndex(cYiQis, fixedRows); }

YiQiPages::Pointer YiQiPages::Add(vb::Long ID)
{
    auto page = std::make_shared<YiQiPage>();
    page->ID = ID;
    return store(page);
}

void CopyYiQi(const cYiQi &Source, cYiQi &Target)
{
    Target.BeiZhu = Source.BeiZhu;
    Target.DanWei = Source.DanWei;
    Target.MC = Source.MC;
    Target.ShuLiang = Source.ShuLiang;
    Target.XingHao = Source.XingHao;
}

} // namespace bidmodel

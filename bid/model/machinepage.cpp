/*
 * Builds machinery pages with a fixed set of rows and finds where the next entry goes. The page
 * constructor adds rows in ascending order, so row i sits at position i, and LastEmptyIndex relies
 * on that when it walks the rows backwards, asking IsEmpty of each.
 */
#include "bid/model/machinepage.h"

#include "bid/model/lastemptyindex.h"

namespace bidmodel {

bool cJiXie::IsEmpty() const
{
    return MC.isEmpty() && XingHao.isEmpty() && GongLv.isEmpty() && ChangPai.isEmpty() && ShuLiang.isEmpty()
           && YongYou.isEmpty() && XinGou.isEmpty() && ZuLin.isEmpty() && XinJiuChengDu.isEmpty()
           && JinChangShiJian.isEmpty();
}

cJiXies::Pointer cJiXies::Add(vb::Long ID, vb::Long Index, const QString &MC)
{
    auto row = std::make_shared<cJiXie>();
    row->ID = ID;
    row->Index = Index;
    row->MC = MC;
    return store(row, QString::number(ID));
}

MachinePage::MachinePage()
{
    for (int i = 1; i <= fixedRows; ++i)
        cJiXies.Add(i, i, {});
}

// Gaps are not reused: with only rows 1 and 3 filled, the scan stops at row 3 and returns 4.
vb::Long MachinePage::LastEmptyIndex() const { return lastEmptyIndex(cJiXies, fixedRows); }

MachinePages::Pointer MachinePages::Add(vb::Long ID)
{
    auto page = std::make_shared<MachinePage>();
    page->ID = ID;
    return store(page);
}

void CopyJiXie(const cJiXie &Source, cJiXie &Target)
{
    Target.ChangPai = Source.ChangPai;
    Target.GongLv = Source.GongLv;
    Target.JinChangShiJian = Source.JinChangShiJian;
    Target.MC = Source.MC;
    Target.ShuLiang = Source.ShuLiang;
    Target.XingHao = Source.XingHao;
    Target.XinGou = Source.XinGou;
    Target.XinJiuChengDu = Source.XinJiuChengDu;
    Target.YongYou = Source.YongYou;
    Target.ZuLin = Source.ZuLin;
}

} // namespace bidmodel

/*
 * Builds fund-use pages: the constructor first adds all the rows, then writes the form's fixed
 * texts into some of them by position. Those rows are therefore not empty on a new page, while
 * rows 7 to 19 are.
 */
#include "bid/model/yongkuanpage.h"

using namespace Qt::StringLiterals;

namespace bidmodel {

bool YongKuan::IsEmpty() const
{
    return ShiJian.isEmpty() && FenQiJinE.isEmpty() && FenQiBaiFenBi.isEmpty() && LeiJiJinE.isEmpty()
           && LeiJiBaiFenBi.isEmpty();
}

YongKuans::Pointer YongKuans::Add(vb::Long ID)
{
    auto row = std::make_shared<YongKuan>();
    row->ID = ID;
    return store(row, QString::number(ID));
}

YongKuanPage::YongKuanPage()
{
    for (int i = 1; i <= fixedRows; ++i)
        YongKuans.Add(i);
    // The periods are written with the full-width tilde; the total line has three blanks inside.
    YongKuans.Item(1)->ShiJian = u"第一次开工预付款"_s;
    // Rows 2 to 6 each cover three periods: row n runs from 3n-5 to 3n-3, so row 4 gives 7 to 9.
    YongKuans.Item(2)->ShiJian = u"1～3"_s;
    YongKuans.Item(3)->ShiJian = u"4～6"_s;
    YongKuans.Item(4)->ShiJian = u"7～9"_s;
    YongKuans.Item(5)->ShiJian = u"10～12"_s;
    YongKuans.Item(6)->ShiJian = u"13～15"_s;
    YongKuans.Item(20)->ShiJian = u"缺陷责任期"_s;
    YongKuans.Item(21)->ShiJian = u"小   计"_s;
    YongKuans.Item(21)->FenQiBaiFenBi = u"100.00"_s;
}

YongKuanPages::Pointer YongKuanPages::Add(vb::Long ID)
{
    auto page = std::make_shared<YongKuanPage>();
    page->ID = ID;
    return store(page);
}

} // namespace bidmodel

/*
 * Builds land-use pages whose rows are keyed by their number as text, the last one preset with a
 * total label.
 */
#include "bid/model/yongdipage.h"

using namespace Qt::StringLiterals;

namespace bidmodel {

bool YongDi::IsEmpty() const
{
    return YongTu.isEmpty() && MianJiCaiDi.isEmpty() && MianJiShuiTian.isEmpty() && MianJiHanDi.isEmpty()
           && MianJiGuoYuan.isEmpty() && ShiJian.isEmpty() && ZhuangHao.isEmpty() && ZuoCe.isEmpty()
           && YouCe.isEmpty();
}

YongDis::Pointer YongDis::Add(vb::Long ID)
{
    auto row = std::make_shared<YongDi>();
    row->ID = ID;
    return store(row, QString::number(ID));
}

YongDiPage::YongDiPage()
{
    for (int i = 1; i <= fixedRows; ++i)
        YongDis.Add(i);
    // Must follow the loop, which creates row 17. The label makes IsEmpty false for this row even
    // on a new page.
    YongDis.Item(17)->YongTu = u"租用面积合计"_s;
}

YongDiPages::Pointer YongDiPages::Add(vb::Long ID)
{
    auto page = std::make_shared<YongDiPage>();
    page->ID = ID;
    return store(page);
}

} // namespace bidmodel

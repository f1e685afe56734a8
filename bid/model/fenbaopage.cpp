/*
 * Makes subcontractor pages with their fixed rows, each row keyed by its ID as text.
 */
#include "bid/model/fenbaopage.h"

using namespace Qt::StringLiterals;

namespace bidmodel {

bool FenBao::IsEmpty() const { return NeiRong.isEmpty() && JiaZhi.isEmpty(); }

FenBaos::Pointer FenBaos::Add(vb::Long ID)
{
    auto row = std::make_shared<FenBao>();
    row->ID = ID;
    return store(row, QString::number(ID));
}

FenBaoPage::FenBaoPage()
{
    for (int i = 1; i <= fixedRows; ++i)
        FenBaos.Add(i);
    // Position 30 exists only after the loop; its caption means this row is never IsEmpty on a new
    // page.
    FenBaos.Item(30)->NeiRong = u"分包值合计"_s;
}

FenBaoPages::Pointer FenBaoPages::Add(vb::Long ID)
{
    auto page = std::make_shared<FenBaoPage>();
    page->ID = ID;
    return store(page);
}

} // namespace bidmodel

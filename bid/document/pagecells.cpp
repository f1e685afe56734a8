#include "bid/document/pagecells.h"

#include "bid/model/recordfields.h"

using namespace Qt::StringLiterals;

namespace biddocument {

namespace {

// A field of the page itself (line 0) or of its line-th row.
template <typename Page, typename Rows>
QString *pageOrRowField(Page &page, Rows &rows, const pagemaps::ValueCell &cell)
{
    if (cell.line == 0)
        return bidmodel::textField(page, cell.field);
    const auto row = rows.Item(cell.line);
    return row ? bidmodel::textField(*row, cell.field) : nullptr;
}

// A page whose own fields the map never names: only its rows.
template <typename Rows>
QString *rowField(Rows &rows, const pagemaps::ValueCell &cell)
{
    if (cell.line == 0)
        return nullptr;
    const auto row = rows.Item(cell.line);
    return row ? bidmodel::textField(*row, cell.field) : nullptr;
}

} // namespace

QString *fieldAt(bidmodel::RenYuan &person, const pagemaps::ValueCell &cell)
{
    return pageOrRowField(person, person.JingLis, cell);
}

QString *fieldAt(bidmodel::MachinePage &page, const pagemaps::ValueCell &cell)
{
    return rowField(page.cJiXies, cell);
}

QString *fieldAt(bidmodel::YiQiPage &page, const pagemaps::ValueCell &cell)
{
    return rowField(page.cYiQis, cell);
}

QString *fieldAt(bidmodel::YongKuanPage &page, const pagemaps::ValueCell &cell)
{
    return pageOrRowField(page, page.YongKuans, cell);
}

QString *fieldAt(bidmodel::YongDiPage &page, const pagemaps::ValueCell &cell)
{
    return rowField(page.YongDis, cell);
}

QString *fieldAt(bidmodel::FenBaoPage &page, const pagemaps::ValueCell &cell)
{
    return pageOrRowField(page, page.FenBaos, cell);
}

QString *fieldAt(bidmodel::ZhouQiPage &page, const pagemaps::ValueCell &cell)
{
    return rowField(page.ZhouQis, cell);
}

QString *fieldAt(bidmodel::JiQi &index, const pagemaps::ValueCell &cell)
{
    return cell.line == 0 ? bidmodel::textField(index, cell.field) : nullptr;
}

QString *fieldAt(XiShuPair &weights, const pagemaps::ValueCell &cell)
{
    if (cell.line != 0)
        return nullptr;
    // Both sets are of the same type and so share their field names; only the cell's object name
    // tells which side is meant.
    if (cell.object == u"ZhaoBiaoXiShu"_s)
        return bidmodel::textField(weights.ZhaoBiaoXiShu, cell.field);
    if (cell.object == u"TouBiaoXiShu"_s)
        return bidmodel::textField(weights.TouBiaoXiShu, cell.field);
    return nullptr;
}

} // namespace biddocument

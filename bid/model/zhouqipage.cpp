/*
 * Builds pages whose rows start with a number, an item name and a unit, the last two taken from a
 * constant table in row order.
 */
#include "bid/model/zhouqipage.h"

#include <array>

using namespace Qt::StringLiterals;

namespace bidmodel {

namespace {

struct Preset
{
    QStringView XiangMu;
    QStringView DanWei;
};

// The units are written with an ASCII digit after the m, not a superscript.
constexpr std::array<Preset, ZhouQiPage::fixedRows> presets{{
    {u"特殊路基处理", u"km"},
    {u"路基填筑", u"万m3"},
    {u"路面基层", u"万m2"},
    {u"路面面层", u"万m2"},
    {u"路基防护及排水", u"km"},
    {u"涵洞", u"道"},
    {u"通道", u"道"},
    {u"桥梁桩基", u"根"},
    {u"桥梁墩台", u"座"},
    {u"梁体预置安装", u"片"},
}};

} // namespace

ZhouQis::Pointer ZhouQis::Add(vb::Long ID)
{
    auto row = std::make_shared<ZhouQi>();
    row->ID = ID;
    return store(row, QString::number(ID));
}

ZhouQiPage::ZhouQiPage()
{
    for (int i = 1; i <= fixedRows; ++i) {
        const auto row = ZhouQis.Add(i);
        row->XuHao = QString::number(i);
        // Rows count from 1 and the table from 0, so row 2 takes presets[1], "路基填筑" with "万m3".
        // The table is sized by fixedRows, which keeps the index in range.
        row->XiangMu = presets[size_t(i - 1)].XiangMu.toString();
        row->DanWei = presets[size_t(i - 1)].DanWei.toString();
    }
}

} // namespace bidmodel

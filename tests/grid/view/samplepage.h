#pragma once

// The filled sample page the view tests render and print.
#include "viewtesting.h"

namespace viewtesting {

using namespace Qt::StringLiterals;

// Border width on the table's edge, inside width elsewhere, as the grid keeps them.
inline void applyEdges(lattix::QGrid2 &grid, lattix::CellBase &item, vb::Long r1, vb::Long c1, vb::Long r2,
                       vb::Long c2)
{
    const vb::Long border = grid.BorderLineWidth();
    const vb::Long inside = grid.InsideLineWidth();
    item.LineWidthL = c1 == 1 ? border : inside;
    item.LineWidthT = r1 == 1 ? border : inside;
    item.LineWidthR = c2 == grid.Cols() ? border : inside;
    item.LineWidthB = r2 == grid.Rows() ? border : inside;
}

// A machinery table: two header rows with merged blocks, ten rows of entries, a sub-title band and a foot
// band, page number 7.
inline void fillSamplePage(lattix::QGrid2 &grid)
{
    grid.PaintMe = false;
    grid.setHighWayTitle(u"XXXX―――XXXX高速公路"_s);
    grid.setTitle(u"拟投入本合同工程的主要施工机械表"_s);
    grid.setRows(12);
    grid.setCols(6);
    const vb::Single widths[] = {700, 2300, 1700, 1300, 1300, 2000};
    for (vb::Long c = 1; c <= 6; ++c)
        grid.setColWidth(c, widths[c - 1]);
    for (vb::Long r = 1; r <= 12; ++r)
        grid.setRowHeight(r, r <= 2 ? 420 : 560);
    grid.setSubRows(1);
    grid.setSubCols(2);
    grid.setFootRows(1);
    grid.setFootCols(3);

    for (vb::Long r = 1; r <= 12; ++r) {
        for (vb::Long c = 1; c <= 6; ++c)
            applyEdges(grid, *grid.Cell(r, c), r, c, r, c);
    }
    const QString header[] = {u"序号"_s, u"机械名称"_s, u"规格型号"_s, u"数量"_s, u"国别产地"_s, u"用于施工部位"_s};
    const QString machines[][6] = {
        {u"1"_s, u"挖掘机\r\n（履带式）"_s, u"PC220"_s, u"4"_s, u"日本"_s, u"路基土石方"_s},
        {u"2"_s, u"推土机"_s, u"T140"_s, u"3"_s, u"中国"_s, u"路基土石方"_s},
        {u"3"_s, u"振动压路机"_s, u"YZ18"_s, u"2"_s, u"中国"_s, u"路基、底基层"_s},
        {u"4"_s, u"平地机"_s, u"PY180"_s, u"2"_s, u"中国"_s, u"路基、基层"_s},
        {u"5"_s, u"装载机"_s, u"ZL50"_s, u"5"_s, u"中国"_s, u"全线"_s},
        {u"6"_s, u"自卸汽车"_s, u"15t"_s, u"20"_s, u"中国"_s, u"全线运输"_s},
        {u"7"_s, u"混凝土拌和站"_s, u"HZS60"_s, u"1"_s, u"中国"_s, u"桥涵结构物"_s},
        {u"8"_s, u"汽车起重机"_s, u"QY25"_s, u"2"_s, u"中国"_s, u"桥梁安装"_s},
        {u"9"_s, u"钻机"_s, u"GPS-15"_s, u"3"_s, u"中国"_s, u"桩基"_s},
        {u"10"_s, u"洒水车 & 水泵"_s, u"8000L"_s, u"2"_s, u"中国"_s, u"全线"_s},
    };
    for (vb::Long c = 1; c <= 6; ++c) {
        auto cell = grid.Cell(1, c);
        cell->setText(header[c - 1]);
        cell->setFontBold(true);
        cell->setBackColor(vb::rgb(230, 236, 246));
        grid.Cell(2, c)->setBackColor(vb::rgb(230, 236, 246));
    }
    for (vb::Long r = 3; r <= 12; ++r) {
        for (vb::Long c = 1; c <= 6; ++c) {
            auto cell = grid.Cell(r, c);
            cell->setText(machines[r - 3][c - 1]);
            cell->setAlignMent(c == 2 || c == 6 ? 36 : 37);
        }
    }
    grid.Cell(12, 6)->setBackColor(vb::rgb(255, 242, 204));
    grid.Cell(12, 6)->setAlignMent(42);
    grid.Cell(4, 6)->setBottomLineLocked(true); // rows 4 and 5 read as one entry in the last column
    // Header blocks of two rows: one merged range per column.
    for (vb::Long c = 1; c <= 6; ++c) {
        auto range = viewtesting::addBodyRange(grid, 1, c, 2, c, header[c - 1]);
        range->setFontBold(true);
        range->setBackColor(vb::rgb(230, 236, 246));
        applyEdges(grid, *range, 1, c, 2, c);
    }
    // An entry spanning two columns.
    auto note = viewtesting::addBodyRange(grid, 12, 3, 12, 5, u"备注：以上机械均已落实"_s);
    note->setAlignMent(36);
    applyEdges(grid, *note, 12, 3, 12, 5);

    grid.SubCell(1, 1)->setText(u"合同段：第三合同段"_s);
    grid.SubCell(1, 1)->setAlignMent(36);
    grid.SubCell(1, 2)->setText(u"第 1 页  共 3 页"_s);
    grid.SubCell(1, 2)->setAlignMent(38);
    grid.FootCell(1, 1)->setText(u"填表人："_s);
    grid.FootCell(1, 1)->setAlignMent(36);
    viewtesting::addBandRange(*grid.FootCells, *grid.FootRanges, 3, 1, 2, 1, 3, u"日期：2026年12月17日"_s)
        ->setAlignMent(38);
    grid.PrintPage = true;
    grid.TablePage = 7;
    // Centring measures the body as the last layout left it, so the page is laid out first.
    grid.PaintMe = true;
    lattix::QGrid2ViewAccess::paint(grid);
    grid.MoveCenter();
}

} // namespace viewtesting

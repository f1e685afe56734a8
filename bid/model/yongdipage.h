#pragma once

#include "bid/model/collections.h"

#include "platform/vb/variant.h"

#include <QString>

// Pages of the temporary land-use plan: seventeen lines each.
namespace bidmodel {

// One line of the land-use plan (ID = row number 1 to 17).
struct YongDi
{
    vb::Long ID = 0;
    QString YongTu;
    QString MianJiCaiDi;
    QString MianJiShuiTian;
    QString MianJiHanDi;
    QString MianJiGuoYuan;
    QString ShiJian;
    QString ZhuangHao;
    QString ZuoCe;
    QString YouCe;
    vb::Variant Tag; // spare: stored and read back unchanged, never given a value by the program

    // True when the nine texts have length 0; ID and Tag do not count.
    bool IsEmpty() const;
};

class YongDis : public PositionCollection<YongDi>
{
public:
    Pointer Add(vb::Long ID);
};

class YongDiPage
{
public:
    static constexpr int fixedRows = 17;

    // Seventeen rows with ID 1 to 17; row 17 carries YongTu "租用面积合计".
    YongDiPage();
    YongDiPage(const YongDiPage &) = delete;
    YongDiPage &operator=(const YongDiPage &) = delete;

    vb::Long ID = 0;
    bidmodel::YongDis YongDis;
};

class YongDiPages : public IdCollection<YongDiPage>
{
public:
    Pointer Add(vb::Long ID);
};

} // namespace bidmodel

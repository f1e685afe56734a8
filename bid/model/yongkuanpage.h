#pragma once

#include "bid/model/collections.h"

#include "platform/vb/variant.h"

#include <QString>

// Pages of the contract fund-use estimate: twenty-one lines each, some preset with the form's texts.
namespace bidmodel {

// One line of the estimate (ID = row number 1 to 21).
struct YongKuan
{
    vb::Long ID = 0;
    QString ShiJian;
    QString FenQiJinE;
    QString FenQiBaiFenBi;
    QString LeiJiJinE;
    QString LeiJiBaiFenBi;
    vb::Variant Tag; // spare: stored and read back unchanged, never given a value by the program

    // True when the five texts have length 0; ID and Tag do not count.
    bool IsEmpty() const;
};

class YongKuans : public PositionCollection<YongKuan>
{
public:
    Pointer Add(vb::Long ID);
};

class YongKuanPage
{
public:
    static constexpr int fixedRows = 21;

    // Twenty-one rows with ID 1 to 21: ShiJian preset in rows 1 to 6, 20 and 21, and FenQiBaiFenBi "100.00"
    // in row 21.
    YongKuanPage();
    YongKuanPage(const YongKuanPage &) = delete;
    YongKuanPage &operator=(const YongKuanPage &) = delete;

    vb::Long ID = 0;
    QString TouBiaoJia;
    QString Tips;
    vb::Variant Tag; // spare, as YongKuan::Tag
    bidmodel::YongKuans YongKuans;
};

class YongKuanPages : public IdCollection<YongKuanPage>
{
public:
    Pointer Add(vb::Long ID);
};

} // namespace bidmodel

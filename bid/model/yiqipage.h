#pragma once

#include "bid/model/collections.h"

#include <QString>

// Pages of the instrument table: twenty instrument rows each.
namespace bidmodel {

// An instrument row of a page (ID = row number 1 to 20) or an entry of the instrument library.
struct cYiQi
{
    vb::Long ID = 0;
    QString Index; // a number as text: empty in a new page's rows, the ID in a library entry
    QString MC;
    QString XingHao;
    QString DanWei;
    QString ShuLiang;
    QString BeiZhu;

    // True when all six texts, Index included, have length 0; ID does not count.
    bool IsEmpty() const;
};

class cYiQis : public PositionCollection<cYiQi>
{
public:
    Pointer Add(vb::Long ID, const QString &Index, const QString &MC);
};

class YiQiPage
{
public:
    static constexpr int fixedRows = 20;

    // Twenty empty rows with ID 1 to 20 and an empty Index.
    YiQiPage();
    YiQiPage(const YiQiPage &) = delete;
    YiQiPage &operator=(const YiQiPage &) = delete;

    // One more than the position of the last non-empty row: 1 for an empty page, 21 when row 20 is filled.
    vb::Long LastEmptyIndex() const;

    vb::Long ID = 0;
    bidmodel::cYiQis cYiQis;
};

class YiQiPages : public IdCollection<YiQiPage>
{
public:
    Pointer Add(vb::Long ID);
};

// Copies BeiZhu, DanWei, MC, ShuLiang and XingHao; the row keeps its own ID and Index.
void CopyYiQi(const cYiQi &Source, cYiQi &Target);

} // namespace bidmodel

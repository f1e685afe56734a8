#pragma once

#include "bid/model/collections.h"

#include "platform/vb/variant.h"

#include <QString>

// Pages of the subcontractor table and of the special subcontractor table: thirty lines each.
namespace bidmodel {

// One line of subcontracted work (ID = row number 1 to 30).
struct FenBao
{
    vb::Long ID = 0;
    QString NeiRong;
    QString JiaZhi;
    vb::Variant Tag; // spare: stored and read back unchanged, never given a value by the program

    // True when NeiRong and JiaZhi have length 0; ID and Tag do not count.
    bool IsEmpty() const;
};

class FenBaos : public PositionCollection<FenBao>
{
public:
    Pointer Add(vb::Long ID);
};

// A page of either subcontractor kind; a new page looks the same for both.
class FenBaoPage
{
public:
    static constexpr int fixedRows = 30;

    // Thirty rows with ID 1 to 30; row 30 carries NeiRong "分包值合计".
    FenBaoPage();
    FenBaoPage(const FenBaoPage &) = delete;
    FenBaoPage &operator=(const FenBaoPage &) = delete;

    vb::Long ID = 0;
    QString Title;
    QString Address;
    QString Name;
    QString LicenceNumber;
    QString QuanlityNumber;
    QString Tips;
    vb::Variant Tag; // spare, as FenBao::Tag
    bidmodel::FenBaos FenBaos;
};

// Serves both FenBaoPages (subcontractors) and TeShuFenBaoPages (special subcontractors) of a document.
class FenBaoPages : public IdCollection<FenBaoPage>
{
public:
    Pointer Add(vb::Long ID);
};

} // namespace bidmodel

#pragma once

#include "bid/model/collections.h"

#include <QString>

// Pages of the construction machinery table: twenty machinery rows each.
namespace bidmodel {

// A machinery row of a page (ID = row number 1 to 20) or an entry of the machinery library.
struct cJiXie
{
    vb::Long ID = 0;
    vb::Long Index = 0; // equal to ID wherever the program creates a row or entry
    QString MC;
    QString XingHao;
    QString GongLv;
    QString ChangPai;
    QString ShuLiang;
    QString YongYou;
    QString XinGou;
    QString ZuLin;
    QString XinJiuChengDu;
    QString JinChangShiJian;

    // True when all ten texts have length 0 (a blank is content); ID and Index do not count.
    bool IsEmpty() const;
};

class cJiXies : public PositionCollection<cJiXie>
{
public:
    Pointer Add(vb::Long ID, vb::Long Index, const QString &MC);
};

class MachinePage
{
public:
    static constexpr int fixedRows = 20;

    // Twenty empty rows with ID and Index 1 to 20; the page's own ID is 0 until its collection sets it.
    MachinePage();
    MachinePage(const MachinePage &) = delete;
    MachinePage &operator=(const MachinePage &) = delete;

    // One more than the position of the last non-empty row: 1 for an empty page, 21 when row 20 is filled.
    vb::Long LastEmptyIndex() const;

    vb::Long ID = 0;
    bidmodel::cJiXies cJiXies;
};

class MachinePages : public IdCollection<MachinePage>
{
public:
    Pointer Add(vb::Long ID);
};

// Copies the ten texts of Source onto Target; ID and Index are not copied.
void CopyJiXie(const cJiXie &Source, cJiXie &Target);

} // namespace bidmodel

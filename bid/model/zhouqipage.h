#pragma once

#include "bid/model/collections.h"

#include "platform/vb/variant.h"

#include <QString>

// The sub-item productivity and construction period table: one page of ten work items.
namespace bidmodel {

// One work item (ID = row number 1 to 10). Total is typed like any other cell, never summed.
struct ZhouQi
{
    vb::Long ID = 0;
    QString XuHao;
    QString XiangMu;
    QString DanWei;
    QString ShuLiang;
    QString GuiMo;
    QString ShengChanLv;
    QString ShiJian;
    QString Total;
    vb::Variant Tag; // spare: stored and read back unchanged, never given a value by the program
};

class ZhouQis : public PositionCollection<ZhouQi>
{
public:
    Pointer Add(vb::Long ID);
};

class ZhouQiPage
{
public:
    static constexpr int fixedRows = 10;

    // Ten rows with ID 1 to 10 and the form's numbers, work items and units; the page's ID is 0.
    ZhouQiPage();
    ZhouQiPage(const ZhouQiPage &) = delete;
    ZhouQiPage &operator=(const ZhouQiPage &) = delete;

    vb::Long ID = 0; // never set by the program; holds what a file brings
    bidmodel::ZhouQis ZhouQis;
};

} // namespace bidmodel

#pragma once

#include "baset/maps/pagemaps.h"
#include "bid/model/fenbaopage.h"
#include "bid/model/jiqi.h"
#include "bid/model/machinepage.h"
#include "bid/model/renyuan.h"
#include "bid/model/xishu.h"
#include "bid/model/yiqipage.h"
#include "bid/model/yongdipage.h"
#include "bid/model/yongkuanpage.h"
#include "bid/model/zhouqipage.h"

#include "platform/vb/error.h"
#include "platform/vb/numeric.h"

#include <QScopeGuard>
#include <QString>

// A grid page's value cells (pagemaps) and the page object they show: filling the grid from the page and
// writing a committed cell back. They take the grid and the model objects, never a window, so every program
// that shows a kind's page fills and stores it the same way.
namespace biddocument {

// The weight-coefficient page shows two sets side by side.
struct XiShuPair
{
    bidmodel::XiShu &ZhaoBiaoXiShu;
    bidmodel::XiShu &TouBiaoXiShu;
};

// The text a value cell shows on the page object; nullptr where the object has no such field or no such row
// (a page with fewer rows than the map).
QString *fieldAt(bidmodel::RenYuan &person, const pagemaps::ValueCell &cell);
QString *fieldAt(bidmodel::MachinePage &page, const pagemaps::ValueCell &cell);
QString *fieldAt(bidmodel::YiQiPage &page, const pagemaps::ValueCell &cell);
QString *fieldAt(bidmodel::YongKuanPage &page, const pagemaps::ValueCell &cell);
QString *fieldAt(bidmodel::YongDiPage &page, const pagemaps::ValueCell &cell);
QString *fieldAt(bidmodel::FenBaoPage &page, const pagemaps::ValueCell &cell);
QString *fieldAt(bidmodel::ZhouQiPage &page, const pagemaps::ValueCell &cell);
QString *fieldAt(bidmodel::JiQi &index, const pagemaps::ValueCell &cell);
QString *fieldAt(XiShuPair &weights, const pagemaps::ValueCell &cell);

// Hides the focus rectangle, then writes every value cell of the kind's page that the object holds, in the
// map's order, with CellText. Fixed texts, headers and any other cell keep what the grid shows; TableID and
// the repaint switch are left alone. Grid: the grid control (ShowFocusRect, setCellText), or a stand-in.
template <typename Grid, typename Page>
void showPageCells(Grid &grid, pagemaps::PageKind kind, Page &page)
{
    grid.ShowFocusRect(false);
    // The grid control repaints the written cells once, at the end (a recording stand-in has nothing to hold).
    constexpr bool holds = requires { grid.holdRepaints(); };
    if constexpr (holds)
        grid.holdRepaints();
    const auto release = qScopeGuard([&grid] {
        if constexpr (holds)
            grid.releaseRepaints();
    });
    for (const pagemaps::ValueCell &cell : pagemaps::pageMap(kind).cells) {
        if (const QString *text = fieldAt(page, cell))
            grid.setCellText(cell.row, cell.col, *text);
    }
}

// A paged kind's page of that ID: TableID set to it and its cells written. ID -1 (the kind's root node) sets
// TableID -1 and writes nothing. An ID the collection lacks fails (91) before anything changes, TableID
// included.
template <typename Grid, typename Pages>
void showPageByID(Grid &grid, pagemaps::PageKind kind, Pages &pages, vb::Long ID)
{
    if (ID == -1) {
        grid.TableID = -1;
        return;
    }
    const auto page = pages.Item(ID);
    if (!page)
        throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
    grid.TableID = ID;
    showPageCells(grid, kind, *page);
}

// A given page object: TableID set to its ID and its cells written.
template <typename Grid, typename Page>
void showPage(Grid &grid, pagemaps::PageKind kind, Page &page)
{
    grid.TableID = page.ID;
    showPageCells(grid, kind, page);
}

// A committed cell into the page object: the field the kind's map names at (row, col) takes the text as
// typed. Returns that cell, or nullptr where the page keeps nothing (headers, fixed texts, rows or columns
// past the table) and nothing was stored.
template <typename Page>
const pagemaps::ValueCell *storeCell(pagemaps::PageKind kind, Page &page, vb::Long row, vb::Long col,
                                     const QString &text)
{
    const pagemaps::ValueCell *cell = pagemaps::valueAt(kind, row, col);
    if (!cell)
        return nullptr;
    QString *field = fieldAt(page, *cell);
    if (!field)
        return nullptr;
    *field = text;
    return cell;
}

// The same for a paged kind: into the person or page whose ID is the grid's TableID. Nothing is stored while
// TableID is 0 or less (no page shown) or names no page of the collection.
template <typename Pages>
const pagemaps::ValueCell *storePagedCell(pagemaps::PageKind kind, Pages &pages, vb::Long tableID, vb::Long row,
                                          vb::Long col, const QString &text)
{
    if (tableID <= 0)
        return nullptr;
    const auto page = pages.Item(tableID);
    return page ? storeCell(kind, *page, row, col, text) : nullptr;
}

} // namespace biddocument

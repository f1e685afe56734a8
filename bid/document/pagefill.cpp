/*
 * Turns a page object into a list of cell writes and plays such a list into the grid. The kind's
 * page map decides which cells are written and which row object and field each one takes its text
 * from. The pageCells overloads only read the page, and writeCells alone touches the grid.
 */
#include "bid/document/pagefill.h"

#include "baset/maps/pagemaps.h"
#include "bid/model/recordfields.h"
#include "grid/view/qgrid2.h"

using namespace Qt::StringLiterals;

namespace bidpages {

namespace {

// The map's cells filled from a page whose n-th row object (line n of a map cell) is rowAt(n).
template <typename RowAt>
QList<CellWrite> rowCells(pagemaps::PageKind kind, RowAt rowAt)
{
    const pagemaps::PageMap &map = pagemaps::pageMap(kind);
    QList<CellWrite> cells;
    cells.reserve(map.cells.size());
    for (const pagemaps::ValueCell &cell : map.cells) {
        // A row object the page lacks comes back null; its cell is still listed, with an empty
        // text.
        const auto row = rowAt(cell.line);
        cells.append({CellWrite::Body, cell.row, cell.col, row ? bidmodel::textOf(*row, cell.field) : QString()});
    }
    return cells;
}

} // namespace

QList<CellWrite> pageCells(const bidmodel::RenYuan &person)
{
    const pagemaps::PageMap &map = pagemaps::pageMap(pagemaps::PageKind::Person);
    QList<CellWrite> cells;
    cells.reserve(map.cells.size() + 1);
    cells.append({CellWrite::Sub, 1, 1, person.IsFirst ? QString() : u"续上页"_s});
    for (const pagemaps::ValueCell &cell : map.cells) {
        QString text;
        if (cell.line == 0) {
            text = bidmodel::textOf(person, cell.field);
        } else if (const auto line = person.JingLis.Item(cell.line)) {
            text = bidmodel::textOf(*line, cell.field);
        }
        cells.append({CellWrite::Body, cell.row, cell.col, text});
    }
    return cells;
}

QList<CellWrite> pageCells(const bidmodel::MachinePage &page)
{
    return rowCells(pagemaps::PageKind::Machinery, [&page](int line) { return page.cJiXies.Item(line); });
}

QList<CellWrite> pageCells(const bidmodel::YiQiPage &page)
{
    return rowCells(pagemaps::PageKind::Instrument, [&page](int line) { return page.cYiQis.Item(line); });
}

void writeCells(lattix::QGrid2 &QG, const QList<CellWrite> &cells)
{
    for (const CellWrite &cell : cells) {
        // Row and column count within the region, so Sub 1,1 and Body 1,1 are different cells.
        if (cell.region == CellWrite::Sub)
            QG.setSubCellText(cell.row, cell.col, cell.text);
        else
            QG.setCellText(cell.row, cell.col, cell.text);
    }
}

} // namespace bidpages

/*
 * Keeps a sheet as a sparse map from (row, column) to text and format, beside a list of merges and
 * maps of row heights and column widths. The write functions receive arguments that Sheet has
 * already checked; formatting calls spread over a block through forEachCell, and border calls
 * first pass through setEdge, which turns an edge of the block into sides of cells. Later calls
 * overwrite earlier ones part by part, so a new fill leaves font and borders alone.
 */
#include "platform/workbook/sheetstate.h"

#include "platform/vb/error.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace workbook {

SheetCell SheetState::cellAt(int row, int column) const
{
    // A lookup with find leaves the map as it is; operator[] would add an empty cell for each
    // position asked about.
    const auto found = m_cells.find({row, column});
    return found == m_cells.end() ? SheetCell{} : found->second;
}

template<typename Change>
void SheetState::forEachCell(const CellRange &range, Change change)
{
    // Counted in 64 bits because the whole sheet has 17179869184 cells, more than an int holds.
    // Three full columns (3145728 cells) pass, four (4194304) are refused, and this happens before
    // a cell is touched, so a refused call changes nothing.
    const qint64 count = qint64(range.lastRow - range.firstRow + 1) * (range.lastColumn - range.firstColumn + 1);
    if (count > maxFormattedCells)
        throw vb::RuntimeError(refusedErrorNumber, u"一次格式化的单元格太多（%1 个）"_s.arg(count), u"workbook"_s);
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        for (int column = range.firstColumn; column <= range.lastColumn; ++column)
            change(m_cells[{row, column}]);
    }
}

void SheetState::writeText(int row, int column, const QString &text) { m_cells[{row, column}].text = text; }

void SheetState::writeMerge(const CellRange &range)
{
    if (range.isSingleCell())
        return;
    // An earlier merge goes entirely even if only one of its cells is shared, which keeps the
    // listed merges free of overlaps. The loop below visits the cells already kept, not the block,
    // so a merge needs no cell limit.
    std::erase_if(m_merges, [&](const CellRange &merged) { return merged.intersects(range); });
    m_merges.push_back(range);
    // Merging keeps the top-left value only.
    for (auto &[key, cell] : m_cells) {
        if (range.contains(key.first, key.second) && key != CellKey{range.firstRow, range.firstColumn})
            cell.text.clear();
    }
}

void SheetState::writeFont(const CellRange &range, const gdi::Font &font, gdi::Color color)
{
    forEachCell(range, [&](SheetCell &cell) {
        cell.format.font = font;
        cell.format.fontColor = color;
    });
}

void SheetState::writeHorizontalAlignment(const CellRange &range, HorizontalAlignment alignment)
{
    forEachCell(range, [&](SheetCell &cell) { cell.format.horizontal = alignment; });
}

void SheetState::writeVerticalAlignment(const CellRange &range, VerticalAlignment alignment)
{
    forEachCell(range, [&](SheetCell &cell) { cell.format.vertical = alignment; });
}

void SheetState::writeFill(const CellRange &range, gdi::Color color)
{
    forEachCell(range, [&](SheetCell &cell) { cell.format.fill = color; });
}

void SheetState::writeBorder(const CellRange &range, BorderEdge edge, BorderWeight weight, gdi::Color color)
{
    setEdge(range, edge, BorderLine{weight, color});
}

void SheetState::writeNoBorder(const CellRange &range, BorderEdge edge) { setEdge(range, edge, std::nullopt); }

void SheetState::setEdge(const CellRange &range, BorderEdge edge, const std::optional<BorderLine> &line)
{
    // An empty line clears the side. The strips for inside lines come out empty when the block is
    // one column wide or one row high, and the test skips them.
    const auto setSide = [&](const CellRange &cells, CellSide side) {
        if (cells.firstRow <= cells.lastRow && cells.firstColumn <= cells.lastColumn)
            forEachCell(cells, [&](SheetCell &cell) { cell.format.borders[std::size_t(side)] = line; });
    };
    const auto [r1, c1, r2, c2] = range;
    switch (edge) {
    case BorderEdge::DiagonalDown: setSide(range, CellSide::DiagonalDown); break;
    case BorderEdge::DiagonalUp: setSide(range, CellSide::DiagonalUp); break;
    case BorderEdge::Left: setSide({r1, c1, r2, c1}, CellSide::Left); break;
    case BorderEdge::Right: setSide({r1, c2, r2, c2}, CellSide::Right); break;
    case BorderEdge::Top: setSide({r1, c1, r1, c2}, CellSide::Top); break;
    case BorderEdge::Bottom: setSide({r2, c1, r2, c2}, CellSide::Bottom); break;
    case BorderEdge::InsideVertical:
        // An inside line is shared by two neighbours, so both cells get it: for columns 1 to 10,
        // left sides of 2 to 10 and right sides of 1 to 9. Both strips hold equally many cells, so
        // the cell limit refuses the first or neither.
        setSide({r1, c1 + 1, r2, c2}, CellSide::Left);
        setSide({r1, c1, r2, c2 - 1}, CellSide::Right);
        break;
    case BorderEdge::InsideHorizontal:
        setSide({r1 + 1, c1, r2, c2}, CellSide::Top);
        setSide({r1, c1, r2 - 1, c2}, CellSide::Bottom);
        break;
    }
}

void SheetState::writeRowHeight(int row, double points) { m_rowHeights[row] = points; }

void SheetState::writeColumnWidth(int column, double width) { m_columnWidths[column] = width; }

} // namespace workbook

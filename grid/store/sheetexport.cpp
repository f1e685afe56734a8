/*
 * Lays one grid page into a worksheet, top to bottom: two heading lines, the sub-title band, the
 * main body, the foot band. SheetLayer copies the page's lists, works out the row offset of each
 * part and then writes texts, merges, fonts, fills and sizes, with the body's grid lines last. The
 * bands may have fewer columns than the body, so BandPlace spreads each band column over several
 * sheet columns. Progress goes to the callback as a running number, whose start for each part is
 * computed beforehand from the counts of the page.
 */
#include "grid/store/sheetexport.h"

#include "grid/model/gridpage.h"
#include "platform/workbook/sheet.h"

#include <vector>

namespace lattix {
namespace {

using workbook::CellRange;
using workbook::Sheet;

// The three channels are equal in both greys, so the byte order of the colour does not matter.
constexpr gdi::Color bandShade = 0xCCCCCC;
constexpr gdi::Color white = 0xFFFFFF;
constexpr double twipsPerPoint = 20;
// Column widths are divided by this: 1300 twips become a width of 10.
constexpr double twipsPerWidthUnit = 130;

// Adds in 64 bits, so the sum does not wrap before vb::toLong narrows it.
vb::Long sum(vb::Long a, qint64 b)
{
    return vb::toLong(qint64(a) + b);
}

// The multiplication is widened first as well; rows times columns can pass the 32-bit range.
vb::Long product(vb::Long a, vb::Long b)
{
    return vb::toLong(qint64(a) * b);
}

// VB's Int(a / b) for a positive b.
vb::Long floorDiv(vb::Long a, vb::Long b)
{
    // C++ division cuts toward zero: -5 / 4 gives -1 with a remainder, which is corrected to -2.
    const vb::Long quotient = a / b;
    return (a % b != 0 && a < 0) ? quotient - 1 : quotient;
}

// Copies a list into a vector; a null list gives an empty one. The elements are shared pointers,
// so the loops stay valid and the items alive even if the report callback lets events run that
// change the page.
template<typename List>
auto listed(const std::shared_ptr<List> &list)
{
    std::vector<std::decay_t<decltype(*list->begin())>> items;
    if (list) {
        for (const auto &item : *list)
            items.push_back(item);
    }
    return items;
}

gdi::Font fontOf(const CellBase &item)
{
    return {item.FontName(), item.FontSize(), item.FontBold(), item.FontItalic(), item.FontUnderline(),
            item.FontStrikethru()};
}

// One band's place on the sheet: its rows from rowOffset + 1, each of its columns over `stretch` sheet columns.
struct BandPlace
{
    vb::Long rowOffset = 0;
    vb::Long columns = 0; // the band's own
    vb::Long tableColumns = 0;
    vb::Long stretch = 1;

    // Sheet columns count from 1: with a stretch of 3, band column 2 begins at 4.
    vb::Long firstColumn(vb::Long col) const { return product(stretch, col - 1) + 1; }
    // The last band column takes the columns the whole-number division leaves over.
    vb::Long cellLastColumn(vb::Long col) const
    {
        // Two band columns over 7 table columns have a stretch of 3: the first covers 1 to 3, the
        // second 4 to 7. With a stretch of 1 the last cell ends at its own column, which also
        // serves a band wider than the table.
        if (col < columns)
            return product(stretch, col);
        return stretch > 1 ? tableColumns : columns;
    }
    // A range ends at the plain multiple: with a stretch of 3, an EndCol of 2 gives 6.
    vb::Long rangeLastColumn(vb::Long col) const { return product(stretch, col); }
};

// Does the laying for a single call. It keeps references to the page, the sheet and the callback,
// so all three must outlive it.
class SheetLayer
{
public:
    SheetLayer(const GridPage &page, Sheet &sheet, const std::function<void(vb::Long)> &report)
        : m_page(page), m_sheet(sheet), m_report(report)
    {
    }

    void run()
    {
        const GridPage &p = m_page;
        const auto subCells = listed(p.SubCells);
        const auto subRanges = listed(p.SubRanges);
        const auto cols = listed(p.ColList);
        const auto rows = listed(p.RowList);
        const auto subRows = listed(p.SubRowList);
        const auto cells = listed(p.Cells);
        const auto ranges = listed(p.MergedRanges);
        const auto footRows = listed(p.FootRowList);
        const auto footCells = listed(p.FootCells);
        const auto footRanges = listed(p.FootRanges);

        // Start numbers of the progress count for each part. They use the full counts, so a part
        // begins at its own number whatever was reported before it: 2 sub-title columns, 1 row and
        // no ranges put colsStart at 4. The row heights of both bands report nothing.
        const vb::Long subCellsStart = 2;
        const vb::Long subRangesStart = sum(subCellsStart, product(p.m_subCols, p.m_subRows));
        const vb::Long colsStart = sum(subRangesStart, qint64(subRanges.size()));
        const vb::Long rowsStart = sum(colsStart, p.m_cols);
        const vb::Long cellsStart = sum(rowsStart, p.m_rows);
        const vb::Long rangesStart = sum(cellsStart, product(p.m_cols, p.m_rows));
        const vb::Long footCellsStart = sum(rangesStart, qint64(ranges.size()));
        const vb::Long footRangesStart = sum(footCellsStart, product(p.m_footCols, p.m_footRows));

        layLine(1, p.m_highWayTitle, p.m_highWayFont, p.m_highWayColor, p.m_highWayHeight);
        layLine(2, p.m_title, p.m_titleFont, p.m_titleColor, p.m_titleHeight);

        // An offset is the number of sheet rows above a part. One sub-title row and 2 body rows
        // give offsets 2, 3 and 5: the band is in row 3, the body in 4 and 5, the foot from 6.
        const vb::Long subOffset = 2;
        const vb::Long bodyOffset = sum(p.m_subRows, 2);
        const vb::Long footOffset = sum(bodyOffset, p.m_rows);
        const BandPlace sub = bandPlace(subOffset, p.m_subCols);
        const BandPlace foot = bandPlace(footOffset, p.m_footCols);

        if (p.m_subCols > 0) {
            layBandCells(sub, subCells, p.PrintSubShade, subCellsStart);
            layBandRanges(sub, subRanges, p.PrintSubShade, subRangesStart);
        }
        vb::Long count = colsStart;
        for (const auto &col : cols) {
            m_sheet.setColumnWidth(col->Col, col->Width / twipsPerWidthUnit);
            m_report(count);
            count = sum(count, 1);
        }
        count = rowsStart;
        for (const auto &row : rows) {
            m_sheet.setRowHeight(sum(row->Row, bodyOffset), row->Height / twipsPerPoint);
            m_report(count);
            count = sum(count, 1);
        }
        for (const auto &row : subRows)
            m_sheet.setRowHeight(sum(row->Row, subOffset), row->Height / twipsPerPoint);

        count = cellsStart;
        for (const auto &cell : cells) {
            // A merged cell is skipped because its range writes the text and format of the block,
            // but it still counts as progress.
            if (!cell->Merged) {
                const vb::Long row = sum(cell->Row, bodyOffset);
                m_sheet.setText(row, cell->Col, cell->Text());
                // White counts as no fill, so the sheet's own background stays.
                layItem(workbook::cell(row, cell->Col), *cell, false, cell->BackColor() != white);
            }
            m_report(count);
            count = sum(count, 1);
        }
        count = rangesStart;
        for (const auto &range : ranges) {
            const vb::Long first = sum(range->BeginRow, bodyOffset);
            // The text goes into the block's top left cell before the merge.
            m_sheet.setText(first, range->BeginCol, range->Text());
            layItem(workbook::block(first, range->BeginCol, sum(range->EndRow, bodyOffset), range->EndCol), *range,
                    true, range->BackColor() != white);
            m_report(count);
            count = sum(count, 1);
        }

        for (const auto &row : footRows)
            m_sheet.setRowHeight(sum(row->Row, footOffset), row->Height / twipsPerPoint);
        if (p.m_footCols > 0) {
            layBandCells(foot, footCells, p.PrintFootShade, footCellsStart);
            layBandRanges(foot, footRanges, p.PrintFootShade, footRangesStart);
        }

        // Without a main body there are no lines to draw (its block would fall on the bands' rows).
        if (p.m_rows > 0 && p.m_cols > 0)
            layGridLines(workbook::block(sum(bodyOffset, 1), 1, footOffset, p.m_cols), p.m_gridColor);
    }

private:
    BandPlace bandPlace(vb::Long rowOffset, vb::Long columns) const
    {
        BandPlace place{rowOffset, columns, m_page.m_cols, 1};
        // A band with more columns than the table would get 0 here, 5 over 3 for instance; it
        // keeps a stretch of 1 and runs past the body's right edge.
        if (columns > 0)
            place.stretch = std::max<vb::Long>(1, floorDiv(m_page.m_cols, columns));
        return place;
    }

    // Fills a heading row merged across the table's width. Its number serves both as sheet row and
    // as progress count; the height changes from twips to points, 567 giving 28.35.
    void layLine(int sheetRow, const QString &text, const gdi::Font &font, vb::Long color, vb::Single height)
    {
        const CellRange line = workbook::block(sheetRow, 1, sheetRow, m_page.m_cols);
        m_sheet.merge(line);
        m_sheet.setHorizontalAlignment(line, workbook::HorizontalAlignment::Center);
        m_sheet.setVerticalAlignment(line, workbook::VerticalAlignment::Center);
        m_sheet.setFont(line, font, color);
        m_report(sheetRow);
        m_sheet.setRowHeight(sheetRow, height / twipsPerPoint);
        m_sheet.setText(sheetRow, 1, text);
    }

    // Merges (when asked), formats and fills one block written from a cell or range; the text is in already.
    void layItem(const CellRange &block, const CellBase &item, bool merge, bool fill)
    {
        if (merge)
            m_sheet.merge(block);
        format(block, item);
        if (fill)
            m_sheet.setFill(block, item.BackColor());
    }

    void format(const CellRange &block, const CellBase &item)
    {
        m_sheet.setFont(block, fontOf(item), item.ForeColor());
        const vb::Long alignment = item.AlignMent();
        // One number holds both alignments: the remainder by 4 is the horizontal one, the quotient
        // the vertical one. 37 is centred both ways (1 and 9), 42 is right and bottom (2 and 10).
        // A remainder of 3 or a quotient outside 8 to 10 sets nothing.
        switch (alignment % 4) {
        case 0: m_sheet.setHorizontalAlignment(block, workbook::HorizontalAlignment::Left); break;
        case 1: m_sheet.setHorizontalAlignment(block, workbook::HorizontalAlignment::Center); break;
        case 2: m_sheet.setHorizontalAlignment(block, workbook::HorizontalAlignment::Right); break;
        default: break;
        }
        switch (floorDiv(alignment, 4)) {
        case 8: m_sheet.setVerticalAlignment(block, workbook::VerticalAlignment::Top); break;
        case 9: m_sheet.setVerticalAlignment(block, workbook::VerticalAlignment::Center); break;
        case 10: m_sheet.setVerticalAlignment(block, workbook::VerticalAlignment::Bottom); break;
        default: break;
        }
    }

    // Band items take no fill of their own, only the grey shade.
    void layBandItem(const CellRange &block, const CellBase &item, bool shade)
    {
        // Merged even for a plain cell, because a stretched band column covers several sheet
        // columns.
        m_sheet.merge(block);
        format(block, item);
        if (shade)
            m_sheet.setFill(block, bandShade);
    }

    // The count is the first progress number of this part; the caller's copy does not move.
    void layBandCells(const BandPlace &band, const std::vector<std::shared_ptr<Cell>> &cells, bool shade,
                      vb::Long count)
    {
        for (const auto &cell : cells) {
            if (!cell->Merged) {
                const vb::Long row = sum(cell->Row, band.rowOffset);
                const vb::Long first = band.firstColumn(cell->Col);
                m_sheet.setText(row, first, cell->Text());
                layBandItem(workbook::block(row, first, row, band.cellLastColumn(cell->Col)), *cell, shade);
            }
            m_report(count);
            count = sum(count, 1);
        }
    }

    void layBandRanges(const BandPlace &band, const std::vector<std::shared_ptr<MergedRange>> &ranges, bool shade,
                       vb::Long count)
    {
        for (const auto &range : ranges) {
            const vb::Long row = sum(range->BeginRow, band.rowOffset);
            const vb::Long first = band.firstColumn(range->BeginCol);
            m_sheet.setText(row, first, range->Text());
            layBandItem(workbook::block(row, first, sum(range->EndRow, band.rowOffset),
                                        band.rangeLastColumn(range->EndCol)),
                        *range, shade);
            m_report(count);
            count = sum(count, 1);
        }
    }

    // Draws thin lines around the body and hairlines inside it, after clearing its diagonals.
    void layGridLines(const CellRange &body, vb::Long color)
    {
        using workbook::BorderEdge;
        m_sheet.clearBorder(body, BorderEdge::DiagonalDown);
        m_sheet.clearBorder(body, BorderEdge::DiagonalUp);
        for (BorderEdge edge : {BorderEdge::Left, BorderEdge::Top, BorderEdge::Bottom, BorderEdge::Right})
            m_sheet.setBorder(body, edge, workbook::BorderWeight::Thin, color);
        for (BorderEdge edge : {BorderEdge::InsideVertical, BorderEdge::InsideHorizontal})
            m_sheet.setBorder(body, edge, workbook::BorderWeight::Hairline, color);
    }

    const GridPage &m_page;
    Sheet &m_sheet;
    const std::function<void(vb::Long)> &m_report;
};

} // namespace

// The callback is called without a check, so it must not be empty: that would throw
// std::bad_function_call at the first heading line. An exception from it or from the sheet ends
// the laying and leaves in place what was written.
void layPageIntoSheet(const GridPage &page, workbook::Sheet &sheet, const std::function<void(vb::Long)> &report)
{
    SheetLayer(page, sheet, report).run();
}

} // namespace lattix

/*
 * Checks that a page's rows, columns, cells and merged ranges agree with one another, and returns
 * each disagreement as a line of text without changing the page. checkModel runs checkRegion over
 * the body, the sub-title band and the foot band and joins the results in that order. checkRegion
 * follows the merge links from both ends, first from each position to the range its cell names,
 * then from each range to the cells it covers, because either pass alone would miss a one-sided
 * link. Findings accumulate instead of stopping at the first, so a single fault may appear in
 * several lines.
 */
#include "grid/model/gridinvariants.h"

#include "grid/model/gridpage.h"

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

QString at(vb::Long row, vb::Long col) { return u"(%1, %2)"_s.arg(row).arg(col); }

// The product is formed in 64 bits, so it cannot overflow before the caller narrows it. Keys run
// row by row from 1: with 5 columns, row 2, column 3 gives (2 - 1) x 5 + 3 = 8.
qint64 keyOf(vb::Long row, vb::Long col, vb::Long cols) { return (qint64(row) - 1) * cols + col; }

} // namespace

QStringList checkRegion(const QString &region, const Cells &cells, const MergedRanges &ranges, const Rows &rowList,
                        const Cols &colList, vb::Long rows, vb::Long cols)
{
    QStringList problems;
    const auto problem = [&](const QString &text) { problems << region + u": "_s + text; };

    // The count finds surplus rows and the loop finds missing or misnumbered ones; neither is
    // enough alone. Rows numbered 1, 2 and 4 pass a count of 3, but the loop reports 3. Columns
    // are tested the same way below.
    if (rowList.Count() != rows)
        problem(u"%1 Row objects for %2 rows"_s.arg(rowList.Count()).arg(rows));
    for (vb::Long r = 1; r <= rows; ++r) {
        const auto row = rowList.Item(r);
        if (!row || row->Row != r)
            problem(u"no Row object numbered %1"_s.arg(r));
    }
    if (colList.Count() != cols)
        problem(u"%1 Col objects for %2 columns"_s.arg(colList.Count()).arg(cols));
    for (vb::Long c = 1; c <= cols; ++c) {
        const auto col = colList.Item(c);
        if (!col || col->Col != c)
            problem(u"no Col object numbered %1"_s.arg(c));
    }

    // Cells stored under keys outside the region are never visited by the loop below, so only this
    // count reveals them.
    if (qint64(cells.Count()) != qint64(rows) * cols)
        problem(u"%1 cells for %2 x %3"_s.arg(cells.Count()).arg(rows).arg(cols));
    for (vb::Long r = 1; r <= rows; ++r) {
        for (vb::Long c = 1; c <= cols; ++c) {
            const vb::Long key = vb::Long(keyOf(r, c, cols));
            const auto cell = cells.Item(key);
            if (!cell) {
                problem(u"no cell under key %1 for %2"_s.arg(key).arg(at(r, c)));
                continue;
            }
            if (cell->Index != key || cell->Row != r || cell->Col != c)
                problem(u"cell under key %1 says Index %2 at %3, expected %4"_s.arg(key).arg(cell->Index)
                            .arg(at(cell->Row, cell->Col), at(r, c)));
            // Keys start at 1, which leaves 0 free to mean that the cell names no range. A cell
            // that names a range while its Merged flag is off passes here and is caught by the
            // range pass, if that range covers it.
            if (cell->MergedRangeID != 0) {
                const auto range = ranges.Item(cell->MergedRangeID);
                if (!range)
                    problem(u"cell %1 names range %2, which does not exist"_s.arg(at(r, c)).arg(cell->MergedRangeID));
                else if (r < range->BeginRow || r > range->EndRow || c < range->BeginCol || c > range->EndCol)
                    problem(u"cell %1 names range %2, which does not cover it"_s.arg(at(r, c)).arg(range->RangeID));
            } else if (cell->Merged) {
                problem(u"cell %1 is merged but names no range"_s.arg(at(r, c)));
            }
        }
    }

    for (auto it = ranges.begin(); it != ranges.end(); ++it) {
        const auto &range = *it;
        const QString name = u"range %1"_s.arg(range->RangeID);
        if (it.key() != range->RangeID)
            problem(name + u" is stored under key %1"_s.arg(it.key()));
        if (range->BeginRow < 1 || range->BeginCol < 1 || range->EndRow > rows || range->EndCol > cols
            || range->BeginRow > range->EndRow || range->BeginCol > range->EndCol) {
            problem(name + u" spans %1 to %2 outside %3 x %4"_s.arg(at(range->BeginRow, range->BeginCol),
                                                                   at(range->EndRow, range->EndCol))
                               .arg(rows)
                               .arg(cols));
            // A range outside the region is not walked, because its keys would fall on the wrong
            // cells: with 4 columns, row 1, column 5 gives key 5, which belongs to row 2, column
            // 1.
            continue;
        }
        // Having the right key in the collection is not enough, since RangeID must also follow
        // from the block's corner: with 4 columns, a range beginning at (2, 2) must be number 6.
        if (keyOf(range->BeginRow, range->BeginCol, cols) != range->RangeID)
            problem(name + u" begins at %1, whose key is %2"_s.arg(at(range->BeginRow, range->BeginCol))
                               .arg(keyOf(range->BeginRow, range->BeginCol, cols)));
        for (vb::Long r = range->BeginRow; r <= range->EndRow; ++r) {
            for (vb::Long c = range->BeginCol; c <= range->EndCol; ++c) {
                const auto cell = cells.Item(vb::Long(keyOf(r, c, cols)));
                // A missing cell is skipped because the position loop has already reported it.
                // Overlapping ranges show up here too: a shared cell can name only one of them, so
                // the other reports it.
                if (cell && (!cell->Merged || cell->MergedRangeID != range->RangeID))
                    problem(name + u" covers cell %1, which names range %2"_s.arg(at(r, c)).arg(cell->MergedRangeID));
            }
        }
    }
    return problems;
}

// The collections of all three regions are dereferenced unchecked, so the page must have them set,
// as newControlPage does.
QStringList checkModel(const GridPage &page)
{
    QStringList problems;
    problems << checkRegion(u"body"_s, *page.Cells, *page.MergedRanges, *page.RowList, *page.ColList, page.m_rows,
                            page.m_cols);
    problems << checkRegion(u"sub-title band"_s, *page.SubCells, *page.SubRanges, *page.SubRowList, *page.SubColList,
                            page.m_subRows, page.m_subCols);
    problems << checkRegion(u"foot band"_s, *page.FootCells, *page.FootRanges, *page.FootRowList, *page.FootColList,
                            page.m_footRows, page.m_footCols);
    return problems;
}

} // namespace lattix

#include "grid/model/countchange.h"

#include "grid/model/cells.h"
#include "grid/model/cols.h"
#include "grid/model/mergedranges.h"
#include "grid/model/pagebounds.h"
#include "grid/model/rows.h"

#include <QSet>

#include <algorithm>

namespace lattix {

namespace {

[[noreturn]] void fail(int number)
{
    throw vb::RuntimeError(number);
}

void checkCounts(vb::Long rows, vb::Long cols)
{
    if (!bounds::countsFit(rows, cols)) fail(vb::ErrorNumber::Overflow);
}

// Every cell of the region's own keys 1..R x C is there.
void checkCellsPresent(const Cells &cells, vb::Long R, vb::Long C)
{
    for (qint64 key = 1; key <= qint64(R) * C; ++key) {
        if (!cells.Item(vb::Long(key))) fail(vb::ErrorNumber::ObjectNotSet);
    }
}

// No cell outside the region's own keys 1..R x C lies among the keys the change creates, R x C + 1 up to
// newLast.
void checkNewKeysFree(const Cells &cells, vb::Long R, vb::Long C, qint64 newLast)
{
    const qint64 ownLast = qint64(R) * C;
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        if (it.key() > ownLast && it.key() <= newLast) fail(vb::ErrorNumber::DuplicateKey);
    }
}

// The numbers first..last are all absent (added) or all present (removed) in a row or column list.
template <typename List> void checkNumbers(const List &list, vb::Long first, vb::Long last, bool adding)
{
    for (vb::Long number = first; number <= last; ++number) {
        if (bool(list.Item(number)) == adding)
            fail(adding ? vb::ErrorNumber::DuplicateKey : vb::ErrorNumber::InvalidCall);
    }
}

} // namespace

void settleRowsChange(const Cells &cells, const Rows &rows, vb::Long R, vb::Long C, vb::Long n)
{
    checkCounts(n, C);
    if (n > R) {
        checkNumbers(rows, R + 1, n, true);
        checkNewKeysFree(cells, R, C, qint64(n) * C);
    } else {
        checkNumbers(rows, n + 1, R, false);
        checkCellsPresent(cells, R, C);
    }
}

void settleColsChange(const Cells &cells, const Cols &cols, const MergedRanges &ranges, vb::Long R,
                      vb::Long C, vb::Long n)
{
    checkCounts(R, n);
    checkCellsPresent(cells, R, C);
    if (n > C) {
        checkNumbers(cols, C + 1, n, true);
        checkNewKeysFree(cells, R, C, qint64(R) * n);
    } else {
        checkNumbers(cols, n + 1, C, false);
    }
    // The ranges that stay, cut back to n columns, must lie inside the body and begin on distinct cells.
    QSet<qint64> keys;
    for (const auto &range : ranges) {
        if (range->BeginCol > n) continue;
        const vb::Long endCol = std::min(range->EndCol, n);
        if (range->BeginRow < 1 || range->BeginCol < 1 || range->EndRow > R ||
            range->EndRow < range->BeginRow || endCol < range->BeginCol)
            fail(vb::ErrorNumber::ObjectNotSet);
        const qint64 key = (qint64(range->BeginRow) - 1) * n + range->BeginCol;
        if (keys.contains(key)) fail(vb::ErrorNumber::DuplicateKey);
        keys.insert(key);
    }
}

} // namespace lattix

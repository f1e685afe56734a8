// Inserting and deleting whole rows of the main body.
#include "grid/model/objectref.h"
#include "grid/view/qgrid2.h"
#include "grid/model/structedit.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lattix {

void QGrid2::InsertRows()
{
    // A selection may run upwards, so the smaller end is the first row: from 7 to 5 starts at row
    // 5.
    runStructEdit(u"InsertRows"_s, false, true, std::min(CurrentFromRow, CurrentToRow),
                  selectionSpan(CurrentFromRow, CurrentToRow), &QGrid2::insertRowsBody);
}

void QGrid2::InsertRow(vb::Long BeginRow, vb::Long InsertedRows)
{
    // A row or count of zero or less turns the third argument false.
    runStructEdit(u"InsertRow"_s, false, BeginRow > 0 && InsertedRows > 0, BeginRow, InsertedRows,
                  &QGrid2::insertRowsBody);
}

void QGrid2::DeleteRows()
{
    runStructEdit(u"DeleteRows"_s, true, true, std::min(CurrentFromRow, CurrentToRow),
                  selectionSpan(CurrentFromRow, CurrentToRow), &QGrid2::deleteRowsBody);
}

void QGrid2::DeleteRow(vb::Long DeletedRows)
{
    runStructEdit(u"DeleteRow"_s, true, DeletedRows > 0, std::min(CurrentFromRow, CurrentToRow), DeletedRows,
                  &QGrid2::deleteRowsBody);
}

bool QGrid2::insertRowsBody(vb::Long T, vb::Long N)
{
    object(object(RowList).Item(T)); // row T must exist before anything changes
    const vb::Long oldRows = m_rows;
    // The sum is formed in 64 bits, so it cannot wrap before toLong narrows it.
    setRows(vb::toLong(qint64(oldRows) + N));
    if (m_rows != oldRows + N) return true; // the setter refused and said why
    const vb::Long R = m_rows;
    const vb::Long C = m_cols;
    auto &cells = object(Cells);
    auto &rows = object(RowList);

    // Bottom row first, because source and target overlap. With T = 3, N = 2 and 6 old rows, 6
    // goes to 8, 5 to 7, 4 to 6 and 3 to 5; starting at 3 would overwrite row 5 before it was
    // moved.
    for (vb::Long r = R - N; r >= T; --r) {
        CopyRowHeight(r, r + N);
        for (vb::Long c = 1; c <= C; ++c)
            LetCell(cellKey(r, c, C), cellKey(r + N, c, C));
    }
    // Row T still holds its old content, already copied to T + N. Once blanked it is the pattern
    // for the other new rows, so this must come before the next loop.
    for (vb::Long c = 1; c <= C; ++c)
        blankInsertedCell(object(cells.Item(cellKey(T, c, C))), T, c);
    for (vb::Long r = T + 1; r <= T + N - 1; ++r) {
        object(rows.Item(r)).Height = object(rows.Item(T)).Height;
        for (vb::Long c = 1; c <= C; ++c) {
            LetCell(cellKey(T, c, C), cellKey(r, c, C));
            // The copy brings row T's lock along, but the fixed area depends on the row, so it is
            // worked out again for each cell.
            object(cells.Item(cellKey(r, c, C))).Locked = inFixedArea(r, c);
        }
    }

    // A separate collection keeps a shifted key from meeting the old key of a range not yet
    // handled.
    auto rebuilt = std::make_shared<lattix::MergedRanges>();
    for (const auto &G : object(MergedRanges)) {
        if (G->EndRow < T) {
            CopyRangeFields(*G, *rebuilt->Add(G->RangeID));
        } else if (G->BeginRow >= T) {
            // A range's key comes from its top-left cell, so moving the range changes the key and
            // its cells must be marked again.
            const vb::Long K = cellKey(G->BeginRow + N, G->BeginCol, C);
            auto &range = *rebuilt->Add(K);
            CopyRangeFields(*G, range);
            range.BeginRow = G->BeginRow + N;
            range.EndRow = G->EndRow + N;
            markBlock(cells, range, K, C);
        } else {
            // Straddles the edit point: stretched over the new rows under its own key.
            auto &range = *rebuilt->Add(G->RangeID);
            CopyRangeFields(*G, range);
            // With T = 3 and N = 2, a range over rows 2 to 4 becomes 2 to 6.
            range.EndRow = G->EndRow + N;
            markBlock(cells, range, G->RangeID, C);
        }
    }
    MergedRanges = rebuilt;
    return true;
}

bool QGrid2::deleteRowsBody(vb::Long T, vb::Long N)
{
    if (m_tableLocked) return true;
    const vb::Long R = m_rows;
    const vb::Long C = m_cols;
    object(object(RowList).Item(T)); // row T must exist before anything changes
    // With R = 10, T = 9 and N = 5, the count becomes 2 and L is 10.
    N = std::min(N, R - T + 1);      // a count past the last row deletes down to the last row
    const vb::Long L = T + N - 1;

    // After the cut above, N can equal R only when T is 1. In a table of one row the block checked
    // below is empty and passes.
    if (N == R) {
        // Row 1 stays with its content; the setter removes the rest and repaints.
        if (!CheckMainLockEncrypt(2, R, 1, C)) return true;
        PaintMe = true;
        setRows(1);
        return false;
    }
    // Checked before the first copy, so a refusal leaves the table as it was.
    if (!CheckMainLockEncrypt(T, L, 1, C)) return true;

    // Top row first, the reverse of inserting: with T = 3 and N = 2, row 5 goes to 3 before row 7
    // is written over it.
    for (vb::Long r = T + N; r <= R; ++r) {
        CopyRowHeight(r, r - N);
        for (vb::Long c = 1; c <= C; ++c)
            LetCell(cellKey(r, c, C), cellKey(r - N, c, C));
    }

    auto &cells = object(Cells);
    auto rebuilt = std::make_shared<lattix::MergedRanges>();
    for (const auto &G : object(MergedRanges)) {
        if (G->EndRow < T) {
            CopyRangeFields(*G, *rebuilt->Add(G->RangeID));
        } else if (G->BeginRow == T) {
            // The top-left cell stays at row T, so the key holds. A range no taller than the
            // deleted block is dropped.
            if (G->EndRow - G->BeginRow + 1 > N) {
                auto &range = *rebuilt->Add(G->RangeID);
                CopyRangeFields(*G, range);
                range.EndRow = G->EndRow - N;
            }
        } else if (G->BeginRow < T) {
            // Cut back: what stays below the deleted rows has moved up under the same key already.
            auto &range = *rebuilt->Add(G->RangeID);
            CopyRangeFields(*G, range);
            // With T = 4 and N = 3, rows 2 to 8 become 2 to 5, while 2 to 5 ends inside the
            // deleted rows and is cut to 2 to 3.
            range.EndRow = G->EndRow - T + 1 > N ? G->EndRow - N : T - 1;
        } else if (G->BeginRow <= L) {
            // The top-left cell is deleted but rows below L survive, so the rest starts at T under
            // a new key: with T = 4 and N = 3, rows 5 to 8 become 4 to 5.
            if (G->EndRow > L) {
                const vb::Long K = cellKey(T, G->BeginCol, C);
                auto &range = *rebuilt->Add(K);
                CopyRangeFields(*G, range);
                range.BeginRow = T;
                range.EndRow = G->EndRow - N;
                markBlock(cells, range, K, C);
            }
        } else {
            const vb::Long K = cellKey(G->BeginRow - N, G->BeginCol, C);
            auto &range = *rebuilt->Add(K);
            CopyRangeFields(*G, range);
            range.BeginRow = G->BeginRow - N;
            range.EndRow = G->EndRow - N;
            markBlock(cells, range, K, C);
        }
    }
    MergedRanges = rebuilt;
    // Shrinking comes last, since the rows at the end were still needed as sources for the copies
    // above.
    setRows(R - N);
    return true;
}

} // namespace lattix

// Inserting and deleting whole columns of the main body. The cell key depends on the column count, so
// every change re-keys the cells of rows 2 and below and the ranges that do not begin in row 1.
#include "grid/model/objectref.h"
#include "grid/view/qgrid2.h"
#include "grid/model/structedit.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lattix {

void QGrid2::InsertCols()
{
    runStructEdit(u"InsertCols"_s, false, true, std::min(CurrentFromCol, CurrentToCol),
                  selectionSpan(CurrentFromCol, CurrentToCol), &QGrid2::insertColsBody);
}

void QGrid2::InsertCol(vb::Long BeginCol, vb::Long InsertedCols)
{
    runStructEdit(u"InsertCol"_s, false, BeginCol > 0 && InsertedCols > 0, BeginCol, InsertedCols,
                  &QGrid2::insertColsBody);
}

void QGrid2::DeleteCols()
{
    runStructEdit(u"DeleteCols"_s, true, true, std::min(CurrentFromCol, CurrentToCol),
                  selectionSpan(CurrentFromCol, CurrentToCol), &QGrid2::deleteColsBody);
}

void QGrid2::DeleteCol(vb::Long DeletedCols)
{
    runStructEdit(u"DeleteCol"_s, true, DeletedCols > 0, std::min(CurrentFromCol, CurrentToCol), DeletedCols,
                  &QGrid2::deleteColsBody);
}

bool QGrid2::insertColsBody(vb::Long T, vb::Long N)
{
    object(object(ColList).Item(T)); // column T must exist before anything changes
    const vb::Long oldCols = m_cols;
    // The setter moves every cell and range to its key under the new count.
    setCols(vb::toLong(qint64(oldCols) + N));
    if (m_cols != oldCols + N) return true; // the setter refused and said why
    const vb::Long R = m_rows;
    const vb::Long C = m_cols;
    auto &cells = object(Cells);
    auto &cols = object(ColList);

    for (vb::Long c = C - N; c >= T; --c) {
        CopyColWidth(c, c + N);
        for (vb::Long r = 1; r <= R; ++r)
            LetCell(cellKey(r, c, C), cellKey(r, c + N, C));
    }
    for (vb::Long r = 1; r <= R; ++r)
        blankInsertedCell(object(cells.Item(cellKey(r, T, C))), r, T);
    for (vb::Long c = T + 1; c <= T + N - 1; ++c) {
        object(cols.Item(c)).Width = object(cols.Item(T)).Width;
        for (vb::Long r = 1; r <= R; ++r) {
            LetCell(cellKey(r, T, C), cellKey(r, c, C));
            object(cells.Item(cellKey(r, c, C))).Locked = inFixedArea(r, c);
        }
    }

    auto rebuilt = std::make_shared<lattix::MergedRanges>();
    for (const auto &G : object(MergedRanges)) {
        if (G->EndCol < T) {
            const vb::Long K = cellKey(G->BeginRow, G->BeginCol, C);
            auto &range = *rebuilt->Add(K);
            CopyRangeFields(*G, range);
            markBlock(cells, range, K, C);
        } else if (G->BeginCol >= T) {
            const vb::Long K = cellKey(G->BeginRow, G->BeginCol + N, C);
            auto &range = *rebuilt->Add(K);
            CopyRangeFields(*G, range);
            range.BeginCol = G->BeginCol + N;
            range.EndCol = G->EndCol + N;
            markBlock(cells, range, K, C);
        } else {
            // Straddles the edit point: stretched over the new columns under its own key.
            const vb::Long K = cellKey(G->BeginRow, G->BeginCol, C);
            auto &range = *rebuilt->Add(K);
            CopyRangeFields(*G, range);
            range.EndCol = G->EndCol + N;
            markBlock(cells, range, K, C);
        }
    }
    MergedRanges = rebuilt;
    return true;
}

bool QGrid2::deleteColsBody(vb::Long T, vb::Long N)
{
    if (m_tableLocked) return true;
    const vb::Long R = m_rows;
    const vb::Long C = m_cols;
    object(object(ColList).Item(T)); // column T must exist before anything changes
    N = std::min(N, C - T + 1);      // a count past the last column deletes up to the last column
    const vb::Long L = T + N - 1;

    if (N == C) {
        // Column 1 stays with its content; the setter removes the rest and repaints.
        if (!CheckMainLockEncrypt(1, R, 2, C)) return true;
        PaintMe = true;
        setCols(1);
        return false;
    }
    if (!CheckMainLockEncrypt(1, R, T, L)) return true;

    const vb::Long newCols = C - N;
    for (vb::Long c = T + N; c <= C; ++c)
        CopyColWidth(c, c - N);
    for (vb::Long c = T + N; c <= C; ++c) {
        for (vb::Long r = 1; r <= R; ++r)
            LetCell(cellKey(r, c, C), cellKey(r, c - N, C));
    }
    // Ascending keys: no target key exceeds its source, so nothing is overwritten before it has moved.
    auto &cells = object(Cells);
    for (vb::Long r = 2; r <= R; ++r) {
        for (vb::Long i = 1; i <= newCols; ++i)
            MoveCell(cells, cellKey(r, i, C), cellKey(r, i, newCols));
    }
    m_cols = newCols;

    auto rebuilt = std::make_shared<lattix::MergedRanges>();
    const auto keep = [&](const lattix::MergedRange &G, vb::Long beginCol, vb::Long endCol) {
        const vb::Long K = cellKey(G.BeginRow, beginCol, newCols);
        auto &range = *rebuilt->Add(K);
        CopyRangeFields(G, range);
        range.BeginCol = beginCol;
        range.EndCol = endCol;
        markBlock(cells, range, K, newCols);
    };
    for (const auto &G : object(MergedRanges)) {
        if (G->EndCol < T)
            keep(*G, G->BeginCol, G->EndCol);
        else if (G->BeginCol > T && G->BeginCol <= L) {
            if (G->EndCol > L) keep(*G, T, G->EndCol - N);
        } else if (G->BeginCol > L)
            keep(*G, G->BeginCol - N, G->EndCol - N);
        else if (G->BeginCol == T) {
            if (G->EndCol - G->BeginCol + 1 > N) keep(*G, G->BeginCol, G->EndCol - N);
        } else
            keep(*G, G->BeginCol, G->EndCol - T + 1 > N ? G->EndCol - N : T - 1);
    }

    for (qint64 key = qint64(R) * newCols + 1; key <= qint64(R) * C; ++key)
        cells.Remove(vb::Long(key));
    auto &cols = object(ColList);
    for (vb::Long c = newCols + 1; c <= C; ++c)
        cols.Remove(c);
    clampSelection(CurrentFromCol, CurrentToCol, m_currentCol, newCols);
    MergedRanges = rebuilt;
    // The count changed without its setter; the container is told as for every other change of Cols.
    Q_EMIT propertyChanged(u"Cols"_s);
    return true;
}

} // namespace lattix

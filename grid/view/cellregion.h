#pragma once

#include "grid/model/pagetext.h"
#include "platform/vb/numeric.h"

#include <functional>
#include <memory>
#include <optional>

namespace lattix {

class Cell;
class CellBase;
class Cells;
class MergedRanges;
class QGrid2;

// One cell region of a grid (main body, sub-title band or foot band) as the merges, splits and lock checks
// see it. The references point into the grid and are valid while the grid keeps its collections.
struct CellRegion
{
    enum Kind { Body, Sub, Foot };
    using LockCheck = bool (QGrid2::*)(vb::Long iFromRow, vb::Long iToRow, vb::Long iFromCol,
                                       vb::Long iToCol);

    Kind kind;
    lattix::Cells &cells;
    lattix::MergedRanges &ranges;
    vb::Long rows;
    vb::Long cols;
    // The selection: first corner and second corner, not necessarily in order.
    vb::Long &fromRow;
    vb::Long &fromCol;
    vb::Long &toRow;
    vb::Long &toCol;
    vb::Long &currentRanID;
    LockCheck lockCheck;

    CellRegionKind regionKind() const;
    // (row - 1) x cols + col; run-time error 6 when it leaves the Long range.
    vb::Long key(vb::Long row, vb::Long col) const;
    // Run-time error 9 unless (row, col) lies inside the region: outside it a key names a cell of another
    // row, or none.
    void checkInside(vb::Long row, vb::Long col) const;
    // The cell at (row, col); run-time error 91 when no cell has its key.
    lattix::Cell &cell(vb::Long row, vb::Long col) const;
};

// A block of a region's cells: rows top..bottom, columns left..right.
struct CellBlock
{
    vb::Long top, left, bottom, right;
};

// The region's selection in order; none while a corner is not set (0 or less). Run-time error 9 when a corner
// lies outside the region.
std::optional<CellBlock> orderedSelection(const CellRegion &region);

// Visits the cells of a block, rows first, then the columns of each row; stops at the first visit that
// answers false and then gives false.
template <typename Visit>
bool walkBlock(const CellRegion &region, const CellBlock &block, Visit visit)
{
    for (vb::Long r = block.top; r <= block.bottom; ++r) {
        for (vb::Long c = block.left; c <= block.right; ++c) {
            if (!visit(region.cell(r, c))) return false;
        }
    }
    return true;
}

// Marks every cell of the region's selection and the merged range covering it (a range touched by the
// selection at all); nothing while no selection is set.
void markSelection(const CellRegion &region, const std::function<void(CellBase &)> &mark);

CellRegion bodyRegion(QGrid2 &grid);
CellRegion subRegion(QGrid2 &grid);
CellRegion footRegion(QGrid2 &grid);
// The region that holds the focus, tested in the order body, sub-title band, foot band; none without focus.
std::optional<CellRegion> focusedRegion(QGrid2 &grid);

} // namespace lattix

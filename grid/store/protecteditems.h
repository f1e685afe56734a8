#pragma once

#include "grid/view/cellregion.h"
#include "grid/view/pagepainter.h"

#include <QString>

// How the protection members find what they act on: a cell of a region and the merged range that governs it,
// the current cell of a region, and the texts of their per-item messages.
namespace lattix {

class CellBase;
class MergedRange;

// A cell and, when it is merged, the range that holds its text and protection for the whole block.
struct RegionItem
{
    lattix::Cell &cell;
    lattix::MergedRange *range = nullptr;

    CellBase &item() const;
};

// The cell at (row, col) of the region and its range; run-time error 91 when the cell names a missing range.
RegionItem itemAt(const CellRegion &region, vb::Long row, vb::Long col);
// The region's current cell and its range; run-time error 9 without a current cell.
RegionItem currentItem(QGrid2 &grid, const CellRegion &region);
// The region the current-item members act on: foot band, sub-title band, main body, the first focused.
std::optional<CellRegion> focusedRegionFootFirst(QGrid2 &grid);
PagePainter::Region paintRegion(const CellRegion &region);

// A per-item message: prefix, the row, "行第", the column and the suffix, without separators.
QString placeMessage(const QString &prefix, vb::Long row, vb::Long col, const QString &suffix);
// The suffix of an item whose password or signature is in force, for EncryptEdit, EncryptSign and DeEncrypt.
QString passwordInForceSuffix(const CellBase &item, bool range);

// EncryptEdit and EncryptSign: every item of the focused region's selection (main body, sub-title band, foot
// band, the first focused) becomes protectable with that password type, unless it is locked or its password
// or signature is in force; each refusal is one message, once for every selected cell of a range.
void markSelection(QGrid2 &grid, vb::Long passwordType);

} // namespace lattix

#pragma once

// The checks that a row or column count change of one region runs before it changes anything: each raises
// the run-time error the change would otherwise meet halfway (6 a key beyond the Long range, 91 a cell or a
// range block that is not there, 457 a key already taken, 5 a row or column that is not there to remove),
// so a refused change leaves the region as it was.
#include "platform/vb/numeric.h"

namespace lattix {

class Cells;
class Cols;
class MergedRanges;
class Rows;

// A region of R x C cells whose row count becomes n.
void settleRowsChange(const Cells &cells, const Rows &rows, vb::Long R, vb::Long C, vb::Long n);
// A region of R x C cells whose column count becomes n, its ranges cut back and re-keyed.
void settleColsChange(const Cells &cells, const Cols &cols, const MergedRanges &ranges, vb::Long R,
                      vb::Long C, vb::Long n);

} // namespace lattix

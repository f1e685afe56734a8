#pragma once

#include "platform/vb/numeric.h"

#include <functional>

namespace workbook {
class Sheet;
}

namespace lattix {

struct GridPage;

// Lays a page into a worksheet so that it looks like the page: the highway and title lines merged across the
// table on sheet rows 1 and 2, then the sub-title band, the main body (main-body column c is sheet column c)
// and the foot band row under row. A band column is stretched over Int(Cols / band columns) sheet columns, the
// last one to the table's right edge. Heights go over as points (twips / 20), widths as twips / 130, fonts,
// colours, alignments, the grey band shade, main-body fills and the main body's grid lines; nothing else
// (line widths, locks, passwords, tags, diagonals, drawing objects, photo) does.
//
// report(n) is called with the running progress count (none at the start) after the highway line (1), the title line (2) and each
// band cell, band range, main-body column, row, cell and range; each loop starts at the count its list's place
// gives, whatever the lists hold. A band without columns is left out. The page's lists are taken when the export
// starts, so an edit made from report cannot pull them away underneath it.
//
// A call the sheet refuses (vb::RuntimeError) ends the export there; what was laid stays in the sheet.
void layPageIntoSheet(const GridPage &page, workbook::Sheet &sheet, const std::function<void(vb::Long)> &report);

} // namespace lattix

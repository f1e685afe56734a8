#pragma once

#include "platform/gdi/types.h"

namespace lattix {

struct GridPage;

// A region font's bold and size as the control's font object takes them: the size realised on the screen
// (whole pixels).
void setBoldAndSize(gdi::Font &font, bool bold, double points);

// The five region fonts of a page read from a file at the sizes a font object realises, as the control's
// font objects hold them once it takes the page.
void realiseFonts(GridPage &page);

} // namespace lattix

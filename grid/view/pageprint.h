#pragma once

#include "platform/vb/numeric.h"

namespace print {
struct Target;
}

namespace lattix {

struct GridPage;

// Draws a page onto a print target (a preview picture box or a printer) at factor: a page twip becomes factor
// twips at the target's own resolution, the page's top-left corner at the target's origin. The page is laid out
// aside at that scale, so the screen's layout and published values stay as they are. Pens are four times as wide
// on a printer, whose pixels are finer. Nothing is cleared and no sheet is laid down: the page goes over what the
// target holds. The photo is the control's to add. Failures (vb::RuntimeError) end the drawing where they occur.
void printPage(const GridPage &page, const print::Target &target, vb::Single factor);

} // namespace lattix

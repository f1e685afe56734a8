/*
 * Lays the page out afresh at the print factor and runs the page painter once over the target's
 * drawing context, on a surface exactly as large as the scaled page.
 */
#include "grid/view/pageprint.h"

#include "grid/model/gridpage.h"
#include "grid/view/pagelayout.h"
#include "grid/view/pagepainter.h"
#include "platform/print/printtarget.h"

namespace lattix {

namespace {

constexpr int printerPenMultiplier = 4;

} // namespace

void printPage(const GridPage &page, const print::Target &target, vb::Single factor)
{
    // The painter holds a reference to this layout, so it must live until paint() returns.
    const PageLayout layout = layOut(page, factor);
    PaintOptions options;
    // Inverted because the painter multiplies twips by this: 20 twips per pixel become 0.05.
    options.pixelsPerTwipX = vb::Single(1.0 / target.twipsPerPixelX);
    options.pixelsPerTwipY = vb::Single(1.0 / target.twipsPerPixelY);
    options.factor = factor;
    options.surfaceWidthTwips = double(page.m_pageWidth) * factor;
    options.surfaceHeightTwips = double(page.m_pageHeight) * factor;
    options.drawSheet = false;
    options.penMultiplier = target.printer ? printerPenMultiplier : 1;
    options.printout = true;
    PagePainter(page, layout, *target.dc, options).paint();
}

} // namespace lattix

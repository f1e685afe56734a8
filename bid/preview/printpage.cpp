#include "bid/preview/printpage.h"

#include "platform/gdi/types.h"
#include "platform/print/printer.h"
#include "platform/ui/service.h"

namespace bidpreview {

void printCopies(const PrintDataCall &printData, QSizeF paperMm, vb::Long copies)
{
    printPages(1, {}, printData, paperMm, copies);
}

void printPages(vb::Long pageCount, const std::function<void(vb::Long page)> &showPage,
                const PrintDataCall &printData, QSizeF paperMm, vb::Long copies)
{
    const ui::BusyPointer busy;
    print::Printer &printer = print::currentPrinter();
    printer.setPaperSizeMm(paperMm);
    try {
        bool first = true;
        for (vb::Long copy = 0; copy < copies; ++copy) {
            for (vb::Long page = 1; page <= pageCount; ++page) {
                if (!first)
                    printer.NewPage();
                first = false;
                if (showPage)
                    showPage(page);
                printData(&printer, 1);
            }
        }
        printer.EndDoc();
    } catch (...) {
        printer.KillDoc();
        throw;
    }
}

QSizeF paperMmFromTwips(QSizeF twips)
{
    return twips / (gdi::twipsPerInch / 25.4);
}

} // namespace bidpreview

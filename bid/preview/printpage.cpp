#include "bid/preview/printpage.h"

#include "platform/print/printer.h"
#include "platform/ui/service.h"

namespace bidpreview {

void printCopies(const std::function<void(QObject *printer, vb::Single factor)> &printData, QSizeF paperMm,
                 vb::Long copies)
{
    const ui::BusyPointer busy;
    print::Printer &printer = print::currentPrinter();
    printer.setPaperSizeMm(paperMm);
    try {
        for (vb::Long copy = 0; copy < copies; ++copy) {
            if (copy > 0)
                printer.NewPage();
            printData(&printer, 1);
        }
        printer.EndDoc();
    } catch (...) {
        printer.KillDoc();
        throw;
    }
}

} // namespace bidpreview

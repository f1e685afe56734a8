/*
 * Sends a run of sheets to the current printer as a single job, ended normally after the last page
 * or killed if anything throws on the way.
 */
#include "bid/preview/printpage.h"

#include "platform/print/printer.h"
#include "platform/ui/service.h"

namespace bidpreview {

void printSheets(const QList<PrintedSheet> &sheets, vb::Long copies)
{
    if (sheets.isEmpty() || copies < 1)
        return;
    const ui::BusyPointer busy;
    print::Printer &printer = print::currentPrinter();
    try {
        bool first = true;
        for (vb::Long copy = 0; copy < copies; ++copy) {
            for (const PrintedSheet &sheet : sheets) {
                // The paper of the next sheet is set before it is begun.
                printer.setPaperSizeMm(sheet.paperMm);
                // Pages are separated, not terminated: two sheets in two copies make four pages
                // with three NewPage calls, and EndDoc closes the last.
                if (!first)
                    printer.NewPage();
                first = false;
                sheet.printData(&printer, 1);
            }
        }
        printer.EndDoc();
    } catch (...) {
        printer.KillDoc();
        throw;
    }
}

void printCopies(const std::function<void(QObject *printer, vb::Single factor)> &printData, QSizeF paperMm,
                 vb::Long copies)
{
    printSheets({PrintedSheet{printData, paperMm}}, copies);
}

} // namespace bidpreview

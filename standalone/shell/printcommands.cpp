/*
 * Previews and prints the pages of a document window, drawing from the grid that shows them. A
 * single page is drawn as it stands, while the whole-document command brings each page into the
 * grid in turn and puts the former one back. Both print commands ask for the number of copies
 * first, stop when there are none, and report a failed job in a box instead of letting the
 * exception out.
 */
#include "standalone/shell/printcommands.h"

#include "standalone/shell/frmchild.h"
#include "standalone/shell/frmmain.h"
#include "standalone/shell/programdescriptor.h"

#include "bid/preview/previewwindow.h"
#include "bid/preview/printdialog.h"
#include "bid/preview/printpage.h"
#include "grid/view/qgrid2.h"

#include "platform/ui/service.h"
#include "platform/widgets/tree.h"

#include <QPushButton>
#include <QScrollBar>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace standaloneshell {

namespace {

// The print dialog for a document of pagesPerCopy sheets; the copies confirmed, or 0 when cancelled.
vb::Long askCopies(frmMain &main, vb::Long pagesPerCopy)
{
    bidpreview::frmPrint dialog(bidpreview::systemPrinters(), &main);
    dialog.NumbersPerPage = pagesPerCopy;
    dialog.exec();
    // Both callers stop at 0 or less, so a cancelled dialog starts no print job.
    return dialog.OK ? dialog.Copies : 0;
}

QSizeF paperOf(lattix::QGrid2 &grid)
{
    return bidpreview::paperSizeMm(bidpreview::PreviewWindow::Kind::Grid, bidpreview::gridPage(grid));
}

// The page IDs of the tree's page nodes, in tree order.
QList<vb::Long> pagesInTreeOrder(frmChild &window, const QString &rootKey)
{
    QList<vb::Long> pages;
    const auto root = window.tree().Nodes().Item(rootKey);
    // A missing root leaves the list empty, which PrintAllPages takes as nothing to print.
    for (auto node = root ? root->Child() : nullptr; node; node = node->Next()) {
        // A node counts only when its tag is the ID of a page the document has, so the sheet count
        // given to the dialog matches the sheets made.
        if (!node->Tag().isEmpty() && window.kind().hasPage(node->Tag().toLong()))
            pages.append(node->Tag().toLong());
    }
    return pages;
}

} // namespace

void PreviewPage(frmMain &main, GridWindow &window)
{
    const std::unique_ptr<bidpreview::PreviewWindow> preview = bidpreview::frmQGPreview(*window.QG, &main);
    preview->btnPrint->hide();
    // The fit view it opens in shows no scroll bars; zooming shows them.
    preview->scrollH->hide();
    preview->scrollV->hide();
    preview->PagesCount = 1;
    preview->exec();
}

void PrintPage(frmMain &main, GridWindow &window)
{
    const vb::Long copies = askCopies(main, 1);
    if (copies <= 0)
        return;
    try {
        bidpreview::printCopies(bidpreview::gridPage(*window.QG).PrintData, paperOf(*window.QG), copies);
    } catch (const std::exception &error) {
        ui::showCommandError(u"Print"_s, error);
    }
}

void PrintAllPages(frmMain &main, frmChild &window)
{
    const QList<vb::Long> pages = pagesInTreeOrder(window, main.program().rootKey);
    if (pages.isEmpty())
        return;
    const vb::Long copies = askCopies(main, vb::Long(pages.size()));
    if (copies <= 0)
        return;
    const vb::Long shown = window.QG->TableID;
    const vb::Long current = window.CurPageID;
    // Set up before the try so that it runs on each way out from here, after an error box too.
    // CurPageID is put back last, which overrides whatever showing a page leaves in it.
    const auto showAgain = qScopeGuard([&] {
        if (shown != 0 && window.kind().hasPage(shown))
            window.ShowPage(shown);
        else
            window.loadTemplate();
        window.CurPageID = current;
    });
    try {
        // Each sheet puts its page on show in the grid and prints it from there.
        const auto printData = bidpreview::gridPage(*window.QG).PrintData;
        QList<bidpreview::PrintedSheet> sheets;
        // page and printData are captured by value because the sheets are drawn later, inside
        // printSheets, when this loop is over. window is held by reference and must last until
        // then.
        for (const vb::Long page : pages) {
            sheets.append({[&window, printData, page](QObject *printer, vb::Single factor) {
                               window.ShowPage(page);
                               printData(printer, factor);
                           },
                           paperOf(*window.QG)});
        }
        bidpreview::printSheets(sheets, copies);
    } catch (const std::exception &error) {
        ui::showCommandError(u"PrintAll"_s, error);
    }
}

} // namespace standaloneshell

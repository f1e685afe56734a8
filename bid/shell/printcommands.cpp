/*
 * Runs the preview and print commands for the active document. A command first settles what there
 * is to print, then asks for the number of copies, and only then makes the sheets and prints them
 * under the command lock. Having nothing to print, or cancelling the dialog, ends it before the
 * lock is taken. The preview skips those steps and opens a window straight on the live control.
 */
#include "bid/shell/printcommands.h"

#include "bid/shell/commandlock.h"
#include "bid/shell/frmmain.h"
#include "bid/shell/printedpages.h"

#include "bid/document/frmchild.h"
#include "bid/model/tablekind.h"
#include "bid/preview/previewwindow.h"
#include "bid/preview/printdialog.h"

#include "platform/ui/service.h"

using namespace Qt::StringLiterals;

namespace bidshell {

namespace {

using biddocument::frmChild;

// A command on the active document window, which prints its charts with the lines being drawn ended.
ToolCommand onBid(const QString &name, void (*action)(frmMain &, frmChild &, const QString &label))
{
    return {name, [name, action](frmMain &main, toolbar::Tool &) {
                if (auto *window = qobject_cast<frmChild *>(activeDocumentWindow(main))) {
                    window->EndChartDrawing();
                    action(main, *window, name);
                }
            }};
}

// The print dialog for a run of count pages: the number of copies chosen, 0 when it was cancelled.
vb::Long askCopies(frmMain &main, vb::Long count)
{
    bidpreview::frmPrint dialog(bidpreview::systemPrinters(), &main);
    dialog.NumbersPerPage = count;
    dialog.exec();
    // Cancelling and choosing no copies look the same to the callers, which stop at anything below
    // 1.
    return dialog.OK ? dialog.Copies : 0;
}

// The sheets that makeSheets gives, printed copies times under the command lock.
template <typename MakeSheets>
void printRun(frmMain &main, const QString &label, vb::Long copies, MakeSheets &&makeSheets)
{
    // The sheets are made inside the try and under the lock, so a template that cannot be read is
    // reported like a printing failure. The lock is released before the error box appears, because
    // leaving the try block destroys it first.
    try {
        const CommandLock lock(main);
        bidpreview::printSheets(makeSheets(), copies);
    } catch (const std::exception &error) {
        ui::showCommandError(label, error);
    }
}

void printShownPage(frmMain &main, frmChild &window, const QString &label)
{
    // Fetched before the dialog, so a page of a kind that cannot be printed brings up no dialog.
    const std::optional<bidpreview::PrintedSheet> sheet = shownSheet(window);
    if (!sheet)
        return;
    const vb::Long copies = askCopies(main, 1);
    if (copies < 1)
        return;
    printRun(main, label, copies, [&sheet] { return QList<bidpreview::PrintedSheet>{*sheet}; });
}

void printPages(frmMain &main, frmChild &window, const QString &label, const QList<BidPage> &pages)
{
    if (pages.isEmpty())
        return;
    const vb::Long copies = askCopies(main, vb::Long(pages.size()));
    if (copies < 1)
        return;
    // Must outlive the whole run: the grid sheets point back to it and fill their pages only when
    // they are printed.
    AsidePages aside(window);
    printRun(main, label, copies, [&] {
        QList<bidpreview::PrintedSheet> sheets;
        for (const BidPage &page : pages)
            sheets.append(aside.sheet(page));
        return sheets;
    });
}

void previewShownPage(frmMain &main, frmChild &window, const QString &)
{
    std::unique_ptr<bidpreview::PreviewWindow> preview;
    if (bidmodel::isGridKind(window.CurClass))
        preview = bidpreview::frmQGPreview(*window.QG, &main);
    else if (charts::ChartControl *chart = chartOfKind(window, window.CurClass))
        preview = bidpreview::frmGLPreview(*chart, &main);
    if (!preview)
        return;
    preview->PagesCount = 1;
    preview->exec();
}

} // namespace

const QList<ToolCommand> &printCommands()
{
    static const QList<ToolCommand> commands{
        onBid(u"FilePrintPreview"_s, previewShownPage),
        onBid(u"Print"_s, printShownPage),
        onBid(u"mnuPrint"_s, printShownPage),
        onBid(u"PrintGroup"_s,
              [](frmMain &main, frmChild &window, const QString &label) {
                  printPages(main, window, label, pagesOfSelectedGroup(window));
              }),
        onBid(u"PrintAll"_s,
              [](frmMain &main, frmChild &window, const QString &label) {
                  printPages(main, window, label, pagesInTreeOrder(window));
              }),
    };
    return commands;
}

} // namespace bidshell

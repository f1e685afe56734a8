// Printing grid pages to one PDF file through the printer path (PrintData on a PDF printer), and a bid of about
// 200 pages printed whole as the main window's "PrintAll" prints it, each beside the time LibreOffice Calc, run
// headless, takes to turn the same tables, as UTF-8 CSV read through its CSV filter, into a PDF (the pages it
// made are reported). LibreOffice is measured only where it is installed; the benchmark says so otherwise.
#include "bench/support/bidwindow.h"
#include "bench/support/processmemory.h"

#include "bid/shell/basepaths.h"
#include "bid/shell/commandlock.h"
#include "bid/shell/filecommands.h"
#include "bid/shell/frmmain.h"
#include "bid/shell/printedpages.h"

#include "baset/maps/pagemaps.h"
#include "bid/document/frmchild.h"
#include "bid/document/pagecells.h"
#include "grid/view/qgrid2.h"
#include "platform/print/printer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPdfDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int pages = 100;
constexpr vb::Long rows = 36;
constexpr vb::Long cols = 8;

const QString &text(vb::Long col)
{
    static const QString texts[] = {u"1"_s,    u"推土机"_s, u"QY25K"_s, u"3"_s,
                                    u"中国"_s, u"路基土石方"_s, u"良好"_s, u"2026.03"_s};
    return texts[col - 1];
}

// A filled A4 page of 36 x 8 cells of machinery-table text, with its page number.
void fill(lattix::QGrid2 &grid)
{
    grid.UserControl_InitProperties();
    grid.resize(1400, 1800);
    grid.PaintMe = false;
    grid.setRows(rows);
    grid.setCols(cols);
    for (vb::Long r = 1; r <= rows; ++r)
        for (vb::Long c = 1; c <= cols; ++c)
            grid.Cell(r, c)->setText(text(c));
    grid.PrintPage = true;
}

void pdfPages(benchmark::State &state)
{
    lattix::QGrid2 grid;
    fill(grid);
    QTemporaryDir dir;
    qint64 bytes = 0;
    for (auto _ : state) {
        const QString path = dir.filePath(u"pages.pdf"_s);
        auto printer = print::Printer::pdfFile(path);
        printer->setPaperSizeMm({210, 297});
        float factor = 1;
        for (int page = 1; page <= pages; ++page) {
            if (page > 1)
                printer->NewPage();
            grid.TablePage = page;
            grid.PrintData(printer.get(), factor);
        }
        printer->EndDoc();
        bytes = QFile(path).size();
    }
    state.counters["pages"] = pages;
    state.counters["file_kB"] = double(bytes) / 1024;
}
BENCHMARK(pdfPages)->Unit(benchmark::kMillisecond)->Iterations(3);

// A CSV file converted into a PDF by LibreOffice Calc in a fresh profile, read as UTF-8 (filter options: comma,
// double quote, code set 76); the iteration time is the conversion's, the pages it made a counter.
void convertWithLibreOffice(benchmark::State &state, const QByteArray &csvText)
{
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    if (soffice.isEmpty()) {
        state.SkipWithError("LibreOffice (soffice) is not installed");
        for (auto _ : state) {
        }
        return;
    }
    QTemporaryDir dir;
    const QString csv = dir.filePath(u"pages.csv"_s);
    {
        QFile file(csv);
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the CSV file");
            return;
        }
        file.write(csvText);
    }
    const QString profile = QUrl::fromLocalFile(dir.filePath(u"profile"_s)).toString();
    const QString pdf = dir.filePath(u"pages.pdf"_s);
    for (auto _ : state) {
        QFile::remove(pdf);
        QElapsedTimer timer;
        timer.start();
        QProcess office;
        office.start(soffice, {u"-env:UserInstallation="_s + profile, u"--headless"_s,
                               u"--infilter=CSV:44,34,76,1"_s, u"--convert-to"_s, u"pdf"_s, u"--outdir"_s,
                               dir.path(), csv});
        if (!office.waitForFinished(600000) || office.exitCode() != 0 || !QFile::exists(pdf)) {
            state.SkipWithError("LibreOffice did not convert the file");
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    QPdfDocument made;
    made.load(pdf);
    state.counters["pages_made"] = made.pageCount();
}

// The same 100 tables as one CSV file of 3600 rows.
void libreOfficeCsvToPdf(benchmark::State &state)
{
    QByteArray csv;
    for (int page = 0; page < pages; ++page) {
        for (vb::Long r = 1; r <= rows; ++r) {
            QStringList line;
            for (vb::Long c = 1; c <= cols; ++c)
                line << text(c);
            csv += (line.join(u',') + u"\n"_s).toUtf8();
        }
    }
    convertWithLibreOffice(state, csv);
    state.counters["pages"] = pages;
}
BENCHMARK(libreOfficeCsvToPdf)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// A new bid grown to 90 persons and 100 machinery pages, every row filled, beside its other kinds' pages: about
// 200 pages in its trees.
struct PrintedBid
{
    explicit PrintedBid(int persons = 90, int machineryPages = 100)
    {
        window = benchbid::openGrownBid(main, persons, machineryPages);
    }

    // The persons' and machinery pages' value cells, a table's rows one after the other, as CSV lines.
    QByteArray csv()
    {
        QByteArray text;
        const auto addPage = [&text](pagemaps::PageKind kind, auto &page) {
            int row = 0;
            QStringList line;
            for (const pagemaps::ValueCell &cell : pagemaps::pageMap(kind).cells) {
                if (cell.row != row && !line.isEmpty()) {
                    text += (line.join(u',') + u"\n"_s).toUtf8();
                    line.clear();
                }
                row = cell.row;
                const QString *field = biddocument::fieldAt(page, cell);
                QString value = field ? *field : QString();
                line << u'"' + value.replace(u'"', u"\"\""_s) + u'"';
            }
            text += (line.join(u',') + u"\n"_s).toUtf8();
        };
        for (const auto &person : window->RenYuans())
            addPage(pagemaps::PageKind::Person, *person);
        for (const auto &page : window->MachinePages())
            addPage(pagemaps::PageKind::Machinery, *page);
        return text;
    }

    bidshell::frmMain main;
    biddocument::frmChild *window = nullptr;
};

// "PrintAll" once its print dialog is confirmed for one copy: the pages in tree order, off-screen pages made
// aside, one job. The memory is the process's before the job (bid made) and at its peak after it.
void printAll(benchmark::State &state, PrintedBid &bid)
{
    if (!bid.window) {
        state.SkipWithError("the bid could not be made");
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bid.pdf"_s);
    const QList<bidshell::BidPage> printed = bidshell::pagesInTreeOrder(*bid.window);
    state.counters["beforeMB"] = benchsupport::processMemory().resident;
    for (auto _ : state) {
        print::setCurrentPrinter(print::Printer::pdfFile(path));
        bidshell::AsidePages aside(*bid.window);
        QList<bidpreview::PrintedSheet> sheets;
        for (const bidshell::BidPage &page : printed)
            sheets.append(aside.sheet(page));
        bidpreview::printSheets(sheets, 1);
    }
    print::setCurrentPrinter(nullptr);
    state.counters["peakMB"] = benchsupport::processMemory().peak;
    QPdfDocument made;
    made.load(path);
    state.counters["pages"] = double(printed.size());
    state.counters["pages_made"] = made.pageCount();
    state.counters["file_kB"] = double(QFile(path).size()) / 1024;
}

void printAllBid(benchmark::State &state)
{
    PrintedBid bid;
    printAll(state, bid);
}
BENCHMARK(printAllBid)->Unit(benchmark::kMillisecond)->Iterations(3);

// A bid of about 1,000 pages (450 persons, 540 machinery pages and the other kinds' pages) printed whole once;
// run it alone (--benchmark_filter=printAllThousandPages) for its peak to be the job's.
void printAllThousandPages(benchmark::State &state)
{
    PrintedBid bid(450, 540);
    printAll(state, bid);
}
BENCHMARK(printAllThousandPages)->Unit(benchmark::kMillisecond)->Iterations(1);

// A bid of about 4,000 pages (1,800 persons, 2,190 machinery pages and the other kinds' pages), likewise run alone.
void printAllFourThousandPages(benchmark::State &state)
{
    PrintedBid bid(1800, 2190);
    printAll(state, bid);
}
BENCHMARK(printAllFourThousandPages)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same bid's persons and machinery tables as one UTF-8 CSV file.
void libreOfficeBidCsvToPdf(benchmark::State &state)
{
    PrintedBid bid;
    if (!bid.window) {
        state.SkipWithError("the bid could not be made");
        return;
    }
    convertWithLibreOffice(state, bid.csv());
}
BENCHMARK(libreOfficeBidCsvToPdf)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

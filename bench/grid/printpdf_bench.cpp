// Printing grid pages to one PDF file through the printer path (PrintData on a PDF printer), and a bid printed
// whole as the main window's "PrintAll" prints it, each beside LibreOffice Calc, run headless, turning the same
// tables, as UTF-8 CSV read through its CSV filter, into a PDF; each at 100 and at 1,000 pages.
// Ours print in this process; LibreOffice is a process of its own, so its iteration time is the conversion
// alone: the whole process's time less its start, which is measured the same way on a one-line CSV file
// (counters start_ms, the median of those, and process_ms, the median of the whole runs). Its profile is made
// once and kept warm across the repetitions. pages_made counts the pages of each PDF file made.
// LibreOffice is measured only where it is installed; the benchmark says so otherwise.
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

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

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

int pdfPageCount(const QString &path)
{
    QPdfDocument made;
    made.load(path);
    return made.pageCount();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.empty() ? 0 : values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void pdfPages(benchmark::State &state)
{
    const auto pages = int(state.range(0));
    lattix::QGrid2 grid;
    fill(grid);
    QTemporaryDir dir;
    qint64 bytes = 0;
    const QString path = dir.filePath(u"pages.pdf"_s);
    for (auto _ : state) {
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
    state.counters["pages_made"] = pdfPageCount(path);
    state.counters["file_kB"] = double(bytes) / 1024;
}
BENCHMARK(pdfPages)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(100)->Arg(1000);

// LibreOffice Calc, headless, with one profile for the whole benchmark program, made by a first conversion.
class LibreOffice
{
public:
    static LibreOffice &instance()
    {
        static LibreOffice office;
        return office;
    }

    bool installed() const { return !m_soffice.isEmpty(); }

    // csv converted into a PDF beside it, read as UTF-8 (filter options: comma, double quote, code set 76);
    // the whole process's milliseconds, or a negative number when it made no PDF.
    double convert(const QString &csv, const QString &pdf)
    {
        QFile::remove(pdf);
        QElapsedTimer timer;
        timer.start();
        QProcess office;
        office.start(m_soffice, {u"-env:UserInstallation="_s + QUrl::fromLocalFile(m_profile.path()).toString(),
                                 u"--headless"_s, u"--infilter=CSV:44,34,76,1"_s, u"--convert-to"_s, u"pdf"_s,
                                 u"--outdir"_s, QFileInfo(pdf).path(), csv});
        if (!office.waitForFinished(600000) || office.exitCode() != 0 || !QFile::exists(pdf))
            return -1;
        return double(timer.nsecsElapsed()) / 1e6;
    }

    // The process's start and end alone: the median of five conversions of a one-line file.
    double startMilliseconds()
    {
        if (m_start < 0) {
            const QString csv = m_work.filePath(u"start.csv"_s);
            writeFile(csv, "1\n");
            std::vector<double> runs;
            for (int run = 0; run < 5; ++run)
                runs.push_back(convert(csv, m_work.filePath(u"start.pdf"_s)));
            m_start = median(runs);
        }
        return m_start;
    }

    static bool writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

private:
    LibreOffice() : m_soffice(QStandardPaths::findExecutable(u"soffice"_s))
    {
        if (!installed())
            return;
        // The profile is written by the first run; every measured run finds it warm.
        const QString csv = m_work.filePath(u"warm.csv"_s);
        writeFile(csv, "1\n");
        convert(csv, m_work.filePath(u"warm.pdf"_s));
    }

    QString m_soffice;
    QTemporaryDir m_profile;
    QTemporaryDir m_work;
    double m_start = -1;
};

// A CSV file converted into a PDF by LibreOffice: the iteration time is the conversion's, its start taken off.
void convertWithLibreOffice(benchmark::State &state, const QByteArray &csvText)
{
    LibreOffice &office = LibreOffice::instance();
    if (!office.installed()) {
        state.SkipWithError("LibreOffice (soffice) is not installed");
        for (auto _ : state) {
        }
        return;
    }
    QTemporaryDir dir;
    const QString csv = dir.filePath(u"pages.csv"_s);
    if (!LibreOffice::writeFile(csv, csvText)) {
        state.SkipWithError("cannot write the CSV file");
        return;
    }
    const double start = office.startMilliseconds();
    const QString pdf = dir.filePath(u"pages.pdf"_s);
    std::vector<double> runs;
    for (auto _ : state) {
        const double milliseconds = office.convert(csv, pdf);
        if (milliseconds < 0) {
            state.SkipWithError("LibreOffice did not convert the file");
            return;
        }
        runs.push_back(milliseconds);
        state.SetIterationTime(std::max(0.0, milliseconds - start) / 1e3);
    }
    state.counters["start_ms"] = start;
    state.counters["process_ms"] = median(runs);
    state.counters["pages_made"] = pdfPageCount(pdf);
}

// The same tables as one CSV file, 36 rows a table.
void libreOfficeCsvToPdf(benchmark::State &state)
{
    QByteArray csv;
    for (int page = 0; page < int(state.range(0)); ++page) {
        for (vb::Long r = 1; r <= rows; ++r) {
            QStringList line;
            for (vb::Long c = 1; c <= cols; ++c)
                line << text(c);
            csv += (line.join(u',') + u"\n"_s).toUtf8();
        }
    }
    convertWithLibreOffice(state, csv);
}
BENCHMARK(libreOfficeCsvToPdf)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->Arg(100)->Arg(1000);

// A new bid of about the given number of pages in its trees: grown to 45 persons and 50 machinery pages a
// hundred, every row filled, beside its other kinds' pages.
struct PrintedBid
{
    PrintedBid(int persons, int machineryPages) { window = benchbid::openGrownBid(main, persons, machineryPages); }
    explicit PrintedBid(int pages) : PrintedBid(pages * 45 / 100, pages / 2) {}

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
    state.counters["pages"] = double(printed.size());
    state.counters["pages_made"] = pdfPageCount(path);
    state.counters["file_kB"] = double(QFile(path).size()) / 1024;
}

void printAllBid(benchmark::State &state)
{
    PrintedBid bid(int(state.range(0)));
    printAll(state, bid);
}
BENCHMARK(printAllBid)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(100)->Arg(1000);

// A bid of about 1,000 pages (450 persons, 540 machinery pages and the other kinds' pages) printed whole once;
// run it alone (--benchmark_filter=printAllThousandPages) for its peak to be the job's.
void printAllThousandPages(benchmark::State &state)
{
    PrintedBid bid(450, 540);
    printAll(state, bid);
}
BENCHMARK(printAllThousandPages)->Unit(benchmark::kMillisecond)->Iterations(1);

// A bid of about 4,000 pages printed whole once, likewise run alone.
void printAllFourThousandPages(benchmark::State &state)
{
    PrintedBid bid(4000);
    printAll(state, bid);
}
BENCHMARK(printAllFourThousandPages)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same bid's persons and machinery tables as one UTF-8 CSV file.
void libreOfficeBidCsvToPdf(benchmark::State &state)
{
    PrintedBid bid(int(state.range(0)));
    if (!bid.window) {
        state.SkipWithError("the bid could not be made");
        return;
    }
    convertWithLibreOffice(state, bid.csv());
}
BENCHMARK(libreOfficeBidCsvToPdf)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->Arg(100)->Arg(1000);

} // namespace

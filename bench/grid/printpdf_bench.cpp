// Printing grid pages to one PDF file through the printer path (PrintData on a PDF printer), beside the time
// LibreOffice Calc, run headless, takes to turn the same table, as CSV, into a PDF. LibreOffice is measured
// only where it is installed; the benchmark says so otherwise.
#include "grid/view/qgrid2.h"
#include "platform/print/printer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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

// The same 100 tables as one CSV file of 3600 rows, converted by LibreOffice Calc in a fresh profile.
void libreOfficeCsvToPdf(benchmark::State &state)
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
        for (int page = 0; page < pages; ++page) {
            for (vb::Long r = 1; r <= rows; ++r) {
                QStringList line;
                for (vb::Long c = 1; c <= cols; ++c)
                    line << text(c);
                file.write((line.join(u',') + u"\n"_s).toUtf8());
            }
        }
    }
    const QString profile = QUrl::fromLocalFile(dir.filePath(u"profile"_s)).toString();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QProcess office;
        office.start(soffice, {u"-env:UserInstallation="_s + profile, u"--headless"_s, u"--convert-to"_s,
                               u"pdf"_s, u"--outdir"_s, dir.path(), csv});
        if (!office.waitForFinished(300000) || office.exitCode() != 0 ||
            !QFile::exists(dir.filePath(u"pages.pdf"_s))) {
            state.SkipWithError("LibreOffice did not convert the file");
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(libreOfficeCsvToPdf)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

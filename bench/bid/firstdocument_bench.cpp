// The first bid made or opened in a process, as a user waits for it once the main window is up: each iteration
// starts the probe (firstdocument_probe.cpp), a new process with its main window shown and no bid, which runs
// the command twice and times each with its paint. The iteration time is the first run's; counters, medians in
// milliseconds: first and second (the same command again in the same process, its window's parts warm), and
// first_cpu and second_cpu, the process's CPU time in each (which another load on the machine moves less).
// Cases: FileNewProc; FileOpen of a new bid saved; FileOpen of a bid of 2,000 persons and 2,000 machinery pages.
// The probe is this build's, or that of the build folder QUENDA_BENCH_BUILD names (say, main's, to compare).
#include "bench/support/bidwindow.h"

#include "bid/shell/filecommands.h"
#include "bid/shell/frmmain.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString basetParent()
{
    return QFileInfo(QStringLiteral(QUENDA_BASET_DIR)).path();
}

QString probeProgram()
{
    const QString chosen = qEnvironmentVariable("QUENDA_BENCH_BUILD");
    return (chosen.isEmpty() ? QStringLiteral(QUENDA_BENCH_BUILD_DIR) : chosen) + u"/bench/FirstDocumentProbe"_s;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.empty() ? 0 : values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The project files the open cases read, saved once for the program.
struct SavedBids
{
    SavedBids()
    {
        for (const auto &[path, persons, pages] : {std::tuple{&small, 1, 1}, std::tuple{&large, 2000, 2000}}) {
            bidshell::frmMain main;
            biddocument::frmChild *window = benchbid::openGrownBid(main, persons, pages);
            *path = dir.filePath(u"bid%1.bdx"_s.arg(persons));
            if (!window || !bidshell::FileSave(main, *path, *window))
                path->clear();
            for (QMdiSubWindow *sub : main.documents().subWindowList())
                delete sub;
        }
    }

    QTemporaryDir dir;
    QString small;
    QString large;
};

SavedBids &savedBids()
{
    static SavedBids bids;
    return bids;
}

void firstDocument(benchmark::State &state, const QStringList &command)
{
    if (command.contains(QString())) {
        state.SkipWithError("the bid to open was not saved");
        return;
    }
    std::vector<double> first, second, firstCpu, secondCpu;
    for (auto _ : state) {
        QProcess probe;
        probe.start(probeProgram(), command + QStringList{basetParent()});
        if (!probe.waitForFinished(120000) || probe.exitCode() != 0) {
            state.SkipWithError("the probe did not show the bid");
            return;
        }
        for (const QByteArray &line : probe.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() != 3)
                continue;
            (fields[0] == "first" ? first : second).push_back(fields[1].toDouble());
            (fields[0] == "first" ? firstCpu : secondCpu).push_back(fields[2].toDouble());
        }
        if (first.empty())
            return state.SkipWithError("the probe reported nothing");
        state.SetIterationTime(first.back() / 1e3);
    }
    state.counters["first"] = median(first);
    state.counters["second"] = median(second);
    state.counters["first_cpu"] = median(firstCpu);
    state.counters["second_cpu"] = median(secondCpu);
}

void firstNewBid(benchmark::State &state)
{
    firstDocument(state, {u"new"_s});
}
BENCHMARK(firstNewBid)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void firstOpenedNewBid(benchmark::State &state)
{
    firstDocument(state, {u"open"_s, savedBids().small});
}
BENCHMARK(firstOpenedNewBid)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void firstOpenedLargeBid(benchmark::State &state)
{
    firstDocument(state, {u"open"_s, savedBids().large});
}
BENCHMARK(firstOpenedLargeBid)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

// Every program started as a user starts it, without a command line, each iteration a new process: the time
// from the start to its first window shown and painted (the splash), and to its main window painted with the
// new document's window in it. The start-watch plugin (startwatch.cpp) reports both moments from inside the
// process and ends it there; the programs carry no hook of their own. Counters are medians over the
// iterations, in milliseconds: qt (the plugin loaded: the QApplication's platform up), first_window,
// document, and document_cpu (the process's CPU time at that moment, which another load on the machine moves
// less than the wall time). The iteration time is the document's.
// The programs are those of this build, or of the build folder QUENDA_BENCH_BUILD names (say, main's, to
// compare); the platform is the benchmark's own (offscreen unless QT_QPA_PLATFORM says otherwise).
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString buildFolder()
{
    const QString chosen = qEnvironmentVariable("QUENDA_BENCH_BUILD");
    return chosen.isEmpty() ? QStringLiteral(QUENDA_BENCH_BUILD_DIR) : chosen;
}

qint64 monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One start: the moments the plugin wrote, by name, as wall and CPU milliseconds; empty when the process
// did not reach its document.
std::map<QString, std::pair<double, double>> startOnce(const QString &program)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_GENERIC_PLUGINS"_s, u"startwatch"_s);
    environment.insert(u"QT_PLUGIN_PATH"_s, QStringLiteral(QUENDA_STARTWATCH_PLUGINS));
    environment.insert(u"QT_QPA_PLATFORM"_s, qEnvironmentVariable("QT_QPA_PLATFORM", u"offscreen"_s));
    process.setWorkingDirectory(QFileInfo(program).path());
    process.setStandardOutputFile(QProcess::nullDevice());
    environment.insert(u"QUENDA_START_T0_NS"_s, QString::number(monotonicNanoseconds()));
    process.setProcessEnvironment(environment);
    process.start(program, {});
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    std::map<QString, std::pair<double, double>> moments;
    for (const QByteArray &line : process.readAllStandardError().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        if (fields.size() == 4 && fields[0] == "startwatch")
            moments[QString::fromLatin1(fields[1])] = {fields[2].toDouble(), fields[3].toDouble()};
    }
    if (!moments.contains(u"document"_s))
        return {};
    return moments;
}

void programStart(benchmark::State &state, const QString &relativePath)
{
    const QString program = QDir(buildFolder()).filePath(relativePath);
    if (!QFileInfo(program).isExecutable()) {
        state.SkipWithError("the program is not built");
        for (auto _ : state) {
        }
        return;
    }
    std::vector<double> qt, firstWindow, document, documentCpu;
    for (auto _ : state) {
        const auto moments = startOnce(program);
        if (moments.empty()) {
            state.SkipWithError("the program did not show its document");
            return;
        }
        qt.push_back(moments.at(u"qt"_s).first);
        firstWindow.push_back(moments.at(u"first-window"_s).first);
        document.push_back(moments.at(u"document"_s).first);
        documentCpu.push_back(moments.at(u"document"_s).second);
        state.SetIterationTime(document.back() / 1e3);
    }
    state.counters["qt"] = median(qt);
    state.counters["first_window"] = median(firstWindow);
    state.counters["document"] = median(document);
    state.counters["document_cpu"] = median(documentCpu);
}

const bool registered = [] {
    const char *programs[] = {"bid/Quenda",
                              "standalone/gearoll/Gearoll",
                              "standalone/vitaroll/Vitaroll",
                              "standalone/gaugery/Gaugery",
                              "standalone/fundara/Fundara",
                              "standalone/plotara/Plotara",
                              "standalone/subrix/Subrix",
                              "standalone/subrana/Subrana",
                              "standalone/cyclora/Cyclora",
                              "standalone/weightra/Weightra",
                              "standalone/indexa/Indexa",
                              "standalone/inclina/Inclina",
                              "standalone/curvella/Curvella",
                              "standalone/planora/Planora"};
    for (const char *path : programs) {
        const QString relative = QString::fromLatin1(path);
        benchmark::RegisterBenchmark(("programStart/" + relative.section(u'/', -1).toStdString()).c_str(),
                                     [relative](benchmark::State &state) { programStart(state, relative); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(9);
    }
    return true;
}();

} // namespace

// The file commands on a bid of 2,000 persons and 2,000 machinery pages as a user runs them: FileSave of the
// window (the safe save, the real chart controls' streams) and FileOpen into a new window, shown on its first
// person. Saved again, the opened bid gives the same bytes.
#include "bench/support/bidwindow.h"

#include "bid/shell/basepaths.h"
#include "bid/shell/commandlock.h"
#include "bid/shell/filecommands.h"
#include "bid/shell/frmmain.h"

#include "bid/document/frmchild.h"

#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The main window with one new bid grown large and saved at path.
struct LargeBid
{
    explicit LargeBid(const QString &path)
    {
        window = benchbid::openGrownBid(main, 2000, 2000);
        if (!window)
            return;
        saved = bidshell::FileSave(main, path, *window);
    }

    // Every document window gone again.
    void closeAll()
    {
        for (QMdiSubWindow *sub : main.documents().subWindowList())
            delete sub;
    }

    bidshell::frmMain main;
    biddocument::frmChild *window = nullptr;
    bool saved = false;
};

void fileSave(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bid.bdx"_s);
    LargeBid bid(path);
    if (!bid.saved) {
        state.SkipWithError("the bid was not saved");
        return;
    }
    for (auto _ : state) {
        if (!bidshell::FileSave(bid.main, path, *bid.window))
            state.SkipWithError("the bid was not saved");
    }
    state.counters["bytes"] = double(contents(path).size());
    bid.closeAll();
}
BENCHMARK(fileSave)->Unit(benchmark::kMillisecond);

void fileOpen(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bid.bdx"_s);
    LargeBid bid(path);
    bid.closeAll();
    for (auto _ : state) {
        if (!bidshell::FileOpen(bid.main, path))
            state.SkipWithError("the bid was not opened");
        state.PauseTiming();
        bid.closeAll();
        state.ResumeTiming();
    }

    // Opened and saved again: the same bytes.
    bidshell::FileOpen(bid.main, path);
    auto *opened = qobject_cast<biddocument::frmChild *>(bidshell::activeDocumentWindow(bid.main));
    const QString again = dir.filePath(u"again.bdx"_s);
    if (!opened || !bidshell::FileSave(bid.main, again, *opened) || contents(again) != contents(path))
        state.SkipWithError("save-open-save changed the bytes");
    bid.closeAll();
}
BENCHMARK(fileOpen)->Unit(benchmark::kMillisecond);

} // namespace

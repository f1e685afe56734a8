// The bid files: the persons section and a page tree saved and loaded through a file, and a whole bid of 2,000
// persons and 2,000 machinery pages saved and opened as its project file.
#include "bid/files/newbid.h"
#include "bid/files/projectfile.h"
#include "bid/files/sections.h"
#include "bid/files/treesections.h"

#include "tests/bid/files/fakecharts.h"
#include "bench/support/bigbid.h"

#include <QFile>

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

using benchbid::fill;

// The persons are filled once, before the timed loop, so an iteration is one whole save, and each
// save after the first goes to a path that already holds a file.
void saveRenYuans(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"persons.bdx"_s);
    bidmodel::RenYuans persons;
    fill(persons, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(bidfiles::SaveRenYuans(persons, path, 200));
}
BENCHMARK(saveRenYuans)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Both person-loading benchmarks run through here and differ just in the flag handed to fill, so
// the gap between their times at one size comes from how much the texts repeat.
void loadPersons(benchmark::State &state, bool distinct)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"persons.bdx"_s);
    {
        // The inner block destroys the source collection before the first load, so just the file
        // carries the persons over to the timed part.
        bidmodel::RenYuans persons;
        fill(persons, int(state.range(0)), distinct);
        bidfiles::SaveRenYuans(persons, path, 200);
    }
    // One collection is the target of all iterations, so from the second on a load meets whatever
    // the one before left in it.
    bidmodel::RenYuans loaded;
    for (auto _ : state)
        benchmark::DoNotOptimize(bidfiles::LoadRenYuans(loaded, path, 200));
}
void loadRenYuans(benchmark::State &state) { loadPersons(state, false); }
BENCHMARK(loadRenYuans)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// What sharing equal texts costs when none repeats.
void loadRenYuansDistinct(benchmark::State &state) { loadPersons(state, true); }
BENCHMARK(loadRenYuansDistinct)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One group node with that many page nodes under it: the siblings a large paged kind makes.
void fill(widgets::Tree &tree, int siblings)
{
    // The nodes below name image indexes 1 and 2, hence two images, in place before the first node
    // is added.
    auto images = std::make_shared<widgets::ImageList>();
    images->Add();
    images->Add();
    tree.setImageList(images);
    tree.Nodes().Add(u"JiXie"_s, u"主要施工机械表"_s, 1, 2);
    // The ids start at 1, so no child key equals the group's bare "JiXie"; 1000 siblings give keys
    // JiXie1 to JiXie1000 and 1001 nodes in all.
    for (int id = 1; id <= siblings; ++id)
        tree.Nodes().Add(u"JiXie"_s, widgets::Relationship::Child, u"JiXie%1"_s.arg(id), u"机械页%1"_s.arg(id), 1, 2)
            ->setTag(vb::Variant(vb::Long(id)));
}

void saveTreeNodes(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"tree.bdx"_s);
    widgets::Tree tree;
    fill(tree, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(bidfiles::SaveTreeNodes(tree, path, 200));
    // Complexity() on the registration fits a growth curve to the times over this N, here 1000 and
    // 10000; the group node is not counted in it.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(saveTreeNodes)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void loadTreeNodes(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"tree.bdx"_s);
    {
        widgets::Tree tree;
        fill(tree, int(state.range(0)));
        bidfiles::SaveTreeNodes(tree, path, 200);
    }
    widgets::Tree loaded;
    // The receiving tree gets as many images as the saved one had, since the nodes in the file
    // were made with indexes 1 and 2.
    auto images = std::make_shared<widgets::ImageList>();
    images->Add();
    images->Add();
    loaded.setImageList(images);
    for (auto _ : state)
        benchmark::DoNotOptimize(bidfiles::LoadTreeNodes(loaded, path, 200));
}
BENCHMARK(loadTreeNodes)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

std::shared_ptr<widgets::ImageList> treeImages()
{
    // The count follows the bid files' own constant, so the list grows with it and needs no change
    // here.
    auto images = std::make_shared<widgets::ImageList>();
    for (int i = 0; i < bidfiles::treeImageCount; ++i)
        images->Add();
    return images;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Charts with a short stream each, written and read through the file as the controls do.
struct Charts
{
    // Each chart has a text of its own, so streams swapped between charts would not go unnoticed
    // in the byte comparison of openProjectFile.
    fakecharts::FakeChart xl{"slope"};
    fakecharts::FakeChart gl{"curve"};
    fakecharts::FakeChart zt{"bars"};
    // The three are matched to ProjectCharts by position, so their order here matters.
    bidfiles::ProjectCharts calls() { return {xl.calls(), gl.calls(), zt.calls()}; }
};

void saveProjectFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bid.bdx"_s);
    bidfiles::BidData bid(treeImages());
    fill(bid, 2000, 2000);
    Charts charts;
    for (auto _ : state)
        bidfiles::saveProjectFile(bid, charts.calls(), path);
    // Read after the loop, so the size is that of the last save and reading it adds nothing to the
    // measured time.
    state.counters["bytes"] = double(contents(path).size());
}
BENCHMARK(saveProjectFile)->Unit(benchmark::kMillisecond);

void openProjectFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bid.bdx"_s);
    Charts charts;
    {
        bidfiles::BidData bid(treeImages());
        fill(bid, 2000, 2000);
        bidfiles::saveProjectFile(bid, charts.calls(), path);
    }
    // The list is made once outside the timing and shared by all the loads, the untimed one below
    // included.
    const auto images = treeImages();
    for (auto _ : state)
        benchmark::DoNotOptimize(bidfiles::loadProjectFile(path, charts.calls(), images));

    // Saved again, the opened bid gives the same bytes.
    const auto opened = bidfiles::loadProjectFile(path, charts.calls(), images);
    // The second save goes to another path, which keeps the first file as the reference to compare
    // with.
    bidfiles::saveProjectFile(*opened, charts.calls(), dir.filePath(u"again.bdx"_s));
    if (contents(dir.filePath(u"again.bdx"_s)) != contents(path))
        state.SkipWithError("save-open-save changed the bytes");
}
BENCHMARK(openProjectFile)->Unit(benchmark::kMillisecond);

} // namespace

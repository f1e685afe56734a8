// A click on a page-tree node between two filled persons, and between two filled machinery pages: the show
// routine fills the whole page over the other one in the grid (the kind stays, so nothing is loaded). The
// target is under 16 ms a click on this machine class.
// On the main window's bid of 2,000 persons and 2,000 machinery pages, clicks as a user makes them, each
// timed with the paint that follows it: a tour through every kind of both trees (each click a kind change,
// person to machinery among them), and clicks between pages of one kind. Counters: p50, p90, p99 and max of
// the clicks, in milliseconds.
#include "bench/support/bidwindow.h"

#include "bid/document/frmchild.h"
#include "bid/files/newbid.h"
#include "bid/model/tablekind.h"
#include "controls/frame/orvanxpframe.h"
#include "grid/view/qgrid2.h"

#include "platform/widgets/tree.h"

#include "tests/bid/document/recordinghost.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;
namespace kind = bidmodel::PageClasses;

namespace {

// Every mapped text of a person or a machinery row filled, distinct between the two pages.
void fillPerson(bidmodel::RenYuan &person, int n)
{
    for (QString *text : {&person.Name, &person.Age, &person.CurrentMajor, &person.Title, &person.GeneralPost,
                          &person.CurrentPost, &person.GraduateYear, &person.GraduateMonth, &person.GraduateSchool,
                          &person.SchoolMajor, &person.SchoolMajorTag, &person.SchoolingLenth})
        *text = u"人员资料%1"_s.arg(n);
    for (int k = 1; k <= 16; ++k) {
        const auto line = person.JingLis.Item(k);
        line->BeginEndYear = u"199%1-200%2"_s.arg(n).arg(k % 10);
        line->ProjectName = u"某高速公路第%1合同段路基工程%2"_s.arg(k).arg(n);
        line->ProjectPost = u"技术负责人%1"_s.arg(n);
        line->Remark = u"备注%1"_s.arg(n);
    }
}

void fillMachinery(bidmodel::MachinePage &page, int n)
{
    for (int k = 1; k <= 20; ++k) {
        const auto row = page.cJiXies.Item(k);
        for (QString *text : {&row->MC, &row->XingHao, &row->GongLv, &row->ChangPai, &row->ShuLiang, &row->YongYou,
                              &row->XinGou, &row->ZuLin, &row->XinJiuChengDu, &row->JinChangShiJian})
            *text = u"机械%1-%2"_s.arg(n).arg(k);
    }
}

struct Window
{
    Window()
    {
        host.basetFolder = QStringLiteral(QUENDA_BASET_DIR);
        child.Form_Load();
        bidfiles::fillNewBid(child.document());
        for (QWidget *widget : std::initializer_list<QWidget *>{child.Frame[0], child.Frame[1], child.QG})
            widget->show();
        child.resize(1200, 800);
        child.show();
        QApplication::processEvents();
    }
    void click(const QString &key)
    {
        const auto node = child.document().Tr0.Nodes().Item(key);
        child.document().Tr0.setSelectedItem(node.get());
        child.NodeClick(node.get());
        host.calls.clear();
    }

    RecordingHost host;
    biddocument::frmChild child{host};
};

void BM_NodeClickBetweenPersons(benchmark::State &state)
{
    Window window;
    window.child.LoadQG(2);
    window.child.document().Tr0.setSelectedItem(window.child.document().Tr0.Nodes().Item(u"RenYuan1"_s).get());
    window.child.AddMan();
    fillPerson(*window.child.RenYuans().Item(1), 1);
    fillPerson(*window.child.RenYuans().Item(2), 2);
    bool first = true;
    for (auto _ : state) {
        window.click(first ? u"RenYuan1"_s : u"RenYuan2"_s);
        first = !first;
    }
    window.child.setIsDirty(false);
}
BENCHMARK(BM_NodeClickBetweenPersons)->Unit(benchmark::kMillisecond);

void BM_NodeClickBetweenMachineryPages(benchmark::State &state)
{
    Window window;
    window.click(u"JiXie1"_s);
    window.child.AddMachinePage();
    fillMachinery(*window.child.MachinePages().Item(1), 1);
    fillMachinery(*window.child.MachinePages().Item(2), 2);
    bool first = true;
    for (auto _ : state) {
        window.click(first ? u"JiXie1"_s : u"JiXie2"_s);
        first = !first;
    }
    window.child.setIsDirty(false);
}
BENCHMARK(BM_NodeClickBetweenMachineryPages)->Unit(benchmark::kMillisecond);

// The main window showing a new bid grown to 2,000 persons and 2,000 machinery pages.
struct LargeBid
{
    LargeBid()
    {
        main.resize(1400, 900);
        window = benchbid::openGrownBid(main, 2000, 2000);
        if (window)
            window->showNodePage(kind::RenYuan, 1);
        QApplication::processEvents();
    }
    ~LargeBid()
    {
        if (window)
            window->setIsDirty(false);
    }

    // A click on the node with key in whichever tree holds it, and the paint it leads to; its milliseconds.
    double click(const QString &key)
    {
        widgets::Tree &tree = window->document().Tr0.Nodes().Item(key) ? window->document().Tr0
                                                                          : window->document().Tr1;
        const auto node = tree.Nodes().Item(key);
        QElapsedTimer timer;
        timer.start();
        tree.setSelectedItem(node.get());
        window->NodeClick(node.get());
        QApplication::processEvents();
        return double(timer.nsecsElapsed()) / 1e6;
    }

    bidshell::frmMain main;
    biddocument::frmChild *window = nullptr;
};

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto rank = size_t(fraction * double(values.size() - 1) + 0.5);
    return values[std::min(rank, values.size() - 1)];
}

// Every click of the rounds, timed; the counters the percentiles over all of them.
void clickRounds(benchmark::State &state, const QStringList &round)
{
    LargeBid bid;
    if (!bid.window) {
        state.SkipWithError("the bid could not be made");
        return;
    }
    std::vector<double> times;
    for (auto _ : state) {
        double total = 0;
        for (const QString &key : round) {
            const double milliseconds = bid.click(key);
            times.push_back(milliseconds);
            total += milliseconds;
        }
        state.SetIterationTime(total / 1e3 / double(round.size()));
    }
    state.counters["clicks"] = double(times.size());
    state.counters["p50"] = percentile(times, 0.5);
    state.counters["p90"] = percentile(times, 0.9);
    state.counters["p99"] = percentile(times, 0.99);
    state.counters["max"] = percentile(times, 1);
}

// Each click a kind change: through both trees' kinds, persons and machinery pages far apart in the bid.
void BM_NodeClickKindChanges(benchmark::State &state)
{
    clickRounds(state, {u"RenYuan1500"_s, u"JiXie1800"_s, u"RenYuan7"_s, u"JiXie3"_s, u"YiQi1"_s, u"YongKuan1"_s,
                        u"YongDi1"_s, u"FenBao1"_s, u"TeShu1"_s, u"TiaoJia"_s, u"JiQi"_s, u"XieLv"_s,
                        u"QuXian"_s, u"ZhouQi"_s, u"ZongTi"_s, u"JiXie"_s, u"RenYuan"_s, u"JiXie900"_s});
}
BENCHMARK(BM_NodeClickKindChanges)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// Clicks between pages of one kind, persons and machinery pages far apart in the bid.
void BM_NodeClickSameKind(benchmark::State &state)
{
    clickRounds(state, {u"RenYuan1500"_s, u"RenYuan3"_s, u"RenYuan1999"_s, u"JiXie1800"_s, u"JiXie2"_s,
                        u"JiXie1000"_s});
}
BENCHMARK(BM_NodeClickSameKind)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace

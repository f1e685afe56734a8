// The document window switching between a filled person page and a filled machinery page, each way. Aim:
// under 16 ms a switch.
//  - kindChange…: as a node click of the other kind does it: the kind's template loaded with its page settings
//    (LoadQG), every value cell of the page filled through CellText as the show routines fill it, the page
//    control and band switched (SwitchPageKind), the page painted.
//  - switch…: SwitchPageKind alone, over the other kind's page already loaded and filled, and its paint.
#include "bid/document/frmchild.h"

#include "baset/maps/pagemaps.h"
#include "bid/files/newbid.h"
#include "grid/view/qgrid2.h"

#include "tests/bid/document/recordinghost.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
namespace kind = bidmodel::PageClasses;

namespace {

// What the node click does when the kind changes; the page's values are written as the show routines write
// them, through the grid's CellText, a distinct text in every value cell.
void loadAndFill(biddocument::frmChild &window, vb::Long pageKind)
{
    window.CurClass = pageKind;
    window.LoadQG(pageKind);
    window.QG->TableID = 1;
    window.QG->ShowFocusRect(false);
    int serial = 0;
    for (const pagemaps::ValueCell &cell : pagemaps::pageMap(pagemaps::PageKind(pageKind)).cells)
        window.QG->setCellText(cell.row, cell.col, u"XXXX高速公路第三合同段%1"_s.arg(++serial));
}

void switchTo(biddocument::frmChild &window, vb::Long pageKind)
{
    window.SwitchPageKind(pageKind);
    window.PreClass = pageKind;
    window.QG->repaint();
}

void showKind(biddocument::frmChild &window, vb::Long pageKind)
{
    loadAndFill(window, pageKind);
    switchTo(window, pageKind);
}

class Window
{
public:
    Window()
    {
        host.basetFolder = QStringLiteral(QUENDA_BASET_DIR);
        window.Form_Load();
        bidfiles::fillNewBid(window.document());
        window.resize(1280, 800);
        window.show();
        window.QG->show();
    }
    ~Window() { window.setIsDirty(false); }

    RecordingHost host;
    biddocument::frmChild window{host};
};

void changeKind(benchmark::State &state, vb::Long from, vb::Long to)
{
    Window shown;
    for (auto _ : state) {
        state.PauseTiming();
        showKind(shown.window, from);
        shown.host.calls.clear();
        state.ResumeTiming();
        showKind(shown.window, to);
    }
}

void switchKind(benchmark::State &state, vb::Long from, vb::Long to)
{
    Window shown;
    for (auto _ : state) {
        state.PauseTiming();
        showKind(shown.window, from);
        loadAndFill(shown.window, to);
        shown.host.calls.clear();
        state.ResumeTiming();
        switchTo(shown.window, to);
    }
}

void kindChangePersonToMachinery(benchmark::State &state)
{
    changeKind(state, kind::RenYuan, kind::JiXie);
}

void kindChangeMachineryToPerson(benchmark::State &state)
{
    changeKind(state, kind::JiXie, kind::RenYuan);
}

void switchPersonToMachinery(benchmark::State &state)
{
    switchKind(state, kind::RenYuan, kind::JiXie);
}

void switchMachineryToPerson(benchmark::State &state)
{
    switchKind(state, kind::JiXie, kind::RenYuan);
}

} // namespace

BENCHMARK(kindChangePersonToMachinery)->Unit(benchmark::kMillisecond);
BENCHMARK(kindChangeMachineryToPerson)->Unit(benchmark::kMillisecond);
BENCHMARK(switchPersonToMachinery)->Unit(benchmark::kMillisecond);
BENCHMARK(switchMachineryToPerson)->Unit(benchmark::kMillisecond);

// The memory a large filled page takes: 2400 rows by 30 columns of machinery-table text, shown at zoom 1 and 2.
// A program of its own, so that the process holds nothing else. Counters: the process before the grid is made
// (startMB, the libraries loaded), with the page filled (modelMB), and at its peak once shown (peakMB).
#include "bench/support/processmemory.h"
#include "grid/view/qgrid2.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void filledPageMemory(benchmark::State &state)
{
    const QString texts[] = {u"推土机"_s, u"QY25K"_s, u"3"_s, u"中国"_s, u"路基土石方"_s, u"良好"_s, u"2026.03"_s};
    for (auto _ : state) {
        state.counters["startMB"] = benchsupport::processMemory().resident;
        lattix::QGrid2 grid;
        grid.UserControl_InitProperties();
        grid.resize(1400, 1800);
        grid.PaintMe = false;
        grid.setRows(2400);
        grid.setCols(30);
        // Numbered rows, the other columns' values repeating as a bid's do.
        for (vb::Long r = 1; r <= 2400; ++r) {
            grid.Cell(r, 1)->setText(QString::number(r));
            for (vb::Long c = 2; c <= 30; ++c)
                grid.Cell(r, c)->setText(texts[(c - 2) % 7]);
        }
        state.counters["modelMB"] = benchsupport::processMemory().resident;
        grid.PaintMe = true;
        grid.setZoomFactor(1);
        grid.setZoomFactor(2);
        state.counters["peakMB"] = benchsupport::processMemory().peak;
    }
}
BENCHMARK(filledPageMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

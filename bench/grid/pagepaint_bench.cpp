// The grid's page: painting the whole page, the layout pass (computing the layout value), a change of the
// column count and a host filling the page cell by cell.
#include "grid/view/pagelayout.h"
#include "grid/view/pagepainter.h"
#include "grid/view/qgrid2.h"
#include "platform/gdi/imagesurface.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// A grid as its container leaves it, laid out at the zoom; filled: 36 x 8 cells of machinery-table text.
void setUp(lattix::QGrid2 &grid, bool filled, float zoom)
{
    grid.UserControl_InitProperties();
    grid.resize(1400, 1800);
    grid.PaintMe = false;
    if (filled) {
        grid.setRows(36);
        grid.setCols(8);
        const QString texts[] = {u"1"_s, u"推土机"_s, u"QY25K"_s, u"3"_s, u"中国"_s, u"路基土石方"_s, u"良好"_s, u"2026.03"_s};
        for (vb::Long r = 1; r <= 36; ++r)
            for (vb::Long c = 1; c <= 8; ++c)
                grid.Cell(r, c)->setText(texts[c - 1]);
    }
    grid.PaintMe = true;
    grid.setZoomFactor(zoom);
}

void pagePaint(benchmark::State &state, bool filled)
{
    const vb::Single zoom = vb::Single(state.range(0)) / 100;
    lattix::QGrid2 grid;
    setUp(grid, filled, zoom);
    const lattix::GridPage &page = grid.page();
    const lattix::PageLayout layout = lattix::layOut(page, zoom);
    gdi::ImageSurface surface(QSize(1400, 1800));
    lattix::PaintOptions options;
    options.pixelsPerTwipX = options.pixelsPerTwipY = vb::Single(1 / 15.0);
    options.factor = zoom;
    options.surfaceWidthTwips = double(page.m_pageWidth) * zoom;
    options.surfaceHeightTwips = double(page.m_pageHeight) * zoom;
    for (auto _ : state)
        lattix::PagePainter(page, layout, surface.context(), options).paint();
}
BENCHMARK_CAPTURE(pagePaint, default, false)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pagePaint, filled36x8, true)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void layoutPass(benchmark::State &state)
{
    lattix::QGrid2 grid;
    setUp(grid, true, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(lattix::layOut(grid.page(), 1));
}
BENCHMARK(layoutPass)->Unit(benchmark::kMicrosecond);

// Cols 8 -> 9 -> 8 on the filled page, without painting: the cells are re-keyed both ways.
void colsChange(benchmark::State &state)
{
    lattix::QGrid2 grid;
    setUp(grid, true, 1);
    grid.PaintMe = false;
    for (auto _ : state) {
        grid.setCols(9);
        grid.setCols(8);
    }
}
BENCHMARK(colsChange)->Unit(benchmark::kMicrosecond);

// A host writing every cell of the filled page through CellText, each write a change that is drawn at once.
void hostFill(benchmark::State &state)
{
    lattix::QGrid2 grid;
    setUp(grid, true, 1);
    bool second = false;
    for (auto _ : state) {
        const QString text = second ? u"乙"_s : u"甲"_s;
        for (vb::Long r = 1; r <= 36; ++r)
            for (vb::Long c = 1; c <= 8; ++c)
                grid.setCellText(r, c, text);
        second = !second;
    }
}
BENCHMARK(hostFill)->Unit(benchmark::kMillisecond);

} // namespace

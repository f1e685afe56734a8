// The chart data stream of the three chart controls (slope diagram, management curve, bar chart; the first
// byte chooses). A stream the reader takes is loaded into a new control, drawn, saved, and the saved stream
// must be taken again. Most inputs are refused by the reader alone, with no control made for them.
#include "fuzz/fuzzing.h"

#include "charts/barchart/hengdao.h"
#include "charts/common/chartstream.h"
#include "charts/common/plainlinerecord.h"
#include "charts/curve/managecurve.h"
#include "charts/slope/slopelinerecord.h"
#include "charts/slope/xielv.h"

#include "platform/binfile/stream.h"

#include <memory>

namespace {

constexpr int kinds = 3;

std::unique_ptr<charts::ChartControl> newChart(int kind)
{
    std::unique_ptr<charts::ChartControl> chart;
    if (kind == 0)
        chart = std::make_unique<slopix::XieLv>();
    else if (kind == 1)
        chart = std::make_unique<curvana::ManageCurve>();
    else
        chart = std::make_unique<barrago::HengDao>();
    chart->UserControl_InitProperties();
    return chart;
}

// What LoadData reads first: the whole stream, refused (a FormatError) before a control is touched.
bool readable(int kind, QByteArray bytes)
{
    static const slopix::SlopeLineRecord slope;
    static const charts::PlainLineRecord plain;
    binfile::Stream in(bytes);
    try {
        charts::readChartStream(in, kind == 0 ? static_cast<const charts::LineRecord &>(slope) : plain);
    } catch (const vb::RuntimeError &) {
        return false;
    }
    return true;
}

QByteArray saved(charts::ChartControl &chart)
{
    const QString path = fuzzing::asFile({});
    try {
        chart.SaveData(path, 1);
    } catch (const vb::RuntimeError &) {
        return {}; // a value with no stored form, refused
    }
    return fuzzing::readFile(path);
}

void addLines(charts::ChartControl &chart, int kind)
{
    const QList<QList<QPointF>> lines{{{300, 400}, {420, 380}, {560, 300}}, {{320, 600}, {700, 560}}};
    for (int i = 0; i < lines.size(); ++i) {
        std::shared_ptr<charts::AllP> line;
        if (kind == 0)
            line = static_cast<slopix::XieLv &>(chart).AllPs->Add(i + 1, i + 1);
        else if (kind == 1)
            line = static_cast<curvana::ManageCurve &>(chart).AllPs->Add(i + 1);
        else
            line = static_cast<barrago::HengDao &>(chart).AllPs->Add(i + 1, 0, 0.8f, 0);
        for (const QPointF &p : lines[i])
            line->cPs->Add(float(p.x()), float(p.y()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzing::start();
    const fuzzing::Choice input = fuzzing::choose(data, size, kinds);
    if (!readable(input.kind, input.rest))
        return 0;
    const auto chart = newChart(input.kind);
    if (chart->LoadData(fuzzing::asFile(input.rest), 1) < 0)
        qFatal("a chart stream the reader takes does not load");
    fuzzing::paint(*chart);
    const QByteArray again = saved(*chart);
    if (!again.isEmpty() && !readable(input.kind, again))
        qFatal("a chart stream the control saved does not load");
    return 0;
}

QList<QByteArray> quendaFuzzSeeds()
{
    QList<QByteArray> seeds;
    for (int kind = 0; kind < kinds; ++kind) {
        const auto chart = newChart(kind);
        seeds << fuzzing::chosen(kind, saved(*chart));
        addLines(*chart, kind);
        chart->setTitle(QStringLiteral("表2  施工总体计划"));
        seeds << fuzzing::chosen(kind, saved(*chart));
    }
    return seeds;
}

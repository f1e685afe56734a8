// The chart data stream of the three chart controls (slope diagram, management curve, bar chart; the first
// byte chooses). A stream the reader takes is loaded into a new control, drawn, saved, and the saved stream
// must be taken again. Most inputs are refused by the reader alone, with no control made for them.
#include "fuzz/charts.h"
#include "fuzz/fuzzing.h"

#include "charts/common/chartstream.h"
#include "charts/common/plainlinerecord.h"
#include "charts/slope/slopelinerecord.h"

#include "platform/binfile/stream.h"

namespace {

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzing::start();
    const fuzzing::Choice input = fuzzing::choose(data, size, fuzzing::chartKinds);
    if (!readable(input.kind, input.rest))
        return 0;
    const auto chart = fuzzing::newChart(input.kind);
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
    for (int kind = 0; kind < fuzzing::chartKinds; ++kind) {
        const auto chart = fuzzing::newChart(kind);
        seeds << fuzzing::chosen(kind, saved(*chart));
        fuzzing::addSampleLines(*chart, kind);
        chart->setTitle(QStringLiteral("表2  施工总体计划"));
        seeds << fuzzing::chosen(kind, saved(*chart));
    }
    return seeds;
}

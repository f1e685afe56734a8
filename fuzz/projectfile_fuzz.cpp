// The project file read whole, as the main program opens it: every section, then the three charts' streams
// read by the chart controls themselves. A file the reader takes is saved again, and what was saved must be
// read again.
#include "fuzz/charts.h"
#include "fuzz/fuzzing.h"
#include "fuzz/samplebid.h"

#include "bid/document/biddocument.h"
#include "bid/files/newbid.h"
#include "bid/files/projectfile.h"

namespace {

bidfiles::ProjectCharts projectCharts(fuzzing::ChartsOnDemand &charts)
{
    return {charts.calls(0), charts.calls(1), charts.calls(2)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzing::start();
    const QString path = fuzzing::asFile(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    fuzzing::ChartsOnDemand charts;
    biddocument::BidDocument bid;
    try {
        bidfiles::loadProjectFile(path, projectCharts(charts), bid);
    } catch (const vb::RuntimeError &) {
        return 0;
    }
    try {
        bidfiles::saveProjectFile(bid, projectCharts(charts), path);
    } catch (const vb::RuntimeError &) {
        return 0; // a value with no stored form, refused
    }
    fuzzing::ChartsOnDemand again;
    biddocument::BidDocument reread;
    try {
        bidfiles::loadProjectFile(path, projectCharts(again), reread);
    } catch (const vb::RuntimeError &error) {
        qFatal("a project file the program saved does not open: %s", qPrintable(error.description()));
    }
    return 0;
}

QList<QByteArray> quendaFuzzSeeds()
{
    QList<QByteArray> seeds;
    for (const bool filled : {false, true}) {
        fuzzing::ChartsOnDemand charts;
        biddocument::BidDocument bid;
        if (filled) {
            fuzzing::fillSampleBid(bid);
            for (int kind = 0; kind < fuzzing::chartKinds; ++kind)
                fuzzing::addSampleLines(charts.chart(kind), kind);
        } else {
            bidfiles::fillNewBid(bid);
        }
        const QString path = fuzzing::asFile({});
        bidfiles::saveProjectFile(bid, projectCharts(charts), path);
        seeds << fuzzing::readFile(path);
    }
    return seeds;
}

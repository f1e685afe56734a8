// The single-table files a bid imports (the first byte chooses one of the thirteen kinds): persons and the
// paged kinds appended, the one-page kinds' records overwritten, a chart's stream read by its control. A file
// the import takes is exported again, and what was exported must be imported into a new bid.
#include "fuzz/charts.h"
#include "fuzz/fuzzing.h"
#include "fuzz/samplebid.h"

#include "bid/document/biddocument.h"
#include "bid/files/newbid.h"
#include "bid/files/soletables.h"
#include "bid/shell/soletablekinds.h"

namespace {

using bidshell::SoleProcedure;
namespace k = bidmodel::PageClasses;

// Gives the index under which ChartsOnDemand is asked for a control: 0 for XieLv, 1 for QuXian and
// 2 for any other kind, so it is meaningful only for kinds whose procedure is Chart.
int chartKindOf(bidmodel::PageClass kind)
{
    return kind == k::XieLv ? 0 : kind == k::QuXian ? 1 : 2;
}

// A chart kind is read into the control that charts supplies and leaves bid untouched; the other
// two procedures write into bid. A refusal leaves as vb::RuntimeError for the caller to judge.
void importInto(bidfiles::BidData &bid, fuzzing::ChartsOnDemand &charts, const bidshell::SoleTableKind &kind,
                const QString &path)
{
    switch (bidshell::procedureOf(kind)) {
    case SoleProcedure::Paged: bidfiles::importPagedKind(bid, kind.kind, path); break;
    case SoleProcedure::OnePage: bidfiles::importOnePageKind(bid, kind.kind, path); break;
    case SoleProcedure::Chart: bidfiles::importChart(kind.kind, charts.calls(chartKindOf(kind.kind)), path); break;
    }
}

// The mirror of importInto. For a chart kind the data lives in the control, so the caller must
// pass the same charts object that the import filled.
void exportFrom(const bidfiles::BidData &bid, fuzzing::ChartsOnDemand &charts, const bidshell::SoleTableKind &kind,
                const QString &path)
{
    switch (bidshell::procedureOf(kind)) {
    case SoleProcedure::Paged: bidfiles::exportPagedKind(bid, kind.kind, path); break;
    case SoleProcedure::OnePage: bidfiles::exportOnePageKind(bid, kind.kind, path); break;
    case SoleProcedure::Chart: bidfiles::exportChart(kind.kind, charts.calls(chartKindOf(kind.kind)), path); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzing::start();
    const auto kinds = bidshell::soleTableKinds();
    const fuzzing::Choice input = fuzzing::choose(data, size, int(kinds.size()));
    const bidshell::SoleTableKind &kind = kinds[input.kind];
    const QString path = fuzzing::asFile(input.rest);
    fuzzing::ChartsOnDemand charts;
    biddocument::BidDocument bid;
    bidfiles::fillNewBid(bid);
    try {
        importInto(bid, charts, kind, path);
    } catch (const vb::RuntimeError &) {
        return 0;
    }
    try {
        // Writes over the input file, so from here on path holds the program's own output.
        exportFrom(bid, charts, kind, path);
    } catch (const vb::RuntimeError &) {
        return 0; // a value with no stored form, refused
    }
    // A new bid and new charts, so nothing left over from the first import can help the second one
    // succeed.
    fuzzing::ChartsOnDemand again;
    biddocument::BidDocument fresh;
    bidfiles::fillNewBid(fresh);
    try {
        importInto(fresh, again, kind, path);
    } catch (const vb::RuntimeError &error) {
        // Unlike the two refusals above, this one ends the process, which is how the fuzzer learns
        // of a failure. Only the import's success is checked, not whether the contents match.
        qFatal("a single-table file the bid exported does not import: %s", qPrintable(error.description()));
    }
    return 0;
}

QList<QByteArray> quendaFuzzSeeds()
{
    QList<QByteArray> seeds;
    const auto kinds = bidshell::soleTableKinds();
    for (int i = 0; i < int(kinds.size()); ++i) {
        fuzzing::ChartsOnDemand charts;
        biddocument::BidDocument bid;
        fuzzing::fillSampleBid(bid);
        // fillSampleBid reaches only the bid, so a chart kind gets its sample lines in the control
        // that exportFrom will save.
        if (bidshell::procedureOf(kinds[i]) == SoleProcedure::Chart) {
            const int chart = chartKindOf(kinds[i].kind);
            fuzzing::addSampleLines(charts.chart(chart), chart);
        }
        const QString path = fuzzing::asFile({});
        exportFrom(bid, charts, kinds[i], path);
        seeds << fuzzing::chosen(i, fuzzing::readFile(path));
    }
    return seeds;
}

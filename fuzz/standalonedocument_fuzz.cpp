// The documents of the thirteen standalone programs (the first byte chooses the program): a paged program's
// pages and page tree, a single-sheet program's records, a chart program's stream read by its control. A
// document the program opens is saved again, and what was saved must open again.
#include "fuzz/charts.h"
#include "fuzz/fuzzing.h"

#include "standalone/curvella/curvella.h"
#include "standalone/cyclora/cyclora.h"
#include "standalone/fundara/fundara.h"
#include "standalone/gaugery/gaugery.h"
#include "standalone/gearoll/gearoll.h"
#include "standalone/inclina/inclina.h"
#include "standalone/indexa/indexa.h"
#include "standalone/planora/planora.h"
#include "standalone/plotara/plotara.h"
#include "standalone/shell/chartvariant.h"
#include "standalone/shell/documentfile.h"
#include "standalone/shell/pagedkind.h"
#include "standalone/shell/newdocumentsettings.h"
#include "standalone/shell/programdescriptor.h"
#include "standalone/shell/sheetfile.h"
#include "standalone/shell/sheetkind.h"
#include "standalone/subrana/subrana.h"
#include "standalone/subrix/subrix.h"
#include "standalone/vitaroll/vitaroll.h"
#include "standalone/weightra/weightra.h"

#include "bid/files/solefile.h"
#include "bid/shell/chartstreamcalls.h"
#include "platform/widgets/tree.h"

#include <vector>

using namespace standaloneshell;

namespace {

// Ties a program to what its branch needs. A null chart means a paged or single-sheet program,
// which the descriptor's newSheet then tells apart.
struct Program
{
    // Held by reference, so the descriptor must outlive the list, which lasts as long as the
    // process.
    const ProgramDescriptor &descriptor;
    const ChartVariant *chart = nullptr; // the chart programs
    int chartKind = 0;                   // which of fuzzing's chart kinds its control is
};

// The position in this list is the number the input's first byte selects and the seeds are marked
// with. Reordering or inserting entries makes existing corpus files reach other programs; the last
// three entries are the ones with a chart.
const std::vector<Program> &programs()
{
    static const std::vector<Program> all{
        {gearoll::descriptor()},
        {vitaroll::descriptor()},
        {gaugery::descriptor()},
        {fundara::descriptor()},
        {plotara::descriptor()},
        {subrix::descriptor()},
        {subrana::descriptor()},
        {cyclora::descriptor()},
        {weightra::descriptor()},
        {indexa::descriptor()},
        {inclina::descriptor(), &inclina::variant(), 0},
        {curvella::descriptor(), &curvella::variant(), 1},
        {planora::descriptor(), &planora::variant(), 2},
    };
    return all;
}

// Opens the document at path and saves it there again; false when the program refuses it.
bool openAndSave(const Program &program, const QString &path)
{
    const ProgramDescriptor &d = program.descriptor;
    try {
        // The chart test comes first, then newSheet, and what remains is a paged program. reopen
        // and sampleDocument branch in the same order, so a document is written and read by
        // matching routines.
        if (program.chart) {
            const std::unique_ptr<charts::ChartControl> chart(newDesignedChart(*program.chart, nullptr));
            try {
                bidfiles::loadChartFile(path, d.fileKind, bidshell::streamCallsOf(chart.get()));
            } catch (const vb::RuntimeError &) {
                // The inner catch covers a refused load, the outer one a refused save. Both give
                // false, so the caller goes on only when a complete save has happened.
                return false;
            }
            // Saves from the control that has just loaded the stream, so what is written is the
            // control's own state and not a copy of the input bytes.
            bidfiles::saveChartFile(path, d.fileKind, bidshell::streamCallsOf(chart.get()));
        } else if (d.newSheet) {
            SheetContent content;
            try {
                content = readSheetFile(path, d);
            } catch (const vb::RuntimeError &) {
                return false;
            }
            // The header read from the file goes back out with the sheet, so its values are tested
            // in the round trip too.
            writeSheetFile(path, d, content.header, *content.sheet);
        } else {
            DocumentContent content;
            try {
                content = readDocumentFile(path, d);
            } catch (const vb::RuntimeError &) {
                return false;
            }
            writeDocumentFile(path, d, content.header, *content.kind, *content.tree);
        }
    } catch (const vb::RuntimeError &) {
        return false; // a value with no stored form, refused
    }
    return true;
}

// Only loads, and drops the result. It catches nothing: a vb::RuntimeError here means the program
// refused its own file, and the caller has to see it.
void reopen(const Program &program, const QString &path)
{
    const ProgramDescriptor &d = program.descriptor;
    if (program.chart) {
        // A second control, separate from the one that saved, so the file alone must supply
        // everything the load needs.
        const std::unique_ptr<charts::ChartControl> chart(newDesignedChart(*program.chart, nullptr));
        bidfiles::loadChartFile(path, d.fileKind, bidshell::streamCallsOf(chart.get()));
    } else if (d.newSheet) {
        readSheetFile(path, d);
    } else {
        readDocumentFile(path, d);
    }
}

// A document as the program saves it, with two pages, lines or its sheet's presets.
QByteArray sampleDocument(const Program &program)
{
    const ProgramDescriptor &d = program.descriptor;
    // Called with no bytes just to get a path; one of the branches below then writes the document
    // there.
    const QString path = fuzzing::asFile({});
    bidfiles::SoleFileHeader header = bidfiles::SoleFileHeader::of(standaloneshell::newDocumentSettings(d));
    header.ZoomFactor = 1;
    if (program.chart) {
        const std::unique_ptr<charts::ChartControl> chart(newDesignedChart(*program.chart, nullptr));
        fuzzing::addSampleLines(*chart, program.chartKind);
        bidfiles::saveChartFile(path, d.fileKind, bidshell::streamCallsOf(chart.get()));
    } else if (d.newSheet) {
        writeSheetFile(path, d, header, *d.newSheet());
    } else {
        const auto kind = d.newKind();
        const auto tree = newPageTree(d);
        // The root goes in first because the page nodes are attached to it by its key.
        tree->Nodes().Add(d.rootKey, d.rootText, 1, 1);
        // Each page is added to the kind before its node, since the node's text is asked of the
        // kind by id. The node's key is the root key with the id appended, so page 2 gets the root
        // key followed by "2", and its tag carries the id as a variant.
        for (const vb::Long id : {1, 2}) {
            kind->addPage(id);
            tree->Nodes()
                .Add(d.rootKey, widgets::Relationship::Child, d.rootKey + QString::number(id), kind->nodeText(id), 1, 2)
                ->setTag(vb::Variant(id));
        }
        // Both counts are set by hand to match the two pages the loop adds; a change to the loop's
        // ids must be carried over here.
        kind->PageCounter = 2;
        header.PageCount = 2;
        writeDocumentFile(path, d, header, *kind, *tree);
    }
    return fuzzing::readFile(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzing::start();
    const fuzzing::Choice input = fuzzing::choose(data, size, int(programs().size()));
    const Program &program = programs()[input.kind];
    const QString path = fuzzing::asFile(input.rest);
    // A refused document is an ordinary outcome for fuzzed bytes, and there is then no finished
    // save to check.
    if (!openAndSave(program, path))
        return 0;
    try {
        // By now the file at path is the one openAndSave wrote, no longer the fuzzer's input.
        reopen(program, path);
    } catch (const vb::RuntimeError &error) {
        // Aborts with the program's name, as the same bytes may mean different things to different
        // programs.
        qFatal("a document %s saved does not open: %s", qPrintable(program.descriptor.name),
               qPrintable(error.description()));
    }
    return 0;
}

// One seed for each program, marked with its index in programs() so that the target hands it back
// to the program that wrote it.
QList<QByteArray> quendaFuzzSeeds()
{
    QList<QByteArray> seeds;
    for (int i = 0; i < int(programs().size()); ++i)
        seeds << fuzzing::chosen(i, sampleDocument(programs()[i]));
    return seeds;
}

// The sections of the project and single-table files (the first byte chooses the section kind). A section
// the reader takes is written again, and what is written must read back.
#include "fuzz/fuzzing.h"
#include "fuzz/samplebid.h"

#include "bid/files/biddata.h"
#include "bid/files/sections.h"
#include "bid/files/treesections.h"

#include <functional>

using namespace bidfiles;

namespace {

// Makes a new list at each call, so two bids never share one. Its 27 entries are added without a
// picture and are there before a section is read.
std::shared_ptr<widgets::ImageList> pageImages()
{
    auto images = std::make_shared<widgets::ImageList>();
    for (int i = 1; i <= 27; ++i)
        images->Add();
    return images;
}

// Every section of a bid, read into and written from.
struct Bid : BidData
{
    Bid() : BidData(pageImages()) {}
};

struct Section
{
    std::function<void(binfile::Stream &, const Bid &)> write;
    std::function<void(binfile::Stream &, Bid &)> read;
};

// Ties one field of the bid to its writer and reader. Field must be the same type in all three
// arguments, so a writer paired with another field's type does not compile. The lambdas copy the
// member pointer and function pointers, and so stay valid after this returns.
template <typename Field>
Section section(Field BidData::*field, void (*write)(binfile::Stream &, const Field &),
                void (*read)(binfile::Stream &, Field &))
{
    return {[=](binfile::Stream &s, const Bid &b) { write(s, b.*field); },
            [=](binfile::Stream &s, Bid &b) { read(s, b.*field); }};
}

// The position in this list is part of the input format: the first byte modulo the 11 entries
// picks the section, so byte 13 picks index 2, the MachinePages. Inserting or moving an entry
// changes what existing corpus files mean.
const QList<Section> &sections()
{
    static const QList<Section> all{
        section(&Bid::PageBacks, writePageBacks, readPageBacks),
        section(&Bid::RenYuans, writeRenYuans, readRenYuans),
        section(&Bid::MachinePages, writeMachinePages, readMachinePages),
        section(&Bid::YiQiPages, writeYiQiPages, readYiQiPages),
        section(&Bid::YongKuanPages, writeYongKuanPages, readYongKuanPages),
        section(&Bid::YongDiPages, writeYongDiPages, readYongDiPages),
        section(&Bid::FenBaoPages, writeFenBaoPages, readFenBaoPages),
        section(&Bid::ZhaoBiaoXiShu, writeXiShu, readXiShu),
        section(&Bid::JiQi, writeJiQi, readJiQi),
        section(&Bid::ZhouQiPage, writeZhouQiPage, readZhouQiPage),
        section(&Bid::Tr0, bidfiles::writeTreeNodes, bidfiles::readTreeNodes),
    };
    return all;
}

// Catches nothing: a RuntimeError from the writer goes to the caller, which decides whether it
// counts as a refusal.
QByteArray written(const Section &kind, const Bid &bid)
{
    QByteArray bytes;
    binfile::Stream out(bytes);
    kind.write(out, bid);
    return bytes;
}

} // namespace

// Only the third stage can report a failure. A RuntimeError while reading the input or writing the
// bid is an ordinary refusal, but one while reading back the bid's own bytes stops the process.
// Exceptions of other types are not caught at any stage.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzing::start();
    // An empty input gives kind 0 and no bytes, so it still reaches the first section's reader.
    fuzzing::Choice input = fuzzing::choose(data, size, int(sections().size()));
    const Section &kind = sections()[input.kind];
    Bid bid;
    try {
        binfile::Stream in(input.rest);
        kind.read(in, bid);
    } catch (const vb::RuntimeError &) {
        return 0;
    }
    QByteArray again;
    try {
        again = written(kind, bid);
    } catch (const vb::RuntimeError &) {
        return 0; // a value with no stored form, refused
    }
    // A new bid, so nothing left from the first read can help the second. The two bids are not
    // compared; it is enough that the bytes read without an error.
    Bid reread;
    try {
        binfile::Stream in(again);
        kind.read(in, reread);
    } catch (const vb::RuntimeError &error) {
        qFatal("a section the bid wrote does not read: %s", qPrintable(error.description()));
    }
    return 0;
}

// Gives two seeds for each section, one from an empty bid and one from the sample bid, 22 in all.
// Each is prefixed with its list index, which the modulo in the target leads back to the same
// section.
QList<QByteArray> quendaFuzzSeeds()
{
    Bid empty;
    Bid full;
    fuzzing::fillSampleBid(full);
    QList<QByteArray> seeds;
    for (int i = 0; i < sections().size(); ++i)
        seeds << fuzzing::chosen(i, written(sections()[i], empty)) << fuzzing::chosen(i, written(sections()[i], full));
    return seeds;
}

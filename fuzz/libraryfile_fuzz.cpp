// The three library files, personnel, machinery and instruments (the first byte chooses). A library the reader
// takes is saved again, and what was saved must be read again.
#include "fuzz/fuzzing.h"

#include "bid/libraries/libraryfile.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A kind's library read from and saved to a file, and its seeds.
struct LibraryKind
{
    // Returns false when the library is refused on reading; an error while saving is thrown
    // instead.
    std::function<bool(const QString &path)> readAndSave;
    std::function<void(const QString &path)> reread;
    std::function<QList<QByteArray>()> seeds;
};

// Entries cannot be deduced from a lambda passed as fill, so each caller names it. The result
// hides the type behind three plain functions, which lets the different libraries stand in one
// list.
template <typename Entries>
LibraryKind libraryKind(std::function<void(Entries &)> fill)
{
    return {[](const QString &path) {
                Entries entries;
                vb::Long IDCount = 0;
                // Covers the load alone. An error in saveLibrary below passes through to the fuzz
                // target, which handles it separately.
                try {
                    bidlibraries::loadLibrary(path, entries, IDCount);
                } catch (const vb::RuntimeError &) {
                    return false;
                }
                // Overwrites the input file at the same path, with the IDCount the load produced,
                // so reread sees only what was saved.
                bidlibraries::saveLibrary(path, entries, IDCount);
                return true;
            },
            [](const QString &path) {
                // The entries are dropped afterwards: the only result is whether loadLibrary
                // throws.
                Entries entries;
                vb::Long IDCount = 0;
                bidlibraries::loadLibrary(path, entries, IDCount);
            },
            [fill] {
                Entries entries;
                // The first seed is an empty library with count 0, taken before fill runs. The
                // second has count 7, the largest first argument the fillers below give to Add; a
                // filler with a higher one needs this number raised to match.
                QList<QByteArray> seeds{bidlibraries::libraryBytes(entries, 0)};
                fill(entries);
                seeds << bidlibraries::libraryBytes(entries, 7);
                return seeds;
            }};
}

const QList<LibraryKind> &kinds()
{
    // The first byte modulo 3 picks the entry, so byte 4 means machinery. Keep the order, or
    // existing corpus files change their kind.
    static const QList<LibraryKind> all{
        libraryKind<bidmodel::RenYuans>([](bidmodel::RenYuans &persons) {
            persons.Add(2, u"张三"_s, true, u"某大学"_s, u"道桥"_s, u"专业"_s)->JingLis.Item(4)->ProjectName =
                u"某高速公路"_s;
            persons.Add(7, u"李四"_s, false, u"某学院"_s, u"测量"_s, u"专业"_s);
        }),
        libraryKind<bidmodel::cJiXies>([](bidmodel::cJiXies &machinery) {
            machinery.Add(1, 1, u"压路机"_s);
            machinery.Add(7, 2, u"摊铺机"_s);
        }),
        libraryKind<bidmodel::cYiQis>([](bidmodel::cYiQis &instruments) {
            instruments.Add(3, u"1"_s, u"全站仪"_s);
            instruments.Add(7, u"2"_s, u"水准仪"_s);
        }),
    };
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzing::start();
    const fuzzing::Choice input = fuzzing::choose(data, size, int(kinds().size()));
    const LibraryKind &kind = kinds()[input.kind];
    const QString path = fuzzing::asFile(input.rest);
    // There are two quiet ways out: false for a library that does not load, and an exception for
    // one that loads but cannot be saved. Past this point the file holds the program's own output,
    // so a refusal by reread is fatal.
    try {
        if (!kind.readAndSave(path))
            return 0;
    } catch (const vb::RuntimeError &) {
        return 0; // a value with no stored form, refused
    }
    try {
        kind.reread(path);
    } catch (const vb::RuntimeError &error) {
        qFatal("a library the program saved does not read: %s", qPrintable(error.description()));
    }
    return 0;
}

QList<QByteArray> quendaFuzzSeeds()
{
    QList<QByteArray> seeds;
    for (int i = 0; i < kinds().size(); ++i) {
        // Two seeds for each kind, the empty library before the filled one, each led by the index
        // that selects its kind again.
        for (const QByteArray &bytes : kinds()[i].seeds())
            seeds << fuzzing::chosen(i, bytes);
    }
    return seeds;
}

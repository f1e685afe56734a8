// A fixed run of mutated table files through the reader, seeded with the hand-laid small file and a file of
// a page that uses every part of the format. Every input must be read whole or refused as damaged: no other
// failure, no crash, and under the sanitizers no bad access, overflow or leak. A page that is read is
// consistent and can be written again.
#include "tablefilebytes.h"
#include "tablefiletesting.h"

#include "grid/model/gridinvariants.h"
#include "grid/store/tablefile.h"
#include "platform/binfile/stream.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;
namespace tablefile = lattix::tablefile;

namespace {

constexpr int mutationsPerSeed = 800;

QByteArray mutate(QByteArray bytes, std::mt19937 &random, qsizetype recordsStart)
{
    const auto below = [&](qsizetype n) { return qsizetype(random() % quint32(std::max<qsizetype>(n, 1))); };
    // Mostly the records: a damaged head is refused before they are looked at.
    const auto place = [&] {
        if (bytes.size() <= recordsStart || random() % 8 == 0)
            return below(bytes.size());
        return recordsStart + below(bytes.size() - recordsStart);
    };
    static const quint8 interesting[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0xFE, 0x08, 0x03, 0x11};
    const int edits = 1 + int(random() % 4);
    for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
        switch (random() % 6) {
        case 0: // flip a bit
            bytes[place()] ^= char(1 << (random() % 8));
            break;
        case 1: // an interesting byte
            bytes[place()] = char(interesting[random() % std::size(interesting)]);
            break;
        case 2: { // an interesting 32-bit value
            const qsizetype at = place();
            if (at + 4 <= bytes.size()) {
                static const qint32 values[] = {0, -1, 1, 0x7FFFFFFF, qint32(0x80000000), 65536, 100000, 2268};
                qToLittleEndian(values[random() % std::size(values)], bytes.data() + at);
            }
            break;
        }
        case 3: // cut short
            bytes.truncate(place());
            break;
        case 4: { // a run of bytes repeated
            const qsizetype at = place();
            const qsizetype length = std::min<qsizetype>(1 + below(32), bytes.size() - at);
            bytes.insert(at, bytes.mid(at, length));
            break;
        }
        default: // a run of bytes removed
            bytes.remove(place(), 1 + below(16));
            break;
        }
    }
    return bytes;
}

class TableMutationTest : public gridtesting::GridTest
{
};

TEST_F(TableMutationTest, EveryMutatedFileIsReadWholeOrRefusedAsDamaged)
{
    tablefiletesting::fillRichPage(grid);
    const QByteArray rich =
        tablefile::write(grid.page(), {grid.TableID, grid.TableTag, grid.FileTitle, true, false, 0, true, {}});
    const QList<QByteArray> seeds{tablefilebytes::smallFile(), rich};
    const lattix::GridPage base = tablefiletesting::blankPage();
    std::mt19937 random(20260101);
    int read = 0;
    int refused = 0;
    for (const QByteArray &seed : seeds) {
        const qsizetype recordsStart = tablefile::recordsStart(seed) - 1;
        for (int i = 0; i < mutationsPerSeed; ++i) {
            const QByteArray bytes = mutate(seed, random, recordsStart);
            try {
                const tablefile::Content content = tablefile::read(bytes, base);
                const QStringList problems = lattix::checkModel(content.page);
                ASSERT_TRUE(problems.isEmpty()) << i << ": " << qPrintable(problems.join(u'\n'));
                ASSERT_LE(content.endPosition, bytes.size() + 1);
                tablefile::write(content.page, content.info);
                ++read;
            } catch (const binfile::FormatError &error) {
                ASSERT_GE(error.position(), 1) << i;
                ASSERT_FALSE(error.problem().isEmpty());
                ++refused;
            }
        }
    }
    // Both outcomes occur, so the run reaches deep into the records.
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

} // namespace

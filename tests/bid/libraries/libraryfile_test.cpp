/*
 * Checks reading and writing of the person, machinery and instrument libraries against bytes laid
 * down by hand. Bytes builds the expected file, libraryBytes and readLibrary are run against it,
 * and the last test goes through saveLibrary and loadLibrary on disk. A good file must come back
 * with its entries and its ID counter, while a damaged one must raise FormatError and leave the
 * caller's entries and counter untouched; expectRefused holds that second rule for the three
 * kinds. The sizes in the checks follow from the layout: a 15-byte head, then the entries with
 * length-prefixed GBK texts.
 */
#include "bid/libraries/libraryfile.h"

#include "platform/binfile/file.h"
#include "platform/binfile/stream.h"
#include "tests/support/testpaths.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace bidlibraries;

namespace {

// Library bytes laid down by hand, field by field, as the format describes them.
class Bytes
{
public:
    Bytes &zeros(int count)
    {
        m_bytes.append(count, '\0');
        return *this;
    }
    Bytes &longValue(qint32 value)
    {
        // Low byte first: 258 becomes 02 01 00 00. The cast to quint32 keeps the shifts free of
        // sign handling, so -1 comes out as four ff bytes.
        for (int i = 0; i < 4; ++i)
            m_bytes.append(char((quint32(value) >> (8 * i)) & 0xff));
        return *this;
    }
    Bytes &boolean(bool value)
    {
        // Two bytes, ff ff for true. The zeros need the count constructor, since a literal
        // beginning with a zero byte would be taken as an empty string.
        m_bytes.append(value ? "\xff\xff" : QByteArray(2, '\0'));
        return *this;
    }
    Bytes &text(const QString &value)
    {
        QStringEncoder gbk("GBK");
        const QByteArray encoded = gbk.encode(value);
        // The prefix counts encoded bytes, not characters, low byte first: 新添人员 is four characters
        // but eight GBK bytes, so 08 00 goes in front and the text takes ten bytes. An empty text
        // is just 00 00.
        m_bytes.append(char(encoded.size() & 0xff)).append(char(encoded.size() >> 8)).append(encoded);
        return *this;
    }
    Bytes &texts(int count)
    {
        for (int i = 0; i < count; ++i)
            text({});
        return *this;
    }
    // The head: seven zero bytes, N and IDCount.
    Bytes &head(qint32 count, qint32 idCount) { return zeros(7).longValue(count).longValue(idCount); }
    // A person as the add command makes it, with lines work-experience lines.
    Bytes &newPerson(qint32 id, int lines)
    {
        // With 16 lines this is 192 bytes: 4 for the ID, 54 for the twelve texts, 2 for the flag,
        // 4 for the line count and 16 times 8 for the empty lines.
        longValue(id).text(u"新添人员"_s).texts(7).text(u"（学校）"_s).text(u"（专业）"_s).text(u"专业，"_s);
        texts(1).boolean(true).longValue(lines);
        for (int i = 0; i < lines; ++i)
            texts(4);
        return *this;
    }
    Bytes &newMachine(qint32 id) { return longValue(id).longValue(id).text(u"新添机械"_s).texts(9); }
    Bytes &newInstrument(qint32 id)
    {
        return longValue(id).text(QString::number(id)).text(u"新添仪器"_s).texts(4);
    }

    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Entries starts empty and the counter at 7, a value the hand-built heads passed in do not use, so
// a reader that stored anything before it found the damage would show up in one of the last two
// checks.
template <typename Entries>
void expectRefused(const QByteArray &bytes)
{
    Entries entries;
    vb::Long idCount = 7;
    EXPECT_THROW(readLibrary(bytes, entries, idCount), binfile::FormatError);
    EXPECT_EQ(entries.Count(), 0);
    EXPECT_EQ(idCount, 7) << "a refused file changes nothing";
}

} // namespace

TEST(LibraryFile, WritesTheHandBuiltBytesOfEachKind)
{
    EXPECT_EQ(libraryBytes(bidmodel::RenYuans{}, 0), Bytes().head(0, 0).bytes());
    EXPECT_EQ(libraryBytes(bidmodel::RenYuans{}, 0).size(), 15);

    bidmodel::RenYuans persons;
    persons.Add(1, u"新添人员"_s, true, u"（学校）"_s, u"（专业）"_s, u"专业，"_s);
    EXPECT_EQ(libraryBytes(persons, 1), Bytes().head(1, 1).newPerson(1, 16).bytes());
    // 15 for the head and 192 for the person; the entry gets its 16 empty experience lines from
    // Add.
    EXPECT_EQ(libraryBytes(persons, 1).size(), 207);

    bidmodel::cJiXies machines;
    machines.Add(1, 1, u"新添机械"_s);
    EXPECT_EQ(libraryBytes(machines, 1), Bytes().head(1, 1).newMachine(1).bytes());
    EXPECT_EQ(libraryBytes(machines, 1).size(), 51);

    bidmodel::cYiQis instruments;
    instruments.Add(1, u"1"_s, u"新添仪器"_s);
    EXPECT_EQ(libraryBytes(instruments, 1), Bytes().head(1, 1).newInstrument(1).bytes());
    EXPECT_EQ(libraryBytes(instruments, 1).size(), 40);
}

TEST(LibraryFile, ReadsPersonsWithTheirStoredFieldsAndShortExperience)
{
    Bytes bytes;
    bytes.head(2, 9).newPerson(3, 3);
    // A person whose stored fields differ from what a new person gets.
    bytes.longValue(9).text(u"张三"_s).text(u"45"_s).texts(4).text(u"1990"_s).text(u"7"_s).text(u"长安大学"_s);
    bytes.text(u"道桥"_s).text(u"本科，"_s).text(u"4"_s).boolean(false).longValue(0);
    bidmodel::RenYuans persons;
    vb::Long idCount = 0;
    readLibrary(bytes.bytes(), persons, idCount);

    ASSERT_EQ(persons.Count(), 2);
    EXPECT_EQ(idCount, 9);
    // Item takes the ID here, not a position: the list holds two persons, and 3 and 9 both find
    // one.
    const auto first = persons.Item(3);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->JingLis.Count(), 16);
    const auto second = persons.Item(9);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->IsFirst);
    EXPECT_EQ(second->GraduateSchool, u"长安大学"_s);
    EXPECT_EQ(second->SchoolMajor, u"道桥"_s);
    EXPECT_EQ(second->SchoolMajorTag, u"本科，"_s);
    EXPECT_EQ(second->GraduateYear, u"1990"_s);
    EXPECT_EQ(second->JingLis.Count(), 16);
}

TEST(LibraryFile, ThreeExperienceLinesFillTheFirstThreeSlots)
{
    Bytes bytes;
    bytes.head(1, 1).longValue(1).text(u"李四"_s).texts(11).boolean(true).longValue(3);
    for (int i = 1; i <= 3; ++i)
        bytes.text(u"200%1"_s.arg(i)).text(u"工程%1"_s.arg(i)).text(u"职务%1"_s.arg(i)).text(u"备注%1"_s.arg(i));
    bidmodel::RenYuans persons;
    vb::Long idCount = 0;
    readLibrary(bytes.bytes(), persons, idCount);
    const auto person = persons.Item(1);
    ASSERT_TRUE(person);
    for (int i = 1; i <= 16; ++i) {
        const auto line = person->JingLis.Item(i);
        ASSERT_TRUE(line);
        // Line i must land in slot i; slots 4 to 16 have no stored line and stay empty.
        EXPECT_EQ(line->ProjectName, i <= 3 ? u"工程%1"_s.arg(i) : QString()) << i;
        EXPECT_EQ(line->Remark, i <= 3 ? u"备注%1"_s.arg(i) : QString()) << i;
    }
}

TEST(LibraryFile, IdsWithGapsAndTheCounterRoundTrip)
{
    bidmodel::cJiXies machines;
    for (const vb::Long id : {2, 5, 11}) {
        const auto row = machines.Add(id, id, u"机械%1"_s.arg(id));
        row->JinChangShiJian = u"2025年%1月"_s.arg(id);
    }
    bidmodel::cJiXies back;
    vb::Long idCount = 0;
    // The counter 20 lies above the highest ID 11, as after deletions, and must not be pulled down
    // to it.
    readLibrary(libraryBytes(machines, 20), back, idCount);
    EXPECT_EQ(idCount, 20);
    QList<vb::Long> ids;
    for (const auto &row : back)
        ids.append(row->ID);
    EXPECT_EQ(ids, (QList<vb::Long>{2, 5, 11}));
    EXPECT_EQ(back.Item(u"11"_s)->JinChangShiJian, u"2025年11月"_s);
    EXPECT_EQ(back.Item(u"5"_s)->Index, 5);

    bidmodel::cYiQis instruments;
    instruments.Add(4, u"4"_s, u"水准仪"_s)->BeiZhu = u"自有"_s;
    bidmodel::cYiQis instrumentsBack;
    readLibrary(libraryBytes(instruments, 4), instrumentsBack, idCount);
    EXPECT_EQ(instrumentsBack.Item(u"4"_s)->BeiZhu, u"自有"_s);
    EXPECT_EQ(instrumentsBack.Item(u"4"_s)->Index, u"4"_s);
}

TEST(LibraryFile, CounterBelowAStoredIdIsRaisedToIt)
{
    bidmodel::cYiQis instruments;
    vb::Long idCount = 0;
    // The head says 1 but an entry has ID 6. New IDs are counted up from the counter, so leaving
    // it at 1 would sooner or later hand out 6 again.
    readLibrary(Bytes().head(2, 1).newInstrument(1).newInstrument(6).bytes(), instruments, idCount);
    EXPECT_EQ(idCount, 6);
}

TEST(LibraryFile, DamagedFilesAreRefusedWhole)
{
    // Seventeen experience lines, two persons with one ID, a count far beyond the bytes.
    Bytes seventeen;
    seventeen.head(1, 1).newPerson(1, 17);
    expectRefused<bidmodel::RenYuans>(seventeen.bytes());
    expectRefused<bidmodel::RenYuans>(Bytes().head(2, 2).newPerson(2, 16).newPerson(2, 16).bytes());
    expectRefused<bidmodel::cJiXies>(Bytes().head(2, 2).newMachine(1).newMachine(1).bytes());
    expectRefused<bidmodel::cYiQis>(Bytes().head(2, 2).newInstrument(1).newInstrument(1).bytes());
    expectRefused<bidmodel::cJiXies>(Bytes().head(0x7fffffff, 1).newMachine(1).bytes());
    expectRefused<bidmodel::RenYuans>(Bytes().head(-1, 1).bytes());

    // A cut at any byte.
    const QByteArray whole = Bytes().head(2, 2).newPerson(1, 16).newPerson(2, 2).bytes();
    // The loop stops one byte short of the whole file. From length 207 on the first person is
    // complete, yet the entries must still stay empty because the second is cut.
    for (qsizetype length = 0; length < whole.size(); ++length)
        expectRefused<bidmodel::RenYuans>(whole.left(length));
    const QByteArray machines = Bytes().head(1, 1).newMachine(1).bytes();
    for (qsizetype length = 0; length < machines.size(); ++length)
        expectRefused<bidmodel::cJiXies>(machines.left(length));
}

// A file whose counter or an entry's ID is the largest Long, which the windows never hand out, is refused as
// damage; a full library, its counter one below, is read.
TEST(LibraryFile, ACounterWithNoRoomForTheNextEntryIsRefused)
{
    const auto crafted = [](const QString &name) {
        return binfile::File::openForReading(testpaths::dataFile(u"crafted/"_s + name)).bytes();
    };
    expectRefused<bidmodel::cJiXies>(crafted(u"Mach-counter-at-end.000"_s));
    expectRefused<bidmodel::cYiQis>(crafted(u"YiQi-id-at-end.000"_s));
    expectRefused<bidmodel::RenYuans>(Bytes().head(1, 1).newPerson(0x7fffffff, 16).bytes());
    try {
        bidmodel::cJiXies machines;
        vb::Long idCount = 0;
        readLibrary(crafted(u"Mach-counter-at-end.000"_s), machines, idCount);
    } catch (const binfile::FormatError &error) {
        // Seven zero bytes and the four of the count come first, so the counter starts at the
        // twelfth byte, counting from 1.
        EXPECT_EQ(error.position(), 12) << "the counter's own bytes";
    }

    bidmodel::cJiXies machines;
    vb::Long idCount = 0;
    readLibrary(Bytes().head(1, 0x7ffffffe).newMachine(0x7ffffffe).bytes(), machines, idCount);
    EXPECT_EQ(idCount, 0x7ffffffe);
}

TEST(LibraryFile, SavesAndLoadsThroughTheFile)
{
    const QString path = testpaths::outputFile(u"libraryfile_Mach.000"_s);
    QFile::remove(path);
    bidmodel::cJiXies machines;
    machines.Add(3, 3, u"挖掘机"_s);
    saveLibrary(path, machines, 3);
    bidmodel::cJiXies back;
    vb::Long idCount = 0;
    loadLibrary(path, back, idCount);
    EXPECT_EQ(back.Item(u"3"_s)->MC, u"挖掘机"_s);

    // Damage names the file.
    QFile file(path);
    // Twenty bytes keep the 15-byte head, the ID and one byte of the next Long, so the read fails
    // inside the entry.
    ASSERT_TRUE(file.resize(20));
    try {
        loadLibrary(path, back, idCount);
        ADD_FAILURE() << "a cut file was read";
    } catch (const binfile::FormatError &error) {
        EXPECT_EQ(error.fileName(), path);
    }
    // The failed load left the entry of the earlier good one in place.
    EXPECT_EQ(back.Count(), 1);

    // A library that cannot be read is kept aside before it is replaced.
    keepAside(path);
    EXPECT_EQ(QFileInfo(asideName(path)).size(), 20);
    EXPECT_TRUE(asideName(path).endsWith(u"Mach.000.bak"_s));
}

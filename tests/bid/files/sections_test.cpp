/*
 * Checks how whole sections of a bid file are saved and loaded at a given position, and how
 * damaged ones are refused. The save and load functions take a path and a start counted from 1,
 * and return the position for the next section, which lies one spare byte behind the last byte of
 * content. A caller chains sections by passing that result on, and has to load them in the order
 * they were saved. The tests work with a new bid, pages made by hand or crafted bytes, and look at
 * the file as well as at the collections after a load.
 */
#include "bid/files/sections.h"

#include "bid/files/records.h"
#include "bid/model/tablekind.h"

#include "tests/bid/files/bidfiletest.h"
#include "tests/support/bytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace bidfiles;
using namespace bidmodel;
using testbytes::hex;

namespace {

// The odd start position every section test writes at.
constexpr vb::Long start = 201;

// In section(), next points past the spare byte: a section of L bytes gives next = start + L + 1,
// so the slice is next - 1 - start = L bytes long. For one empty person next is 368, which gives
// 166.
class SectionFile : public bidfiletest::FileTest
{
protected:
    // The section's bytes as written at start.
    QByteArray section(vb::Long next) const { return contents().mid(start - 1, next - 1 - start); }
};

// The first person, page or settings of each kind, as a new bid has them.
struct NewBid : BidData
{
    // Filling in the constructor gives a test two equal bids with two declarations, one to save
    // from and one to load into.
    NewBid() { fillNewBid(*this); }
};

// One kind of section with its save and load calls already bound to a bid, so that functions
// taking different collection types can run through a single loop.
struct LengthCase
{
    const char *section;
    // The lambdas stored here capture the test's local bids by reference, so a case must not
    // outlive them.
    std::function<vb::Long(const QString &, vb::Long)> save;
    std::function<vb::Long(const QString &, vb::Long)> load;
    // Bytes of content, without the spare byte. For the page settings that is the count 4, then 14
    // entries of 40 bytes (key length 2, fixed header 36, the two bytes of "一"), then 80 bytes for
    // the letters of the keys: 644.
    qint64 length;
};

TEST_F(SectionFile, EachSectionOfANewBidReturnsItsEndPlusTheSpareByte)
{
    // Machinery takes 4 bytes for the page count, 8 for the page's ID and row count, and 20 rows
    // of 28, which is 572. A new person adds its preset texts to the 166 bytes of an empty one:
    // "人员1" (5), "（学校）" and "（专业）" (8 each) and "专业，" (6). The period table has no leading page
    // count, so its first 8 bytes are ID and row count.
    NewBid bid;
    NewBid read;
    // Lengths: fixed bytes of the records plus the GBK bytes of the preset texts.
    const LengthCase cases[] = {
        {"page settings", [&](auto f, auto p) { return SavePageBacks(bid.PageBacks, f, p); },
         [&](auto f, auto p) { return LoadPageBacks(read.PageBacks, f, p); }, 4 + 14 * 40 + 80},
        {"persons", [&](auto f, auto p) { return SaveRenYuans(bid.RenYuans, f, p); },
         [&](auto f, auto p) { return LoadRenYuans(read.RenYuans, f, p); }, 166 + 5 + 8 + 8 + 6},
        {"machinery", [&](auto f, auto p) { return SaveMachinePages(bid.MachinePages, f, p); },
         [&](auto f, auto p) { return LoadMachinePages(read.MachinePages, f, p); }, 572},
        {"instruments", [&](auto f, auto p) { return SaveYiQiPages(bid.YiQiPages, f, p); },
         [&](auto f, auto p) { return LoadYiQiPages(read.YiQiPages, f, p); }, 4 + 8 + 20 * 16},
        {"fund use", [&](auto f, auto p) { return SaveYongKuanPages(bid.YongKuanPages, f, p); },
         [&](auto f, auto p) { return LoadYongKuanPages(read.YongKuanPages, f, p); }, 4 + 14 + 21 * 16 + 63},
        {"land use", [&](auto f, auto p) { return SaveYongDiPages(bid.YongDiPages, f, p); },
         [&](auto f, auto p) { return LoadYongDiPages(read.YongDiPages, f, p); }, 4 + 8 + 17 * 24 + 12},
        {"subcontractors", [&](auto f, auto p) { return SaveFenBaoPages(bid.FenBaoPages, f, p); },
         [&](auto f, auto p) { return LoadFenBaoPages(read.FenBaoPages, f, p); }, 4 + 22 + 30 * 10 + 10},
        {"special subcontractors", [&](auto f, auto p) { return SaveFenBaoPages(bid.TeShuFenBaoPages, f, p); },
         [&](auto f, auto p) { return LoadFenBaoPages(read.TeShuFenBaoPages, f, p); }, 4 + 22 + 30 * 10 + 10},
        {"weights", [&](auto f, auto p) { return SaveXiShu(bid.ZhaoBiaoXiShu, f, p); },
         [&](auto f, auto p) { return LoadXiShu(read.ZhaoBiaoXiShu, f, p); }, 18 + 3},
        {"price index", [&](auto f, auto p) { return SaveJiQi(bid.JiQi, f, p); },
         [&](auto f, auto p) { return LoadJiQi(read.JiQi, f, p); }, 22 + 4},
        {"period table", [&](auto f, auto p) { return SaveZhouQiPage(bid.ZhouQiPage, f, p); },
         [&](auto f, auto p) { return LoadZhouQiPage(read.ZhouQiPage, f, p); }, 8 + 10 * 22 + 11 + 86 + 26},
    };
    for (const LengthCase &c : cases) {
        // The writers keep the length of a file that is already longer, so what the previous case
        // left behind would spoil the size check.
        QFile::remove(path());
        const vb::Long next = c.save(path(), start);
        EXPECT_EQ(next, start + c.length + 1) << c.section;
        // The write at 201 also brings the 200 bytes in front into being, so the size is 200 plus
        // the content and would be one more if the spare byte were written.
        EXPECT_EQ(contents().size(), start - 1 + c.length) << c.section << ": the spare byte is not written";
        EXPECT_EQ(c.load(path(), start), next) << c.section;
    }
}

TEST_F(SectionFile, EmptyCollectionsAreTheCountAlone)
{
    const bidmodel::RenYuans persons;
    const bidmodel::FenBaoPages pages;
    EXPECT_EQ(SaveRenYuans(persons, path(), start), start + 5);
    // This count lands at 1001 to 1004, far behind the first one. The gap between them is filled
    // with zeros, hence 1004 zero bytes in the file.
    EXPECT_EQ(SaveFenBaoPages(pages, path(), 1001), 1001 + 5);
    const QByteArray bytes = contents();
    EXPECT_EQ(bytes.size(), 1004);
    EXPECT_EQ(bytes.count('\0'), bytes.size());
}

TEST_F(SectionFile, OneEmptyPersonIs166Bytes)
{
    bidmodel::RenYuans persons;
    // Even an empty person has sixteen preset work-experience lines, each of four empty texts or 8
    // bytes: 4 + 30 + 4 + 16 * 8 = 166.
    persons.Add(1, {}, false, {}, {}, {});
    const vb::Long next = SaveRenYuans(persons, path(), start);
    EXPECT_EQ(next, start + 167);
    // count, the person, the count 16, sixteen empty lines
    EXPECT_EQ(section(next), hex("01000000 01000000") + QByteArray(26, '\0') + hex("10000000") + QByteArray(128, '\0'));
}

TEST_F(SectionFile, ASecondSectionChainsBehindTheSpareByte)
{
    NewBid bid;
    // The contents are 644 and 193 bytes long, so second is 201 + 645 = 846 and third is 846 + 194
    // = 1040.
    const vb::Long second = SavePageBacks(bid.PageBacks, path(), start);
    const vb::Long third = SaveRenYuans(bid.RenYuans, path(), second);
    QByteArray bytes = contents();
    // The spare byte has position second - 1 and therefore index second - 2, here 844. It exists
    // only because another section was written behind it. The last section has none, so the file
    // ends at third - 2 = 1038.
    EXPECT_EQ(bytes.at(second - 2), '\0') << "the spare byte";
    EXPECT_EQ(bytes.size(), third - 2);

    NewBid read;
    // A new bid already holds the same presets, so without clearing, the name found below would
    // prove nothing about the load.
    read.PageBacks.Clear();
    read.RenYuans.Clear();
    EXPECT_EQ(LoadPageBacks(read.PageBacks, path(), start), second);
    EXPECT_EQ(LoadRenYuans(read.RenYuans, path(), second), third);
    EXPECT_EQ(read.RenYuans.Item(1)->Name, u"人员1"_s);
}

TEST_F(SectionFile, WritersNeverShortenAFile)
{
    setContents(QByteArray(2000, 'x'));
    bidmodel::MachinePages pages;
    // Without pages the section is a bare count at 201 to 204. That makes next 206, and the byte
    // at 205 is the one left alone.
    const vb::Long next = SaveMachinePages(pages, path(), start);
    const QByteArray bytes = contents();
    EXPECT_EQ(bytes.size(), 2000);
    EXPECT_EQ(bytes.mid(start - 1, 4), hex("00000000"));
    EXPECT_EQ(bytes.at(next - 2), 'x') << "the spare byte keeps what was there";
    EXPECT_EQ(bytes.left(start - 1), QByteArray(start - 1, 'x'));
}

TEST_F(SectionFile, PagesComeBackWithTheirIdsFieldsRowsAndTags)
{
    bidmodel::FenBaoPages pages;
    // The IDs go in as 7 and then 2, so neither matches its place in the collection, and Item has
    // to look them up by ID.
    pages.Add(7)->Title = u"分包人甲"_s;
    const auto second = pages.Add(2);
    second->Address = u"某市"_s;
    second->Name = u"乙公司"_s;
    second->LicenceNumber = u"L-1"_s;
    second->QuanlityNumber = u"Q-2"_s;
    second->Tips = u"注"_s;
    second->Tag = vb::Long(99);
    second->FenBaos.Item(3)->JiaZhi = u"300"_s;
    // The Tags of page and row differ in type and value, so a mix-up of the two would show.
    second->FenBaos.Item(3)->Tag = vb::Integer(4);
    second->FenBaos.Item(30)->NeiRong = u"合计已改"_s;

    const vb::Long next = SaveFenBaoPages(pages, path(), start);
    bidmodel::FenBaoPages read;
    read.Add(1); // replaced by the reader
    ASSERT_EQ(LoadFenBaoPages(read, path(), start), next);
    ASSERT_EQ(read.Count(), 2);
    // Loading replaces the content of the collection instead of merging into it, so the page added
    // beforehand is gone.
    EXPECT_EQ(read.Item(1), nullptr);
    EXPECT_EQ(read.Item(7)->Title, u"分包人甲"_s);
    const auto page = read.Item(2);
    EXPECT_EQ(page->Address, u"某市"_s);
    EXPECT_EQ(page->Name, u"乙公司"_s);
    EXPECT_EQ(page->LicenceNumber, u"L-1"_s);
    EXPECT_EQ(page->QuanlityNumber, u"Q-2"_s);
    EXPECT_EQ(page->Tips, u"注"_s);
    EXPECT_EQ(page->Tag, vb::Variant(vb::Long(99)));
    EXPECT_EQ(page->FenBaos.Item(3)->JiaZhi, u"300"_s);
    EXPECT_EQ(page->FenBaos.Item(3)->Tag, vb::Variant(vb::Integer(4)));
    EXPECT_EQ(page->FenBaos.Item(30)->NeiRong, u"合计已改"_s);

    // Read twice: the items are there once.
    ASSERT_EQ(LoadFenBaoPages(read, path(), start), next);
    EXPECT_EQ(read.Count(), 2);
}

TEST_F(SectionFile, PersonsComeBackWhole)
{
    bidmodel::RenYuans persons;
    const auto person = persons.Add(5, u"李四"_s, true, u"某大学"_s, u"道桥"_s, u"专业，"_s);
    person->Age = u"40"_s;
    person->SchoolingLenth = u"4"_s;
    person->IsFirst = false;
    person->JingLis.Item(16)->Remark = u"末行"_s;
    persons.Add(3, u"王五"_s, true, {}, {}, {});

    const vb::Long next = SaveRenYuans(persons, path(), start);
    bidmodel::RenYuans read;
    ASSERT_EQ(LoadRenYuans(read, path(), start), next);
    ASSERT_EQ(read.Count(), 2);
    // Persons keep the order in which they were added. Sorting by ID would put 3 in front of 5.
    EXPECT_EQ(read.begin().operator*()->ID, 5);
    const auto back = read.Item(5);
    EXPECT_EQ(back->Name, u"李四"_s);
    EXPECT_EQ(back->Age, u"40"_s);
    EXPECT_EQ(back->GraduateSchool, u"某大学"_s);
    EXPECT_EQ(back->SchoolingLenth, u"4"_s);
    EXPECT_FALSE(back->IsFirst);
    EXPECT_EQ(back->JingLis.Count(), 16);
    EXPECT_EQ(back->JingLis.Item(16)->Remark, u"末行"_s);
}

TEST_F(SectionFile, OnePageKindsAndSettingsComeBackWhole)
{
    NewBid bid;
    const auto settings = bid.PageBacks.Item(u"ZhouQi"_s);
    settings->PageCount = 7;
    settings->ZoomFactor = 0.75f;
    settings->MainFontBold = true;
    settings->OffsetL = 1347.6082f;
    settings->HeTongDuan = u"十二"_s;
    bid.ZhaoBiaoXiShu.GangCai = u"0.3"_s;
    bid.ZhaoBiaoXiShu.Tag = vb::Integer(1);
    bid.JiQi.LaiYuan = u"统计局"_s;
    bid.ZhouQiPage.ID = 4;
    bid.ZhouQiPage.ZhouQis.Item(10)->Total = u"99"_s;

    // Each save starts where the one before said the next section begins. The loads below walk the
    // same chain, so a loader that returns a wrong position also breaks the loads behind it.
    vb::Long next = SavePageBacks(bid.PageBacks, path(), start);
    next = SaveXiShu(bid.ZhaoBiaoXiShu, path(), next);
    next = SaveJiQi(bid.JiQi, path(), next);
    const vb::Long end = SaveZhouQiPage(bid.ZhouQiPage, path(), next);

    bidmodel::PageBacks backs;
    XiShu weights;
    bidmodel::JiQi index;
    bidmodel::ZhouQiPage period;
    // Fetched before the load and compared afterwards: the page keeps its row objects and only
    // gives them new field values, so a pointer held by a caller stays valid and shows the loaded
    // text.
    const auto row10 = period.ZhouQis.Item(10);
    next = LoadPageBacks(backs, path(), start);
    next = LoadXiShu(weights, path(), next);
    next = LoadJiQi(index, path(), next);
    EXPECT_EQ(LoadZhouQiPage(period, path(), next), end);

    ASSERT_EQ(backs.Count(), 14);
    EXPECT_EQ(backs.Item(1)->Key, u"JiGou"_s);
    EXPECT_EQ(backs.Item(14)->Key, u"ZongTi"_s);
    const auto back = backs.Item(u"ZhouQi"_s);
    EXPECT_EQ(back->PageCount, 7);
    EXPECT_EQ(back->ZoomFactor, 0.75f);
    EXPECT_TRUE(back->MainFontBold);
    // Singles are stored as their four bytes, so an exact comparison holds even for a value like
    // this one.
    EXPECT_EQ(back->OffsetL, 1347.6082f);
    EXPECT_EQ(back->HeTongDuan, u"十二"_s);
    EXPECT_EQ(backs.Item(u"JiGou"_s)->ZoomFactor, 0.9f);
    EXPECT_EQ(weights.GangCai, u"0.3"_s);
    EXPECT_EQ(weights.HeJi, u"100"_s);
    EXPECT_EQ(weights.Tag, vb::Variant(vb::Integer(1)));
    EXPECT_EQ(index.LaiYuan, u"统计局"_s);
    EXPECT_EQ(period.ID, 4);
    EXPECT_EQ(period.ZhouQis.Item(10), row10) << "rows are overwritten in place";
    EXPECT_EQ(row10->Total, u"99"_s);
}

// A machinery section of one page (ID 9) whose row count and rows are given by hand.
QByteArray machinerySection(vb::Long rowCount, int rowsStored)
{
    // Page count and ID take bytes 1 to 8, which puts the row count at 9. rowCount and rowsStored
    // are separate so that a count such as -1 can be stored with no rows behind it.
    QByteArray bytes = hex("01000000 09000000");
    bytes += testbytes::written([&](binfile::Stream &s) {
        s.putLong(rowCount);
        for (int j = 1; j <= rowsStored; ++j) {
            bidmodel::cJiXie row;
            row.ID = j;
            row.Index = j;
            row.MC = u"机"_s + QString::number(j);
            writeRecord(s, row);
        }
    });
    return bytes;
}

TEST_F(SectionFile, FewerStoredRowsLeaveTheRestAsTheyWere)
{
    const QByteArray section = machinerySection(2, 2);
    setContents(QByteArray(start - 1, '\0') + section);
    bidmodel::MachinePages pages;
    // The position follows the two rows stored in the file, not the twenty the page has in memory.
    EXPECT_EQ(LoadMachinePages(pages, path(), start), start + section.size() + 1);
    const auto page = pages.Item(9);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->cJiXies.Item(2)->MC, u"机2"_s);
    EXPECT_TRUE(page->cJiXies.Item(3)->IsEmpty());
    EXPECT_EQ(page->cJiXies.Count(), 20);
    // Rows 1 and 2 came from the file and the rows from 3 on are empty, which gives 3.
    EXPECT_EQ(page->LastEmptyIndex(), 3);
}

// What a damaged section is refused for, and where.
struct DamageCase
{
    const char *what;
    QByteArray section;
    qint64 failsAt; // within the section, counted from 1
};

TEST_F(SectionFile, DamagedSectionsFailAtTheirPositionAndChangeNothing)
{
    // The page count is at 1, the ID at 5, the row count at 9, and a second page behind one
    // without rows at 13. The cut after 60 bytes falls between two fields: row 1 takes 13 to 43,
    // row 2 has its numbers at 44 to 51, its text at 52 to 56 and empty texts at 57 and 59, so the
    // next length is missing at 61. The 2001 pages come with their bytes, so the limit refuses
    // them and not the file size.
    const DamageCase cases[] = {
        {"a surplus row", machinerySection(21, 21), 9},
        {"a count the file cannot hold", hex("FFFFFF7F") + QByteArray(64, '\0'), 1},
        {"more pages than a bid holds", hex("D1070000") + QByteArray(2001 * 8, '\0'), 1},
        {"a duplicate page", hex("02000000 09000000 00000000 09000000 00000000"), 13},
        {"truncated inside a row", machinerySection(2, 2).left(60), 61},
        {"truncated count", hex("0100"), 1},
    };
    for (const DamageCase &c : cases) {
        setContents(QByteArray(start - 1, '\0') + c.section);
        bidmodel::MachinePages pages;
        // Content from before the load. The checks behind the catch look for this text to show
        // that a failed load has not touched it.
        pages.Add(1)->cJiXies.Item(1)->MC = u"原有"_s;
        try {
            LoadMachinePages(pages, path(), start);
            ADD_FAILURE() << c.what << " must be refused";
        } catch (const binfile::FormatError &e) {
            // Errors report positions in the file, so the 200 bytes in front count as well: 9 in
            // the section becomes 209.
            EXPECT_EQ(e.position(), start - 1 + c.failsAt) << c.what;
            EXPECT_EQ(e.fileName(), path()) << c.what;
            EXPECT_TRUE(e.description().contains(path())) << c.what;
        }
        ASSERT_EQ(pages.Count(), 1) << c.what;
        EXPECT_EQ(pages.Item(1)->cJiXies.Item(1)->MC, u"原有"_s) << c.what;
    }
}

// Stored files may hold a count of 0 or less: it reads as no item, or a page with its preset rows.
TEST_F(SectionFile, CountsOfZeroOrLessReadAsNone)
{
    for (const vb::Long count : {0, -1, -100000}) {
        const QByteArray section = machinerySection(count, 0);
        setContents(QByteArray(start - 1, '\0') + section);
        bidmodel::MachinePages pages;
        EXPECT_EQ(LoadMachinePages(pages, path(), start), start + section.size() + 1);
        ASSERT_TRUE(pages.Item(9)) << count;
        EXPECT_EQ(pages.Item(9)->cJiXies.Count(), 20);
        EXPECT_TRUE(pages.Item(9)->cJiXies.Item(1)->IsEmpty());

        const QByteArray none = testbytes::written([&](binfile::Stream &s) { s.putLong(count); });
        setContents(QByteArray(start - 1, '\0') + none);
        pages.Add(3);
        // Four bytes are read and the spare one is added, even for -100000. Page 3, added just
        // before, is cleared as it would be by a section with pages.
        EXPECT_EQ(LoadMachinePages(pages, path(), start), start + 5);
        EXPECT_EQ(pages.Count(), 0) << count;
    }
}

// A crafted megabyte of pages stored as 8 bytes each is refused at its count, before anything is made for them.
TEST_F(SectionFile, AMegabyteOfEmptyPagesIsRefusedAtItsCount)
{
    // This makes 131072 pages, each an ID and a row count of 0. Their bytes really are in the
    // file, so comparing the count with the file size alone would let it pass.
    const vb::Long count = (1 << 20) / 8;
    QByteArray section = testbytes::written([&](binfile::Stream &s) {
        s.putLong(count);
        for (vb::Long id = 1; id <= count; ++id) {
            s.putLong(id);
            s.putLong(0);
        }
    });
    setContents(QByteArray(start - 1, '\0') + section);
    bidmodel::MachinePages pages;
    try {
        LoadMachinePages(pages, path(), start);
        FAIL() << "a page count beyond what a bid holds must be refused";
    } catch (const binfile::FormatError &e) {
        EXPECT_EQ(e.position(), start);
        EXPECT_TRUE(e.description().contains(u"2000"_s));
    }
    EXPECT_EQ(pages.Count(), 0);
}

// Uses the stream functions in memory instead of a file, and tries each length from 0 up to one
// byte short of the whole.
TEST(Section, EveryTruncationIsRefused)
{
    NewBid bid;
    bid.RenYuans.Add(2, u"张三"_s, true, {}, {}, {})->JingLis.Item(3)->ProjectName = u"某路"_s;
    const QByteArray whole = testbytes::written([&](binfile::Stream &s) { writeRenYuans(s, bid.RenYuans); });
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        bidmodel::RenYuans persons;
        // Made anew for each cut, so a change left by one round cannot hide in the next.
        persons.Add(9, u"原有"_s, true, {}, {}, {});
        EXPECT_THROW(testbytes::readFrom(whole.left(cut), [&](binfile::Stream &s) { readRenYuans(s, persons); }),
                     binfile::FormatError)
            << cut;
        ASSERT_EQ(persons.Count(), 1);
        EXPECT_EQ(persons.Item(9)->Name, u"原有"_s);
    }
}

TEST_F(SectionFile, OtherDamageIsRefused)
{
    // More than sixteen work-experience lines.
    bidmodel::RenYuans persons;
    persons.Add(1, {}, false, {}, {}, {});
    SaveRenYuans(persons, path(), start);
    QByteArray bytes = contents();
    // Index 200 + 4 + 30 is the count of lines, behind the section's count and the fixed bytes of
    // the person. It goes from 16 to 17, and the eight zero bytes appended below are one more
    // empty line, so the refusal cannot come from a file that is too short.
    bytes.replace(start - 1 + 4 + 30, 4, hex("11000000"));
    setContents(bytes + QByteArray(8, '\0'));
    EXPECT_THROW(LoadRenYuans(persons, path(), start), binfile::FormatError);

    // Fifteen page settings, and a settings key given twice.
    NewBid bid;
    // A new bid has fourteen settings. Saving fifteen goes through; it is the loader that enforces
    // the limit, and it leaves the fifteen in memory alone.
    bid.PageBacks.Add(u"Extra"_s);
    SavePageBacks(bid.PageBacks, path(), start);
    EXPECT_THROW(LoadPageBacks(bid.PageBacks, path(), start), binfile::FormatError);
    EXPECT_EQ(bid.PageBacks.Count(), 15);
    setContents(QByteArray(start - 1, '\0') + hex("02000000") + testbytes::written([](binfile::Stream &s) {
                    for (int i = 0; i < 2; ++i) {
                        writeRecord(s, PageBackKeyRecord{u"JiXie"_s});
                        writeRecord(s, SoleFileHeader{});
                    }
                }));
    try {
        LoadPageBacks(bid.PageBacks, path(), start);
        ADD_FAILURE() << "a key given twice must be refused";
    } catch (const binfile::FormatError &e) {
        // This is where the second key starts: behind the count (4), the first key (2 + 5) and a
        // header of 36 bytes with an empty text, which is 201 + 47 = 248.
        EXPECT_EQ(e.position(), start + 4 + 2 + 5 + 36);
    }

    // A fund-use page claiming more rows than it has.
    YongKuanPageRecord page;
    page.ID = 1;
    // One more than the 21 rows of a page. No row follows in the file and the error still points
    // at the count, so the count is checked before a row is read.
    page.RowCount = 22;
    setContents(QByteArray(start - 1, '\0') + hex("01000000")
                + testbytes::written([&](binfile::Stream &s) { writeRecord(s, page); }));
    bidmodel::YongKuanPages fundUse;
    try {
        LoadYongKuanPages(fundUse, path(), start);
        ADD_FAILURE() << "a surplus row count must be refused";
    } catch (const binfile::FormatError &e) {
        // In front of the row count are the ID (4), two empty texts and an empty Tag (2 each),
        // which makes 10.
        EXPECT_EQ(e.position(), start + 4 + 10);
    }

    // A missing file.
    try {
        LoadJiQi(bid.JiQi, path(u"missing.bdx"_s), start);
        ADD_FAILURE() << "a missing file must be refused";
    } catch (const vb::RuntimeError &e) {
        EXPECT_EQ(e.number(), vb::ErrorNumber::FileNotFound);
    }
}

} // namespace

/*
 * Pins the byte layout of the bid file records: records are written into memory, compared with
 * bytes spelled out in hex, and read back. A comparison with literals catches a layout change made
 * in reader and writer alike, while a round trip only shows that the two agree. Positions are
 * counted from 1, so a reader that has consumed n bytes stands at n + 1. Damaged bytes must raise
 * a FormatError that names the position of the field that could not be read.
 */
#include "bid/files/records.h"

#include "tests/support/bytes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace bidfiles;
using testbytes::hex;
using testbytes::readFrom;
using testbytes::written;

namespace {

// The overload of writeRecord follows from the argument's type, so model objects such as XiShu and
// plain record structs go through the same helper.
template <typename Record>
QByteArray bytesOf(const Record &record)
{
    return written([&](binfile::Stream &s) { writeRecord(s, record); });
}

// Reads the bytes back as the same record type and writes it again.
template <typename Record>
QByteArray roundTrip(const QByteArray &bytes)
{
    Record record;
    // readFrom hands back the position behind the last read, so ten bytes read in full give 11. A
    // reader that leaves out a trailing field is caught by this number.
    const qint64 end = readFrom(bytes, [&](binfile::Stream &s) { readRecord(s, record); });
    EXPECT_EQ(end, bytes.size() + 1) << "the reader stops right behind the record";
    return bytesOf(record);
}

TEST(Records, TheExamplesByteForByte)
{
    FenBaoRecord row;
    row.ID = 3;
    // The ID takes four bytes with the low byte first, the two empty texts are bare two-byte
    // lengths, and the empty Tag is the two-byte code 0: 4 + 2 + 2 + 2 = 10.
    EXPECT_EQ(bytesOf(row), hex("03000000 0000 0000 0000"));

    TreeNodeRecord node{u"机械页3"_s, vb::Long(3), u"JiXie3"_s, false, u"JiXie"_s, 16, 17};
    // Text lengths count GBK bytes, not characters: three Chinese characters and a digit make 3 *
    // 2 + 1 = 7. The Long Tag is code 3 and four value bytes, false is two zero bytes, and 16 and
    // 17 take two bytes each.
    EXPECT_EQ(bytesOf(node), hex("0700 BBFAD0B5D2B333 0300 03000000 0600 4A6958696533 0000 0500 4A69586965"
                                 "1000 1100"));
}

TEST(Records, FieldEncodings)
{
    bidmodel::PageBack settings;
    settings.TitleFontBold = true;
    const QByteArray header = bytesOf(SoleFileHeader::of(settings));
    // Fatal, because the offsets below only make sense at this length: the count 4, three pairs of
    // flag and size at 2 + 4, three singles of 4 and a text of 2 + 2 give 38.
    ASSERT_EQ(header.size(), 38);
    EXPECT_EQ(header.mid(0, 4), hex("00000000"));        // PageCount
    EXPECT_EQ(header.mid(4, 2), hex("FFFF"));            // TitleFontBold true
    EXPECT_EQ(header.mid(30, 4), hex("6666663F"));       // ZoomFactor 0.9 after the offsets
    EXPECT_EQ(header.mid(34, 4), hex("0200 D2BB"));      // "一": two bytes

    bidmodel::XiShu weights; // HeJi "100", the rest empty
    // Seven empty texts, HeJi as a length of 3 with its digits, then the empty Tag: 14 + 5 + 2 =
    // 21.
    EXPECT_EQ(bytesOf(weights), hex("0000 0000 0000 0000 0000 0000 0000 0300313030 0000"));
}

TEST(Records, TheTagTakesItsValueBytesAndTheNextFieldFollowsDirectly)
{
    YongKuanPageRecord page;
    page.RowCount = 21;
    // RowCount 21 is 0x15. It starts at offset 10 here, at 12 behind an Integer and at 14 behind a
    // Long, so a reader has to decode the Tag before it can find the count.
    EXPECT_EQ(bytesOf(page), hex("00000000 0000 0000 0000 15000000"));
    page.Tag = vb::Integer(-1);
    EXPECT_EQ(bytesOf(page), hex("00000000 0000 0000 0200FFFF 15000000"));
    page.Tag = vb::Long(7);
    EXPECT_EQ(bytesOf(page), hex("00000000 0000 0000 030007000000 15000000"));
}

// Every record with empty texts, an empty Tag and zero numbers is exactly its fixed bytes long.
TEST(Records, FixedBytesOfEveryRecordType)
{
    bidmodel::XiShu weights;
    // HeJi starts as "100", which would add three bytes that are not zero.
    weights.HeJi.clear();
    bidmodel::JiQi index;
    index.HeJi.clear();
    SoleFileHeader header;
    const std::pair<QByteArray, int> cases[] = {
        {bytesOf(RenYuanRecord{}), 30},      {bytesOf(JingLiRecord{}), 8},       {bytesOf(JiXieRecord{}), 28},
        {bytesOf(YiQiRecord{}), 16},         {bytesOf(YongKuanPageRecord{}), 14}, {bytesOf(YongKuanRecord{}), 16},
        {bytesOf(YongDiRecord{}), 24},       {bytesOf(FenBaoPageRecord{}), 22},  {bytesOf(FenBaoRecord{}), 10},
        {bytesOf(PageBackKeyRecord{}), 2},   {bytesOf(header), 36},              {bytesOf(weights), 18},
        {bytesOf(index), 22},                {bytesOf(ZhouQiRecord{}), 22},      {bytesOf(TreeNodeRecord{}), 14},
    };
    for (const auto &[bytes, fixed] : cases) {
        EXPECT_EQ(bytes.size(), fixed);
        // Empty texts and Tags have zero lengths and codes too, so a single default other than
        // zero shows up here even when the size is right.
        EXPECT_EQ(bytes.count('\0'), fixed) << "all zero";
    }
}

TEST(Records, ReadAndWrittenAgainGiveTheSameBytes)
{
    bidmodel::cJiXie machine{4, 4, u"挖掘机"_s, u"PC200"_s, u"110kW"_s, u"小松"_s, u"2"_s,
                             u"是"_s, u""_s, u"否"_s, u"九成新"_s, u"开工前"_s};
    bidmodel::cYiQi instrument{2, u"2"_s, u"全站仪"_s, u"TS09"_s, u"台"_s, u"1"_s, u"自有"_s};
    bidmodel::YongKuan payment{21, u"小   计"_s, u"1,000"_s, u"100.00"_s, u"1,000"_s, u"100.00"_s, vb::Integer(5)};
    bidmodel::YongDi land{17, u"租用面积合计"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"K1+000"_s,
                          u"左"_s, u"右"_s, vb::Long(-9)};
    bidmodel::ZhouQi item{2, u"2"_s, u"路基填筑"_s, u"万m3"_s, u"12"_s, u"大"_s, u"0.5"_s, u"24"_s, u"30"_s, {}};
    bidmodel::JingLi line{u"1998～2001"_s, u"某高速"_s, u"总工"_s, u"优"_s};
    RenYuanRecord person{8, u"张三"_s, u"45"_s, u"桥梁"_s, u"高工"_s, u"总工"_s, u"副经理"_s,
                         u"1990"_s, u"7"_s, u"某大学"_s, u"道桥"_s, u"专业，"_s, u"4"_s, true};
    // 70000 does not fit the 16 bits of an Integer, so this Tag needs its four value bytes to
    // survive.
    FenBaoPageRecord subcontract{3, u"甲"_s, u"乙"_s, u"丙"_s, u"丁"_s, u"戊"_s, u"己"_s, vb::Long(70000), 30};
    SoleFileHeader header{7, true, 16.0f, false, 12.0f, true, 10.5f, 1353.459f, 2664.9f, 0.75f, u"二十五"_s};
    TreeNodeRecord group{u"表2"_s, vb::Integer(-1), u"RenYuan"_s, true, {}, 14, 15};

    const QByteArray cases[] = {bytesOf(machine), bytesOf(instrument), bytesOf(payment), bytesOf(land),
                                bytesOf(item),    bytesOf(line),       bytesOf(person),  bytesOf(subcontract),
                                bytesOf(header),  bytesOf(group)};
    EXPECT_EQ(roundTrip<JiXieRecord>(cases[0]), cases[0]);
    EXPECT_EQ(roundTrip<YiQiRecord>(cases[1]), cases[1]);
    EXPECT_EQ(roundTrip<YongKuanRecord>(cases[2]), cases[2]);
    EXPECT_EQ(roundTrip<YongDiRecord>(cases[3]), cases[3]);
    EXPECT_EQ(roundTrip<ZhouQiRecord>(cases[4]), cases[4]);
    EXPECT_EQ(roundTrip<JingLiRecord>(cases[5]), cases[5]);
    EXPECT_EQ(roundTrip<RenYuanRecord>(cases[6]), cases[6]);
    EXPECT_EQ(roundTrip<FenBaoPageRecord>(cases[7]), cases[7]);
    EXPECT_EQ(roundTrip<SoleFileHeader>(cases[8]), cases[8]);
    EXPECT_EQ(roundTrip<TreeNodeRecord>(cases[9]), cases[9]);

    // The tag keeps its type: an Integer stays an Integer, a Long a Long.
    YongKuanRecord readPayment;
    readFrom(cases[2], [&](binfile::Stream &s) { readRecord(s, readPayment); });
    EXPECT_EQ(readPayment.Tag, vb::Variant(vb::Integer(5)));
    YongDiRecord readLand;
    readFrom(cases[3], [&](binfile::Stream &s) { readRecord(s, readLand); });
    EXPECT_EQ(readLand.Tag, vb::Variant(vb::Long(-9)));
    EXPECT_EQ(readLand.ZuoCe, u"左"_s);
}

TEST(Records, DamagedRecordsFailAtTheirPosition)
{
    // A tag code no variant has, in the Tag of a subcontractor row at byte 9.
    try {
        // The ID fills bytes 1 to 4 and the two empty texts 5 to 8, so the code is read at 9.
        readFrom(hex("03000000 0000 0000 0900"), [](binfile::Stream &s) { readRecord<FenBaoRecord>(s); });
        FAIL() << "an unknown variant tag must be refused";
    } catch (const binfile::FormatError &e) {
        EXPECT_EQ(e.position(), 9);
    }
    // A text whose byte count runs past the end.
    try {
        readFrom(hex("03000000 0500 4142"), [](binfile::Stream &s) { readRecord<FenBaoRecord>(s); });
        FAIL() << "a text past the end must be refused";
    } catch (const binfile::FormatError &e) {
        // The length 5 at bytes 5 and 6 can still be read. The error names byte 7, where the text
        // begins, because only two of its five bytes are there.
        EXPECT_EQ(e.position(), 7);
        EXPECT_EQ(e.number(), vb::ErrorNumber::InputPastEndOfFile);
    }
}

} // namespace

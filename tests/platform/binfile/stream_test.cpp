/*
 * Checks a stream that packs typed values into a QByteArray and reads them back, at positions that
 * count from 1. The fixture's stream works directly on the fixture's buffer, so a test can look
 * at, cut or change the bytes between calls. Puts and gets move one common position, so a test
 * seeks back before it reads what it wrote. Damaged data fails with a FormatError that carries a
 * number and a position, while text that cannot be stored is refused before a byte of it is
 * written.
 */
#include "platform/binfile/stream.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

class StreamTest : public testing::Test
{
protected:
    const QByteArray &bytes() const { return buffer; }

    // Must stay above stream, which is bound to it: members are built in the order of declaration
    // and destroyed in reverse.
    QByteArray buffer;
    binfile::Stream stream{buffer};
};

// One stored type: put writes a value, getAndCheck reads it and compares, and size is the full
// number of bytes, with the length of a text or the tag of a Variant included.
struct RecordCase
{
    const char *name;
    std::function<void(binfile::Stream &)> put;
    std::function<void(binfile::Stream &)> getAndCheck;
    int size;
};

TEST_F(StreamTest, EachTypeReadsBackEqualAndReturnsTheNextPosition)
{
    // A text is a two-byte length and here two bytes a character, so three characters take 8. A
    // Variant puts a two-byte tag in front: a Long grows from 4 to 6, and an empty Variant is the
    // tag alone.
    const RecordCase cases[] = {
        {"Integer", [](auto &s) { s.putInteger(-2); }, [](auto &s) { EXPECT_EQ(s.getInteger(), -2); }, 2},
        {"Long", [](auto &s) { s.putLong(888800); }, [](auto &s) { EXPECT_EQ(s.getLong(), 888800); }, 4},
        {"Single", [](auto &s) { s.putSingle(0.9f); }, [](auto &s) { EXPECT_EQ(s.getSingle(), 0.9f); }, 4},
        {"Double", [](auto &s) { s.putDouble(5.67); }, [](auto &s) { EXPECT_EQ(s.getDouble(), 5.67); }, 8},
        {"Boolean", [](auto &s) { s.putBoolean(true); }, [](auto &s) { EXPECT_TRUE(s.getBoolean()); }, 2},
        {"String", [](auto &s) { s.putString(u"合同段"_s); }, [](auto &s) { EXPECT_EQ(s.getString(), u"合同段"_s); }, 8},
        {"EmptyString", [](auto &s) { s.putString(u""_s); }, [](auto &s) { EXPECT_EQ(s.getString(), QString()); }, 2},
        {"EmptyVariant", [](auto &s) { s.putVariant({}); }, [](auto &s) { EXPECT_TRUE(s.getVariant().isEmpty()); }, 2},
        {"IntegerVariant", [](auto &s) { s.putVariant(vb::Integer(5)); },
         [](auto &s) { EXPECT_EQ(s.getVariant(), vb::Variant(vb::Integer(5))); }, 4},
        {"LongVariant", [](auto &s) { s.putVariant(vb::Long(70000)); },
         [](auto &s) { EXPECT_EQ(s.getVariant(), vb::Variant(vb::Long(70000))); }, 6},
        {"StringVariant", [](auto &s) { s.putVariant(u"标签"_s); },
         [](auto &s) { EXPECT_EQ(s.getVariant(), vb::Variant(u"标签"_s)); }, 8},
        {"DoubleVariant", [](auto &s) { s.putVariant(1.25); },
         [](auto &s) { EXPECT_EQ(s.getVariant(), vb::Variant(1.25)); }, 10},
    };
    const qint64 start = 7; // an odd position, as sections after the spare byte have
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        buffer.clear();
        stream.seek(start);
        c.put(stream);
        EXPECT_EQ(stream.position(), start + c.size);
        // Starting at 7 leaves six bytes in front, so a Long ends at byte 10 and the next position
        // is 11.
        EXPECT_EQ(bytes().size(), start - 1 + c.size);
        stream.seek(start);
        c.getAndCheck(stream);
        EXPECT_EQ(stream.position(), start + c.size);
    }
}

TEST_F(StreamTest, ValuesAreLittleEndianAndPacked)
{
    stream.putInteger(0x0102);
    stream.putLong(888800);
    stream.putBoolean(true);
    stream.putString(u"宋体"_s);
    // The length 14 is given because the zero byte inside the Long would otherwise end the
    // literal. 888800 is 0x0D8FE0, stored from its lowest byte up.
    EXPECT_EQ(bytes(), QByteArray("\x02\x01" "\xe0\x8f\x0d\x00" "\xff\xff" "\x04\x00" "\xcb\xce\xcc\xe5", 14));
}

TEST_F(StreamTest, WritingPastTheEndZeroFillsTheGap)
{
    stream.seek(168);
    stream.putLong(888800);
    // The Long fills positions 168 to 171, after 167 zero bytes.
    EXPECT_EQ(bytes().size(), 171);
    EXPECT_EQ(bytes().left(167), QByteArray(167, '\0'));
}

TEST_F(StreamTest, TruncatedRecordFailsNamingThePosition)
{
    stream.putString(u"合同段"_s);
    // The length still says 6, but only 5 bytes of text follow it.
    buffer.chop(1);
    stream.seek(1);
    try {
        stream.getString();
        FAIL() << "a truncated text must not read";
    } catch (const binfile::FormatError &error) {
        EXPECT_EQ(error.number(), 62);
        // The position named is where the text's bytes begin, after the two-byte length, and not
        // the start of the record.
        EXPECT_EQ(error.position(), 3);
        EXPECT_TRUE(error.description().contains(u"3"_s));
    }
}

// A byte count taken from a damaged file may be anything: it is refused, never added up past the largest number.
TEST_F(StreamTest, AnyByteCountBeyondTheEndIsRefused)
{
    stream.putLong(5);
    // Three bytes are left from position 2. Adding the largest number to the position would
    // overflow, so a count has to be compared with what is left; negative counts are refused as
    // well.
    for (const qint64 count : {qint64(5), std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max() - 1,
                               qint64(-1), std::numeric_limits<qint64>::min()}) {
        stream.seek(2);
        try {
            stream.getBytes(count);
            ADD_FAILURE() << count;
        } catch (const binfile::FormatError &error) {
            EXPECT_EQ(error.number(), 62) << count;
            EXPECT_EQ(error.position(), 2) << count;
        }
        // A refused read leaves the position where it was.
        EXPECT_EQ(stream.position(), 2);
    }
    stream.seek(2);
    EXPECT_EQ(stream.getBytes(3), QByteArray(3, '\0'));
}

TEST_F(StreamTest, UnknownVariantTagIsRefused)
{
    stream.putInteger(9); // an object reference has no stored form
    stream.seek(1);
    try {
        stream.getVariant();
        FAIL();
    } catch (const binfile::FormatError &error) {
        // The error names the start of the tag, although its two bytes must be read before it can
        // be refused.
        EXPECT_EQ(error.position(), 1);
        EXPECT_EQ(error.number(), binfile::ErrorNumber::InvalidFileFormat);
    }
}

TEST_F(StreamTest, CountsBeyondTheirBoundAreRefusedBeforeUse)
{
    stream.putLong(1000000);
    stream.putLong(-1);
    stream.putLong(30);
    stream.seek(1);
    EXPECT_THROW(stream.getCount(500, u"行数"_s), binfile::FormatError);
    // A refused count is still consumed: after the 1000000 and the -1, the third call reads the 30
    // without a seek between them.
    EXPECT_THROW(stream.getCount(500, u"行数"_s), binfile::FormatError);
    EXPECT_EQ(stream.getCount(500, u"行数"_s), 30);
}

TEST_F(StreamTest, OverlongTextIsRefusedOnWrite)
{
    // In GBK this is 80000 bytes, more than a two-byte length can count. The check comes before
    // the length is written, so the buffer stays empty.
    EXPECT_THROW(stream.putString(QString(40000, u'汉')), vb::RuntimeError);
    EXPECT_EQ(bytes().size(), 0);
}

// Text GBK cannot hold is refused rather than written with "?" in its place; the message names the text, a
// long one by the part around the first such character, and the characters.
TEST_F(StreamTest, TextGbkCannotHoldIsRefusedNamingIt)
{
    // The message shows 10 characters before the first bad one and 28 after it, with dots where
    // text is left out. The bad one takes two UTF-16 units, which makes 40 in all.
    const QString longText = QString(100, u'路') + u"😀"_s + QString(100, u'桥');
    const struct
    {
        QString text;
        QString shown;
        QString characters;
    } cases[] = {
        {u"泵😀한"_s, u"“泵😀한”"_s, u"“😀”“한”"_s},
        {longText, u"“…"_s + QString(10, u'路') + u"😀"_s + QString(28, u'桥') + u"…”"_s, u"“😀”"_s},
    };
    for (const auto &c : cases) {
        // A good text goes first, to show that a refusal neither adds to nor damages what is
        // already there.
        stream.putString(u"甲"_s);
        try {
            stream.putString(c.text);
            ADD_FAILURE() << "not refused";
        } catch (const binfile::UnstorableText &error) {
            // The error keeps the whole text even where its description shows only a part.
            EXPECT_EQ(error.text(), c.text);
            EXPECT_EQ(error.number(), vb::ErrorNumber::InvalidPropertyValue);
            EXPECT_TRUE(error.description().startsWith(u"文本"_s + c.shown + u"中的 "_s + c.characters))
                << qPrintable(error.description());
        }
        EXPECT_EQ(bytes(), QByteArray("\x02\x00\xbc\xd7", 4)) << "nothing of the refused text is written";
        buffer.clear();
        // Clearing the buffer does not move the stream. Left at position 5, the next put would
        // start after four zero bytes.
        stream.seek(1);
    }
}

TEST_F(StreamTest, EqualShortTextsShareOneCopy)
{
    stream.putString(u"项目副经理"_s);
    stream.putString(u"项目副经理"_s);
    stream.seek(1);
    const QString first = stream.getString();
    const QString second = stream.getString();
    EXPECT_EQ(second, u"项目副经理"_s);
    // Equal addresses mean that both strings hold the same data; constData does not detach a
    // shared string.
    EXPECT_EQ(first.constData(), second.constData());
}

// Sharing never hands back another text: many texts of one length that differ only in the middle, texts too
// long to share, one-byte texts, read twice over so that shared copies are both found and replaced.
TEST_F(StreamTest, SharedTextsNeverStandForAnother)
{
    QStringList texts;
    for (int i = 0; i < 3000; ++i)
        texts << u"第%1合同段"_s.arg(i, 4, 10, QChar(u'0'));
    // With and without the final A, these give each byte length from 2 to 81, odd and even, on
    // both sides of the limit for sharing.
    for (int length = 1; length <= 40; ++length)
        texts << QString(length, u'路') << QString(length, u'路') + u'A';
    texts << u"A"_s << u"B"_s << u"A"_s;
    for (const QString &text : texts)
        stream.putString(text);
    for (int pass = 1; pass <= 2; ++pass) {
        stream.seek(1);
        for (const QString &text : texts)
            ASSERT_EQ(stream.getString(), text) << "pass " << pass;
    }
}

// A shared copy counts only while it agrees with the bytes in the buffer, whether they change
// through the stream or behind its back.
TEST_F(StreamTest, ATextChangedUnderTheStreamReadsAsItIsNow)
{
    stream.putString(u"甲乙"_s);
    stream.seek(1);
    EXPECT_EQ(stream.getString(), u"甲乙"_s);
    stream.seek(1);
    stream.putString(u"丙丁"_s);
    stream.seek(1);
    EXPECT_EQ(stream.getString(), u"丙丁"_s);
    // Bytes 0 and 1 hold the length, so 2 and 3 are the first character. Two ASCII letters take
    // its place, and the same 4 bytes now read as three characters.
    buffer[2] = 'x';
    buffer[3] = 'y';
    stream.seek(1);
    EXPECT_EQ(stream.getString(), u"xy丁"_s);
}

TEST(FormatErrorTest, NamesTheFileWhenKnown)
{
    const binfile::FormatError error(62, u"数据不完整"_s, 200);
    // The result is an error of its own that adds the path to the description and keeps the
    // position.
    const binfile::FormatError named = error.inFile(u"/tmp/a.BDX"_s);
    EXPECT_TRUE(named.description().contains(u"/tmp/a.BDX"_s));
    EXPECT_TRUE(named.description().contains(u"200"_s));
    EXPECT_EQ(named.position(), 200);
}

} // namespace

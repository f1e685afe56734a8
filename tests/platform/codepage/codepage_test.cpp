#include "platform/codepage/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Codepage, ByteLengthCountsGbkBytes)
{
    const struct
    {
        QString text;
        int bytes;
    } cases[] = {{u"宋体"_s, 4}, {u"a"_s, 1}, {u""_s, 0}, {u"第一合同段"_s, 10}, {u"A4纸"_s, 4}, {u"小   计"_s, 7}};
    for (const auto &c : cases)
        EXPECT_EQ(codepage::byteLength(c.text), c.bytes) << c.text.toStdString();
}

TEST(Codepage, DoubleByteCharacters)
{
    EXPECT_TRUE(codepage::isDoubleByte(U'汉'));
    EXPECT_TRUE(codepage::isDoubleByte(U'，'));
    EXPECT_FALSE(codepage::isDoubleByte(U'a'));
    EXPECT_FALSE(codepage::isDoubleByte(U' '));
    EXPECT_FALSE(codepage::isDoubleByte(U'\U0001F600')); // no GBK form: one "?"
    EXPECT_FALSE(codepage::isDoubleByte(char32_t(0x110000)));
    EXPECT_FALSE(codepage::isDoubleByte(char32_t(0xFFFFFFFF)));
}

TEST(Codepage, RoundTripsChineseText)
{
    const QString text = u"拟为本合同工程设立的组织机构框图 (表1)"_s;
    EXPECT_EQ(codepage::fromGbk(codepage::toGbk(text)), text);
    EXPECT_EQ(codepage::toGbk(u"宋体"_s), QByteArray("\xcb\xce\xcc\xe5"));
}

TEST(Codepage, CharactersWithoutAGbkFormBecomeQuestionMarks)
{
    EXPECT_EQ(codepage::toGbk(u"a\U0001F600b"_s), QByteArray("a?b"));
    EXPECT_EQ(codepage::toGbk(u"\u0100"_s), QByteArray("?"));
    EXPECT_EQ(codepage::toGbk(u"x"_s + QChar(0xD800) + u"y"_s), QByteArray("x?y")); // a lone half costs itself only
    // The converters are reused: a failed conversion does not spoil the next one.
    EXPECT_EQ(codepage::toGbk(u"宋体"_s), QByteArray("\xcb\xce\xcc\xe5"));
    EXPECT_EQ(codepage::fromGbk(QByteArray("\xcb\xce", 2)), u"宋"_s);
}

// Decoding looks characters up in a table made from the converter: every two-byte code, alone and between
// other text, reads as the converter reads it, and a code the converter lacks still goes through it.
TEST(Codepage, EveryTwoByteCodeDecodesAsTheConverterDecodesIt)
{
    for (int lead = 0x81; lead <= 0xfe; ++lead) {
        for (int trail = 0x40; trail <= 0xfe; ++trail) {
            const char pair[2] = {char(lead), char(trail)};
            QStringDecoder converter("GBK", QStringConverter::Flag::Stateless);
            const QString expected = converter.decode(QByteArrayView(pair, 2));
            if (converter.hasError() || expected.contains(QChar::ReplacementCharacter))
                continue; // the damaged forms have their own test
            const QByteArray text = QByteArray("a") + QByteArray(pair, 2) + QByteArray("\xcb\xce", 2);
            ASSERT_EQ(codepage::fromGbk(text), u"a"_s + expected + u"宋"_s) << lead << " " << trail;
        }
    }
}

// Encoding looks characters up the same way: every character of the basic plane, alone and between other text,
// is written as the converter writes it.
TEST(Codepage, EveryCharacterEncodesAsTheConverterEncodesIt)
{
    for (char32_t unit = 0x80; unit <= 0xFFFF; ++unit) {
        const QChar character{char16_t(unit)};
        if (character.isSurrogate())
            continue;
        QStringEncoder converter("GBK", QStringConverter::Flag::Stateless);
        const QByteArray expected = converter.encode(QStringView(&character, 1));
        if (converter.hasError() || expected.isEmpty() || (expected == "?" && unit != u'?'))
            continue; // no GBK form: the question-mark test
        const QString text = u"a"_s + character + u"宋"_s;
        ASSERT_EQ(codepage::toGbk(text), QByteArray("a") + expected + QByteArray("\xcb\xce", 2)) << int(unit);
    }
}

// A file holds text in GBK only: what would read back altered is found, the first of it or each of it once.
TEST(Codepage, TheCharactersGbkCannotHoldAreFound)
{
    const struct
    {
        QString text;
        qsizetype from;
        qsizetype first;
        QString characters;
    } cases[] = {
        {u""_s, 0, -1, {}},
        {u"第一合同段 (表1)?"_s, 0, -1, {}},
        {u"€·—"_s, 0, -1, {}},                          // the single-byte euro and GBK's punctuation
        {u"泵😀한"_s, 0, 1, u"“😀”“한”"_s},             // an emoji (a surrogate pair) and Korean
        {u"泵😀한"_s, 3, 3, u"“😀”“한”"_s},             // searched from behind the pair
        {u"😀a😀"_s, 2, 3, u"“😀”"_s},                   // each named once
        {u"a\u0100b"_s, 0, 1, u"“Ā”"_s},
        {u"x"_s + QChar(0xD800) + u"y"_s, 0, 1, u"“"_s + QChar(0xD800) + u"”"_s}, // a lone half of a pair
        {u"张𠀀"_s, 0, 1, u"“𠀀”"_s},                     // a rare name character beyond the basic plane
    };
    for (const auto &c : cases) {
        EXPECT_EQ(codepage::firstUnencodable(c.text, c.from), c.first) << c.text.toStdString();
        EXPECT_EQ(codepage::unencodableCharacters(c.text), c.characters) << c.text.toStdString();
    }
}

// Found exactly where a character would not read back from its GBK form, over the whole basic plane.
TEST(Codepage, ACharacterIsUnencodableExactlyWhenItWouldNotReadBack)
{
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        const QChar character{char16_t(unit)};
        const QStringView text(&character, 1);
        const bool readsBack = codepage::fromGbk(codepage::toGbk(text)) == text;
        ASSERT_EQ(codepage::firstUnencodable(text), readsBack ? -1 : 0) << int(unit);
    }
}

TEST(Codepage, InvalidBytesDecodeAsQuestionMarks)
{
    EXPECT_EQ(codepage::fromGbk(QByteArray("ab\x81", 3)), u"ab?"_s); // a lead byte cut off at the end
    // Damage in the middle costs only the bad byte: what follows still reads.
    const struct
    {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {QByteArray("\x81 x", 3), u"? x"_s},             // a lead byte before a byte that cannot follow it
        {QByteArray("\x81\x7f", 2), u"?\x7f"_s},
        {QByteArray("\xcb\x20\xcb\xce", 4), u"? 宋"_s},
        {QByteArray("\x80", 1), u"€"_s},                  // code page 936 has the euro sign at 0x80
    };
    for (const auto &c : cases)
        EXPECT_EQ(codepage::fromGbk(c.bytes), c.text) << c.bytes.toHex().toStdString();
}

TEST(Codepage, LeftBytesNeverCutsACharacterInHalf)
{
    EXPECT_EQ(codepage::leftBytes(u"宋体ab"_s, 3), u"宋"_s);
    EXPECT_EQ(codepage::leftBytes(u"宋体ab"_s, 5), u"宋体a"_s);
    EXPECT_EQ(codepage::leftBytes(u"宋体ab"_s, 99), u"宋体ab"_s);
    EXPECT_EQ(codepage::leftBytes(u"宋体"_s, 0), QString());
}

} // namespace

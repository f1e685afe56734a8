/*
 * Checks vb::Variant as a value that remembers its exact type: how the type takes part in
 * comparison, what converts to Long or text, and which failures raise a type mismatch. Conversions
 * such as toLong() accept several kinds of content, while wholeValue() refuses a text.
 */
#include "platform/vb/error.h"
#include "platform/vb/variant.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Variant, KeepsItsExactType)
{
    EXPECT_EQ(vb::Variant().type(), vb::VarType::Empty);
    EXPECT_EQ(vb::Variant(vb::Integer(7)).type(), vb::VarType::Integer);
    EXPECT_EQ(vb::Variant(vb::Long(7)).type(), vb::VarType::Long);
    // Equality includes the type, so the same 7 held as Integer and as Long differs.
    EXPECT_NE(vb::Variant(vb::Integer(7)), vb::Variant(vb::Long(7)));
    // True counts as -1, as in VB, not as C++'s 1.
    EXPECT_EQ(vb::Variant(true).wholeValue(), -1);
    EXPECT_EQ(vb::Variant::null().type(), vb::VarType::Null);
}

TEST(Variant, ConvertsToLongAndText)
{
    EXPECT_EQ(vb::Variant().toLong(), 0);
    EXPECT_EQ(vb::Variant(u" 12 "_s).toLong(), 12);
    EXPECT_EQ(vb::Variant(2.5).toLong(), 2);
    EXPECT_EQ(vb::Variant(vb::Integer(-3)).toText(), u"-3"_s);
    EXPECT_EQ(vb::Variant().toText(), QString());
    EXPECT_THROW(vb::Variant(u"abc"_s).toLong(), vb::RuntimeError);
}

// CStr of the kinds whose text a user can see: Currency in exact decimal digits, reals with VB's "E".
TEST(Variant, TextOfCurrencyAndReals)
{
    // currency() takes the amount in ten-thousandths, so 1000 is 0.1 and -5 is -0.0005. The two
    // longest amounts have 19 digits, more than a double can hold, so they come out right only
    // with whole-number arithmetic.
    const struct
    {
        vb::Variant value;
        QString text;
    } cases[] = {
        {vb::Variant::currency(1000), u"0.1"_s},
        {vb::Variant::currency(-12345), u"-1.2345"_s},
        {vb::Variant::currency(50000), u"5"_s},
        {vb::Variant::currency(-5), u"-0.0005"_s},
        {vb::Variant::currency(9223372036854775807LL), u"922337203685477.5807"_s},
        {vb::Variant::currency(-9223372036854775807LL - 1), u"-922337203685477.5808"_s},
        {vb::Variant(1e20), u"1E+20"_s},
        {vb::Variant(1.5e-7), u"1.5E-07"_s},
        {vb::Variant(0.1), u"0.1"_s},
        {vb::Variant(vb::Single(0.1f)), u"0.1"_s},
        {vb::Variant(vb::Single(3e20f)), u"3E+20"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.value.toText(), c.text) << c.text.toStdString();
}

// Qt's own parsing reads nan and inf as numbers, so a parse that succeeds is not enough for
// toLong().
TEST(Variant, TextsThatAreNoFiniteNumberDoNotConvertToLong)
{
    for (const QString &text : {u"nan"_s, u"inf"_s, u"-inf"_s, u""_s}) {
        try {
            (void)vb::Variant(text).toLong();
            // Records the failure without leaving the test, so the remaining texts are still
            // tried.
            ADD_FAILURE() << text.toStdString();
        } catch (const vb::RuntimeError &error) {
            EXPECT_EQ(error.number(), 13) << text.toStdString();
        }
    }
}

TEST(Variant, WrongKindOfValueIsATypeMismatch)
{
    try {
        (void)vb::Variant(u"x"_s).wholeValue();
        FAIL();
    } catch (const vb::RuntimeError &error) {
        EXPECT_EQ(error.number(), 13);
        EXPECT_EQ(error.description(), u"类型不匹配"_s);
    }
}

// The accepted codes have gaps: 8 and 11 pass, 9 and 10 do not, so a plain range check would not
// do.
TEST(Variant, OnlyKnownTypeCodesAreStorable)
{
    for (qint16 code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 17})
        EXPECT_TRUE(vb::isStorableVarType(code)) << code;
    for (qint16 code : {9, 10, 12, 13, 14, 8192, -1})
        EXPECT_FALSE(vb::isStorableVarType(code)) << code;
}

} // namespace

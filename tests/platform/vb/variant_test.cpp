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
    EXPECT_NE(vb::Variant(vb::Integer(7)), vb::Variant(vb::Long(7)));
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

TEST(Variant, OnlyKnownTypeCodesAreStorable)
{
    for (qint16 code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 17})
        EXPECT_TRUE(vb::isStorableVarType(code)) << code;
    for (qint16 code : {9, 10, 12, 13, 14, 8192, -1})
        EXPECT_FALSE(vb::isStorableVarType(code)) << code;
}

} // namespace

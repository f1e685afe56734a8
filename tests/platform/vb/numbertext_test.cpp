/*
 * Checks the conversions between numbers and text: which typed texts count as numbers and what
 * they are worth, how a Single is written, and where Str puts its leading blank.
 */
#include "platform/vb/numbertext.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(IsNumeric, NumbersAsUsersTypeThem)
{
    for (const char16_t *text : {u"0", u"12", u"-3", u"+4.5", u".5", u"5.", u" 7 ", u"1,234.5", u"1e3", u"2D-2",
                                 u"&HFF", u"&o17"})
        EXPECT_TRUE(vb::isNumeric(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
    // A sign, a point, an exponent or a base prefix without digits is refused, and so are
    // full-width digits.
    for (const char16_t *text : {u"", u"+", u"-", u".", u"e5", u"1e", u"12a", u"1.2.3", u"--1", u"&H", u"&Z1",
                                 u"１２"})
        EXPECT_FALSE(vb::isNumeric(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
    EXPECT_DOUBLE_EQ(*vb::numericValue(u"1,234.5"_s), 1234.5);
    EXPECT_DOUBLE_EQ(*vb::numericValue(u"&HFF"_s), 255.0);
    // D marks an exponent just as E does: 2 times 10 to the power -2.
    EXPECT_DOUBLE_EQ(*vb::numericValue(u"2D-2"_s), 0.02);
}

TEST(SingleText, ShortestTextUpToSevenDigits)
{
    EXPECT_EQ(vb::singleText(125.0f), u"125"_s);
    EXPECT_EQ(vb::singleText(2.5f), u"2.5"_s);
    EXPECT_EQ(vb::singleText(0.1f * 10.0f), u"1"_s);
    // One third is cut to seven digits.
    EXPECT_EQ(vb::singleText(1.0f / 3.0f), u"0.3333333"_s);
    EXPECT_EQ(vb::singleText(-50.0f), u"-50"_s);
}

TEST(Str, ABlankBeforeNumbersFromZeroUpTheSignBelow)
{
    EXPECT_EQ(vb::Str(2), u" 2"_s);
    EXPECT_EQ(vb::Str(0), u" 0"_s);
    EXPECT_EQ(vb::Str(-3), u"-3"_s);
    EXPECT_EQ(vb::Str(2147483647), u" 2147483647"_s);
}

} // namespace

/*
 * Checks that a vb::RuntimeError built from a number and a source finds the standard Chinese text
 * itself, and that a text passed in takes its place.
 */
#include "platform/vb/error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(RuntimeError, CarriesNumberChineseDescriptionAndSource)
{
    const struct
    {
        int number;
        QString text;
    } cases[] = {{6, u"溢出"_s}, {9, u"下标越界"_s}, {13, u"类型不匹配"_s}, {53, u"文件未找到"_s},
                 {380, u"无效属性值"_s}};
    for (const auto &c : cases) {
        const vb::RuntimeError error(c.number, u"Lattix"_s);
        EXPECT_EQ(error.number(), c.number);
        EXPECT_EQ(error.description(), c.text);
        EXPECT_EQ(error.source(), u"Lattix"_s);
    }
}

// With three arguments the description comes before the source; what() joins number and
// description but leaves out the source.
TEST(RuntimeError, OwnDescriptionReplacesTheStandardText)
{
    const vb::RuntimeError error(380, u"页面宽度超出范围"_s, u"QGrid2"_s);
    EXPECT_EQ(error.description(), u"页面宽度超出范围"_s);
    EXPECT_STREQ(error.what(), "380 : 页面宽度超出范围");
}

} // namespace

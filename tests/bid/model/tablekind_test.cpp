/*
 * Checks the two directions between a tree node's key and the number of its page kind. ClassOfNode
 * reads the kind from the beginning of a key and ignores what follows, and PageKindKey gives the
 * key word for a kind. The two must agree for kinds 1 to 14.
 */
#include "bid/model/tablekind.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace bidmodel;

namespace {

struct KeyCase
{
    QString key;
    PageClass expected;
};

TEST(TableKind, ClassOfNodeReadsTheBeginningOfTheKeyExactly)
{
    // Case and leading blanks matter, and a cut-off word such as "Ren" gives 0. The two Yong kinds
    // part at the fifth letter: "YongK" is enough for 5, and other keys that begin with "Yong"
    // give 6, so "Yongk" with a small k is 6 as well.
    const KeyCase cases[] = {
        {u"JiGou"_s, 1},       {u"RenYuan"_s, 2},     {u"RenYuan1"_s, 2},   {u"RenYuan4711"_s, 2},
        {u"JiXie"_s, 3},       {u"JiXie1"_s, 3},      {u"YiQi"_s, 4},       {u"YiQi1"_s, 4},
        {u"YongKuan"_s, 5},    {u"YongKuan1"_s, 5},   {u"YongK"_s, 5},      {u"YongDi"_s, 6},
        {u"YongDi1"_s, 6},     {u"Yong"_s, 6},        {u"Yongk"_s, 6},      {u"YongX"_s, 6},
        {u"FenBao"_s, 7},      {u"FenBao3"_s, 7},     {u"TeShu"_s, 8},      {u"TeShu1"_s, 8},
        {u"TiaoJia"_s, 9},     {u"JiQi"_s, 10},       {u"XieLv"_s, 11},     {u"QuXian"_s, 12},
        {u"ZhouQi"_s, 13},     {u"ZongTi"_s, 14},     {u"renyuan1"_s, 0},   {u"RENYUAN"_s, 0},
        {u"jixie"_s, 0},       {u""_s, 0},            {u"Ren"_s, 0},        {u"Ji"_s, 0},
        {u" RenYuan"_s, 0},    {u"Foo1"_s, 0},        {u"人员1"_s, 0},
    };
    for (const KeyCase &c : cases)
        EXPECT_EQ(ClassOfNode(c.key), c.expected) << c.key.toStdString();
}

TEST(TableKind, KeyWordsInKindOrderAndNoneOutside)
{
    const QString keys[] = {u"JiGou"_s,  u"RenYuan"_s, u"JiXie"_s, u"YiQi"_s,   u"YongKuan"_s,
                            u"YongDi"_s, u"FenBao"_s,  u"TeShu"_s, u"TiaoJia"_s, u"JiQi"_s,
                            u"XieLv"_s,  u"QuXian"_s,  u"ZhouQi"_s, u"ZongTi"_s};
    for (PageClass kind = 1; kind <= 14; ++kind) {
        // Kinds count from 1 and the array from 0.
        EXPECT_EQ(PageKindKey(kind), keys[kind - 1]);
        // Every key word leads back to its own kind, also with a page ID behind it.
        EXPECT_EQ(ClassOfNode(PageKindKey(kind)), kind);
        EXPECT_EQ(ClassOfNode(PageKindKey(kind) + u"12"_s), kind);
    }
    // A number outside 1 to 14 gives an empty text and no error, so callers have to check for it.
    EXPECT_TRUE(PageKindKey(0).isEmpty());
    EXPECT_TRUE(PageKindKey(15).isEmpty());
    EXPECT_TRUE(PageKindKey(-1).isEmpty());
}

} // namespace

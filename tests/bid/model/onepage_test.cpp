/*
 * Pins the values that weights, index figures, the period table and page settings hold straight
 * after construction. Each test builds a new object, or adds a new entry to an empty collection,
 * and compares its fields with literal texts and numbers. A changed preset therefore has to be
 * changed here too.
 */
#include "bid/model/jiqi.h"
#include "bid/model/pageback.h"
#include "bid/model/xishu.h"
#include "bid/model/zhouqipage.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Qt::StringLiterals;
using namespace bidmodel;

namespace {

TEST(WeightsAndIndex, OnlyTheTotalsArePreset)
{
    XiShu weights;
    for (const QString *text : {&weights.GuDing, &weights.RenGong, &weights.GangCai, &weights.ShuiNi,
                                &weights.LiQing, &weights.JiXie, &weights.RanLiao})
        EXPECT_TRUE(text->isEmpty());
    EXPECT_EQ(weights.HeJi, u"100"_s);
    EXPECT_TRUE(weights.Tag.isEmpty());
    weights.GangCai = u"0.25"_s;
    // The total is a stored text, not a sum: setting one weight leaves it at 100.
    EXPECT_EQ(weights.HeJi, u"100"_s);

    const JiQi index;
    for (const QString *text : {&index.LaiYuan, &index.RiQi, &index.GuDing, &index.RenGong, &index.GangCai,
                                &index.ShuiNi, &index.LiQing, &index.JiXie, &index.RanLiao})
        EXPECT_TRUE(text->isEmpty());
    EXPECT_EQ(index.HeJi, u"1.00"_s);
    EXPECT_TRUE(index.Tag.isEmpty());
}

TEST(PeriodTable, TenPresetWorkItems)
{
    const ZhouQiPage page;
    // The page has no ID of its own yet, while its rows are already numbered from 1.
    EXPECT_EQ(page.ID, 0);
    ASSERT_EQ(page.ZhouQis.Count(), 10);
    // Name and unit for each row, in table order; row i is compared with items[i - 1].
    const QString items[][2] = {
        {u"特殊路基处理"_s, u"km"_s}, {u"路基填筑"_s, u"万m3"_s}, {u"路面基层"_s, u"万m2"_s},
        {u"路面面层"_s, u"万m2"_s},   {u"路基防护及排水"_s, u"km"_s}, {u"涵洞"_s, u"道"_s},
        {u"通道"_s, u"道"_s},         {u"桥梁桩基"_s, u"根"_s},   {u"桥梁墩台"_s, u"座"_s},
        {u"梁体预置安装"_s, u"片"_s},
    };
    for (int i = 1; i <= 10; ++i) {
        const ZhouQi &row = *page.ZhouQis.Item(i);
        EXPECT_EQ(row.ID, i);
        // Position and key agree for every preset row, so both lookups must return the same row.
        EXPECT_EQ(page.ZhouQis.Item(QString::number(i)), page.ZhouQis.Item(i));
        EXPECT_EQ(row.XuHao, QString::number(i));
        EXPECT_EQ(row.XiangMu, items[i - 1][0]);
        EXPECT_EQ(row.DanWei, items[i - 1][1]);
        EXPECT_TRUE(row.ShuLiang.isEmpty() && row.GuiMo.isEmpty() && row.ShengChanLv.isEmpty()
                    && row.ShiJian.isEmpty() && row.Total.isEmpty());
        EXPECT_TRUE(row.Tag.isEmpty());
    }
    // The digit after the m is ASCII, not a superscript.
    EXPECT_EQ(page.ZhouQis.Item(2)->DanWei.back(), u'3');
}

TEST(PageSettings, ANewEntryHasTheDefaults)
{
    PageBacks backs;
    const auto entry = backs.Add(u"ZhouQi"_s);
    EXPECT_EQ(entry->Key, u"ZhouQi"_s);
    EXPECT_EQ(entry->ZoomFactor, 0.9f);
    quint32 bits = 0;
    // Copying the bytes is the well-defined way to see a float's bit pattern; a pointer cast would
    // break the aliasing rules.
    std::memcpy(&bits, &entry->ZoomFactor, sizeof bits);
    EXPECT_EQ(bits, 0x3F666666u); // the single nearest to 0.9
    EXPECT_EQ(entry->PageCount, 0);
    EXPECT_FALSE(entry->TitleFontBold);
    EXPECT_FALSE(entry->SubTitleFontBold);
    EXPECT_FALSE(entry->MainFontBold);
    EXPECT_EQ(entry->TitleFontSize, 0.0f);
    EXPECT_EQ(entry->SubTitleFontSize, 0.0f);
    EXPECT_EQ(entry->MainFontSize, 0.0f);
    EXPECT_EQ(entry->OffsetL, 0.0f);
    EXPECT_EQ(entry->OffsetT, 0.0f);
    // Spelled as a code point, U+4E00, the Chinese numeral one, because the character is easily
    // mistaken for a dash.
    EXPECT_EQ(entry->HeTongDuan, QString(QChar(0x4E00)));
}

} // namespace

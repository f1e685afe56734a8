/*
 * Exercises a collection of slope lines keyed by a signed integer ID, plus the two functions that
 * turn a work class into its legend text and its command key. Each test fills a collection of its
 * own and reads it back by ID, by position or by enumeration, so nothing carries over between
 * tests. Calls expected to fail run inside errorOf, whose result is compared with the error
 * number.
 */
#include "charts/slope/slopelines.h"

#include "xielvfixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using slopetest::errorOf;

namespace {

QList<qint32> idsOf(const slopix::AllPs &lines)
{
    QList<qint32> ids;
    for (const auto &line : lines)
        ids << line->ID;
    return ids;
}

TEST(SlopeLinesAdd, TakesTheDefaultsAndRefusesADuplicateID)
{
    slopix::AllPs lines;
    const auto line = lines.Add(7, slopix::XieLvZhunBei);
    EXPECT_EQ(line->ID, 7);
    EXPECT_EQ(line->XieLvClass, slopix::XieLvZhunBei);
    EXPECT_EQ(line->nPenStyle, flexara::OrvanSolid);
    EXPECT_EQ(line->PenWidthMM, 0.1f);
    EXPECT_EQ(line->crColor, 0);
    EXPECT_EQ(line->DisMM, 1.5f);
    EXPECT_EQ(line->LenthMM, 1.5f);
    EXPECT_TRUE(line->Tag.isEmpty());
    EXPECT_EQ(line->cPs->Count(), 0);

    // The refused Add must not touch the stored line: ID 7 still has XieLvZhunBei, not the class
    // of the second call.
    EXPECT_EQ(errorOf([&] { lines.Add(7, slopix::XieLvLuJi); }), vb::ErrorNumber::DuplicateKey);
    EXPECT_EQ(lines.Count(), 1);
    EXPECT_EQ(lines.Item(7)->XieLvClass, slopix::XieLvZhunBei);

    const auto full = lines.Add(-3, slopix::XieLvFangHu, 2, 0.5f, 255, 3, 2.5f);
    EXPECT_EQ(full->nPenStyle, flexara::OrvanDot);
    EXPECT_EQ(full->DisMM, 3);
    EXPECT_EQ(full->LenthMM, 2.5f);
    EXPECT_EQ(lines.Item(-3), full); // keyed by the decimal text, sign included
}

TEST(SlopeLinesLookUp, GivesNoObjectForAnAbsentIDOrPositionAndFailsToRemoveIt)
{
    slopix::AllPs lines;
    lines.Add(1, slopix::XieLvLuJi);
    EXPECT_EQ(lines.Item(2), nullptr);
    // Positions run from 1 to Count, so with one line both 0 and 2 miss.
    EXPECT_EQ(lines.ItemIndex(0), nullptr);
    EXPECT_EQ(lines.ItemIndex(2), nullptr);
    EXPECT_EQ(errorOf([&] { lines.Remove(2); }), vb::ErrorNumber::InvalidCall);
    EXPECT_EQ(lines.Count(), 1);
}

TEST(SlopeLinesOrder, IsTheOrderOfAdditionAndSurvivesARemoval)
{
    slopix::AllPs lines;
    for (qint32 id : {5, 2, 9, 4})
        lines.Add(id, slopix::XieLvSuiDao);
    // Remove takes an ID, not a position: 9 goes from the third place and 4 moves up into it.
    lines.Remove(9);
    EXPECT_EQ(idsOf(lines), (QList<qint32>{5, 2, 4}));
    QList<qint32> byPosition;
    for (int i = 1; i <= lines.Count(); ++i)
        byPosition << lines.ItemIndex(i)->ID;
    EXPECT_EQ(byPosition, idsOf(lines));
    const QVariantList enumerated = lines.NewEnum();
    ASSERT_EQ(enumerated.size(), 3);
    // The enumerated list counts from 0, unlike ItemIndex, so entry 1 is the second line added.
    EXPECT_EQ(enumerated[1].value<std::shared_ptr<charts::AllP>>()->ID, 2);

    const auto held = lines.Item(2);
    lines.Clear();
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_EQ(held->ID, 2); // a removed line lives on while it is held
}

TEST(WorkClasses, HaveTheirLegendTextsAndCommandKeys)
{
    EXPECT_EQ(slopix::legendText(slopix::XieLvZhunBei), u"施工准备"_s);
    EXPECT_EQ(slopix::legendText(slopix::XieLvQiaoLiangXiaBu), u"桥梁下部工程"_s);
    EXPECT_EQ(slopix::legendText(slopix::XieLvSuiDao), u"隧道"_s);
    EXPECT_EQ(slopix::commandKey(slopix::XieLvQiaoLiangShangBu), u"QiaoLiangShangBu"_s);
    EXPECT_EQ(slopix::commandKey(slopix::XieLvFangHu), u"FangHu"_s);
    EXPECT_EQ(slopix::legendText(9), QString());
    EXPECT_EQ(slopix::commandKey(-1), QString());
}

} // namespace

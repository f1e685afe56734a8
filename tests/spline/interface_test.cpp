/*
 * Compares the published interface of cSpline, member by member, with a fixed table of names and
 * dispatch identifiers, and tries lookup by identifier and by name.
 */
#include "spline/cspline.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The chart controls call through this order and these identifiers; a change breaks them.
TEST(cSplineInterface, KeepsTheEntryOrderAndDispatchIdentifiers)
{
    // The identifiers skip 0x60030002, so they cannot be derived from the position: DrawDoubleLine
    // is third in the list but ends in 3, not 2.
    const QList<std::pair<QString, qint32>> expected = {
        {u"DrawSingleLine"_s, 0x60030000},     {u"DrawSpline"_s, 0x60030001},
        {u"DrawDoubleLine"_s, 0x60030003},     {u"DrawMianCengLine"_s, 0x60030004},
        {u"DrawSuiDaoLine"_s, 0x60030005},     {u"DrawQiaoLiangShangBu"_s, 0x60030006},
        {u"DrawQiaoLiangXiaBu"_s, 0x60030007}, {u"DrawFangHuLine"_s, 0x60030008},
        {u"DrawJiCengLine"_s, 0x60030009},     {u"FormSpLine"_s, 0x6003000A},
        {u"DrawHorLine"_s, 0x6003000B},        {u"DrawVerLine"_s, 0x6003000C},
    };
    const automation::Interface &iface = flexara::cSpline::interface();
    EXPECT_EQ(iface.name(), u"_cSpline"_s);
    ASSERT_EQ(iface.members().size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(iface.members()[i].name, expected[i].first) << i;
        EXPECT_EQ(iface.members()[i].dispId, expected[i].second) << i;
        EXPECT_EQ(iface.members()[i].kind, automation::MemberKind::Method) << i;
    }
    EXPECT_EQ(iface.find(0x60030002), nullptr);
    // Lower case finds FormSpLine, so lookup by name ignores case. The assertion stops the test
    // before a null pointer is followed below.
    ASSERT_NE(iface.find(u"formspline"), nullptr);
    EXPECT_EQ(iface.find(u"formspline")->dispId, 0x6003000A);
}

} // namespace

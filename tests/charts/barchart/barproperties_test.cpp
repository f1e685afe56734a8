/*
 * Checks the chart's values, storage, layout and automation interface. A chart gets its values in
 * three ways that differ on purpose in these tests: from the constructor alone, from
 * `UserControl_InitProperties`, which `NewControl` calls, and from a property bag. The layout
 * tests change sizes and follow the bars and the centring. The interface tests then reach the same
 * members by name and by identifier, as a host would.
 */
#include "barfixture.h"

#include "charts/barchart/backzt.h"
#include "platform/automation/dispatch.h"
#include "platform/automation/eventsink.h"
#include "platform/automation/propertybag.h"
#include "platform/gdi/stdfont.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using bartest::changeEventsDuring;
using bartest::NewControl;

namespace {

const automation::Interface &hengDao()
{
    return barrago::HengDao::dispatchInterface();
}

// Sends a size through a `StdFont` and reads it back, so an expected size carries the same
// adjustment as the chart's own fonts.
double realised(double points)
{
    gdi::StdFont font;
    font.setSize(points);
    return font.Size();
}

TEST(HengDaoValues, ACreatedControlHoldsTheBarChartsMainAreaAndPen)
{
    ui::ScriptedService boxes;
    // Built without the fixture, so `UserControl_InitProperties` has not run and these are the
    // constructor's values alone.
    barrago::HengDao c;
    EXPECT_EQ(c.MainWidth(), 207);
    EXPECT_EQ(c.MainHeight(), 126);
    EXPECT_EQ(c.ZoomFactor(), 0.75f);
    EXPECT_EQ(c.GongQi(), 25);
    EXPECT_EQ(c.CurLineWidth, 0.8f);
    EXPECT_EQ(c.CurLineColor, 0);
    EXPECT_EQ(c.CurPenStyle, 0);
    EXPECT_EQ(c.CurID, -1);
    EXPECT_TRUE(c.PaintMe);
}

TEST(HengDaoValues, ANewControlIsALandscapePlanOfTwoYears)
{
    NewControl c;
    EXPECT_EQ(c->PageWidth(), 297);
    EXPECT_EQ(c->PageHeight(), 210);
    EXPECT_EQ(c->Orientation, 2);
    EXPECT_EQ(c->ZoomFactor(), 0.75f);
    EXPECT_EQ(c->OffsetL(), 20);
    EXPECT_EQ(c->OffsetT(), 25);
    EXPECT_EQ(c->LeftTitleWidth(), 50);
    EXPECT_EQ(c->TitleHeight(), 8);
    EXPECT_EQ(c->SubHeight(), 6);
    EXPECT_EQ(c->HeadHeight(), 8);
    EXPECT_EQ(c->MainWidth(), 207);
    EXPECT_EQ(c->MainHeight(), 126);
    EXPECT_EQ(c->BorderLineWidth(), 0.4f);
    EXPECT_EQ(c->InsideLineWidth(), 0.2f);
    EXPECT_EQ(c->Title(), u"表7  Planora"_s);
    EXPECT_EQ(c->HeTongDuan(), u"一"_s);
    EXPECT_EQ(c->titleFont()->Size(), realised(18));
    EXPECT_EQ(c->mainFont()->Size(), realised(12));
    // The plan runs from the current month to the same month two years later. With both end months
    // counted that makes 24 + 1 = 25.
    const QDate today = QDate::currentDate();
    EXPECT_EQ(c->BeginYear(), today.year());
    EXPECT_EQ(c->BeginMonth(), today.month());
    EXPECT_EQ(c->EndYear(), today.year() + 2);
    EXPECT_EQ(c->EndMonth(), today.month());
    EXPECT_EQ(c->GongQi(), 25);
    EXPECT_TRUE(c->PaintMe);
    EXPECT_TRUE(c.boxes.boxes().isEmpty());
}

TEST(HengDaoBag, AnEmptyBagLoadsTheCurvesMainAreaUnderTheBarChartsTitle)
{
    ui::ScriptedService boxes;
    barrago::HengDao c;
    c.resize(800, 600);
    // With nothing stored, each value falls back to the bag's own default, and these differ from a
    // new control's: the main width is 140 instead of 207 and the title column 60 instead of 50.
    c.UserControl_ReadProperties(automation::PropertyBag());
    EXPECT_EQ(c.PageWidth(), 297);
    EXPECT_EQ(c.PageHeight(), 210);
    // The page is wider than high, which would give 2 if the orientation were worked out from the
    // sizes.
    EXPECT_EQ(c.Orientation, 1); // from its own key, not recomputed
    EXPECT_EQ(c.ZoomFactor(), 1);
    EXPECT_EQ(c.LeftTitleWidth(), 60);
    EXPECT_EQ(c.MainWidth(), 140);
    EXPECT_EQ(c.MainHeight(), 180);
    EXPECT_EQ(c.TitleHeight(), 10);
    EXPECT_EQ(c.SubHeight(), 8);
    EXPECT_EQ(c.OffsetT(), 20);
    EXPECT_EQ(c.titleFont()->Size(), realised(16));
    EXPECT_EQ(c.Title(), u"表7  Planora"_s);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST(HengDaoBag, TheDefaultTitleIsNotWrittenAnotherIs)
{
    NewControl c;
    automation::PropertyBag bag;
    // A value is left out when it equals the default used for reading. A new control's page width
    // of 297 is that default, so it is missing here, whereas its main width must be written or it
    // would come back as 140.
    c->UserControl_WriteProperties(bag);
    EXPECT_FALSE(bag.contains(u"Title"_s));
    EXPECT_FALSE(bag.contains(u"PageWidth"_s));
    EXPECT_TRUE(bag.contains(u"MainWidth"_s)); // 207 against the bag's 140
    c->setTitle(u"表7  总体计划"_s);
    automation::PropertyBag other;
    c->UserControl_WriteProperties(other);
    EXPECT_TRUE(other.contains(u"Title"_s));
}

TEST(HengDaoLayout, TheBarsFollowTheFrameAndCentringRaisesChange)
{
    NewControl c;
    auto bar = c.addBar(1, {{300, 200}, {500, 200}});
    const float y = bar->cPs->Item(1)->Y;
    // There are two heading rows, so one more millimetre for each moves the main area, and the bar
    // with it, down by 2 mm.
    c->setHeadHeight(9);
    EXPECT_FLOAT_EQ(bar->cPs->Item(1)->Y, y + 2 * c->PixPerMMY());

    const float x = bar->cPs->Item(1)->X;
    // The offset goes from 20 to 35, and centring brings it back to (297 - 50 - 207) / 2 = 20. The
    // bar follows both ways and ends where it was, which is why x is read before this line.
    c->setOffsetL(35);
    EXPECT_EQ(changeEventsDuring(*c, [&] { c->MoveHor(); }), 1);
    EXPECT_EQ(c->OffsetL(), (297 - 50 - 207) / 2.f);
    EXPECT_FLOAT_EQ(bar->cPs->Item(1)->X, x);
    EXPECT_EQ(changeEventsDuring(*c, [&] { c->MoveVer(); }), 1);
    // The heading height counts twice: (210 - 8 - 6 - 18 - 126) / 2 = 26.
    EXPECT_EQ(c->OffsetT(), (210 - 8 - 6 - 2 * 9 - 126) / 2.f); // nothing below the table
    // The table with its titles is 158 mm high, so on a page of 100 mm centring gives (100 - 158)
    // / 2 = -29.
    c->setPageHeight(100);
    c->MoveVer();
    EXPECT_LT(c->OffsetT(), 0); // no limit
}

TEST(HengDaoLayout, PageSizesAreCheckedAndGiveTheOrientation)
{
    NewControl c;
    // 600 mm is still accepted; anything above it, and a height of 0, brings up a message and
    // leaves the old value standing.
    c->setPageWidth(600);
    EXPECT_EQ(c->PageWidth(), 600);
    c->setPageWidth(600.5f);
    ASSERT_EQ(c.boxes.boxes().size(), 1);
    EXPECT_EQ(c.boxes.boxes()[0].text, u"页面宽度太大，要求不大于 600 毫米！"_s);
    c->setPageHeight(0);
    EXPECT_EQ(c.boxes.boxes().last().text, u"页面高度值应为正数！"_s);
    EXPECT_EQ(c->PageHeight(), 210);
    // The height is still 210, so the page is now square, and a square page counts as orientation
    // 1.
    c->setPageWidth(210);
    EXPECT_EQ(c->Orientation, 1);
}

TEST(HengDaoInterface, ListsTheMembersWithTheShiftedIdentifiers)
{
    const QList<automation::Member> &members = hengDao().members();
    // The number and the order of the members are both fixed here. Slots in the table count from
    // 1, the list from 0.
    ASSERT_EQ(members.size(), 65);
    const struct
    {
        int slot;
        QString name;
        qint32 dispId;
    } samples[] = {
        {1, u"TableID"_s, 1073938432},          {8, u"DrawingLine"_s, 1073938489},
        {25, u"DrawMe"_s, 1610809386},          {30, u"ForceRefresh"_s, 1610809388},
        {33, u"LeftTitleWidth"_s, 1745027086},  {47, u"Clear"_s, 1610809410},
        {52, u"SetBackProperty"_s, 1610809415}, {57, u"PrintData"_s, 1610809421},
        {59, u"LoadData"_s, 1610809423},        {60, u"MoveHor"_s, 1610809424},
        {61, u"MoveVer"_s, 1610809425},         {62, u"MouseWheel"_s, 1610809426},
        {65, u"MoveFitPage"_s, 1610809429},
    };
    for (const auto &s : samples) {
        EXPECT_EQ(members[s.slot - 1].name, s.name) << s.slot;
        EXPECT_EQ(members[s.slot - 1].dispId, s.dispId) << s.name.toStdString();
    }
}

TEST(HengDaoInterface, AHostCallsItByNameAndIdentifier)
{
    NewControl c;
    automation::putProperty(*c, hengDao(), u"DrawingLine"_s, true);
    EXPECT_TRUE(c->DrawingLine);
    automation::putProperty(*c, hengDao(), u"LeftTitleWidth"_s, 55.f);
    EXPECT_EQ(c->LeftTitleWidth(), 55);
    // The same kind of call as the ones by name, but through the bare identifier that the table
    // above gives for `MoveHor`.
    int changes = changeEventsDuring(*c, [&] { automation::callMethod(*c, hengDao(), 1610809424); });
    EXPECT_EQ(changes, 1); // MoveHor
    // Uses the title width just set by name: (297 - 55 - 207) / 2 = 17.5.
    EXPECT_EQ(c->OffsetL(), (297 - 55 - 207) / 2.f);

    // Declared before the sink, whose callback writes into it by reference, so the list outlives
    // the sink.
    QStringList received;
    automation::EventSink sink(
        *c, barrago::HengDao::eventInterface(),
        [&](const automation::Member &event, QVariantList &) { received << event.name; });
    EXPECT_EQ(sink.connectedEventCount(), 6);
    // Centring raises a single Change and none of the other five connected events.
    c->MoveVer();
    EXPECT_EQ(received, QStringList{u"Change"_s});
    EXPECT_EQ(barrago::BackZT::dispatchInterface().name(), u"_BackZT"_s);
}

} // namespace

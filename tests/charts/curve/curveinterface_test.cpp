/*
 * Checks the curve control as an automation host sees it: which members and events its interface
 * tables list, and whether properties, methods and events work when reached by name or by dispatch
 * identifier. Values put, read or computed late bound are compared with the typed members of the
 * same control, so a table entry that leads to the wrong member shows up. The later tests do the
 * same for the paper panel and for the collection of curves.
 */
#include "curvefixture.h"

#include "charts/curve/backgl.h"
#include "controls/hook/hookwinmsg.h"
#include "platform/automation/dispatch.h"
#include "platform/automation/eventsink.h"

#include <QScrollBar>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using curvetest::errorOf;
using curvetest::NewControl;

namespace {

const automation::Interface &manageCurve()
{
    return curvana::ManageCurve::dispatchInterface();
}

TEST(ManageCurveInterface, ListsTheMembersInSlotOrderWithTheirIdentifiers)
{
    const QList<automation::Member> &members = manageCurve().members();
    ASSERT_EQ(members.size(), 65);
    const struct
    {
        int slot;
        QString name;
        qint32 dispId;
    } samples[] = {
        {1, u"TableID"_s, 1073938432},         {7, u"IsDrawing"_s, 1073938488},
        {8, u"DrawingSpline"_s, 1073938489},   {9, u"CurID"_s, 1073938490},
        {13, u"CurPenStyle"_s, 1073938495},    {14, u"TitleFont"_s, 1073938499},
        {25, u"DrawMe"_s, 1610809386},         {26, u"MoveHor"_s, 1610809388},
        {27, u"MoveVer"_s, 1610809389},        {32, u"ForceRefresh"_s, 1610809390},
        {35, u"LeftTitleWidth"_s, 1745027086}, {49, u"Clear"_s, 1610809411},
        {59, u"PrintData"_s, 1610809422},      {65, u"MoveFitPage"_s, 1610809428},
    };
    for (const auto &s : samples) {
        // Slots count from 1 and the list from 0, so slot 25 is read at index 24.
        EXPECT_EQ(members[s.slot - 1].name, s.name) << s.slot;
        EXPECT_EQ(members[s.slot - 1].dispId, s.dispId) << s.slot;
    }
    QSet<qint32> ids;
    for (const automation::Member &member : members)
        ids.insert(member.dispId);
    // A set drops duplicates, so 65 entries mean that no two members share an identifier.
    EXPECT_EQ(ids.size(), 65);
    QStringList events;
    // Name and decimal identifier are joined, so MouseUp with identifier 1 gives MouseUp1, and one
    // comparison covers names, numbers and order.
    for (const automation::Member &event : curvana::ManageCurve::eventInterface().members())
        events << event.name + QString::number(event.dispId);
    EXPECT_EQ(curvana::ManageCurve::eventInterface().name(), u"__ManageCurve"_s);
    EXPECT_EQ(events, (QStringList{u"MouseUp1"_s, u"LineMouseUp2"_s, u"LineMouseDown3"_s, u"Change4"_s,
                                   u"DrawingDone5"_s, u"OutOfMemory6"_s}));
}

TEST(ManageCurveInterface, EveryMemberIsReachableLateBound)
{
    NewControl c;
    for (const automation::Member &member : manageCurve().members()) {
        // Methods are skipped, since calling them could need arguments or change the control;
        // properties are only read here.
        if (member.kind != automation::MemberKind::Property) continue;
        EXPECT_NO_THROW(automation::getProperty(*c, manageCurve(), member.dispId))
            << member.name.toStdString();
    }
    automation::putProperty(*c, manageCurve(), 1745027086, 45); // LeftTitleWidth
    EXPECT_EQ(c->LeftTitleWidth(), 45);
    // The lower-case name must still reach DrawingSpline: lookup by name ignores case.
    automation::putProperty(*c, manageCurve(), u"drawingspline"_s, true);
    EXPECT_TRUE(c->DrawingSpline);
    automation::putProperty(*c, manageCurve(), 1073938495, 3); // CurPenStyle
    EXPECT_EQ(c->CurPenStyle, 3);
    automation::putProperty(*c, manageCurve(), u"CurLineWidth"_s, 0.5);
    EXPECT_EQ(c->CurLineWidth, 0.5f);
    // A name the table does not list must end in an error, not in an empty value.
    EXPECT_EQ(errorOf([&] { automation::getProperty(*c, manageCurve(), u"TuLiWidth"_s); }),
              vb::ErrorNumber::MemberNotFound);
    const QVariant y = automation::callMethod(*c, manageCurve(), 1610809419, {50}); // ConvertPercentToY
    EXPECT_EQ(y.toFloat(), c->ConvertPercentToY(50));
    automation::callMethod(*c, manageCurve(), 1610809388); // MoveHor
    // The width of 45 put above still counts: page 210 less title column 45 less main area 140
    // leaves 25, and half of that, 12.5, is the left offset.
    EXPECT_EQ(c->OffsetL(), (210 - 45 - 140) / 2.0f);
}

TEST(ManageCurveInterface, TheWheelTakesItsFlagByReference)
{
    // The window is lower than the zoomed page, so the vertical bar has room to move when the
    // wheel turns.
    NewControl c(QSize(500, 400));
    QVariantList args{qint16(1)};
    automation::callMethod(*c, manageCurve(), 1610809425, args);
    EXPECT_GT(c->VBar->value(), 0);
}

TEST(ManageCurveInterface, RaisesItsSixEventsToALateBoundHost)
{
    NewControl c;
    QStringList received;
    automation::EventSink sink(
        *c, curvana::ManageCurve::eventInterface(),
        [&](const automation::Member &event, QVariantList &) { received << event.name; });
    EXPECT_EQ(sink.connectedEventCount(), 6);
    // Centring raises no Change, so the single entry expected below comes from the title font.
    c->MoveVer();
    c->titleFont()->setItalic(true);
    EXPECT_EQ(received, QStringList{u"Change"_s});
}

TEST(ManageCurveInterface, ThePaperPanelIsTheLibrarysOwnClass)
{
    NewControl c;
    EXPECT_NE(qobject_cast<curvana::BackGL *>(c->Back1), nullptr);
    EXPECT_EQ(curvana::BackGL::dispatchInterface().name(), u"_BackGL"_s);
    EXPECT_EQ(curvana::BackGL::eventInterface().name(), u"__BackGL"_s);
    EXPECT_EQ(curvana::BackGL::dispatchInterface().members().size(),
              tapestra::CommonBack::dispatchInterface().members().size());
    EXPECT_EQ(c->HookWinMsg1->uMsg(), 522);
    EXPECT_TRUE(c->HookWinMsg1->isHooked());
}

TEST(ManageCurveInterface, TheCurvesHaveTheLineFormWithoutWorkClass)
{
    QStringList names;
    // The identifiers are written in base 16 here, so ID40030000 is the member ID with identifier
    // 0x40030000.
    for (const automation::Member &member : charts::PlainLines::lineDispatchInterface().members())
        names << member.name + QString::number(member.dispId, 16);
    EXPECT_EQ(names, (QStringList{u"ID40030000"_s, u"cPs40030001"_s, u"nPenStyle40030002"_s,
                                  u"PenWidthMM40030003"_s, u"crColor40030004"_s, u"Tag40030005"_s}));
    NewControl c;
    // Only the ID is passed, so the values checked below are the defaults of Add: a solid pen,
    // width 0.1 and colour 0.
    const QVariant added =
        automation::callMethod(*c->AllPs, charts::PlainLines::dispatchInterface(), u"Add"_s, {4});
    const auto curve = added.value<std::shared_ptr<charts::AllP>>();
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->ID, 4);
    EXPECT_EQ(curve->nPenStyle, flexara::OrvanSolid);
    EXPECT_EQ(curve->PenWidthMM, 0.1f);
    EXPECT_EQ(curve->crColor, 0);
    const QVariant width =
        automation::getProperty(*curve, charts::PlainLines::lineDispatchInterface(), u"PenWidthMM"_s);
    EXPECT_EQ(width.toFloat(), 0.1f);
    // Identifier 0 stands for the default member; called with key 4 it must give the very object
    // that Add returned, not a copy.
    const QVariant found = automation::callMethod(*c->AllPs, charts::PlainLines::dispatchInterface(), 0, {4});
    EXPECT_EQ(found.value<std::shared_ptr<charts::AllP>>(), curve);
    // A second curve with ID 4 is refused, and the count below shows that the failed call left
    // nothing behind.
    EXPECT_EQ(errorOf([&] { c->AllPs->Add(4, 1, 0.3f, 255); }), vb::ErrorNumber::DuplicateKey);
    EXPECT_EQ(c->AllPs->Count(), 1);
}

} // namespace

/*
 * Checks the control as a late-bound host sees it, through tables that map member names and
 * numeric identifiers to the C++ members. Some tests compare the tables themselves: order,
 * identifiers, events and field names. Others read, write and call through them on a live control,
 * then look at the C++ side to see that the right member was reached. Hosts may hold on to names
 * and identifiers, so a changed table entry is a changed contract even where the C++ code still
 * builds.
 */
#include "xielvfixture.h"

#include "charts/slope/backxl.h"
#include "controls/hook/hookwinmsg.h"
#include "platform/automation/dispatch.h"
#include "platform/automation/eventsink.h"

#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using slopetest::errorOf;
using slopetest::NewControl;

namespace {

// Short access to the control's own member table, which the tests pass to each late-bound call on
// it.
const automation::Interface &xieLv()
{
    return slopix::XieLv::dispatchInterface();
}

TEST(XieLvInterface, ListsTheMembersInSlotOrderWithTheirIdentifiers)
{
    const QList<automation::Member> &members = xieLv().members();
    ASSERT_EQ(members.size(), 98);
    // Samples from both ends and the middle of the table. Slots count from 1 and the list from 0,
    // so slot 98 is read at index 97.
    const struct
    {
        int slot;
        QString name;
        qint32 dispId;
    } samples[] = {
        {1, u"TableID"_s, 1073938432},
        {14, u"DrawingQiaoLiangShangBu"_s, 1073938495},
        {15, u"DrawingQiaoLiangXiaBu"_s, 1073938496},
        {49, u"TitleFont"_s, 1073938532},
        {50, u"PageHeight"_s, 1745027099},
        {57, u"DrawBackBK"_s, 1610809385},
        {66, u"TuLiWidth"_s, 1745027086},
        {80, u"Clear"_s, 1610809407},
        {95, u"MouseWheel"_s, 1610809423},
        {98, u"MoveFitPage"_s, 1610809426},
    };
    for (const auto &s : samples) {
        EXPECT_EQ(members[s.slot - 1].name, s.name) << s.slot;
        EXPECT_EQ(members[s.slot - 1].dispId, s.dispId) << s.slot;
    }
    QSet<qint32> ids;
    for (const automation::Member &member : members)
        ids.insert(member.dispId);
    // The set drops duplicates, so 98 entries left from 98 members means that no two share an
    // identifier.
    EXPECT_EQ(ids.size(), 98);
    QStringList events;
    // Name and identifier are joined so that one comparison covers the events' names, numbers and
    // order.
    for (const automation::Member &event : slopix::XieLv::eventInterface().members())
        events << event.name + QString::number(event.dispId);
    EXPECT_EQ(events, (QStringList{u"MouseUp1"_s, u"LineMouseUp2"_s, u"LineMouseDown3"_s, u"Change4"_s,
                                   u"DrawingDone5"_s, u"OutOfMemory6"_s}));
}

TEST(XieLvInterface, EveryMemberIsReachableLateBound)
{
    NewControl c;
    for (const automation::Member &member : xieLv().members()) {
        // Only properties can be read without arguments or side effects to arrange. Methods are
        // left to the separate calls.
        if (member.kind != automation::MemberKind::Property) continue;
        EXPECT_NO_THROW(automation::getProperty(*c, xieLv(), member.dispId)) << member.name.toStdString();
    }
    automation::putProperty(*c, xieLv(), 1745027093, 1.5); // ZoomFactor
    EXPECT_EQ(c->ZoomFactor(), 1.5f);
    // The name is written in lower case on purpose: members are found whatever the case, as a
    // Basic host expects.
    automation::putProperty(*c, xieLv(), u"tuliwidth"_s, 50);
    EXPECT_EQ(c->TuLiWidth(), 50);
    automation::putProperty(*c, xieLv(), u"CurSuiDaoDis"_s, 2.5);
    EXPECT_EQ(c->CurSuiDaoDis, 2.5f);
    EXPECT_EQ(automation::getProperty(*c, xieLv(), u"Title"_s).toString(), c->Title());
    // A method called by its identifier, with the date passed in a variant. The result must equal
    // that of the direct C++ call.
    const QVariant x = automation::callMethod(*c, xieLv(), 1610809413, {QDate(2026, 1, 1)});
    EXPECT_EQ(x.toFloat(), c->ConvertDateToX(QDate(2026, 1, 1)));
}

TEST(XieLvInterface, AHostArmingTheUpperBridgeClassByNameReachesClassSeven)
{
    NewControl c;
    // The two bridge flags sit next to each other in the table, in slots 14 and 15, and differ in
    // one syllable. Checking that the other stays false catches an entry bound to its neighbour.
    automation::putProperty(*c, xieLv(), u"DrawingQiaoLiangShangBu"_s, true);
    EXPECT_TRUE(c->DrawingQiaoLiangShangBu);
    EXPECT_FALSE(c->DrawingQiaoLiangXiaBu);
}

TEST(XieLvInterface, TheWheelTakesItsFlagByReference)
{
    NewControl c(QSize(500, 400));
    // A named list instead of a temporary, since an argument taken by reference needs a place that
    // can be written back to. The flag is a 16-bit integer.
    QVariantList args{qint16(1)};
    automation::callMethod(*c, xieLv(), u"MouseWheel"_s, args);
    EXPECT_GT(c->VBar->value(), 0);
}

TEST(XieLvInterface, MembersNotBuiltYetRaise438)
{
    NewControl c;
    for (const QString &name :
         {u"SetLineProperty"_s, u"SetBackProperty"_s})
        EXPECT_EQ(errorOf([&] { automation::callMethod(*c, xieLv(), name); }),
                  vb::ErrorNumber::MemberNotFound)
            << name.toStdString();
    QObject *target = nullptr;
    EXPECT_EQ(errorOf([&] { c->PrintData(target, 1); }), vb::ErrorNumber::MemberNotFound);
}

TEST(XieLvInterface, RaisesItsSixEventsToALateBoundHost)
{
    NewControl c;
    QStringList received;
    // The sink connects through the event table instead of C++ signals, so an event missing there
    // would lower the count of six.
    automation::EventSink sink(
        *c, slopix::XieLv::eventInterface(),
        [&](const automation::Member &event, QVariantList &) { received << event.name; });
    EXPECT_EQ(sink.connectedEventCount(), 6);
    c->MoveHor();
    EXPECT_EQ(received, QStringList{u"Change"_s});
}

TEST(XieLvInterface, ThePaperPanelIsTheLibrarysOwnClass)
{
    NewControl c;
    EXPECT_NE(qobject_cast<slopix::BackXL *>(c->Back1), nullptr);
    EXPECT_EQ(slopix::BackXL::dispatchInterface().name(), u"_BackXL"_s);
    EXPECT_EQ(slopix::BackXL::eventInterface().name(), u"__BackXL"_s);
    // The library's own panel class has its own interface names but must offer as many members as
    // the common background it stands in for.
    EXPECT_EQ(slopix::BackXL::dispatchInterface().members().size(),
              tapestra::CommonBack::dispatchInterface().members().size());
    EXPECT_EQ(c->Back1->MousePointer(), 99);
    EXPECT_EQ(c->HookWinMsg1->uMsg(), 522);
    EXPECT_TRUE(c->HookWinMsg1->isHooked());
}

TEST(XieLvInterface, TheLineClassesListTheirFieldsInOrder)
{
    QStringList names;
    for (const automation::Member &member : slopix::AllP::dispatchInterface().members())
        names << member.name;
    // The order is part of the check, so a field added in the middle fails here as well as a
    // renamed one.
    EXPECT_EQ(names, (QStringList{u"ID"_s, u"XieLvClass"_s, u"cPs"_s, u"nPenStyle"_s, u"PenWidthMM"_s,
                                  u"crColor"_s, u"DisMM"_s, u"LenthMM"_s, u"Tag"_s}));
    NewControl c;
    const auto line = c->AllPs->Add(3, slopix::XieLvTongDao);
    const QVariant cls = automation::getProperty(*line, slopix::AllP::dispatchInterface(), u"XieLvClass"_s);
    EXPECT_EQ(cls.toInt(), 5);
    // Identifier 0 is the default member in automation, what a host calls by writing the
    // collection with an index. The 3 is the line's id, not its position, as this is the only
    // line, and the very same object comes back.
    const QVariant found = automation::callMethod(*c->AllPs, slopix::AllPs::dispatchInterface(), 0, {3});
    EXPECT_EQ(found.value<std::shared_ptr<slopix::AllP>>(), line);
}

} // namespace

/*
 * Checks the commands that act on the selected object: bringing to front, sending to back,
 * copying, pasting and deleting. Each test starts from the same three objects, selects one through
 * CurObjID and calls the command on the chart. The results are read from the order and IDs of the
 * collection and from the event log. Pasting also depends on two earlier steps, a successful Copy
 * and the last mouse release, which gives the position.
 */
#include "editfixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using editfixture::EditChart;

namespace {

// Lists the IDs in the order of iteration, where the last object is the front one.
QList<vb::Long> order(const scrivo::MixedObjs &objects)
{
    QList<vb::Long> ids;
    for (const auto &object : objects)
        ids << object->ID;
    return ids;
}

struct ThreeObjects : EditChart
{
    ThreeObjects()
    {
        addBox(1, 100, 100, 50, 30)->Text = u"甲"_s;
        addLine(2, 100, 200, 160, 240);
        addBox(3, 300, 100, 50, 30);
    }
};

// A CurObjID of -1 means no selection. Copy reports this by returning false, and the Paste after
// it has nothing to add.
TEST(ObjectCommands, WithNothingSelectedNothingHappens)
{
    ThreeObjects e;
    e.chart.CurObjID = -1;
    e.chart.SetUpMost();
    e.chart.SetBellowMost();
    e.chart.Delete();
    EXPECT_FALSE(e.chart.Copy());
    e.chart.Paste();
    EXPECT_EQ(order(*e.chart.MixedObjs), (QList<vb::Long>{1, 2, 3}));
    EXPECT_TRUE(e.events.isEmpty());
}

TEST(ObjectCommands, FrontAndBackRecreateTheObjectWithItsIdAndAttributes)
{
    ThreeObjects e;
    e.chart.CurObjID = 1;
    // Holding the old pointer keeps the old object alive, so its address cannot be reused and the
    // comparison below really proves that a new object was made.
    const auto before = e.box(1);
    e.chart.SetUpMost();
    EXPECT_EQ(order(*e.chart.MixedObjs), (QList<vb::Long>{2, 3, 1}));
    EXPECT_NE(e.box(1), before);
    EXPECT_EQ(e.box(1)->Text, u"甲"_s);
    EXPECT_FLOAT_EQ(e.box(1)->X, 100);
    // Object 2 is already at the back, so the order must not change.
    e.chart.CurObjID = 2;
    e.chart.SetBellowMost();
    EXPECT_EQ(order(*e.chart.MixedObjs), (QList<vb::Long>{2, 3, 1}));
    e.chart.CurObjID = 3;
    e.chart.SetBellowMost();
    EXPECT_EQ(order(*e.chart.MixedObjs), (QList<vb::Long>{3, 2, 1}));
    EXPECT_FLOAT_EQ(e.line(2)->X2, 160);
    // The object is removed and added again, so the counts per kind must come out the same.
    EXPECT_EQ(e.chart.MixedObjs->TextCapCount(), 2);
    EXPECT_EQ(e.chart.MixedObjs->LineObjCount(), 1);
    EXPECT_TRUE(e.events.isEmpty());
}

TEST(ObjectCommands, APastedBoxLandsAtTheLastReleasePointWithANewIdEachTime)
{
    ThreeObjects e;
    // Text that a host puts in the paste buffer does not make it pasteable; only Copy does.
    e.chart.BePastedTextCap->Text = u"host"_s;
    e.chart.Paste(); // nothing copied yet
    EXPECT_EQ(e.chart.MixedObjs->Count(), 3);

    e.chart.CurObjID = 1;
    ASSERT_TRUE(e.chart.Copy());
    // A middle release sets the paste position without starting an edit.
    e.release({400, 300}, Qt::MiddleButton);
    e.chart.CurObjID = 1;
    e.chart.Paste();
    e.chart.Paste();
    ASSERT_EQ(e.chart.MixedObjs->Count(), 5);
    // Both copies land on the same point, and pasting leaves the selection on the original.
    for (vb::Long id : {4, 5}) {
        ASSERT_TRUE(e.box(id));
        EXPECT_EQ(e.box(id)->Text, u"甲"_s);
        EXPECT_FLOAT_EQ(e.box(id)->X, 400);
        EXPECT_FLOAT_EQ(e.box(id)->Y, 300);
    }
    EXPECT_EQ(e.chart.CurObjID, 1);
    EXPECT_EQ(e.chart.LastObjID(), 5);
}

TEST(ObjectCommands, APastedLineStartsAtTheReleasePointAtTheZoomAndKeepsItsDirection)
{
    ThreeObjects e;
    e.chart.setZoomFactor(2);
    e.chart.CurObjID = 2;
    ASSERT_TRUE(e.chart.Copy());
    e.release({200, 150}, Qt::MiddleButton);
    e.chart.Paste();
    const auto pasted = e.line(e.chart.LastObjID());
    ASSERT_TRUE(pasted);
    // The release point is divided by the zoom, so (200, 150) becomes (100, 75). The far end keeps
    // its distance of (60, 40) from the first and lands at (160, 115).
    EXPECT_FLOAT_EQ(pasted->X1, 100);
    EXPECT_FLOAT_EQ(pasted->Y1, 75);
    EXPECT_FLOAT_EQ(pasted->X2, 160);
    EXPECT_FLOAT_EQ(pasted->Y2, 115);
}

TEST(ObjectCommands, DeleteRemovesHidesTheHandlesAndItsIdIsNotReused)
{
    ThreeObjects e;
    e.chart.DrawingText = true;
    e.stroke({500, 500}, {600, 560});
    const vb::Long made = e.chart.CurObjID;
    ASSERT_FALSE(e.chart.textHandle(0).isHidden());
    e.chart.Delete();
    EXPECT_EQ(e.chart.CurObjID, -1);
    EXPECT_FALSE(e.chart.MixedObjs->Item(made));
    EXPECT_FALSE(e.anyHandleShown());
    e.chart.CurObjID = 1;
    ASSERT_TRUE(e.chart.Copy());
    e.chart.Paste();
    // The deleted box had the highest ID, yet the paste gets the next one, so IDs do not follow
    // from the objects still present.
    EXPECT_EQ(e.chart.LastObjID(), made + 1);
}

} // namespace

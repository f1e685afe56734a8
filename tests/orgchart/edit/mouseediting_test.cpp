/*
 * Plays mouse gestures on the chart's paper and checks what they create, select, move or redraw.
 * Objects are stored at zoom 1 while the mouse works in screen pixels, so several tests run at
 * another zoom to prove the conversion. The event log shows which gestures count as a change and
 * in which order the signals come. The last tests draw on the paper's image directly, to check
 * that drawing in XOR mode can be undone.
 */
#include "editfixture.h"

#include "orgchart/view/pagedrawing.h"

#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using editfixture::EditChart;

namespace {

TEST(CreatingObjects, ABoxPastTwoMillimetresEachWayIsAddedOnTopAndSelected)
{
    EditChart e;
    e.addBox(100, 10, 10, 50, 50); // a host's object: new IDs go above it
    e.chart.DrawingText = true;
    // Drawn from lower right to upper left: the corner lands at the release point. 2 mm are 7.56 pixels.
    e.stroke({300, 300}, {291, 291});
    // DrawingDone comes before Change, so a listener hears that the creation has ended before it
    // hears of the new object.
    EXPECT_EQ(e.events, (QStringList{u"DrawingDone"_s, u"Change"_s}));
    EXPECT_FALSE(e.chart.DrawingText);
    ASSERT_EQ(e.chart.MixedObjs->Count(), 2);
    const auto box = e.box(101);
    ASSERT_TRUE(box);
    QList<vb::Long> ids;
    for (const auto &object : *e.chart.MixedObjs)
        ids << object->ID;
    // The last place in the collection is the top one.
    EXPECT_EQ(ids, (QList<vb::Long>{100, 101}));
    EXPECT_EQ(e.chart.CurObjID, 101);
    EXPECT_EQ(e.chart.LastObjID(), 101);
    // The drag went up and left, so the release point is the upper left corner and the width is
    // 300 - 291 = 9.
    EXPECT_FLOAT_EQ(box->X, 291);
    EXPECT_FLOAT_EQ(box->Width, 9);
    EXPECT_EQ(box->FontName, e.chart.CurTextFontName);
    EXPECT_FALSE(e.chart.textHandle(0).isHidden());
}

TEST(CreatingObjects, ABoxOfTwoMillimetresIsNotCreatedButTheCreationEnds)
{
    EditChart e;
    e.chart.DrawingText = true;
    // The width of 7 pixels is under the 2 mm limit and the height of 100 is far over it. Both
    // must pass, so no box is added, but DrawingDone is still raised.
    e.stroke({300, 300}, {307, 400});
    EXPECT_EQ(e.events, QStringList{u"DrawingDone"_s});
    EXPECT_FALSE(e.chart.DrawingText);
    EXPECT_EQ(e.chart.MixedObjs->Count(), 0);
}

TEST(CreatingObjects, AtZoomTwoTheBoxIsStoredAtZoomOne)
{
    EditChart e(2);
    e.chart.DrawingText = true;
    e.stroke({200, 100}, {300, 180});
    const auto box = e.box(1);
    ASSERT_TRUE(box);
    // Positions and sizes alike are halved: the drag of 100 by 80 pixels from (200, 100) is stored
    // as 50 by 40 at (100, 50).
    EXPECT_FLOAT_EQ(box->X, 100);
    EXPECT_FLOAT_EQ(box->Y, 50);
    EXPECT_FLOAT_EQ(box->Width, 50);
    EXPECT_FLOAT_EQ(box->Height, 40);
}

// Gives the distance from press to release and whether the line must come out vertical.
struct SnapCase
{
    float dx, dy;
    bool vertical;
};

class ShiftSnap : public testing::TestWithParam<SnapCase>
{
};

// With Shift held the free end keeps its longer distance and takes the other coordinate from the
// start, so (30, 10) ends at (330, 300).
TEST_P(ShiftSnap, TheFreeEndSnapsHorizontalOrVertical)
{
    EditChart e;
    e.chart.DrawingLine = true;
    const SnapCase c = GetParam();
    e.stroke({300, 300}, {300 + c.dx, 300 + c.dy}, Qt::ShiftModifier);
    const auto line = e.line(1);
    ASSERT_TRUE(line);
    EXPECT_FLOAT_EQ(line->X1, 300);
    EXPECT_FLOAT_EQ(line->Y1, 300);
    if (c.vertical) {
        EXPECT_FLOAT_EQ(line->X2, 300);
        EXPECT_FLOAT_EQ(line->Y2, 300 + c.dy);
    } else {
        EXPECT_FLOAT_EQ(line->X2, 300 + c.dx);
        EXPECT_FLOAT_EQ(line->Y2, 300);
    }
    EXPECT_EQ(e.events, (QStringList{u"DrawingDone"_s, u"Change"_s}));
}

// The last two cases fix what happens on an exact diagonal, where neither distance is longer: (20,
// 20) turns vertical and (-20, 20) horizontal.
INSTANTIATE_TEST_SUITE_P(Cases, ShiftSnap,
                         testing::Values(SnapCase{30, 10, false}, SnapCase{10, 30, true}, SnapCase{20, 20, true},
                                         SnapCase{-20, 20, false}));

TEST(CreatingObjects, ShiftWithCtrlDoesNotSnapAndAShortLineIsNotCreated)
{
    EditChart e;
    e.chart.DrawingLine = true;
    e.stroke({300, 300}, {330, 310}, Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_TRUE(e.line(1));
    // With Ctrl added the end stays at 310, where Shift alone would have put it at 300.
    EXPECT_FLOAT_EQ(e.line(1)->Y2, 310);

    e.chart.DrawingLine = true;
    const float mm = e.chart.PixelsPerMMX();
    // One millimetre each way is too short for a line. The count stays at the one line made above,
    // yet the armed creation ends all the same.
    e.stroke({300, 300}, {300 + mm, 300 + mm});
    EXPECT_EQ(e.chart.MixedObjs->Count(), 1);
    EXPECT_FALSE(e.chart.DrawingLine);
}

TEST(MovingObjects, AtZoomTwoTenPixelsMoveABoxFiveAndRaiseOneChange)
{
    EditChart e(2);
    const auto box = e.addBox(1, 100, 100, 60, 40);
    // The border band at zoom 2 runs from 200 to 206 inside the left edge.
    e.stroke({202, 240}, {212, 240});
    // The 10 screen pixels are divided by the zoom of 2.
    EXPECT_FLOAT_EQ(box->X, 105);
    EXPECT_FLOAT_EQ(box->Y, 100);
    EXPECT_EQ(e.events, QStringList{u"Change"_s});
    EXPECT_EQ(e.chart.CurObjID, 1);
    EXPECT_FALSE(e.chart.textHandle(0).isHidden());
    // After the release the cursor is back at the value for empty paper, although the pointer
    // still lies on the border of the moved box.
    EXPECT_EQ(e.chart.paperCursor(), 101);
}

TEST(MovingObjects, AClickOnTheGrabZoneOnlySelects)
{
    EditChart e;
    const auto box = e.addBox(1, 100, 100, 60, 40);
    // No move is sent between press and release, so the press selects and nothing is reported as
    // changed.
    e.press({102, 120});
    e.release({102, 120});
    EXPECT_EQ(e.chart.CurObjID, 1);
    EXPECT_FLOAT_EQ(box->X, 100);
    EXPECT_TRUE(e.events.isEmpty());
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(e.chart.textHandle(i).isHidden());
}

TEST(MovingObjects, ALineMovesBothEnds)
{
    EditChart e(2);
    const auto line = e.addLine(1, 100, 100, 200, 100);
    // The line is drawn at y = 200 on the screen, so a press one pixel off still takes it. The
    // drag of (10, 20) moves both ends by (5, 10).
    e.stroke({300, 201}, {310, 221});
    EXPECT_FLOAT_EQ(line->X1, 105);
    EXPECT_FLOAT_EQ(line->X2, 205);
    EXPECT_FLOAT_EQ(line->Y1, 110);
    EXPECT_FLOAT_EQ(line->Y2, 110);
    EXPECT_FALSE(e.chart.lineHandle(1).isHidden());
    EXPECT_TRUE(e.chart.textHandle(0).isHidden());
}

// Objects are tested in the order of the collection and the first hit wins, even though the second
// box is painted over the first.
TEST(Selecting, OverlappingBoxesGiveThePressToTheOneDrawnFirst)
{
    EditChart e;
    e.addBox(1, 100, 100, 100, 100);
    e.addBox(2, 100, 100, 100, 100);
    e.press({102, 150});
    EXPECT_EQ(e.chart.CurObjID, 1);
}

TEST(Selecting, APressInTheTextZoneOpensTheEditorAndOutsideTakesNothing)
{
    EditChart e;
    e.addBox(1, 100, 100, 100, 100);
    e.press({150, 150});
    EXPECT_FALSE(e.chart.textEditor().isHidden());
    EXPECT_EQ(e.chart.CurObjID, 1);
    // One pixel left of the box is already outside it and clears the selection.
    e.press({99, 150});
    EXPECT_EQ(e.chart.CurObjID, -1);
}

TEST(Selecting, ADiamondsCornersTakeNothingAndTheNextObjectIsTested)
{
    EditChart e;
    e.addBox(1, 100, 100, 100, 100, 1);
    e.addBox(2, 100, 100, 20, 20);
    // The point is inside the diamond's bounding rectangle but not its shape, so the test has to
    // go on to the next object.
    e.press({103, 103}); // outside the diamond, on the small box's border
    EXPECT_EQ(e.chart.CurObjID, 2);
    // This is another corner of the diamond, this time with no second object under it, so the
    // cursor is the one for empty paper.
    e.hover({110, 190});
    EXPECT_EQ(e.chart.paperCursor(), 101);
}

TEST(Selecting, ClearingTheSelectionHidesBothHandleSets)
{
    EditChart e;
    e.addLine(1, 100, 100, 200, 100);
    e.press({150, 100}, Qt::RightButton);
    e.release({150, 100}, Qt::RightButton);
    ASSERT_TRUE(e.anyHandleShown());
    // A right press on nothing clears the selection: no handle may stay for an object no longer selected.
    e.press({500, 500}, Qt::RightButton);
    EXPECT_EQ(e.chart.CurObjID, -1);
    EXPECT_FALSE(e.anyHandleShown());
    e.chart.setZoomFactor(1); // the layout pass shows no handles without a selection
    EXPECT_FALSE(e.anyHandleShown());
}

TEST(OtherButtons, RightAndMiddleReleasesRaiseTheirEvents)
{
    EditChart e;
    e.addLine(1, 100, 100, 200, 100);
    e.addBox(2, 300, 300, 100, 100);

    // Two pixels from the line is still close enough to select it, with the right button too.
    e.press({150, 102}, Qt::RightButton);
    EXPECT_EQ(e.chart.CurObjID, 1);
    EXPECT_FALSE(e.chart.lineHandle(0).isHidden());
    e.release({150, 102}, Qt::RightButton);
    EXPECT_EQ(e.events, QStringList{u"ObjMouseUp"_s});

    e.events.clear();
    // The middle of a box is its text zone, which a right press does not take. The release is then
    // reported as MouseUp with button and position instead of ObjMouseUp.
    e.press({350, 350}, Qt::RightButton);
    EXPECT_EQ(e.chart.CurObjID, -1);
    e.release({350, 351}, Qt::RightButton);
    EXPECT_EQ(e.events, QStringList{u"MouseUp 2 350 351"_s});

    e.events.clear();
    e.press({302, 350}, Qt::MiddleButton);
    e.release({302, 350}, Qt::MiddleButton);
    EXPECT_TRUE(e.events.isEmpty());
    // This point lies off both objects and the release still raises ObjMouseUp, so the release
    // point alone does not choose between the two events.
    e.release({700, 700}, Qt::RightButton);
    EXPECT_EQ(e.events, QStringList{u"ObjMouseUp"_s});
    EXPECT_EQ(e.chart.lastReleasePoint(), QPointF(700, 700));
}

TEST(OtherButtons, TheLastReleasePointIsAtLeast88)
{
    EditChart e;
    EXPECT_EQ(e.chart.lastReleasePoint(), QPointF(0, 0));
    // Only x is below the limit here, so 30 becomes 88 and 500 stays. The limit applies on
    // release; before the first one the point is (0, 0).
    e.release({30, 500}, Qt::MiddleButton);
    EXPECT_EQ(e.chart.lastReleasePoint(), QPointF(88, 500));
}

TEST(Cursors, FollowTheZoneUnderThePointer)
{
    EditChart e;
    e.addBox(1, 100, 100, 100, 100);
    e.addLine(2, 300, 300, 400, 300);
    // The inner line's height is computed by the function of the drawing code, so the test follows
    // the page layout and needs no fixed number.
    const float innerY = float(scrivo::InnerLineY(e.chart.pageSettings(), {e.chart.PixelsPerMMX(), e.chart.PixelsPerMMY(), 1,
                                                                            e.chart.PixelsPerMMX(), e.chart.PixelsPerMMY()}));
    const float frameX = (e.chart.OffsetL() + 20) * e.chart.PixelsPerMMX();
    // In order: a box's border, its text zone, a line, empty paper, the inner line and a point 4
    // mm below the inner line.
    const struct
    {
        QPointF at;
        int cursor;
    } cases[] = {{{102, 150}, 109}, {{150, 150}, 110}, {{350, 302}, 109}, {{10, 10}, 101},
                 {{frameX, innerY + 1}, 111}, {{frameX, innerY + 4 * e.chart.PixelsPerMMY()}, 110}};
    for (const auto &c : cases) {
        e.hover(c.at);
        SCOPED_TRACE(c.cursor);
        EXPECT_EQ(e.chart.paperCursor(), c.cursor) << c.at.x() << "," << c.at.y();
    }
    // While a creation is armed the cursor no longer follows the zones.
    e.hover({10, 10});
    e.chart.DrawingText = true;
    e.hover({150, 150});
    EXPECT_EQ(e.chart.paperCursor(), 101);
    e.press({10, 10});
    EXPECT_EQ(e.chart.paperCursor(), 103);
}

// The parameter is the zoom.
class InnerLine : public testing::TestWithParam<float>
{
};

TEST_P(InnerLine, TheBandIsCentredOnTheDrawnLineAndTheDragSharesTheHeight)
{
    const float z = GetParam();
    EditChart e(z);
    const float fy = e.chart.PixelsPerMMY();
    const float main = e.chart.MainHeight();
    const float tip = e.chart.TipHeight();
    // The view's own function gives the line's screen position at this zoom, so the band is tested
    // against the place where the line is drawn.
    const float drawn = float(scrivo::InnerLineY(e.chart.pageSettings(), {e.chart.PixelsPerMMX(), fy, z,
                                                                           e.chart.PixelsPerMMX(), fy}));
    const float x = (e.chart.OffsetL() + 30) * z * e.chart.PixelsPerMMX();
    // The band reaches 2 screen pixels to each side and ends before 3, at each of the zooms. It
    // does not grow or shrink with the page.
    for (const float off : {-2.0f, 0.0f, 2.0f}) {
        e.hover({x, drawn + off});
        EXPECT_EQ(e.chart.paperCursor(), 111) << off;
    }
    e.hover({x, drawn + 3});
    EXPECT_NE(e.chart.paperCursor(), 111);

    // A click on the centre line changes nothing.
    e.press({x, drawn});
    // The preview line is shown only between press and release; the drag moves the real line when
    // it ends.
    EXPECT_FALSE(e.chart.innerLinePreview().isHidden());
    e.release({x, drawn});
    EXPECT_TRUE(e.chart.innerLinePreview().isHidden());
    EXPECT_TRUE(e.events.isEmpty());

    e.press({x, drawn + 1});
    e.drag({x, drawn + 8});
    e.release({x, drawn + 15});
    // The new height follows from the release point and not from the distance dragged. Pressing at
    // +1 and releasing at +15 counts as 15 pixels, not 14, which at zoom 2 is half as many
    // millimetres as at zoom 1.
    EXPECT_NEAR(e.chart.MainHeight(), main + 15 / (fy * z), 1e-3);
    // What the main part gains, the tip part loses, so their sum stays the same.
    EXPECT_NEAR(e.chart.MainHeight() + e.chart.TipHeight(), main + tip, 1e-3);
    EXPECT_EQ(e.events, QStringList{u"Change"_s});
}

INSTANTIATE_TEST_SUITE_P(Zooms, InnerLine, testing::Values(1.0f, 2.0f, 0.5f));

TEST(Outlines, AnOutlineDrawnThenErasedInXorModeLeavesThePaper)
{
    EditChart e;
    // The erasing colour has to depend on the paper's. Turning the red FF0000 back into white by
    // XOR takes 00FFFF, which is the border colour XORed with the back colour.
    e.chart.setBackColor(0xFFFFFF);
    const auto box = e.addBox(1, 300, 600, 80, 40);
    box->BorderColor = 0x0000FF;
    // paper() returns a plain QWidget, while the image and the draw mode belong to CommonBack.
    auto &paper = static_cast<tapestra::CommonBack &>(e.paper());
    const QImage before = paper.image();
    paper.setDrawMode(13);
    e.chart.DrawTextOutline(box, 1);
    // The pixel lies on the left edge, 10 pixels down. Chart colours keep red in the low byte, so
    // 0x0000FF is red.
    EXPECT_EQ(paper.image().pixelColor(300, 610), QColor(255, 0, 0));
    paper.setDrawMode(7);
    e.chart.EraseTextOutline(box, 1);
    EXPECT_EQ(paper.image(), before);
}

TEST(Outlines, EraseTextCapAndEraseLineObjUndoTheirDrawingInXorMode)
{
    EditChart e;
    const auto box = e.addBox(1, 300, 600, 80, 40);
    box->Text = u"项目"_s;
    const auto line = e.addLine(2, 300, 700, 400, 750);
    auto &paper = static_cast<tapestra::CommonBack &>(e.paper());
    paper.setDrawMode(7);
    const QImage before = paper.image();
    e.chart.EraseTextCap(&paper, box, 1);
    e.chart.EraseLineObj(&paper, line, 1);
    // Without this check the test would also pass if neither call drew anything.
    EXPECT_NE(paper.image(), before);
    // XOR with the same pixels twice gives back the original, so the second pair of calls removes
    // what the first pair drew.
    e.chart.EraseTextCap(&paper, box, 1);
    e.chart.EraseLineObj(&paper, line, 1);
    EXPECT_EQ(paper.image(), before);
}

} // namespace

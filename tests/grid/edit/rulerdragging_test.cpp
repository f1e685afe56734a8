// Dragging column and row borders and the margins on the rulers: the grab zones, the guide lines and the
// size tip, what the release applies, and that every end of a drag hides all its feedback.
#include "../view/objecttesting.h"

using namespace Qt::StringLiterals;
using lattix::QGrid2ObjectAccess;
using lattix::QGrid2ViewAccess;
using namespace objecttesting;

namespace {

using Access = QGrid2ObjectAccess;
constexpr auto across = Qt::Horizontal;
constexpr auto down = Qt::Vertical;

class RulerDragging : public viewtesting::ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        grid.setColWidth(3, 1100);
        sizeAndPaint(900, 1200);
        grid.DrawingRuler = true;
        QGrid2ViewAccess::paint(grid);
    }
    // A column's right border (a row's bottom border), 0 the left (top) margin, in ruler twips.
    float border(Qt::Orientation axis, vb::Long n) const
    {
        const auto place = QGrid2ViewAccess::placement(grid);
        const auto body = QGrid2ViewAccess::body(grid);
        const float z = grid.ZoomFactor();
        if (axis == across)
            return n == 0 ? body.left + place.originX
                          : QGrid2ViewAccess::colLeft(grid, n) + grid.ColWidth(n) * z + place.originX;
        return n == 0 ? body.top + place.originY : QGrid2ViewAccess::rowTop(grid, n) + grid.RowHeight(n) * z + place.originY;
    }
    bool feedbackHidden() const
    {
        return Access::lblTip(grid).isHidden() && QGrid2ViewAccess::lv(grid).isHidden() &&
               QGrid2ViewAccess::lh(grid).isHidden() && Access::lv1(grid).isHidden() && Access::lh1(grid).isHidden();
    }
};

TEST_F(RulerDragging, APressGrabsABorderOnlyInsideItsZone)
{
    const float b = border(across, 2);
    Access::rulerDown(grid, across, 1, b - 20, 100);
    EXPECT_FALSE(Access::rulerDrag(grid).colDragging);
    EXPECT_TRUE(feedbackHidden());

    Access::rulerDown(grid, across, 1, b + 25, 100);
    const auto drag = Access::rulerDrag(grid);
    EXPECT_TRUE(drag.colDragging);
    EXPECT_EQ(drag.dragCol, 2);
    EXPECT_EQ(drag.dragStartX, b);
    const float originX = QGrid2ViewAccess::placement(grid).originX;
    EXPECT_FALSE(QGrid2ViewAccess::lv(grid).isHidden());
    EXPECT_EQ(QGrid2ViewAccess::lv(grid).X1(), b - originX);
    EXPECT_FALSE(Access::lv1(grid).isHidden());
    EXPECT_FALSE(Access::lblTip(grid).isHidden());

    // Another button in a zone lets the grabbed border go.
    Access::rulerDown(grid, across, 2, b, 100);
    EXPECT_FALSE(Access::rulerDrag(grid).colDragging);
}

TEST_F(RulerDragging, TheTipShowsTheSizeAtThePressAndWhileMoving)
{
    const float b = border(across, 3);
    Access::rulerDown(grid, across, 1, b, 100);
    EXPECT_EQ(Access::lblTip(grid).text(), u"第3列宽度：19.4毫米，73像素"_s);
    Access::rulerMove(grid, across, 1, b + 100, 100);
    EXPECT_EQ(Access::lblTip(grid).text(), u"第3列宽度：21.2毫米，80像素"_s);
    Access::rulerMove(grid, across, 1, b - 5000, 100); // the tip never shows less than 57 twips
    EXPECT_EQ(Access::lblTip(grid).text(), u"第3列宽度：1.0毫米，4像素"_s);

    Access::rulerDown(grid, down, 1, 100, border(down, 1));
    EXPECT_TRUE(Access::lblTip(grid).text().startsWith(u"第1行高度："_s));
}

// A column dragged far left ends 57 display twips wide; the release repaints and raises Changed, and hides
// the tip and every guide line.
TEST_F(RulerDragging, TheReleaseAppliesTheWidthWithItsLeast)
{
    grid.setZoomFactor(2);
    QGrid2ViewAccess::paint(grid);
    const float b = border(across, 2);
    ChangedCount changed(grid);
    Access::rulerDown(grid, across, 1, b, 100);
    Access::rulerMove(grid, across, 1, b - 8000, 100);
    EXPECT_TRUE(Access::rulerDrag(grid).rulerMoved);
    const int paints = QGrid2ViewAccess::paintCount(grid);
    Access::rulerUp(grid, across, 1, b - 8000, 100);
    EXPECT_FLOAT_EQ(grid.ColWidth(2), 57.0f / 2);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_GT(QGrid2ViewAccess::paintCount(grid), paints);
    EXPECT_TRUE(feedbackHidden());
    EXPECT_FALSE(Access::rulerDrag(grid).colDragging);
    EXPECT_TRUE(grid.PaintMe);

    const float h = grid.RowHeight(1);
    Access::rulerDown(grid, down, 1, 100, border(down, 1));
    Access::rulerMove(grid, down, 1, 100, border(down, 1) + 600);
    Access::rulerUp(grid, down, 1, 100, border(down, 1) + 600);
    EXPECT_FLOAT_EQ(grid.RowHeight(1), h + 300);
}

// Moving only within the grab zones, or coming back to the press point, applies nothing and raises nothing.
TEST_F(RulerDragging, ADragThatEndsWhereItBeganAppliesNothing)
{
    const float b = border(across, 1);
    const float width = grid.ColWidth(1);
    ChangedCount changed(grid);
    Access::rulerDown(grid, across, 1, b, 100);
    Access::rulerMove(grid, across, 1, b + 10, 100);
    Access::rulerMove(grid, across, 1, b - 10, 100);
    EXPECT_FALSE(Access::rulerDrag(grid).rulerMoved);
    Access::rulerUp(grid, across, 1, b - 10, 100);
    EXPECT_EQ(grid.ColWidth(1), width);
    EXPECT_TRUE(feedbackHidden());

    Access::rulerDown(grid, across, 1, b, 100);
    Access::rulerMove(grid, across, 1, b + 500, 100);
    const int paints = QGrid2ViewAccess::paintCount(grid);
    Access::rulerUp(grid, across, 1, b, 100);
    EXPECT_EQ(grid.ColWidth(1), width);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(QGrid2ViewAccess::paintCount(grid), paints);
    EXPECT_TRUE(grid.PaintMe);
    EXPECT_TRUE(feedbackHidden());
}

// The left margin carries every drawing object by the change its setter applied; a margin raised to its
// least of 567 carries them by the difference only.
TEST_F(RulerDragging, AMarginDragCarriesTheDrawingObjects)
{
    grid.setOffsetL(1700);
    QGrid2ViewAccess::paint(grid);
    addShape(*grid.LLines, 1, 1000, 1000, 2000, 1000);
    addText(*grid.TextPots, 1, u"说明"_s, 3000, 3000, 1000, 300);
    const float m = border(across, 0);
    Access::rulerDown(grid, across, 1, m, 100);
    Access::rulerMove(grid, across, 1, m + 1134, 100);
    Access::rulerUp(grid, across, 1, m + 1134, 100);
    EXPECT_FLOAT_EQ(grid.OffsetL(), 2834);
    EXPECT_EQ(QList<float>({grid.LLines->Item(1)->X1, grid.LLines->Item(1)->X2, grid.TextPots->Item(1)->X}),
              QList<float>({2134, 3134, 4134}));

    const float m2 = border(across, 0);
    Access::rulerDown(grid, across, 1, m2, 100);
    Access::rulerMove(grid, across, 1, m2 - 5000, 100);
    Access::rulerUp(grid, across, 1, m2 - 5000, 100);
    EXPECT_FLOAT_EQ(grid.OffsetL(), 567);
    EXPECT_FLOAT_EQ(grid.LLines->Item(1)->X1, 2134 - (2834 - 567));

    // The top margin does the same downwards.
    grid.setOffsetT(1700);
    QGrid2ViewAccess::paint(grid);
    const float t = border(down, 0);
    Access::rulerDown(grid, down, 1, 100, t);
    Access::rulerMove(grid, down, 1, 100, t + 300);
    Access::rulerUp(grid, down, 1, 100, t + 300);
    EXPECT_FLOAT_EQ(grid.OffsetT(), 2000);
    EXPECT_FLOAT_EQ(grid.TextPots->Item(1)->Y, 3300);
}

// With the rulers hidden a press still commits an open text-object editor but grabs nothing.
TEST_F(RulerDragging, HiddenRulersOnlyCommitTheEditors)
{
    addText(*grid.TextPots, 1, u"说明"_s, 3000, 3000, 1000, 300);
    grid.CurTextID = 1;
    grid.ShowObjText2();
    ASSERT_FALSE(Access::text2(grid).isHidden());
    grid.DrawingRuler = false;
    Access::rulerDown(grid, across, 1, border(across, 1), 100);
    EXPECT_TRUE(Access::text2(grid).isHidden());
    EXPECT_EQ(grid.CurTextID, -1);
    EXPECT_FALSE(Access::rulerDrag(grid).colDragging);
}

// Wherever a drag ends, its feedback goes: a release on the page ends a row drag with both guide lines and
// the tip hidden, and a release while the table is locked hides them too.
TEST_F(RulerDragging, EveryEndOfADragHidesItsFeedback)
{
    const float b = border(down, 2);
    const float h = grid.RowHeight(2);
    Access::rulerDown(grid, down, 1, 100, b);
    Access::rulerMove(grid, down, 1, 100, b + 400);
    ASSERT_FALSE(Access::lh1(grid).isHidden());
    const float originY = QGrid2ViewAccess::placement(grid).originY;
    ChangedCount changed(grid);
    Access::pageRelease(grid, 500, b + 400 - originY);
    EXPECT_FLOAT_EQ(grid.RowHeight(2), h + 400);
    EXPECT_EQ(changed.count(), 1);

    Access::rulerDown(grid, down, 1, 100, border(down, 2));
    Access::rulerMove(grid, down, 1, 100, border(down, 2) + 400);
    grid.setTableLocked(true);
    Access::rulerUp(grid, down, 1, 100, border(down, 2) + 400);
    EXPECT_TRUE(feedbackHidden());
    EXPECT_FLOAT_EQ(grid.RowHeight(2), h + 400);
}

} // namespace

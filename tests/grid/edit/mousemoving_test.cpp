// Picking and moving drawing objects with the mouse in drawing mode: painting order on a press, the dragged
// outline kept within the page surface, the commit on the left release, the report on the right release,
// the move pointer over objects.
#include "../view/objecttesting.h"
#include "edittesting.h"
#include "grid/edit/pagepointers.h"

using namespace Qt::StringLiterals;
using lattix::ObjectKind;
using lattix::QGrid2ObjectAccess;
using lattix::QGrid2ViewAccess;
using namespace objecttesting;

namespace {

using Access = QGrid2ObjectAccess;

class MouseMoving : public DrawingModeTest
{
protected:
    void SetUp() override
    {
        DrawingModeTest::SetUp();
        const QRectF surface = lattix::geometryTwips(QGrid2ViewAccess::back1(grid));
        W = float(surface.width());
        H = float(surface.height());
    }
    bool movePointerShown() const
    {
        return QGrid2ViewAccess::back1(grid).cursor().pixmap().toImage() ==
               lattix::pointers::move().toImage();
    }
    float W = 0;
    float H = 0;
};

// On the overlap of a line and a circle the line is picked, moved and committed; the circle stays.
TEST_F(MouseMoving, ThePressPicksInPaintingOrderAndTheDragMovesThatObject)
{
    addShape(*grid.LLines, 1, 1000, 1000, 3000, 1000);
    addShape(*grid.CCircles, 2, 2000, 1000, 2500, 1500);
    ChangedCount changed(grid);
    Access::down(grid, 1, 2000, 1000);
    EXPECT_EQ(grid.CurLineID, 1);
    EXPECT_FALSE(Access::line1(grid).isHidden());
    Access::move(grid, 1, 2500, 1600);
    const auto &outline = Access::line1(grid);
    EXPECT_EQ(QList<float>({outline.X1(), outline.Y1(), outline.X2(), outline.Y2()}),
              QList<float>({1500, 1600, 3500, 1600}));
    EXPECT_TRUE(grid.IsMovingObj);
    const auto line = grid.LLines->Item(1);
    EXPECT_EQ(line->X1, 1000); // only the outline moves until the release
    Access::up(grid, 1, 2500, 1600);
    EXPECT_EQ(QList<float>({line->X1, line->Y1, line->X2, line->Y2}), QList<float>({1500, 1600, 3500, 1600}));
    const auto circle = grid.CCircles->Item(2);
    EXPECT_EQ(QList<float>({circle->X1, circle->Y1}), QList<float>({2000, 1000}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(grid.CurLineID, 1); // kept for the keyboard and the delete commands
}

// The box outlines keep 60 twips from every edge; a line drawn from right to left 20, one drawn from left to
// right 60; the triangle's apex and base 60 from the top and bottom.
TEST_F(MouseMoving, TheDraggedOutlineStaysOnTheSurface)
{
    addShape(*grid.RRectangles, 1, 3000, 3000, 3500, 3300); // a box 1000 x 600 at (2500, 2700)
    Access::down(grid, 1, 3000, 3000);
    Access::move(grid, 1, 0, 0);
    const auto &rect = Access::shapeRect(grid);
    EXPECT_EQ(QList<float>({rect.Left(), rect.Top()}), QList<float>({60, 60}));
    Access::move(grid, 1, W + 5000, H + 5000);
    EXPECT_EQ(QList<float>({rect.Left() + rect.Width(), rect.Top() + rect.Height()}), QList<float>({W - 60, H - 60}));
    Access::up(grid, 1, W + 5000, H + 5000);
    const auto r = grid.RRectangles->Item(1);
    EXPECT_EQ(QList<float>({r->X2, r->Y2}), QList<float>({W - 60, H - 60}));

    addShape(*grid.LLines, 1, 3000, 3000, 2000, 3500); // right to left
    addShape(*grid.LLines, 2, 6000, 6000, 7000, 6500); // left to right
    Access::down(grid, 1, 2500, 3200);
    Access::move(grid, 1, -5000, -5000);
    const auto &line = Access::line1(grid);
    EXPECT_EQ(QList<float>({line.X2(), line.Y1()}), QList<float>({20, 20}));
    Access::up(grid, 1, -5000, -5000);
    Access::down(grid, 1, 6500, 6200);
    Access::move(grid, 1, -5000, -5000);
    EXPECT_EQ(QList<float>({line.X1(), line.Y1()}), QList<float>({60, 60}));
    Access::up(grid, 1, -5000, -5000);

    addShape(*grid.TTriangles, 1, 5000, 9000, 5300, 9200); // apex 400 above a base 600 wide
    Access::down(grid, 1, 5000, 9000);
    Access::move(grid, 1, 5000, -5000);
    EXPECT_EQ(QList<float>({Access::l1(grid).Y2(), Access::l3(grid).Y1()}), QList<float>({60, 460}));
    Access::move(grid, 1, 5000, H + 5000);
    EXPECT_EQ(Access::l3(grid).Y1(), H - 60);
}

// A drop less than 30 page twips from the start changes nothing and raises no Changed.
TEST_F(MouseMoving, ASmallDragLeavesTheObject)
{
    addShape(*grid.CCircles, 1, 4000, 4000, 4300, 4200);
    ChangedCount changed(grid);
    Access::drag(grid, 4000, 4000, 4029, 3971);
    const auto c = grid.CCircles->Item(1);
    EXPECT_EQ(QList<float>({c->X1, c->Y1}), QList<float>({4000, 4000}));
    EXPECT_EQ(changed.count(), 0);
}

// A right release reports the first kind picked since the last report, once; a click on empty page then
// reports nothing. A left pick followed by a right click elsewhere still reports it.
TEST_F(MouseMoving, ARightReleaseReportsThePickedObject)
{
    addShape(*grid.RRectangles, 1, 3000, 3000, 3500, 3300);
    addShape(*grid.LLines, 1, 6000, 6000, 7000, 6000);
    QStringList reports;
    QObject::connect(&grid, &lattix::QGrid2::ObjLineUp, [&](qint16 b, qint16, float, float) { reports << u"Line%1"_s.arg(b); });
    QObject::connect(&grid, &lattix::QGrid2::ObjRectangleUp, [&](qint16 b, qint16, float, float) { reports << u"Rect%1"_s.arg(b); });
    QObject::connect(&grid, &lattix::QGrid2::ObjCircleUp, [&](qint16, qint16, float, float) { reports << u"Circle"_s; });

    Access::down(grid, 2, 3000, 3000);
    Access::up(grid, 2, 3000, 3000);
    EXPECT_EQ(reports, QStringList{u"Rect2"_s});
    Access::down(grid, 2, 9000, 9000);
    Access::up(grid, 2, 9000, 9000);
    EXPECT_EQ(reports, QStringList{u"Rect2"_s});

    Access::down(grid, 1, 6500, 6000);
    Access::up(grid, 1, 6500, 6000);
    Access::down(grid, 2, 9000, 9000);
    Access::up(grid, 2, 9000, 9000);
    EXPECT_EQ(reports, QStringList({u"Rect2"_s, u"Line2"_s}));
}

// With the circle tool armed, a press on a line picks it (its outline shows) and the drag draws a circle;
// the creation hides the outlines.
TEST_F(MouseMoving, AToolOfAnotherKindDrawsOverAPickedObject)
{
    addShape(*grid.LLines, 1, 1000, 1000, 3000, 1000);
    grid.DrawCircle = true;
    Access::down(grid, 1, 2000, 1000);
    EXPECT_EQ(grid.CurLineID, 1);
    Access::move(grid, 1, 2400, 1300);
    EXPECT_FALSE(Access::line1(grid).isHidden());
    EXPECT_FALSE(Access::shapeCircle(grid).isHidden());
    Access::up(grid, 1, 2400, 1300);
    EXPECT_EQ(grid.CCircles->Count(), 1);
    EXPECT_TRUE(Access::line1(grid).isHidden());
    const auto line = grid.LLines->Item(1);
    EXPECT_EQ(QList<float>({line->X1, line->Y1}), QList<float>({1000, 1000}));
}

// Resting on any object shows the move pointer; leaving it the standard arrow.
TEST_F(MouseMoving, ThePointerShowsTheMovePictureOverAnObject)
{
    addText(*grid.TextPots, 1, u"说明"_s, 2000, 2000, 1500, 300);
    Access::move(grid, 0, 2500, 2100);
    EXPECT_TRUE(movePointerShown());
    Access::move(grid, 0, 8000, 8000);
    EXPECT_FALSE(movePointerShown());
    EXPECT_EQ(grid.CurTextID, -1); // the hover picks nothing
}

} // namespace

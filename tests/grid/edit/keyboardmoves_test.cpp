// Moving the picked object with Ctrl and the arrow keys: the timers' steps and margins, the commit on the
// key's release, and the ends of a move: any arrow release and the loss of the focus stop every timer.
#include "../view/objecttesting.h"

using namespace Qt::StringLiterals;
using lattix::ObjectKind;
using lattix::QGrid2ObjectAccess;
using namespace objecttesting;

namespace {

constexpr qint16 left = 37, up = 38, right = 39, down = 40;
constexpr qint16 ctrl = 2;

class KeyboardMoves : public viewtesting::ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        sizeAndPaint(900, 1200);
    }
    void tick(ObjectKind kind, Qt::Orientation axis, int index, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QGrid2ObjectAccess::timer(grid, kind, axis, index).fire();
    }
    double surfaceWidth() const { return lattix::geometryTwips(lattix::QGrid2ViewAccess::back1(grid)).width(); }
};

TEST_F(KeyboardMoves, CtrlAndAnArrowStartTheTimerOfTheFirstPickedKind)
{
    grid.CurCircleID = 4;
    grid.CurLineID = 2;
    EXPECT_TRUE(QGrid2ObjectAccess::keyDown(grid, right, ctrl));
    EXPECT_TRUE(QGrid2ObjectAccess::timer(grid, ObjectKind::Line, Qt::Horizontal, 1).isEnabled());
    EXPECT_EQ(QGrid2ObjectAccess::enabledTimers(grid), 1);
    EXPECT_TRUE(QGrid2ObjectAccess::keyDown(grid, up, ctrl));
    EXPECT_TRUE(QGrid2ObjectAccess::timer(grid, ObjectKind::Line, Qt::Vertical, 0).isEnabled());
    EXPECT_EQ(QGrid2ObjectAccess::timer(grid, ObjectKind::Line, Qt::Vertical, 0).interval(), 150);

    lattix::QGrid2 other;
    other.UserControl_InitProperties();
    EXPECT_FALSE(QGrid2ObjectAccess::keyDown(other, right, 0)); // no Ctrl: the cell keys' business
    EXPECT_TRUE(QGrid2ObjectAccess::keyDown(other, right, ctrl)); // nothing picked: nothing starts
    EXPECT_EQ(QGrid2ObjectAccess::enabledTimers(other), 0);
    other.CurRectID = 1;
    EXPECT_FALSE(QGrid2ObjectAccess::keyDown(other, right, ctrl | 1));
    EXPECT_EQ(QGrid2ObjectAccess::enabledTimers(other), 0);
}

TEST_F(KeyboardMoves, EveryTickStepsTheOutline20TwipsUntilItsMargin)
{
    auto &line = QGrid2ObjectAccess::line1(grid);
    line.setX1(11);
    line.setX2(500);
    tick(ObjectKind::Line, Qt::Horizontal, 0);
    EXPECT_EQ(QList<float>({line.X1(), line.X2()}), QList<float>({-9, 480}));
    tick(ObjectKind::Line, Qt::Horizontal, 0);
    EXPECT_EQ(QList<float>({line.X1(), line.X2()}), QList<float>({-9, 480}));

    auto &rect = QGrid2ObjectAccess::shapeRect(grid);
    rect.Move(20, 300, 400, 200);
    tick(ObjectKind::Rectangle, Qt::Horizontal, 0);
    EXPECT_EQ(rect.Left(), 20);
    const float w = float(surfaceWidth());
    rect.Move(w - 1000, 300, 960, 200); // right edge at W - 40: one step right, then W - 20 stops it
    tick(ObjectKind::Rectangle, Qt::Horizontal, 1, 3);
    EXPECT_EQ(rect.Left(), w - 980);
    tick(ObjectKind::Rectangle, Qt::Vertical, 1, 2);
    EXPECT_EQ(rect.Top(), 340);

    auto &text = QGrid2ObjectAccess::shape1(grid);
    text.Move(100, 45, 300, 200);
    tick(ObjectKind::Text, Qt::Vertical, 0, 3);
    EXPECT_EQ(text.Top(), 5);

    auto &l1 = QGrid2ObjectAccess::l1(grid);
    auto &l2 = QGrid2ObjectAccess::l2(grid);
    auto &l3 = QGrid2ObjectAccess::l3(grid);
    for (lattix::LineShape *side : {&l1, &l2, &l3}) {
        side->setX1(61);
        side->setX2(300);
        side->setY1(500);
        side->setY2(700);
    }
    l2.setX2(40); // the whole triangle stops once one end is at the margin
    tick(ObjectKind::Triangle, Qt::Horizontal, 0, 3);
    EXPECT_EQ(QList<float>({l1.X1(), l2.X2(), l3.X2()}), QList<float>({41, 20, 280}));
}

// Ctrl+Right held for one tick (20 twips) is dropped at zoom 1; two ticks (40) are applied.
TEST_F(KeyboardMoves, TheReleaseCommitsDeselectsAndRaisesChanged)
{
    for (const int ticks : {1, 2}) {
        auto circle = addShape(*grid.CCircles, 1, 3000, 3000, 3300, 3200);
        ChangedCount changed(grid);
        float x = 3000, y = 3000;
        grid.CurCircleID = grid.GetCircleID(x, y);
        ASSERT_EQ(grid.CurCircleID, 1);
        QGrid2ObjectAccess::keyDown(grid, right, ctrl);
        tick(ObjectKind::Circle, Qt::Horizontal, 1, ticks);
        QGrid2ObjectAccess::keyUp(grid, right, ctrl);
        EXPECT_EQ(circle->X1, ticks == 1 ? 3000 : 3040);
        EXPECT_EQ(circle->X2, ticks == 1 ? 3300 : 3340);
        EXPECT_EQ(grid.CurCircleID, -1);
        EXPECT_EQ(changed.count(), ticks == 1 ? 1 : 2); // the commit's and the release's
        EXPECT_EQ(QGrid2ObjectAccess::shapeCircle(grid).isHidden(), ticks == 2);
        EXPECT_EQ(QGrid2ObjectAccess::enabledTimers(grid), 0);
        grid.CCircles->Clear();
    }
}

TEST_F(KeyboardMoves, AnyArrowReleaseEndsARunningMoveAndStopsEveryTimer)
{
    auto line = addShape(*grid.LLines, 1, 3000, 3000, 4000, 3000);
    ChangedCount changed(grid);
    grid.CurLineID = grid.GetLineID(3500, 3000);
    QGrid2ObjectAccess::keyDown(grid, right, ctrl);
    QGrid2ObjectAccess::keyDown(grid, down, ctrl);
    tick(ObjectKind::Line, Qt::Horizontal, 1, 2);
    tick(ObjectKind::Line, Qt::Vertical, 1, 2);

    QGrid2ObjectAccess::keyUp(grid, up, 0); // Ctrl was let go first
    EXPECT_EQ(QGrid2ObjectAccess::enabledTimers(grid), 0);
    EXPECT_EQ(QList<float>({line->X1, line->Y1, line->X2, line->Y2}), QList<float>({3040, 3040, 4040, 3040}));
    EXPECT_EQ(grid.CurLineID, -1);
    EXPECT_EQ(changed.count(), 2);

    // With no move running, a release without Ctrl is the cell keys' and changes nothing.
    grid.CurLineID = 1;
    QGrid2ObjectAccess::keyUp(grid, left, 0);
    QGrid2ObjectAccess::keyUp(grid, 65, ctrl); // not an arrow
    EXPECT_EQ(grid.CurLineID, 1);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(KeyboardMoves, LosingTheFocusEndsTheMove)
{
    auto text = addText(*grid.TextPots, 3, u"丙"_s, 2000, 2000, 600, 300);
    ChangedCount changed(grid);
    grid.CurTextID = grid.GetTextPotID(2100, 2100);
    QGrid2ObjectAccess::keyDown(grid, up, ctrl);
    tick(ObjectKind::Text, Qt::Vertical, 0, 3);
    QGrid2ObjectAccess::focusLost(grid);
    EXPECT_EQ(QGrid2ObjectAccess::enabledTimers(grid), 0);
    EXPECT_EQ(text->Y, 1940);
    EXPECT_EQ(grid.CurTextID, -1);
    EXPECT_EQ(changed.count(), 2);

    // Losing the focus with no move running changes nothing.
    grid.CurTextID = 3;
    QGrid2ObjectAccess::focusLost(grid);
    EXPECT_EQ(grid.CurTextID, 3);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(KeyboardMoves, AReleaseWhoseObjectIsGoneOnlyDeselects)
{
    addShape(*grid.RRectangles, 2, 3000, 3000, 3300, 3200);
    ChangedCount changed(grid);
    grid.CurRectID = grid.GetRectID(3000, 3000);
    QGrid2ObjectAccess::keyDown(grid, left, ctrl);
    tick(ObjectKind::Rectangle, Qt::Horizontal, 0, 3);
    grid.DeleteRect();
    QGrid2ObjectAccess::keyUp(grid, left, ctrl);
    EXPECT_EQ(grid.CurRectID, -1);
    EXPECT_EQ(changed.count(), 2); // the move's and the deletion's; none for the release
    EXPECT_EQ(grid.RRectangles->Count(), 0);
}

} // namespace

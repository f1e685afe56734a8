// Creating drawing objects with the mouse in drawing mode: the armed tool, the rubber band, the 60-twip
// threshold at every zoom, the IDs after the counters, the events, the text object's editor.
#include "../view/objecttesting.h"
#include "edittesting.h"

using namespace Qt::StringLiterals;
using lattix::ObjectKind;
using lattix::QGrid2ObjectAccess;
using lattix::QGrid2ViewAccess;
using namespace objecttesting;

namespace {

using Access = QGrid2ObjectAccess;

class MouseDrawing : public DrawingModeTest
{
protected:
    void choose(ObjectKind tool)
    {
        grid.DrawLine = tool == ObjectKind::Line;
        grid.DrawCircle = tool == ObjectKind::Circle;
        grid.DrawTriangle = tool == ObjectKind::Triangle;
        grid.DrawRectangle = tool == ObjectKind::Rectangle;
        grid.AddText = tool == ObjectKind::Text;
    }
    int count(ObjectKind kind) const
    {
        switch (kind) {
        case ObjectKind::Line: return grid.LLines->Count();
        case ObjectKind::Circle: return grid.CCircles->Count();
        case ObjectKind::Triangle: return grid.TTriangles->Count();
        case ObjectKind::Rectangle: return grid.RRectangles->Count();
        case ObjectKind::Text: break;
        }
        return grid.TextPots->Count();
    }
    void clearObjects()
    {
        grid.LLines->Clear();
        grid.CCircles->Clear();
        grid.TTriangles->Clear();
        grid.RRectangles->Clear();
        grid.TextPots->Clear();
    }
    void recordReleases()
    {
        QObject::connect(&grid, &lattix::QGrid2::ReleaseLine, [this] { m_releases << u"Line"_s; });
        QObject::connect(&grid, &lattix::QGrid2::ReleaseCircle, [this] { m_releases << u"Circle"_s; });
        QObject::connect(&grid, &lattix::QGrid2::ReleaseTri, [this] { m_releases << u"Tri"_s; });
        QObject::connect(&grid, &lattix::QGrid2::ReleaseRect, [this] { m_releases << u"Rect"_s; });
        QObject::connect(&grid, &lattix::QGrid2::ReleaseText, [this] { m_releases << u"Text"_s; });
    }
    QStringList m_releases;
};

const ObjectKind shapeKinds[] = {ObjectKind::Line, ObjectKind::Circle, ObjectKind::Triangle, ObjectKind::Rectangle};

QString nameOf(ObjectKind kind)
{
    const QString names[] = {u"Line"_s, u"Circle"_s, u"Tri"_s, u"Rect"_s, u"Text"_s};
    return names[int(kind)];
}

// More than 60 page twips in either direction creates the object; 60 does not, at any zoom.
TEST_F(MouseDrawing, AnObjectIsCreatedOnlyPastSixtyPageTwips)
{
    const struct
    {
        float zoom, dx, dy;
        bool created;
    } cases[] = {
        {1, 60, 60, false}, {1, 61, 0, true}, {1, 0, 61, true},     {1, -61, 0, true},
        {1, -60, -60, false}, {2, 100, 100, false}, {2, 120, 0, false}, {2, 122, 0, true},
        {0.5, 31, 31, true},
    };
    recordReleases();
    for (const ObjectKind tool : shapeKinds) {
        for (const auto &c : cases) {
            grid.setZoomFactor(c.zoom);
            choose(tool);
            clearObjects(); // a press on an earlier object would pick it instead of drawing
            const int before = count(tool);
            m_releases.clear();
            ChangedCount changed(grid);
            Access::drag(grid, 3000, 3000, 3000 + c.dx, 3000 + c.dy);
            const QString what = nameOf(tool) + u" zoom %1 by %2,%3"_s.arg(c.zoom).arg(c.dx).arg(c.dy);
            EXPECT_EQ(count(tool) - before, c.created ? 1 : 0) << qPrintable(what);
            EXPECT_EQ(m_releases, c.created ? QStringList{nameOf(tool)} : QStringList{}) << qPrintable(what);
            EXPECT_EQ(changed.count(), c.created ? 1 : 0) << qPrintable(what);
        }
    }
}

// A line keeps its ends as drawn; a circle, triangle or rectangle is drawn from its centre. Coordinates are
// page twips, the new object has colour 0, width 1 and no fill, and its kind's selection is none.
TEST_F(MouseDrawing, TheNewObjectHoldsThePointsAsDrawnInPageTwips)
{
    grid.setZoomFactor(2);
    const auto check = [](const lattix::ShapeObject &o) {
        EXPECT_EQ(o.ID, 1);
        EXPECT_EQ(QList<float>({o.X1, o.Y1, o.X2, o.Y2}), QList<float>({1300, 1000, 1000, 1200}));
        EXPECT_EQ(o.ForeColor, 0);
        EXPECT_EQ(o.LineWidth, 1);
        EXPECT_EQ(o.DrawMode, 1);
    };
    for (const ObjectKind tool : shapeKinds) {
        clearObjects();
        choose(tool);
        Access::drag(grid, 2600, 2000, 2000, 2400);
        switch (tool) {
        case ObjectKind::Line: check(*grid.LLines->Item(1)); break;
        case ObjectKind::Circle: check(*grid.CCircles->Item(1)); break;
        case ObjectKind::Triangle: check(*grid.TTriangles->Item(1)); break;
        case ObjectKind::Rectangle: check(*grid.RRectangles->Item(1)); break;
        case ObjectKind::Text: break;
        }
        EXPECT_EQ(currentIDs(grid), QList<vb::Long>({-1, -1, -1, -1, -1}));
    }
    EXPECT_EQ(Access::lastIDs(grid), QList<vb::Long>({1, 1, 1, 1, 0}));

    grid.setZoomFactor(1);
    choose(ObjectKind::Circle);
    Access::drag(grid, 1000, 1000, 1300, 1200);
    const auto circle = grid.CCircles->Item(2);
    EXPECT_EQ(QList<float>({circle->X1, circle->Y1, circle->X2, circle->Y2}), QList<float>({1000, 1000, 1300, 1200}));
}

// The new object is drawn at once, as a whole repaint of the page with it draws it.
TEST_F(MouseDrawing, TheNewObjectIsOnThePageSurface)
{
    choose(ObjectKind::Rectangle);
    Access::drag(grid, 5000, 5000, 5600, 5400);
    const QImage drawn = QGrid2ViewAccess::back1(grid).image().copy();
    QGrid2ViewAccess::paint(grid);
    EXPECT_EQ(drawn, QGrid2ViewAccess::back1(grid).image());
    EXPECT_NE(drawn.pixel(int(4400 / 15.0), int(5000 / 15.0)), qRgb(255, 255, 255)); // its left side
}

// IDs go on from the kind's counter, also after a deletion; an ID a host already gave is passed over.
TEST_F(MouseDrawing, IDsContinueFromTheCounter)
{
    choose(ObjectKind::Line);
    for (int i = 0; i < 3; ++i)
        Access::drag(grid, 1000, 1000 + i * 500, 3000, 1000 + i * 500);
    grid.CurLineID = 2;
    grid.DeleteLine();
    Access::drag(grid, 1000, 4000, 3000, 4000);
    EXPECT_TRUE(grid.LLines->Item(4));
    EXPECT_FALSE(grid.LLines->Item(2));

    addShape(*grid.LLines, 5, 0, 0, 10, 10);
    Access::drag(grid, 1000, 5000, 3000, 5000);
    EXPECT_TRUE(grid.LLines->Item(6));
    EXPECT_EQ(Access::lastIDs(grid)[0], 6);
}

// The rubber band follows each left drag step, solid and black, and only moves an outline.
TEST_F(MouseDrawing, TheRubberBandFollowsTheDrag)
{
    grid.setZoomFactor(1);
    choose(ObjectKind::Line);
    Access::down(grid, 1, 2000, 2000);
    grid.IsMovingObj = true;
    Access::move(grid, 1, 2500, 1500);
    const auto &line = Access::line1(grid);
    EXPECT_FALSE(line.isHidden());
    EXPECT_EQ(QList<float>({line.X1(), line.Y1(), line.X2(), line.Y2()}), QList<float>({2000, 2000, 2500, 1500}));
    EXPECT_FALSE(grid.IsMovingObj);
    EXPECT_EQ(grid.LLines->Count(), 0);

    choose(ObjectKind::Triangle);
    Access::down(grid, 1, 2000, 2000);
    Access::move(grid, 1, 2300, 2200);
    const auto &base = Access::l3(grid);
    EXPECT_EQ(QList<float>({base.X1(), base.Y1(), base.X2(), base.Y2()}), QList<float>({1700, 2200, 2300, 2200}));
    Access::up(grid, 1, 2300, 2200);
    for (const auto *outline : {&Access::l1(grid), &Access::l2(grid), &Access::l3(grid)})
        EXPECT_TRUE(outline->isHidden());
}

// A right-button drag with a tool chosen draws no band and creates nothing; a left drag with no tool chosen
// draws nothing unless a tool stayed armed from a creation.
TEST_F(MouseDrawing, OnlyAnArmedToolDraws)
{
    choose(ObjectKind::Rectangle);
    Access::down(grid, 2, 2000, 2000);
    Access::move(grid, 2, 3000, 3000);
    Access::up(grid, 2, 3000, 3000);
    EXPECT_TRUE(Access::shapeRect(grid).isHidden());
    EXPECT_EQ(grid.RRectangles->Count(), 0);

    choose(ObjectKind::Rectangle);
    grid.DrawRectangle = false;
    Access::down(grid, 1, 2000, 2000);
    Access::move(grid, 1, 3000, 3000);
    EXPECT_TRUE(Access::shapeRect(grid).isHidden());
    Access::up(grid, 1, 3000, 3000);
    EXPECT_EQ(grid.RRectangles->Count(), 0);

    choose(ObjectKind::Rectangle);
    Access::drag(grid, 2000, 2000, 3000, 3000);
    ASSERT_EQ(grid.RRectangles->Count(), 1);
    grid.DrawRectangle = false; // the host lets the tool go; the armed tool stays until the next left press
    EXPECT_EQ(Access::armedTool(grid), ObjectKind::Rectangle);
    Access::move(grid, 1, 3500, 3500);
    EXPECT_FALSE(Access::shapeRect(grid).isHidden());

    // A release that creates nothing disarms.
    choose(ObjectKind::Circle);
    Access::down(grid, 1, 8000, 8000);
    Access::up(grid, 1, 8010, 8010);
    EXPECT_EQ(Access::armedTool(grid), std::nullopt);
}

// A text drag gives a box of one line of 12 points at the zoom, at least 300 display twips wide; the new
// text object opens its editor over the box at once, and an empty edit removes it.
TEST_F(MouseDrawing, ATextDragCreatesATextObjectAndOpensItsEditor)
{
    recordReleases();
    grid.setZoomFactor(2);
    choose(ObjectKind::Text);
    Access::down(grid, 1, 4000, 3000);
    Access::move(grid, 1, 3000, 3400); // leftwards
    const auto &box = Access::shape1(grid);
    EXPECT_FALSE(box.isHidden());
    EXPECT_EQ(QList<float>({box.Left(), box.Top(), box.Width()}), QList<float>({4000, 3000, 300}));
    const float points = 24; // 12 x 2, as the screen realises it
    EXPECT_FLOAT_EQ(box.Height(), points * 20);
    ChangedCount changed(grid);
    Access::up(grid, 1, 3000, 3400);

    ASSERT_EQ(grid.TextPots->Count(), 1);
    const auto o = grid.TextPots->Item(1);
    EXPECT_EQ(grid.CurTextID, 1);
    EXPECT_EQ(QList<float>({o->X, o->Y, o->Width, o->Height}), QList<float>({2000, 1500, 150, points * 10}));
    EXPECT_EQ(o->FontName, u"宋体"_s);
    EXPECT_FLOAT_EQ(o->FontSize, 12);
    EXPECT_EQ(o->ForeColor, 0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_releases, QStringList{u"Text"_s});
    const auto &editor = Access::text2(grid);
    EXPECT_FALSE(editor.isHidden());
    EXPECT_TRUE(editor.text().isEmpty());
    EXPECT_TRUE(box.isHidden());
    EXPECT_EQ(Access::armedTool(grid), ObjectKind::Text);

    Access::text2Validate(grid); // left empty: the object goes
    EXPECT_EQ(grid.TextPots->Count(), 0);
}

// A press on a text object with the text tool picks it and disarms the tool: the drag moves the object and
// creates none.
TEST_F(MouseDrawing, ATextToolPressOnATextObjectMovesIt)
{
    recordReleases();
    addText(*grid.TextPots, 1, u"说明"_s, 2000, 2000, 1500, 300);
    choose(ObjectKind::Text);
    Access::down(grid, 1, 2500, 2100);
    EXPECT_TRUE(Access::textObjectHit(grid));
    EXPECT_EQ(Access::armedTool(grid), std::nullopt);
    EXPECT_EQ(grid.CurTextID, 1);
    Access::move(grid, 1, 3500, 2600);
    Access::up(grid, 1, 3500, 2600);
    EXPECT_EQ(grid.TextPots->Count(), 1);
    EXPECT_EQ(QList<float>({grid.TextPots->Item(1)->X, grid.TextPots->Item(1)->Y}), QList<float>({3000, 2500}));
    EXPECT_TRUE(m_releases.isEmpty());
    EXPECT_TRUE(Access::text2(grid).isHidden());
}

} // namespace

// Hit tests at the edges of each kind's box, the outline a hit shows, and the move commits: a move under 30
// page twips is dropped, one of 30 or more applied, with the object's size kept.
#include "objecttesting.h"

using namespace Qt::StringLiterals;
using lattix::ObjectKind;
using lattix::QGrid2ObjectAccess;
using namespace objecttesting;

namespace {

// Starts each test with a painted grid that holds none of the objects the test adds itself.
class ObjectHits : public viewtesting::ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        sizeAndPaint(900, 1200);
    }
    vb::Long circleAt(float x, float y) { return grid.GetCircleID(x, y); }
};

TEST_F(ObjectHits, EachKindIsHitStrictlyInsideItsBox)
{
    // The box is 1000 to 3000 across and 1900 to 2100 down, so y = 1901 hits and y = 1900, on the
    // edge, does not.
    addShape(*grid.LLines, 1, 1000, 2000, 3000, 2000);     // horizontal: widened by 100 up and down
    // At x = 2900 the line itself runs at y = 6900, yet the point (2900, 5100) counts as a hit
    // because only the box is tested.
    addShape(*grid.LLines, 2, 1000, 5000, 3000, 7000);     // diagonal: its whole box, not widened
    // The first point is the centre and the second a corner, so half the size is 500 by 300 and
    // the box is 5500 to 6500 across and 5700 to 6300 down.
    addShape(*grid.RRectangles, 3, 6000, 6000, 6500, 6300);
    addShape(*grid.TTriangles, 4, 6000, 9000, 6500, 9300);
    // A text is given by its top left corner and full size. Its box is 50 wide, 1000 to 1050, and
    // is not widened the way a flat line's is.
    addText(*grid.TextPots, 5, u"甲"_s, 1000, 9000, 50, 400);
    const struct
    {
        QString what;
        float x, y;
        // The id each search should give, or -1 for no hit.
        vb::Long line, rect, tri, text;
    } cases[] = {
        {u"just inside the widened top"_s, 2000, 1901, 1, -1, -1, -1},
        {u"just inside the widened bottom"_s, 2000, 2099, 1, -1, -1, -1},
        {u"on the widened top"_s, 2000, 1900, -1, -1, -1, -1},
        {u"on the end point (left edge)"_s, 1000, 2000, -1, -1, -1, -1},
        {u"far from the diagonal, inside its box"_s, 2900, 5100, 2, -1, -1, -1},
        {u"rectangle left edge"_s, 5500, 6000, -1, -1, -1, -1},
        {u"rectangle just inside"_s, 5501, 5701, -1, 3, -1, -1},
        {u"rectangle bottom edge"_s, 6000, 6300, -1, -1, -1, -1},
        {u"triangle box corner, outside the figure"_s, 5510, 8710, -1, -1, 4, -1},
        {u"text left edge"_s, 1000, 9200, -1, -1, -1, -1},
        {u"text inside"_s, 1025, 9200, -1, -1, -1, 5},
        {u"text right edge: no widening"_s, 1050, 9200, -1, -1, -1, -1},
    };
    // All four searches run at each point, which also shows that a hit on one kind is not reported
    // by another.
    for (const auto &c : cases) {
        EXPECT_EQ(grid.GetLineID(c.x, c.y), c.line) << qPrintable(c.what);
        EXPECT_EQ(grid.GetRectID(c.x, c.y), c.rect) << qPrintable(c.what);
        EXPECT_EQ(grid.GetTriID(c.x, c.y), c.tri) << qPrintable(c.what);
        EXPECT_EQ(grid.GetTextPotID(c.x, c.y), c.text) << qPrintable(c.what);
    }
}

TEST_F(ObjectHits, AtZoomTwoTheBoxesAreDisplayTwipsAndTheFirstAddedWins)
{
    lattix::QGrid2ViewAccess::setZoomStore(grid, 2);
    // Half the size is 10, so at zoom 2 the box runs from 1980 to 2020 both ways.
    addShape(*grid.CCircles, 7, 1000, 1000, 1010, 1010);
    // Shares the centre but runs from 1600 to 2400. Its lower id must not matter at (2000, 2000),
    // where both circles are hit and the one added first answers.
    addShape(*grid.CCircles, 3, 1000, 1000, 1200, 1200);
    EXPECT_EQ(circleAt(2000, 2000), 7);
    EXPECT_EQ(circleAt(1980, 2000), 3); // the first circle's edge
    EXPECT_EQ(circleAt(2021, 2000), 3);
    EXPECT_EQ(circleAt(2401, 2000), -1);
    EXPECT_EQ(grid.GetRectID(2000, 2000), -1); // an empty collection
}

TEST_F(ObjectHits, AHitShowsItsOutlineDottedInDisplayTwips)
{
    lattix::QGrid2ViewAccess::setZoomStore(grid, 2);
    addShape(*grid.LLines, 1, 1000, 1000, 2000, 1500);
    // The corner lies above the centre here, and left of it for the triangle below; the outline's
    // size must still come out positive.
    addShape(*grid.RRectangles, 2, 3000, 3000, 3200, 2900);
    addShape(*grid.TTriangles, 3, 5000, 5000, 4800, 5100);
    addText(*grid.TextPots, 4, u"乙"_s, 1000, 7000, 600, 300);

    // The search itself places and shows the outline, so each hit has to succeed before the
    // outline is read.
    ASSERT_EQ(grid.GetLineID(3000, 2500), 1);
    const lattix::LineShape &line = QGrid2ObjectAccess::line1(grid);
    EXPECT_EQ(QList<float>({line.X1(), line.Y1(), line.X2(), line.Y2()}), QList<float>({2000, 2000, 4000, 3000}));
    EXPECT_FALSE(line.isHidden());

    ASSERT_EQ(grid.GetRectID(6000, 6000), 2);
    const lattix::BoxShape &rect = QGrid2ObjectAccess::shapeRect(grid);
    // Left is (3000 - 200) * 2 = 5600, top (3000 - 100) * 2 = 5800, and the size is twice the half
    // sizes, zoomed: 800 by 400.
    EXPECT_EQ(QList<float>({rect.Left(), rect.Top(), rect.Width(), rect.Height()}),
              QList<float>({5600, 5800, 800, 400}));
    EXPECT_FALSE(rect.isHidden());

    ASSERT_EQ(grid.GetTriID(10000, 10000), 3);
    const auto ends = [](const lattix::LineShape &l) { return QList<float>({l.X1(), l.Y1(), l.X2(), l.Y2()}); };
    // The sides join at the top middle (10000, 9800) and at the two lower corners, at y = (5000 +
    // 100) * 2 = 10200.
    EXPECT_EQ(ends(QGrid2ObjectAccess::l1(grid)), QList<float>({9600, 10200, 10000, 9800}));
    EXPECT_EQ(ends(QGrid2ObjectAccess::l2(grid)), QList<float>({10000, 9800, 10400, 10200}));
    EXPECT_EQ(ends(QGrid2ObjectAccess::l3(grid)), QList<float>({9600, 10200, 10400, 10200}));

    ASSERT_EQ(grid.GetTextPotID(2100, 14100), 4);
    const lattix::BoxShape &box = QGrid2ObjectAccess::shape1(grid);
    EXPECT_EQ(QList<float>({box.Left(), box.Top(), box.Width(), box.Height()}),
              QList<float>({2000, 14000, 1200, 600}));
    EXPECT_FALSE(box.isHidden());
}

// The outline is placed by hand where a drag or the keyboard would leave it, then committed.
TEST_F(ObjectHits, AMoveUnder30PageTwipsIsDroppedOneOf30IsApplied)
{
    for (const vb::Single zoom : {1.0f, 2.0f}) {
        lattix::QGrid2ViewAccess::setZoomStore(grid, zoom);
        auto line = addShape(*grid.LLines, 1, 1000, 1000, 2000, 1500);
        auto rect = addShape(*grid.RRectangles, 2, 3000, 3000, 3200, 2900);
        auto tri = addShape(*grid.TTriangles, 3, 5000, 5000, 4800, 5100);
        auto text = addText(*grid.TextPots, 4, u"乙"_s, 1000, 7000, 600, 300);
        // Created after the objects are added, so only the commits are counted, and anew for each
        // zoom.
        ChangedCount changed(grid);
        // These hits put each outline over its object. A commit is given only the object and takes
        // the new place from the outline, so it needs the hit first.
        ASSERT_EQ(grid.GetLineID(1500 * zoom, 1200 * zoom), 1);
        ASSERT_EQ(grid.GetRectID(3000 * zoom, 3000 * zoom), 2);
        ASSERT_EQ(grid.GetTriID(5000 * zoom, 5000 * zoom), 3);
        ASSERT_EQ(grid.GetTextPotID(1100 * zoom, 7100 * zoom), 4);
        auto &l = QGrid2ObjectAccess::line1(grid);
        auto &r = QGrid2ObjectAccess::shapeRect(grid);
        auto &s = QGrid2ObjectAccess::shape1(grid);

        // 29 page twips: nothing changes, the outline stays where it was left.
        l.setX1(l.X1() + 29 * zoom);
        // The outlines move in different directions, the rectangle down, the triangle left and the
        // text right, so both axes and a negative shift are covered. At zoom 2 the 29 page twips
        // are 58 display twips.
        r.Move(r.Left(), r.Top() + 29 * zoom, r.Width(), r.Height());
        // The triangle's outline is three separate lines, which have to be shifted together to
        // stay one figure.
        for (lattix::LineShape *side : {&QGrid2ObjectAccess::l1(grid), &QGrid2ObjectAccess::l2(grid),
                                        &QGrid2ObjectAccess::l3(grid)}) {
            side->setX1(side->X1() - 29 * zoom);
            side->setX2(side->X2() - 29 * zoom);
        }
        s.Move(s.Left() + 29 * zoom, s.Top(), s.Width(), s.Height());
        QGrid2ObjectAccess::commitLine(grid, *line);
        QGrid2ObjectAccess::commitRect(grid, *rect);
        QGrid2ObjectAccess::commitTri(grid, *tri);
        QGrid2ObjectAccess::commitText(grid, *text);
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(QList<float>({line->X1, rect->Y1, tri->X1, text->X}), QList<float>({1000, 3000, 5000, 1000}));
        EXPECT_FALSE(l.isHidden());

        // One more twip: applied, the size kept, the outline hidden, Changed once each.
        l.setX1(l.X1() + zoom);
        // Only the first end was moved before, by 29 twips, so this end takes the full 30 at once
        // and the line keeps its length and slope.
        l.setX2(l.X2() + 30 * zoom);
        r.Move(r.Left(), r.Top() + zoom, r.Width(), r.Height());
        for (lattix::LineShape *side : {&QGrid2ObjectAccess::l1(grid), &QGrid2ObjectAccess::l2(grid),
                                        &QGrid2ObjectAccess::l3(grid)}) {
            side->setX1(side->X1() - zoom);
            side->setX2(side->X2() - zoom);
        }
        s.Move(s.Left() + zoom, s.Top(), s.Width(), s.Height());
        QGrid2ObjectAccess::commitLine(grid, *line);
        QGrid2ObjectAccess::commitRect(grid, *rect);
        QGrid2ObjectAccess::commitTri(grid, *tri);
        QGrid2ObjectAccess::commitText(grid, *text);
        EXPECT_EQ(changed.count(), 4);
        EXPECT_EQ(QList<float>({line->X1, line->Y1, line->X2, line->Y2}), QList<float>({1030, 1000, 2030, 1500}));
        // The size is kept but the corner is written below the centre: Y2 was 2900, 100 above it,
        // and is now 3030 + 100 = 3130.
        EXPECT_EQ(QList<float>({rect->X1, rect->Y1, rect->X2, rect->Y2}), QList<float>({3000, 3030, 3200, 3130}));
        // Likewise X2 goes from 200 left of the centre to 200 right of it, 4970 + 200 = 5170.
        EXPECT_EQ(QList<float>({tri->X1, tri->Y1, tri->X2, tri->Y2}), QList<float>({4970, 5000, 5170, 5100}));
        EXPECT_EQ(QList<float>({text->X, text->Y, text->Width, text->Height}), QList<float>({1030, 7000, 600, 300}));
        EXPECT_TRUE(l.isHidden());
        EXPECT_TRUE(r.isHidden());
        EXPECT_TRUE(s.isHidden());
        // The next round adds the same ids at the same places, and old objects would be found
        // before the new ones.
        grid.LLines->Clear();
        grid.RRectangles->Clear();
        grid.TTriangles->Clear();
        grid.TextPots->Clear();
    }
}

TEST_F(ObjectHits, ACommitAtZoomZeroIsAFailureForItsCaller)
{
    auto circle = addShape(*grid.CCircles, 1, 1000, 1000, 1100, 1100);
    // A commit turns display twips back into page twips, which has no answer at zoom 0. The error
    // reaches the caller, and the circle must not be left half moved.
    lattix::QGrid2ViewAccess::setZoomStore(grid, 0);
    EXPECT_THROW(QGrid2ObjectAccess::commitCircle(grid, *circle), vb::RuntimeError);
    EXPECT_EQ(circle->X1, 1000);
}

} // namespace

/*
 * Checks the hit tests, unit conversions and handle drawing for lines made of vertices. Vertices
 * are stored unzoomed and multiplied by the zoom, while the probed point is already in pixels. A
 * miss is reported as the distance 10000 or as false with the ID -1. The tolerances differ: 8
 * pixels around a segment, 6 around a vertex or the whole line's box.
 */
#include "charts/common/linegeometry.h"
#include "platform/gdi/recordingcontext.h"

#include <gtest/gtest.h>

#include <QPointF>

namespace {

// Add numbers the vertices from 1, so in a fresh list the ID of a vertex equals its position; the
// vertex tests rely on that.
std::shared_ptr<charts::cPs> pointsOf(const QList<QPointF> &list)
{
    auto points = std::make_shared<charts::cPs>();
    for (const QPointF &p : list)
        points->Add(float(p.x()), float(p.y()));
    return points;
}

TEST(LineGeometry, DistanceToAHorizontalSegmentAndItsBox)
{
    // The distance is measured to the endless line through the segment, and the box 8 pixels
    // around the segment limits it. So (108, 0) is past the end yet gives 0, while (109, 0) is
    // outside the box and gives 10000. The box includes its edge: 8 above still counts, 9 below
    // does not.
    const auto points = pointsOf({{0, 0}, {100, 0}});
    struct Case
    {
        float x, y, distance;
    };
    for (const Case &k : {Case{50, 5, 5}, Case{50, 6, 6}, Case{105, 0, 0}, Case{108, 0, 0}, Case{109, 0, 10000},
                          Case{50, -8, 8}, Case{50, 9, 10000}})
        EXPECT_FLOAT_EQ(charts::DistanceToLine(k.x, k.y, *points, 1), k.distance) << k.x << "," << k.y;
}

TEST(LineGeometry, ZoomScalesTheVerticesNotThePoint)
{
    const auto points = pointsOf({{0, 0}, {100, 0}});
    // At zoom 2 the segment runs to x = 200 and the point stays at (100, 4), hence 4 and not 8.
    EXPECT_FLOAT_EQ(charts::DistanceToLine(100, 4, *points, 2), 4);
    EXPECT_FLOAT_EQ(charts::DistanceToLine(209, 0, *points, 2), 10000); // the box is 8 px around the zoomed end
}

TEST(LineGeometry, CoincidentVerticesNeverHitButTheirNeighboursDo)
{
    // Two equal vertices have no direction to measure against, so even a point lying exactly on
    // them is a miss.
    EXPECT_FLOAT_EQ(charts::DistanceToSegment(10, 10, 10, 10, 10, 10, 1), 10000);
    // The first pair coincides and misses, but the search goes on to the second pair and finds the
    // distance 2.
    const auto points = pointsOf({{10, 10}, {10, 10}, {110, 10}});
    EXPECT_FLOAT_EQ(charts::DistanceToLine(60, 12, *points, 1), 2);
}

TEST(LineGeometry, TheFirstSegmentUnderSixEndsTheSearch)
{
    // A V whose arms both pass near (50, 3): the first arm's 5 is returned, not the second's 3.
    const auto points = pointsOf({{0, 8}, {100, 8}, {0, 4}});
    // The second arm passes y = 6 at x = 50, about 3 away, so a search for the nearest segment
    // would fail here.
    const float d = charts::DistanceToLine(50, 3, *points, 1);
    EXPECT_FLOAT_EQ(d, 5);
}

TEST(LineGeometry, AVertexIsHitStrictlyWithinSixPixels)
{
    const auto points = pointsOf({{100, 40}, {200, 40}});
    const charts::cP &first = *points->Item(1);
    vb::Long id = 99;
    // Exactly 6 pixels away is a miss, and a miss overwrites the ID with -1.
    EXPECT_FALSE(charts::HitVertex(106, 40, first, 1, id));
    EXPECT_EQ(id, -1);
    EXPECT_TRUE(charts::HitVertex(105.9f, 40, first, 1, id));
    EXPECT_EQ(id, 1);
    EXPECT_TRUE(charts::FindVertex(196, 44, *points, 1, id));
    EXPECT_EQ(id, 2);
    EXPECT_FALSE(charts::FindVertex(150, 40, *points, 1, id));
    EXPECT_EQ(id, -1);
    // With no vertices to test, the ID is not written at all, so a caller has to set it before the
    // call.
    vb::Long untouched = 7;
    EXPECT_FALSE(charts::FindVertex(0, 0, charts::cPs(), 1, untouched));
    EXPECT_EQ(untouched, 7);
}

TEST(LineGeometry, TheLineBoxIsOpenAtItsEdges)
{
    // Both vertices lie away from the origin, but a list's box starts at (0, 0). With the margin
    // of 6 it spans -6 to 206 across, and neither edge counts as inside.
    const auto points = pointsOf({{100, 40}, {200, 80}}); // the box runs from the origin
    EXPECT_TRUE(charts::InsideLineBox(205.9f, 85.9f, *points, 1));
    EXPECT_FALSE(charts::InsideLineBox(206, 50, *points, 1));
    EXPECT_FALSE(charts::InsideLineBox(-6, 50, *points, 1));
}

TEST(LineGeometry, PixelsAndPointsConvertThroughTheZoom)
{
    const auto points = pointsOf({{100, 40}, {200, 80}, {300, 10}});
    charts::SingleArray x;
    charts::SingleArray y;
    // With equal device and screen scales only the zoom is left: 100 x 0.75 = 75 and 40 x 0.75 =
    // 30.
    charts::PixelsFromPoints(*points, 3.78f, 3.78f, 0.75f, 3.78f, 3.78f, x, y);
    EXPECT_FLOAT_EQ(x[0], 75);
    EXPECT_FLOAT_EQ(y[0], 30);
    charts::PixelsFromPoints(*points, 12, 12, 1, 4, 4, x, y); // a printer of 12 px/mm: three times the screen
    EXPECT_FLOAT_EQ(x[1], 600);

    // Pixels are divided by the zoom, so 60 at zoom 2 becomes 30. The old vertices are replaced,
    // but the numbering runs on, giving the IDs 4 to 6.
    charts::PointsFromPixels({20, 40, 60}, {10, 20, 30}, *points, 2);
    ASSERT_EQ(points->Count(), 3);
    EXPECT_EQ(points->Item(1)->ID, 4);
    EXPECT_EQ(points->Item(3)->ID, 6);
    EXPECT_FLOAT_EQ(points->Item(3)->X, 30);
    EXPECT_FLOAT_EQ(points->MaxX, 300); // the box keeps the old place
    // Arrays of unequal length do not replace the vertices; the three from before are still
    // counted.
    charts::PointsFromPixels({1, 2}, {1}, *points, 1);
    EXPECT_EQ(points->Count(), 3);
}

TEST(LineGeometry, AHandleIsASevenPixelSquareOnTheZoomedVertex)
{
    // At zoom 0.5 the centre is (50, 20.5): x gives the plain edges 47 and 53, while the odd y
    // brings in the halves that have to be rounded.
    const auto points = pointsOf({{100, 41}});
    gdi::RecordingContext dc;
    charts::DrawVertexHandles(dc, *points, 255, 0.5f);
    const auto rects = dc.callsOf(gdi::DrawCall::Op::Rectangle);
    ASSERT_EQ(rects.size(), 1);
    EXPECT_EQ(rects[0].rect, (gdi::Rect{47, 18, 53, 24})); // 20.5 - 3 and 20.5 + 3 round to even
    EXPECT_EQ(rects[0].brush.color, 255);
    EXPECT_EQ(rects[0].pen.color, 255);
}

} // namespace

#include "editfixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using editfixture::EditChart;

namespace {

// Box X = 100, Y = 50, Width = 80, Height = 40, selected by a click on its border.
struct ResizeChart : EditChart
{
    std::shared_ptr<scrivo::TextCap> b;
    explicit ResizeChart(float zoom = 1, vb::Integer style = 0) : EditChart(zoom)
    {
        b = addBox(1, 100, 50, 80, 40, style);
        b->Text = u"项目经理部"_s;
        chart.CurObjID = 1;
        chart.setZoomFactor(chart.ZoomFactor()); // the layout pass places the handles
        events.clear();
    }
};

TEST(ResizeHandles, SurroundTheBoxInTwips)
{
    ResizeChart e;
    const struct
    {
        int index;
        float left, top;
    } places[] = {{0, 1395, 645}, {1, 2047.5f, 645}, {4, 2700, 1350}, {7, 1395, 997.5f}};
    for (const auto &p : places) {
        EXPECT_FLOAT_EQ(e.chart.textHandle(p.index).leftTwips(), p.left) << p.index;
        EXPECT_FLOAT_EQ(e.chart.textHandle(p.index).topTwips(), p.top) << p.index;
        EXPECT_FALSE(e.chart.textHandle(p.index).isHidden());
    }
    EXPECT_EQ(e.chart.textHandle(0).pos(), QPoint(93, 43));
}

struct ResizeCase
{
    int index;
    QPointF by;
    float zoom;
    float x, y, width, height;
};

class Resize : public testing::TestWithParam<ResizeCase>
{
};

TEST_P(Resize, MovesOnlyTheHandlesSidesAndTurnsOverPastTheAnchor)
{
    const ResizeCase c = GetParam();
    ResizeChart e(c.zoom);
    e.dragHandle(e.chart.textHandle(c.index), c.by);
    // Handles travel in twips: a pixel is 15 of them, not exactly representable, so allow for rounding.
    EXPECT_NEAR(e.b->X, c.x, 1e-4);
    EXPECT_NEAR(e.b->Y, c.y, 1e-4);
    EXPECT_NEAR(e.b->Width, c.width, 1e-4);
    EXPECT_NEAR(e.b->Height, c.height, 1e-4);
    EXPECT_EQ(e.events, QStringList{u"Change"_s});
    EXPECT_GE(e.b->LineCount, 1);
}

INSTANTIATE_TEST_SUITE_P(
    EachHandle, Resize,
    testing::Values(ResizeCase{0, {100, 0}, 1, 180, 50, 20, 40},   // past the right side: turned over
                    ResizeCase{0, {-10, -5}, 1, 90, 45, 90, 45},
                    ResizeCase{1, {30, -10}, 1, 100, 40, 80, 50},  // the top handle never changes X or Width
                    ResizeCase{2, {10, 40}, 1, 100, 90, 90, 0},    // onto the bottom: height 0
                    ResizeCase{3, {-80, 20}, 1, 100, 50, 0, 40},   // onto the left side: width 0
                    ResizeCase{3, {-110, 0}, 1, 70, 50, 30, 40},   // past it: flipped
                    ResizeCase{4, {20, 10}, 1, 100, 50, 100, 50},
                    ResizeCase{5, {0, -60}, 1, 100, 30, 80, 20},   // past the top: flipped
                    ResizeCase{6, {-20, 20}, 1, 80, 50, 100, 60},
                    ResizeCase{7, {-20, 0}, 2, 90, 50, 90, 40}));  // zoom 2: 20 pixels are 10

TEST(ResizeHandles, APressAndReleaseWithoutMovingChangesNothing)
{
    ResizeChart e;
    for (int i = 0; i < 8; ++i)
        e.dragHandle(e.chart.textHandle(i), {0, 0});
    EXPECT_FLOAT_EQ(e.b->X, 100);
    EXPECT_FLOAT_EQ(e.b->Width, 80);
    EXPECT_TRUE(e.events.isEmpty());
}

TEST(ResizeHandles, ARightPressOnlyEndsAnArmedCreation)
{
    ResizeChart e;
    e.chart.DrawingText = true;
    e.dragHandle(e.chart.textHandle(4), {30, 30}, {}, Qt::RightButton);
    EXPECT_FALSE(e.chart.DrawingText);
    EXPECT_FLOAT_EQ(e.b->Width, 80);
    EXPECT_TRUE(e.events.isEmpty());
}

TEST(ResizeHandles, ADiamondIsCountedAtItsCentralHalf)
{
    ResizeChart e(1, 1);
    e.b->Text = u"一二三四五六七八"_s;
    e.dragHandle(e.chart.textHandle(3), {0.5, 0});
    // The central half of a box about 80 pixels wide is about 40 pixels: two or three 12-point characters a line.
    EXPECT_GE(e.b->LineCount, 3);
}

TEST(LineHandles, SitOnTheEndsAndADragMovesOneEndAtTheZoom)
{
    EditChart e(2);
    const auto line = e.addLine(1, 100, 100, 200, 150);
    e.chart.CurObjID = 1;
    e.chart.setZoomFactor(e.chart.ZoomFactor()); // the layout pass places the handles
    EXPECT_EQ(e.chart.lineHandle(0).pos(), QPoint(197, 197));
    e.events.clear();
    e.dragHandle(e.chart.lineHandle(1), {30, 0});
    EXPECT_FLOAT_EQ(line->X2, 215);
    EXPECT_FLOAT_EQ(line->Y2, 150);
    EXPECT_FLOAT_EQ(line->X1, 100);
    EXPECT_EQ(e.events, QStringList{u"Change"_s});
    EXPECT_EQ(e.chart.lineHandle(1).pos(), QPoint(427, 297));

    e.events.clear();
    e.dragHandle(e.chart.lineHandle(0), {0, 0});
    EXPECT_TRUE(e.events.isEmpty());
    EXPECT_FLOAT_EQ(line->X1, 100);
}

TEST(LineHandles, ShiftSnapsToTheOtherEnd)
{
    EditChart e;
    const auto line = e.addLine(1, 100, 100, 200, 100);
    e.chart.CurObjID = 1;
    e.chart.setZoomFactor(e.chart.ZoomFactor()); // the layout pass places the handles
    e.dragHandle(e.chart.lineHandle(1), {-95, 40}, Qt::ShiftModifier); // now steeper than diagonal
    EXPECT_NEAR(line->X2, 100, 1e-3);
    EXPECT_NEAR(line->Y2, 140, 1e-3);
    e.dragHandle(e.chart.lineHandle(1), {60, -30}, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_NEAR(line->X2, 160, 1e-3);
    EXPECT_NEAR(line->Y2, 110, 1e-3);
}

TEST(LineHandles, DoNothingUnlessTheSelectionIsALine)
{
    EditChart e;
    const auto line = e.addLine(1, 100, 100, 200, 100);
    e.addBox(2, 300, 300, 50, 50);
    e.chart.CurObjID = 1;
    e.chart.setZoomFactor(e.chart.ZoomFactor()); // the layout pass places the handles
    e.chart.CurObjID = 2; // a host selects the box without a repaint: the line's handles are stale
    e.dragHandle(e.chart.lineHandle(1), {30, 30});
    EXPECT_FLOAT_EQ(line->X2, 200);
    EXPECT_FLOAT_EQ(e.box(2)->Width, 50);
    EXPECT_TRUE(e.events.isEmpty());
}

} // namespace

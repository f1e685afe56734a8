// The zoom property with its limit, the fitting commands and the centring of the table on the page.
#include "viewtesting.h"

#include <cmath>

using namespace Qt::StringLiterals;
using lattix::QGrid2ViewAccess;
using viewtesting::scripted;

namespace {

// These tests share one rule: the largest factor is 34020 twips divided by the longer page side,
// cut to two decimals and at most 10. A larger factor becomes that limit with a message; zero,
// negative and NaN values change nothing.
class Zoom : public viewtesting::ViewTest
{
protected:
    QStringList notifications(const std::function<void()> &action)
    {
        QStringList names;
        // The slot writes to a local list by reference, so the connection has to end before this
        // method returns; otherwise a later notification would write to a dead list.
        const auto connection =
            QObject::connect(&grid, &lattix::QGrid2::propertyChanged, [&](const QString &name) { names << name; });
        action();
        QObject::disconnect(connection);
        return names;
    }
};

TEST_F(Zoom, OnTheA4PageTwoIsTakenAndThreeGivesTheLargestFactorWithTheMessage)
{
    sizeAndPaint(900, 1250);
    grid.setZoomFactor(2);
    EXPECT_EQ(grid.ZoomFactor(), 2.0f);
    EXPECT_TRUE(boxes().isEmpty());

    const int paints = QGrid2ViewAccess::paintCount(grid);
    // The zoom is notified first; the layout pass of the repaint then notifies the band column widths.
    EXPECT_EQ(notifications([&] { grid.setZoomFactor(3); }).value(0), u"ZoomFactor"_s);
    // The page is 16839.9 twips high, so the limit is 34020 / 16839.9 = 2.0202, cut to 2.02.
    EXPECT_EQ(grid.ZoomFactor(), 2.02f);
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0], (ui::MessageBox{u"当前页面尺寸情况的放大倍数不能超过 2.02 倍！"_s, ui::Icon::Critical,
                                          ui::Buttons::Ok, u"警告"_s}));
    EXPECT_EQ(QGrid2ViewAccess::paintCount(grid), paints + 1);
    // The surface follows the zoom: 11907 x 2.02 twips.
    EXPECT_EQ(QGrid2ViewAccess::back1(grid).width(), lattix::twipsToPixels(11907 * 2.02f));
}

TEST_F(Zoom, TheLimitIsCutToTwoDecimalsAndWrittenWithoutTrailingZeros)
{
    // 2.1 has no exact binary form: 100 times it may come out just under 210, and a plain cut
    // would then give 2.09. The 30000 page shows that the longer side decides, be it width or
    // height.
    const struct
    {
        vb::Single pageWidth, pageHeight;
        const char16_t *factor;
        vb::Single zoom;
    } cases[] = {
        {11907, 16200, u"2.1", 2.1f},  // 34020 / 16200 = 2.1
        {11340, 11340, u"3", 3.0f},    // 34020 / 11340 = 3
        {30000, 11907, u"1.13", 1.13f}, // 1.134 cut down, not rounded
    };
    for (const auto &c : cases) {
        scripted().clearBoxes();
        grid.PaintMe = false;
        grid.setZoomFactor(1);
        grid.setPageWidth(c.pageWidth);
        grid.setPageHeight(c.pageHeight);
        grid.setZoomFactor(4);
        EXPECT_EQ(grid.ZoomFactor(), c.zoom) << c.pageHeight;
        ASSERT_EQ(boxes().size(), 1) << c.pageHeight;
        EXPECT_EQ(boxes()[0].text, u"当前页面尺寸情况的放大倍数不能超过 "_s + QString::fromUtf16(c.factor) + u" 倍！"_s);
    }
}

// However small the page, the zoom stops at 10: at a larger one a photo a page side off the page (as a table
// file may place it) no longer turns into a widget pixel.
TEST_F(Zoom, ATinyPageTakesNoZoomAboveTen)
{
    grid.PaintMe = false;
    grid.setPageWidth(0.001f);
    grid.setPageHeight(0.001f);
    grid.setPhotoX(-34020);
    grid.setPhotoY(34020);
    // 1e30 is finite and positive, so it meets the limit and not the refusal for bad values. The
    // page alone would allow 34020 / 0.001, about 34 million.
    grid.setZoomFactor(1e30f);
    EXPECT_EQ(grid.ZoomFactor(), 10.0f);
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].text, u"当前页面尺寸情况的放大倍数不能超过 10 倍！"_s);
    grid.setZoomFactor(10);
    EXPECT_EQ(grid.ZoomFactor(), 10.0f);
    EXPECT_EQ(boxes().size(), 1);
}

TEST_F(Zoom, AFactorExactlyAtTheLimitIsTakenWithoutAMessage)
{
    grid.setPageWidth(17010);
    grid.setPageHeight(17010);
    // 34020 / 17010 is exactly 2, so this fails if the limit itself counts as too large.
    grid.setZoomFactor(2);
    EXPECT_EQ(grid.ZoomFactor(), 2.0f);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(Zoom, AFactorOfZeroOrLessOrNoNumberIsRefusedAndTheOldOneKept)
{
    sizeAndPaint(900, 1250);
    grid.setZoomFactor(0.75f);
    // This paint settles the layout, so a dirty flag found in the loop can only come from the
    // refused factor.
    QGrid2ViewAccess::paint(grid);
    scripted().clearBoxes();
    // NaN compares false with every number, so a check written as zoom <= 0 would let it through.
    for (const vb::Single bad : {0.0f, -1.0f, std::nanf("")}) {
        const int paints = QGrid2ViewAccess::paintCount(grid);
        EXPECT_TRUE(notifications([&] { grid.setZoomFactor(bad); }).isEmpty()) << bad;
        EXPECT_EQ(grid.ZoomFactor(), 0.75f) << bad;
        EXPECT_FALSE(QGrid2ViewAccess::layoutDirty(grid)) << bad;
        EXPECT_EQ(QGrid2ViewAccess::paintCount(grid), paints) << bad;
        ASSERT_EQ(boxes().size(), 1) << bad;
        EXPECT_EQ(boxes()[0],
                  (ui::MessageBox{u"请输入正数！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"无效属性值"_s}));
        scripted().clearBoxes();
    }
}

TEST_F(Zoom, TheFitCommandsLeaveTheMarginOf666Twips)
{
    grid.setPageWidth(12000 - 666);
    grid.setPageHeight(15000 - 666);
    sizeAndPaint(800, 1000); // 12000 x 15000 twips
    // 800 pixels are 12000 twips; less the margin of 666 that is the page width, 11334, so the
    // factor is exactly 1. The height likewise gives 15000 - 666 = 14334.
    grid.MoveFitWidth();
    EXPECT_EQ(grid.ZoomFactor(), 1.0f);
    grid.MoveFitHeight();
    EXPECT_EQ(grid.ZoomFactor(), 1.0f);

    // Only the width grows, to 18000 twips: fitting the width now gives 17334 / 11334, about 1.53,
    // while the height still gives 1.
    grid.resize(1200, 1000);
    grid.MoveFitWidth();
    EXPECT_FLOAT_EQ(grid.ZoomFactor(), (18000.0f - 666) / (12000 - 666));
    grid.MoveFitPage(); // the smaller of the two
    EXPECT_EQ(grid.ZoomFactor(), 1.0f);
    EXPECT_EQ(QGrid2ViewAccess::placement(grid).pageTop, 333); // the fitted direction keeps 333 twips a side
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(Zoom, FittingBeyondTheLimitTakesTheLargestFactor)
{
    grid.resize(4000, 4000);
    // 4000 pixels are 60000 twips, so the height asks for 59334 / 16839.9, about 3.52, and the
    // width for more. The fit meets the same limit and message as a factor set directly.
    grid.MoveFitPage();
    EXPECT_EQ(grid.ZoomFactor(), 2.02f);
    EXPECT_EQ(boxes().size(), 1);
}

// ---- Centring ----

class Centring : public viewtesting::ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        grid.LLines->Add(1)->X1 = 100;
        grid.TextPots->Add(2)->X = 200;
        auto circle = grid.CCircles->Add(3);
        circle->Y1 = 300;
        circle->Y2 = 400;
    }
};

TEST_F(Centring, MoveHorCentresABody9000TwipsWideAndCarriesTheObjects)
{
    grid.PaintMe = false;
    for (vb::Long c = 1; c <= 3; ++c)
        grid.setColWidth(c, 3000);
    grid.PaintMe = true;
    sizeAndPaint(900, 1250);
    const int paints = QGrid2ViewAccess::paintCount(grid);
    grid.MoveHor();
    // (11907 - 9000) / 2 = 1453.5. The left margin was 1134, so the objects move by 319.5, a value
    // a float holds exactly.
    EXPECT_EQ(grid.OffsetL(), 1453.5f);
    EXPECT_EQ(grid.LLines->Item(1)->X1, 100 + 319.5f);
    EXPECT_EQ(grid.LLines->Item(1)->X2, 319.5f);
    EXPECT_EQ(grid.TextPots->Item(2)->X, 200 + 319.5f);
    EXPECT_EQ(grid.CCircles->Item(3)->Y1, 300); // across only
    EXPECT_EQ(QGrid2ViewAccess::paintCount(grid), paints + 1);
    EXPECT_EQ(QGrid2ViewAccess::body(grid).left, 1453.5f); // laid out anew
    EXPECT_TRUE(grid.PaintMe);

    grid.MoveHor(); // already centred: nothing moves, still one repaint
    EXPECT_EQ(grid.LLines->Item(1)->X1, 100 + 319.5f);
    EXPECT_EQ(QGrid2ViewAccess::paintCount(grid), paints + 2);
}

TEST_F(Centring, ABodyWiderThanThePageIsPutAtTheLowestMargin)
{
    grid.PaintMe = false;
    grid.setOffsetR(0);
    grid.setColWidth(1, 11000);
    grid.PaintMe = true;
    sizeAndPaint(900, 1250);
    // Column 1 alone would leave (11907 - 11000) / 2 = 453.5, already under the lowest margin of
    // 567. The objects follow the margin from 1134 to 567, so they move left.
    grid.MoveHor();
    EXPECT_EQ(grid.OffsetL(), 567);
    EXPECT_EQ(grid.LLines->Item(1)->X1, 100 + 567 - 1134);
}

TEST_F(Centring, MoveVerCentresTheWholeBlockAndAnEmptyBlockCentresTheBody)
{
    sizeAndPaint(900, 1250);
    grid.MoveVer();
    // Bands 340.2 + 340.2 + 453.6 + 340.2 twips, body 680.4: the block from the highway line's top to the
    // foot band's bottom sits in the middle.
    const double block = 680.4 + 340.2 + 340.2 + 453.6 + 340.2;
    // The block is 2154.6 twips high, so its top belongs at 7342.65. The three bands above the
    // body take 1134, which puts the top margin at 8476.65.
    const double blockTop = grid.OffsetT() - 340.2 - 453.6 - 340.2;
    EXPECT_NEAR(blockTop + block / 2, 16839.9 / 2, 0.01);
    EXPECT_NEAR(grid.CCircles->Item(3)->Y1 - 300, grid.OffsetT() - 2268, 0.01);

    grid.PaintMe = false;
    grid.setSubRows(0);
    grid.setFootRows(0);
    grid.setTitleHeight(0);
    grid.setHighWayHeight(0);
    grid.PaintMe = true;
    QGrid2ViewAccess::paint(grid);
    grid.MoveVer();
    EXPECT_NEAR(grid.OffsetT(), (16839.9 - 680.4) / 2, 0.01);
}

TEST_F(Centring, MoveCenterMovesTheObjectsByWhatTheSettersReallyTook)
{
    grid.PaintMe = false;
    // The left margin may be at most the page width less the right margin, here 1134, which is its
    // present value; the setter therefore refuses a larger one.
    grid.setOffsetR(grid.PageWidth() - 1134); // the centred left margin is refused
    grid.PaintMe = true;
    sizeAndPaint(900, 1250);
    grid.MoveCenter();
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].text, u"该数值不能大于页面宽度与右边距的差值！"_s);
    EXPECT_EQ(grid.OffsetL(), 1134);
    // The left margin stayed, so the line must stay too; moved by the computed shift, it would
    // part from the table.
    EXPECT_EQ(grid.LLines->Item(1)->X1, 100);
    EXPECT_NE(grid.CCircles->Item(3)->Y1, 300);
    EXPECT_FLOAT_EQ(grid.CCircles->Item(3)->Y1 - 300, grid.OffsetT() - 2268);
    EXPECT_TRUE(grid.PaintMe);

    scripted().clearBoxes();
    grid.setOffsetR(1134);
    grid.MoveCenter();
    const float y = grid.CCircles->Item(3)->Y1;
    const int paints = QGrid2ViewAccess::paintCount(grid);
    grid.MoveCenter();
    EXPECT_EQ(grid.CCircles->Item(3)->Y1, y);
    EXPECT_EQ(QGrid2ViewAccess::paintCount(grid), paints + 1);
}

TEST_F(Centring, AFailedCentringReportsAndLeavesTheControlRepainting)
{
    sizeAndPaint(900, 1250);
    QGrid2ViewAccess::setZoomStore(grid, 0); // as a stored setting could leave it
    // PaintMe is off beforehand yet expected on afterwards: the failing command turns it on and
    // does not put back the earlier value.
    grid.PaintMe = false;
    grid.MoveCenter();
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].title, u"Errer Code:MoveCenter"_s);
    EXPECT_TRUE(grid.PaintMe);
    EXPECT_EQ(grid.LLines->Item(1)->X1, 100);
    for (const auto &method : {&lattix::QGrid2::MoveHor, &lattix::QGrid2::MoveVer}) {
        scripted().clearBoxes();
        (grid.*method)();
        ASSERT_EQ(boxes().size(), 1);
        EXPECT_TRUE(boxes()[0].title == u"Errer Code:MoveHor"_s || boxes()[0].title == u"Errer Code:MoveVer"_s);
        EXPECT_TRUE(grid.PaintMe);
    }
}

} // namespace

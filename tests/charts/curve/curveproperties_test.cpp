/*
 * Checks the values a curve control starts with and how its layout properties act on the curves
 * already drawn. Vertices are kept in page pixels, so a change of offset, title size, main size or
 * period has to move or rescale each of them, and the tests compare them with positions taken
 * before the change. The rest covers centring, the Change event, and the conversions between
 * percentages or dates and page positions, which are checked by going there and back.
 */
#include "curvefixture.h"

#include "controls/background/commonback.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using curvetest::changeEventsDuring;
using curvetest::changesDuring;
using curvetest::NewControl;

namespace {

TEST(ManageCurveCreated, StartsWithTheCurvesMainAreaAndPen)
{
    // Declared before the control, so it exists while the control is constructed and outlives it.
    ui::ScriptedService boxes;
    // Constructed directly and not through NewControl, so these are the values the constructor
    // alone leaves.
    curvana::ManageCurve c;
    EXPECT_EQ(c.MainWidth(), 140);
    EXPECT_EQ(c.MainHeight(), 180);
    EXPECT_EQ(c.GongQi(), 25);
    EXPECT_EQ(c.ZoomFactor(), 0.75f);
    EXPECT_EQ(c.CurID, -1);
    EXPECT_EQ(c.AllCount, 0);
    EXPECT_EQ(c.CurLineWidth, 0.2f);
    EXPECT_EQ(c.CurLineColor, 0);
    EXPECT_EQ(c.CurPenStyle, flexara::OrvanSolid);
    EXPECT_FALSE(c.DrawingSpline);
    EXPECT_EQ(c.Back1->MousePointer(), 99);
}

TEST(ManageCurveNewControl, TakesAnA4PortraitPage)
{
    NewControl c;
    EXPECT_TRUE(c->PaintMe);
    EXPECT_EQ(c->PageWidth(), 210);
    EXPECT_EQ(c->PageHeight(), 297);
    EXPECT_EQ(c->Orientation, 1);
    EXPECT_EQ(c->ZoomFactor(), 0.75f);
    EXPECT_EQ(c->BackColorBK(), 6710886);
    EXPECT_EQ(c->OffsetL(), 20);
    EXPECT_EQ(c->OffsetT(), 30);
    EXPECT_EQ(c->LeftTitleWidth(), 30);
    EXPECT_EQ(c->TitleHeight(), 8);
    EXPECT_EQ(c->SubHeight(), 6);
    EXPECT_EQ(c->HeadHeight(), 12);
    EXPECT_EQ(c->MainWidth(), 140);
    EXPECT_EQ(c->MainHeight(), 180);
    EXPECT_EQ(c->BorderLineWidth(), 0.4f);
    EXPECT_EQ(c->InsideLineWidth(), 0.2f);
    EXPECT_EQ(c->titleFont()->Size(), 18);
    EXPECT_EQ(c->mainFont()->Size(), 12);
    EXPECT_EQ(c->mainFont()->Name(), u"宋体"_s);
    EXPECT_EQ(c->Title(), u"表3  Curvella"_s);
    EXPECT_EQ(c->HeTongDuan(), u"一"_s);
    EXPECT_EQ(c->GongQi(), 25);
    // The period follows the day of the run: it starts this year and ends in the same month two
    // years later, so the expected values are derived from today and not fixed.
    const QDate today = QDate::currentDate();
    EXPECT_EQ(c->BeginYear(), today.year());
    EXPECT_EQ(c->EndYear(), today.year() + 2);
    EXPECT_EQ(c->EndMonth(), today.month());
    EXPECT_TRUE(c.boxes.boxes().isEmpty());
}

// One curve with vertices 10 page pixels left of and 100 right of the chart area's left edge.
struct CurvedControl : NewControl
{
    std::shared_ptr<charts::AllP> curve;
    // The chart area's origin as it was at construction. It does not follow later layout changes,
    // so tests measure every move against it.
    float x0 = 0;
    float y0 = 0;
    CurvedControl()
    {
        x0 = control->axis().originX();
        y0 = control->axis().originY();
        curve = addCurve(1, {QPointF(x0 - 10, y0 + 20), QPointF(x0 + 100, y0 + 60)});
    }
    // Vertices count from 1: x(1) is the one left of the edge, x(2) the one right of it.
    float x(int i) const { return curve->cPs->Item(i)->X; }
    float y(int i) const { return curve->cPs->Item(i)->Y; }
};

TEST(ManageCurveLayout, TheChartAreaLiesBelowTwoHeaderRows)
{
    NewControl c;
    // Left title column 30 plus left offset 20 puts the edge 50 mm from the page's left side.
    EXPECT_FLOAT_EQ(c->axis().originX(), (30 + 20) * c->PixPerMMX());
    // Title 8, top offset 30, sub row 6 and two header rows of 12 add up to 68 mm.
    EXPECT_FLOAT_EQ(c->axis().originY(), (8 + 30 + 6 + 2 * 12) * c->PixPerMMY());
}

TEST(ManageCurveLayout, ShiftsMoveEveryVertexAndTheBox)
{
    const struct
    {
        QString name;
        std::function<void(curvana::ManageCurve &)> set; // each raises its property by 1 mm
        float dxMM;
        float dyMM;
    } shifts[] = {
        {u"OffsetL"_s, [](auto &c) { c.setOffsetL(c.OffsetL() + 1); }, 1, 0},
        {u"LeftTitleWidth"_s, [](auto &c) { c.setLeftTitleWidth(c.LeftTitleWidth() + 1); }, 1, 0},
        {u"OffsetT"_s, [](auto &c) { c.setOffsetT(c.OffsetT() + 1); }, 0, 1},
        {u"TitleHeight"_s, [](auto &c) { c.setTitleHeight(c.TitleHeight() + 1); }, 0, 1},
        {u"SubHeight"_s, [](auto &c) { c.setSubHeight(c.SubHeight() + 1); }, 0, 1},
        {u"HeadHeight"_s, [](auto &c) { c.setHeadHeight(c.HeadHeight() + 1); }, 0, 2}, // two header rows
    };
    for (const auto &s : shifts) {
        // A new control for each case, so that the shifts do not add up.
        CurvedControl c;
        const float dx = s.dxMM * c->PixPerMMX();
        const float dy = s.dyMM * c->PixPerMMY();
        // The list must hold this one name: a shift reports its own property and no other.
        EXPECT_EQ(changesDuring(*c, [&] { s.set(*c); }), QStringList{s.name});
        EXPECT_FLOAT_EQ(c.x(1), c.x0 - 10 + dx) << s.name.toStdString();
        EXPECT_FLOAT_EQ(c.x(2), c.x0 + 100 + dx) << s.name.toStdString();
        EXPECT_FLOAT_EQ(c.y(2), c.y0 + 60 + dy) << s.name.toStdString();
        EXPECT_FLOAT_EQ(c.curve->cPs->MaxY, c.y0 + 60 + dy) << s.name.toStdString();
        EXPECT_FLOAT_EQ(c.curve->cPs->MinX, dx) << s.name.toStdString(); // the box held the origin
    }
}

TEST(ManageCurveLayout, MainSizesRescaleAboutTheChartAreaAndTakeZeroAs140By180)
{
    CurvedControl c;
    c->setMainWidth(280);
    // Doubling the width from 140 to 280 doubles each distance from the chart area's edge: 10 to
    // the left becomes 20, 100 to the right becomes 200.
    EXPECT_FLOAT_EQ(c.x(1), c.x0 - 20);
    EXPECT_FLOAT_EQ(c.x(2), c.x0 + 200);
    // A new width of 0 is taken as it is: the ratio is 0 and the vertices collapse onto the edge.
    c->setMainWidth(0);
    EXPECT_FLOAT_EQ(c.x(2), c.x0);
    // The collapse lost the old distance, so the vertex is put back by hand before the next
    // rescale.
    c.curve->cPs->Item(2)->X = c.x0 + 100;
    c->setMainWidth(70); // an old width of 0 counts as 140: the ratio is a half
    EXPECT_EQ(c->MainWidth(), 70);
    EXPECT_FLOAT_EQ(c.x(2), c.x0 + 50);

    c->setMainHeight(0);
    EXPECT_FLOAT_EQ(c.y(2), c.y0);
    c.curve->cPs->Item(2)->Y = c.y0 + 60;
    c->setMainHeight(90); // an old height of 0 counts as 180
    EXPECT_FLOAT_EQ(c.y(2), c.y0 + 30);
}

TEST(ManageCurveCentring, MoveHorCentresTheFrameAcross)
{
    CurvedControl c;
    // The inner call counts Change events and the outer one collects property names: centring
    // reports OffsetL but raises no Change.
    const QStringList changed =
        changesDuring(*c, [&] { EXPECT_EQ(changeEventsDuring(*c, [&] { c->MoveHor(); }), 0); });
    EXPECT_EQ(changed, QStringList{u"OffsetL"_s});
    // The frame is already centred, (210 - 30 - 140) / 2 = 20, so the value stays although the
    // property is reported.
    EXPECT_EQ(c->OffsetL(), 20);
    c->setPageWidth(297);
    c->MoveHor();
    // On the wider page (297 - 30 - 140) / 2 = 63.5, which is 43.5 more than before.
    EXPECT_EQ(c->OffsetL(), 63.5f);
    EXPECT_FLOAT_EQ(c.x(2), c.x0 + 100 + 43.5f * c->PixPerMMX()); // the curves move with the frame
}

TEST(ManageCurveCentring, MoveVerCentresTheFrameWithTheTwoTextRowsUnderIt)
{
    NewControl c;
    // The height of the text rows used below holds for this font size, so another size would make
    // the expected offset meaningless.
    ASSERT_EQ(c->mainFont()->Size(), 12);
    EXPECT_EQ(changeEventsDuring(*c, [&] { c->MoveVer(); }), 0);
    // The frame takes 8 + 6 + 2 * 12 + 180 = 218 of the 297 mm, which leaves 79; the text rows
    // take 12.46552 of that, and half the rest is the offset.
    EXPECT_EQ(c->OffsetT(), float((79 - 12.46552) / 2));
    EXPECT_FLOAT_EQ(c->OffsetT(), 33.26724f);
}

TEST(ManageCurveFonts, AFontChangeRepaintsAndRaisesChange)
{
    NewControl c;
    EXPECT_EQ(changeEventsDuring(*c, [&] { c->subFont()->setBold(true); }), 1);
    c->PaintMe = false;
    EXPECT_EQ(changeEventsDuring(*c, [&] { c->mainFont()->setName(u"黑体"_s); }), 1);
    // Raising the event must not switch painting back on.
    EXPECT_FALSE(c->PaintMe);
}

TEST(ManageCurveConversions, PercentagesRunFromTheQuarterRowDownToTheFrameBottom)
{
    NewControl c;
    const float top = c->axis().originY();
    EXPECT_EQ(c->ConvertPercentToY(100), top);
    EXPECT_FLOAT_EQ(c->ConvertPercentToY(0), top + 180 * c->PixPerMMY());
    EXPECT_EQ(c->ConvertYToPercent(c->ConvertPercentToY(100)), 100);
    EXPECT_EQ(c->ConvertYToPercent(c->ConvertPercentToY(0)), 0);
    // Counting in whole tenths keeps rounding errors from adding up over the 1001 steps.
    for (int tenths = 0; tenths <= 1000; ++tenths) {
        const float percent = float(tenths) / 10;
        EXPECT_FLOAT_EQ(c->ConvertYToPercent(c->ConvertPercentToY(percent)), percent);
    }
    // 18 mm is a tenth of the main height of 180, so a point that far above the 100 line reads
    // 110.
    EXPECT_FLOAT_EQ(c->ConvertYToPercent(top - c->PixPerMMY() * 18), 110); // not clamped
}

TEST(ManageCurveConversions, DatesRunFromTheLeftTitleColumnsEdge)
{
    NewControl c;
    c->setBeginYear(2026);
    c->setBeginMonth(1);
    c->setEndYear(2028);
    c->setEndMonth(1);
    const float left = (c->LeftTitleWidth() + c->OffsetL()) * c->PixPerMMX();
    // The day before the period begins falls exactly on the edge.
    EXPECT_FLOAT_EQ(c->ConvertDateToX(QDate(2025, 12, 31)), left);
    // The end month counts in full, so the loop runs through 31 January 2028, across the month and
    // year ends between.
    for (QDate d(2026, 1, 1); d < QDate(2028, 2, 1); d = d.addDays(1))
        EXPECT_EQ(c->ConvertXToDate(c->ConvertDateToX(d)), d);
}

TEST(ManageCurveGongQi, RescalesEveryXAboutTheLeftTitleColumnsEdge)
{
    CurvedControl c;
    c->setGongQi(50);
    // Twice the period in the same width halves the distance from the edge, 100 to 50, while
    // heights stay.
    EXPECT_FLOAT_EQ(c.x(2), c.x0 + 50);
    EXPECT_FLOAT_EQ(c.y(2), c.y0 + 60);
}

} // namespace

/*
 * Checks the slope control's properties: the values of a new control, the ranges its setters
 * accept, and what a change does to the lines already drawn. Vertices are stored in page pixels,
 * so a setter that changes the layout must also move or rescale them, and LinedControl supplies a
 * line whose old position is known. The helpers changesDuring and changeEventsDuring record what a
 * call announces, and refusals are read from c.boxes. Several tests put a marker in CurID: a full
 * redraw resets it to -1, which shows whether the control repainted.
 */
#include "xielvfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;
using slopetest::changeEventsDuring;
using slopetest::changesDuring;
using slopetest::errorOf;
using slopetest::NewControl;

namespace {

TEST(XieLvNewControl, TakesTheNewControlValues)
{
    NewControl c;
    EXPECT_TRUE(c->PaintMe);
    EXPECT_EQ(c->PageWidth(), 297);
    EXPECT_EQ(c->PageHeight(), 210);
    EXPECT_EQ(c->Orientation, 2);
    EXPECT_EQ(c->ZoomFactor(), 0.75f);
    EXPECT_EQ(c->BackColor(), 16777215);
    EXPECT_EQ(c->BackColorBK(), 6710886);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(c->BeginYear(), today.year());
    EXPECT_EQ(c->BeginMonth(), today.month());
    EXPECT_EQ(c->EndYear(), today.year() + 2);
    EXPECT_EQ(c->EndMonth(), today.month());
    // Both end months count: the same month two years later is 24 months on, which makes 25.
    EXPECT_EQ(c->GongQi(), 25);
    EXPECT_EQ(c->TitleHeight(), 8);
    EXPECT_EQ(c->SubHeight(), 6);
    EXPECT_EQ(c->TuLiWidth(), 60);
    EXPECT_EQ(c->MainWidth(), 197);
    EXPECT_EQ(c->MainHeight(), 128);
    EXPECT_EQ(c->BorderLineWidth(), 0.3f);
    EXPECT_EQ(c->Title(), u"表2  分项工程进度率计划（Inclina）"_s);
    EXPECT_EQ(c->HeTongDuan(), u"一"_s);
    EXPECT_EQ(c->titleFont()->Name(), u"隶书"_s);
    EXPECT_EQ(c->titleFont()->Size(), 18);
    EXPECT_EQ(c->subFont()->Name(), u"黑体"_s);
    EXPECT_EQ(c->mainFont()->Size(), 12);
    EXPECT_FALSE(c->mainFont()->Bold());
    EXPECT_EQ(c->CurID, -1);
    EXPECT_EQ(c->CurFangHuDis, 3);
    EXPECT_EQ(c->CurQiaoLiangShangBuLenth, 1.8f);
    EXPECT_TRUE(c.boxes.boxes().isEmpty());
}

TEST(XieLvPageSize, RefusesSizesAbove600OrNotAbove0WordForWord)
{
    NewControl c;
    const struct
    {
        // Chooses the setter: true tests the page width, false the height.
        bool width;
        float value;
        QString message;
    } refusals[] = {
        {true, 600.5f, u"页面宽度太大，要求不大于 600 毫米！"_s},
        {true, 0, u"页面宽度值应为正数！"_s},
        {true, -5, u"页面宽度值应为正数！"_s},
        {true, NAN, u"页面宽度值应为正数！"_s},
        {false, 601, u"页面高度太大，要求不大于 600 毫米！"_s},
        {false, 0, u"页面高度值应为正数！"_s},
    };
    // No refused value is stored, so one control serves all rows and must still measure 297 x 210
    // after each of them. NaN belongs with the values that are not positive: it fails every
    // ordered comparison, so a bare test for "at most 0" would let it through.
    for (const auto &r : refusals) {
        c.boxes.clearBoxes();
        const QStringList changed = changesDuring(*c, [&] {
            if (r.width)
                c->setPageWidth(r.value);
            else
                c->setPageHeight(r.value);
        });
        EXPECT_TRUE(changed.isEmpty()) << r.value;
        ASSERT_EQ(c.boxes.boxes().size(), 1) << r.value;
        EXPECT_EQ(c.boxes.boxes()[0],
                  (ui::MessageBox{r.message, ui::Icon::Critical, ui::Buttons::Ok, u"无效属性值"_s}));
        EXPECT_EQ(c->PageWidth(), 297);
        EXPECT_EQ(c->PageHeight(), 210);
    }
    // The limit itself is still allowed.
    c->setPageWidth(600);
    EXPECT_EQ(c->PageWidth(), 600);
}

TEST(XieLvPageSize, SetsTheOrientation)
{
    NewControl c;
    c->setPageWidth(210);
    EXPECT_EQ(c->Orientation, 1); // equal sides are portrait
    c->setPageWidth(297);
    c->setPageHeight(300);
    EXPECT_EQ(c->Orientation, 1);
    c->setPageHeight(100);
    EXPECT_EQ(c->Orientation, 2);
    // 250 x 100 keeps the orientation at 2, and the width is the one property announced.
    EXPECT_EQ(changesDuring(*c, [&] { c->setPageWidth(250); }), QStringList{u"PageWidth"_s});
}

TEST(XieLvZoom, IsCappedAt3AndRefusesZeroNegativeOrNaN)
{
    NewControl c;
    // Too large a zoom is lowered to 3 and stored, while the values in the loop below are refused
    // and leave the last good zoom of 0.1 in place.
    c->setZoomFactor(5);
    EXPECT_EQ(c->ZoomFactor(), 3);
    c->setZoomFactor(0.1f);
    EXPECT_EQ(c->ZoomFactor(), 0.1f);
    for (float refused : {0.0f, -1.0f, NAN}) {
        c.boxes.clearBoxes();
        EXPECT_TRUE(changesDuring(*c, [&] { c->setZoomFactor(refused); }).isEmpty());
        EXPECT_EQ(c->ZoomFactor(), 0.1f);
        ASSERT_EQ(c.boxes.boxes().size(), 1);
        EXPECT_EQ(c.boxes.boxes()[0],
                  (ui::MessageBox{u"请输入正数！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"无效属性值"_s}));
    }
}

// One line with vertices at X0 - 20 and X0 + 180 page pixels, and the box around them.
struct LinedControl : NewControl
{
    std::shared_ptr<slopix::AllP> line;
    float x0 = 0;
    float y0 = 0;
    LinedControl()
    {
        // Read once, before a test changes the layout: x0 and y0 stay at the old origin and do not
        // follow later moves, so expected positions can be written relative to them.
        x0 = control->axis().originX();
        y0 = control->axis().originY();
        line = addLine(1, {QPointF(x0 - 20, y0 + 10), QPointF(x0 + 180, y0 + 50)});
    }
    // Vertices are numbered from 1, so x(1) is the one left of the main area and x(2) the one
    // inside it.
    float x(int i) const { return line->cPs->Item(i)->X; }
    float y(int i) const { return line->cPs->Item(i)->Y; }
};

TEST(XieLvLayout, MainWidthRescalesEveryXAboutTheMainAreaLeftEdge)
{
    LinedControl c;
    // 394 is twice the initial 197, so distances from the left edge double: -20 becomes -40 and
    // 180 becomes 360. The vertex left of the edge moves further left.
    EXPECT_EQ(changesDuring(*c, [&] { c->setMainWidth(394); }), QStringList{u"MainWidth"_s});
    EXPECT_FLOAT_EQ(c.x(1), c.x0 - 40);
    EXPECT_FLOAT_EQ(c.x(2), c.x0 + 360);
    EXPECT_FLOAT_EQ(c.line->cPs->MaxX, c.x0 + 2 * (c.x0 + 180 - c.x0));
    // The box's left side was at 0, which gives x0 + 2 * (0 - x0) = -x0.
    EXPECT_FLOAT_EQ(c.line->cPs->MinX, -c.x0); // the box held the origin, which moves too
    EXPECT_FLOAT_EQ(c.y(1), c.y0 + 10);

    // A width of 0 puts both vertices on the left edge. Their distance is lost for good: the next
    // width multiplies 0 by 0.5, and they stay together.
    c->setMainWidth(0);
    EXPECT_FLOAT_EQ(c.x(1), c.x0);
    EXPECT_FLOAT_EQ(c.x(2), c.x0);
    c->setMainWidth(98.5f); // an old width of 0 counts as 197: the ratio is 0.5
    EXPECT_EQ(c->MainWidth(), 98.5f);
    EXPECT_FLOAT_EQ(c.x(1), c.x0);
    EXPECT_FLOAT_EQ(c.x(2), c.x0);
}

TEST(XieLvLayout, MainHeightRescalesEveryYAboutTheMainAreaTop)
{
    LinedControl c;
    // 64 is half of the initial 128, so the distances 10 and 50 from the top become 5 and 25, and
    // no x changes.
    c->setMainHeight(64);
    EXPECT_FLOAT_EQ(c.y(1), c.y0 + 5);
    EXPECT_FLOAT_EQ(c.y(2), c.y0 + 25);
    EXPECT_FLOAT_EQ(c.x(2), c.x0 + 180);
}

TEST(XieLvLayout, ShiftsMoveEveryVertexAndTheBoxByTheChange)
{
    // Page pixels per millimetre at 96 dpi, about 3.78, without the zoom: stored vertices do not
    // depend on it.
    const float ppm = float(96 / 25.4);
    // The expected shifts are new value minus initial value, in millimetres times ppm. OffsetL
    // goes from 20 to 25 (+5), TuLiWidth from 60 to 50 (-10), OffsetT from 20 to 22 (+2),
    // TitleHeight from 8 to 9 (+1) and SubHeight from 6 to 4 (-2). HeadHeight goes from 8 to 10,
    // and with three rows that moves the main area by 6 mm.
    const struct
    {
        const char *name;
        std::function<void(slopix::XieLv &)> set;
        float dx;
        float dy;
    } cases[] = {
        {"OffsetL", [](slopix::XieLv &x) { x.setOffsetL(25); }, 5 * ppm, 0},
        {"TuLiWidth", [](slopix::XieLv &x) { x.setTuLiWidth(50); }, -10 * ppm, 0},
        {"OffsetT", [](slopix::XieLv &x) { x.setOffsetT(22); }, 0, 2 * ppm},
        {"TitleHeight", [](slopix::XieLv &x) { x.setTitleHeight(9); }, 0, ppm},
        {"SubHeight", [](slopix::XieLv &x) { x.setSubHeight(4); }, 0, -2 * ppm},
        {"HeadHeight", [](slopix::XieLv &x) { x.setHeadHeight(10); }, 0, 2 * 3 * ppm}, // three header rows
    };
    for (const auto &k : cases) {
        // A fresh control for each row, or the shifts would add up.
        LinedControl c;
        const QStringList changed = changesDuring(*c, [&] { k.set(*c); });
        EXPECT_EQ(changed, QStringList{QString::fromLatin1(k.name)});
        EXPECT_NEAR(c.x(1), c.x0 - 20 + k.dx, 1e-3) << k.name;
        EXPECT_NEAR(c.x(2), c.x0 + 180 + k.dx, 1e-3) << k.name;
        EXPECT_NEAR(c.y(1), c.y0 + 10 + k.dy, 1e-3) << k.name;
        // The box's left and top sides start at 0, so after the move they equal the shift itself.
        EXPECT_NEAR(c.line->cPs->MinX, k.dx, 1e-3) << k.name;
        EXPECT_NEAR(c.line->cPs->MinY, k.dy, 1e-3) << k.name;
    }
}

// A length or margin no page holds would carry every vertex to where no pixel is, and could be saved but
// never loaded again: it is refused, and nothing moves.
TEST(XieLvLayout, LengthsAndMarginsNoPageHoldsAreRefusedAndMoveNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const QString length = u"长度值应在 0 到 600 毫米之间！"_s;
    const QString margin = u"边距值应在 -600 到 600 毫米之间！"_s;
    const struct
    {
        const char *name;
        std::function<void(slopix::XieLv &)> set;
        QString message;
    } cases[] = {
        {"OffsetL NaN", [&](slopix::XieLv &x) { x.setOffsetL(nan); }, margin},
        {"OffsetL 600.5", [](slopix::XieLv &x) { x.setOffsetL(600.5f); }, margin},
        {"OffsetT -1e30", [](slopix::XieLv &x) { x.setOffsetT(-1e30f); }, margin},
        {"TuLiWidth -1", [](slopix::XieLv &x) { x.setTuLiWidth(-1); }, length},
        {"TitleHeight infinite", [&](slopix::XieLv &x) { x.setTitleHeight(infinity); }, length},
        {"SubHeight NaN", [&](slopix::XieLv &x) { x.setSubHeight(nan); }, length},
        {"HeadHeight 601", [](slopix::XieLv &x) { x.setHeadHeight(601); }, length},
        {"MainWidth 1e30", [](slopix::XieLv &x) { x.setMainWidth(1e30f); }, length},
        {"MainHeight NaN", [&](slopix::XieLv &x) { x.setMainHeight(nan); }, length},
        {"BorderLineWidth a metre", [](slopix::XieLv &x) { x.setBorderLineWidth(1000); }, length},
        {"InsideLineWidth -0.1", [](slopix::XieLv &x) { x.setInsideLineWidth(-0.1f); }, length},
    };
    for (const auto &k : cases) {
        // Each row starts from an untouched control, so exactly one box and the old vertex
        // position can be expected.
        LinedControl c;
        const float x1 = c.x(1);
        const float y1 = c.y(1);
        const QStringList changed = changesDuring(*c, [&] { k.set(*c); });
        EXPECT_TRUE(changed.isEmpty()) << k.name;
        ASSERT_EQ(c.boxes.boxes().size(), 1) << k.name;
        EXPECT_EQ(c.boxes.boxes()[0], (ui::MessageBox{k.message, ui::Icon::Critical, ui::Buttons::Ok, u"无效属性值"_s}))
            << k.name;
        EXPECT_EQ(c.x(1), x1) << k.name;
        EXPECT_EQ(c.y(1), y1) << k.name;
    }

    // The ends of both ranges are allowed: -600 for a margin, 0 and 600 for a length.
    LinedControl c;
    c->setOffsetL(-600);
    c->setTitleHeight(0);
    c->setMainWidth(600);
    c->setBorderLineWidth(600);
    EXPECT_TRUE(c.boxes.boxes().isEmpty());
    EXPECT_EQ(c->OffsetL(), -600);
    EXPECT_EQ(c->MainWidth(), 600);
}

TEST(XieLvLayout, MovesTheVerticesWhilePaintMeIsFalseAndRepaintsOnlyWhenItIsTrue)
{
    LinedControl c;
    c->PaintMe = false;
    c->CurID = 5; // ForceRefresh, the full redraw, would end the selection
    // One millimetre more than the initial 20 moves the vertices by about 3.78 pixels. This has to
    // happen even without painting, or the lines would no longer fit the layout once painting
    // resumes.
    c->setOffsetL(21);
    c->setTitle(u"进度"_s);
    c->setBackColor(0xFF);
    EXPECT_EQ(c->CurID, 5);
    EXPECT_FALSE(c->PaintMe);
    EXPECT_NEAR(c.x(1), c.x0 - 20 + float(96 / 25.4), 1e-3);
    // Setting PaintMe back does not by itself catch up on the redraw; the title set next is what
    // repaints and ends the selection.
    c->PaintMe = true;
    c->setTitle(u"进度计划"_s);
    EXPECT_EQ(c->CurID, -1);
}

TEST(XieLvPlainSetters, StoreWithoutChecksAndLeaveTheMonthCountAlone)
{
    NewControl c;
    // The end year lies before the begin year and 0 is no month, yet neither is refused. The two
    // line widths do have a range, and the values used here lie inside it.
    const QStringList changed = changesDuring(*c, [&] {
        c->setBeginYear(2004);
        c->setBeginMonth(11);
        c->setEndYear(2003);
        c->setEndMonth(0);
        c->setBorderLineWidth(2.5f);
        c->setInsideLineWidth(0);
        c->setLineColor(0xFF);
        c->setTitleTextColor(1);
        c->setSubTextColor(2);
        c->setMainTextColor(3);
        c->setHeTongDuan(u""_s);
        c->setBackColorBK(4);
        c->setShadeColor(5);
        c->setBorderColor(6);
    });
    EXPECT_EQ(changed, (QStringList{u"BeginYear"_s, u"BeginMonth"_s, u"EndYear"_s, u"EndMonth"_s,
                                    u"BorderLineWidth"_s, u"InsideLineWidth"_s, u"LineColor"_s,
                                    u"TitleTextColor"_s, u"SubTextColor"_s, u"MainTextColor"_s,
                                    u"HeTongDuan"_s, u"BackColorBK"_s, u"ShadeColor"_s, u"BorderColor"_s}));
    EXPECT_EQ(c->EndMonth(), 0);
    EXPECT_EQ(c->BorderLineWidth(), 2.5f);
    // The month count does not follow the dates. Whoever changes the period has to set GongQi
    // afterwards, which is also what rescales the lines.
    EXPECT_EQ(c->GongQi(), 25);
}

TEST(XieLvGongQi, RescalesTheStoredXSoThatEveryLineKeepsItsDates)
{
    LinedControl c;
    c->setBeginYear(2005);
    c->setBeginMonth(1);
    c->setEndYear(2005);
    c->setEndMonth(12);
    // Brings the count down from 25 to 12, so that the later step to 24 has a ratio of exactly one
    // half. The vertices are given their dates after this, because the call rescales the stored x
    // as well.
    c->setGongQi(12);
    const QDate first(2005, 3, 31);
    const QDate second(2005, 9, 30);
    c.line->cPs->Item(1)->X = c->ConvertDateToX(first);
    c.line->cPs->Item(2)->X = c->ConvertDateToX(second);
    const float maxX = c.line->cPs->MaxX;

    // The year is changed first and announces itself, so the last announcement is the one to look
    // at.
    EXPECT_EQ(changesDuring(*c,
                            [&] {
                                c->setEndYear(2006);
                                c->setGongQi(24);
                            })
                  .last(),
              u"GongQi"_s);
    // The end of March lay 3/12 of the way across and now lies 3/24: the stored x was halved
    // towards the left edge while the period doubled, and the date read back is the same.
    EXPECT_EQ(c->ConvertXToDate(c.x(1)), first);
    EXPECT_EQ(c->ConvertXToDate(c.x(2)), second);
    EXPECT_FLOAT_EQ(c.line->cPs->MaxX, c.x0 + (maxX - c.x0) / 2);
    EXPECT_FLOAT_EQ(c.y(1), c.y0 + 10);
    // The new count is a divisor, so 0 raises an error to the caller instead of showing a box.
    EXPECT_EQ(errorOf([&] { c->setGongQi(0); }), vb::ErrorNumber::DivisionByZero);
}

TEST(XieLvCentring, CentresTheFrameAndRaisesChange)
{
    NewControl c;
    EXPECT_EQ(changeEventsDuring(*c, [&] { c->MoveHor(); }), 1);
    EXPECT_EQ(c->OffsetL(), 20); // (297 - 60 - 197) / 2
    EXPECT_EQ(changeEventsDuring(*c, [&] { c->MoveVer(); }), 1);
    EXPECT_EQ(c->OffsetT(), 22); // (210 - 8 - 6 - 3 x 8 - 128) / 2
    // (200 - 60 - 197) / 2 = -28.5: a frame wider than the page gets a negative margin, which is
    // not raised to 0.
    c->setPageWidth(200);
    c->MoveHor();
    EXPECT_EQ(c->OffsetL(), -28.5f); // stored as computed
}

TEST(XieLvFonts, AChangeRepaintsWhilePaintMeAndRaisesChangeInAnyCase)
{
    NewControl c;
    c->CurID = 3;
    c->PaintMe = false;
    // The change event reaches the host even while painting is off; the marker in CurID shows that
    // nothing was redrawn.
    EXPECT_EQ(changeEventsDuring(*c, [&] { c->subFont()->setBold(true); }), 1);
    EXPECT_EQ(c->CurID, 3);
    c->PaintMe = true;
    EXPECT_EQ(changeEventsDuring(*c, [&] { c->mainFont()->setSize(10); }), 1);
    EXPECT_EQ(c->CurID, -1);
}

TEST(XieLvFonts, AssigningAFontObjectTakesOverItsAttributesAsOneChange)
{
    NewControl c;
    gdi::StdFont other;
    other.setName(u"黑体"_s);
    other.setSize(15);
    other.setUnderline(true);
    c->CurID = 3;
    // Name, size and underline all differ from the control's font, yet the host hears of one
    // change.
    EXPECT_EQ(changeEventsDuring(*c, [&] { c->setTitleFont(&other); }), 1);
    EXPECT_EQ(c->titleFont()->Name(), u"黑体"_s);
    EXPECT_EQ(c->titleFont()->Size(), 15);
    EXPECT_TRUE(c->titleFont()->Underline());
    EXPECT_NE(c->titleFont(), &other); // the control keeps its own object
    EXPECT_EQ(c->CurID, -1);
    // A null font raises an error instead of clearing the font.
    EXPECT_EQ(errorOf([&] { c->setMainFont(nullptr); }), vb::ErrorNumber::ObjectNotSet);
}

TEST(XieLvConversions, UseTheControlsLayoutAndSpan)
{
    NewControl c;
    c->setBeginYear(2004);
    c->setBeginMonth(2);
    c->setEndYear(2004);
    c->setEndMonth(3);
    const float x0 = c->axis().originX();
    // 80 mm are the left margin of 20 and the legend's width of 60.
    EXPECT_FLOAT_EQ(x0, 80 * float(96 / 25.4));
    // February and March share the width of 197 mm. GongQi was not set and still holds 25, so the
    // conversions count the months from the begin and end dates, not from GongQi.
    const float w = 197 * float(96 / 25.4) / 2;
    // The last day of a month lies on the border to the next one.
    EXPECT_FLOAT_EQ(c->ConvertDateToX(QDate(2004, 2, 29)), x0 + w);
    EXPECT_EQ(c->ConvertXToDate(x0 + w), QDate(2004, 2, 29));
    // 100 percent is the top of the main area, so y falls as the percentage rises.
    EXPECT_FLOAT_EQ(c->ConvertPercentToY(100), c->axis().originY());
    EXPECT_FLOAT_EQ(c->ConvertYToPercent(c->ConvertPercentToY(12.3f)), 12.3f);
}

} // namespace

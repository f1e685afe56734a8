/*
 * Checks the drawing of the bar chart by recording the calls it makes on a device context and
 * comparing their coordinates, pens and texts with values worked out by hand. The frame tests
 * share `RoundPage`, which picks millimetre sizes that give whole pixels and draws the background
 * once into its recording. The bar tests call the drawing methods on bars with vertices at
 * different heights, to show that only the first height counts. Hit testing is covered by a table
 * of points on both sides of each limit.
 */
#include "barfixture.h"

#include "tests/charts/headerink.h"
#include "tests/charts/recordingtarget.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using bartest::NewControl;
using chartstest::hasLine;
using chartstest::RecordingTarget;
using chartstest::rectOf;
using chartstest::textCall;
using gdi::DrawCall;

namespace {

// The vertical lines, as x, top and bottom, right of the title column (C 160).
QList<QList<int>> verticals(const gdi::RecordingContext &dc)
{
    // The lines come back in the order they were drawn, which the tests compare as well. The
    // strict limit leaves out the line at 160 that closes the title column, and the outer border
    // is missing because it is drawn as a rectangle.
    QList<QList<int>> lines;
    for (const DrawCall &call : dc.callsOf(DrawCall::Op::LineTo))
        if (call.from.x() == call.to.x() && call.from.x() > 160)
            lines << QList<int>{call.to.x(), call.from.y(), call.to.y()};
    return lines;
}

// A page at zoom 1, 4 pixels a millimetre, in round numbers: L 40, T 40, B1 80, B2 112, H1 144, B3 176,
// C 160, Rt 960, B4 556; the 19 item rows are 20 pixels high.
struct RoundPage
{
    NewControl c;
    RecordingTarget target;

    RoundPage(int beginYear, int beginMonth, int endYear, int endMonth)
    {
        // With 4 pixels a millimetre the edges add up from the sizes set here. Across: 10 x 4 =
        // 40, plus 30 x 4 = 160, plus 200 x 4 = 960. Down: 40, 80 after the title, 112 after the
        // subtitle line, 144 and 176 after two heading rows, and 176 + 95 x 4 = 556. The 95 mm are
        // 5 mm for each of 19 rows.
        c->PaintMe = false;
        c->setOffsetL(10);
        c->setOffsetT(10);
        c->setLeftTitleWidth(30);
        c->setMainWidth(200);
        c->setTitleHeight(10);
        c->setSubHeight(8);
        c->setHeadHeight(8);
        c->setMainHeight(95);
        c->setBeginYear(qint16(beginYear));
        c->setBeginMonth(qint16(beginMonth));
        c->setEndYear(qint16(endYear));
        c->setEndMonth(qint16(endMonth));
        // The months are counted with both ends: November 2024 to February 2025 is 12 + 2 - 11 + 1
        // = 4.
        c->setGongQi((endYear - beginYear) * 12 + endMonth - beginMonth + 1);
        c->DrawBack(target, 4, 4, 1);
    }
    const gdi::RecordingContext &dc() const { return target.dc; }
};

TEST(HengDaoFrame, TheTableHasTheCornerCellAndNineteenItemRows)
{
    RoundPage f(2024, 11, 2025, 2);
    const QList<DrawCall> frames = f.dc().callsOf(DrawCall::Op::Rectangle);
    // The border is the only rectangle. It starts at 112, so the title lines above it stay outside
    // the table.
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].rect, (gdi::Rect{40, 112, 960, 556}));
    // At the new control's 0.4 mm this is 1.6 pixels, rounded to 2.
    EXPECT_EQ(frames[0].pen.width, int(vb::roundHalfEven(4 * f.c->BorderLineWidth())));
    // The first two lines slant from the table's top left corner and divide the corner cell into
    // three parts, for year, month and work item. The line at 144 therefore starts only at 160,
    // while the one at 176 runs across the whole table.
    for (const auto &[x1, y1, x2, y2] : {std::array{40, 112, 160, 144},
                                         {40, 112, 160, 176},
                                         {160, 144, 960, 144},
                                         {40, 176, 960, 176},
                                         {160, 112, 160, 556}})
        EXPECT_TRUE(hasLine(f.dc(), x1, y1, x2, y2)) << x1 << "," << y1 << " " << x2 << "," << y2;
    EXPECT_EQ(rectOf(f.dc(), u"年度"_s), (gdi::Rect{40, 112, 160, 144}));
    EXPECT_EQ(rectOf(f.dc(), u"月份"_s), (gdi::Rect{40, 144, 160, 165}));           // 144 + 32 x 2 / 3
    EXPECT_EQ(rectOf(f.dc(), u"  主要工程项目"_s), (gdi::Rect{40, 144, 160, 171})); // 144 + 32 x 5 / 6
    EXPECT_EQ(textCall(f.dc(), u"  主要工程项目"_s)->font.name, f.c->mainFont()->Name());

    // Row 1 covers 176 to 196 and row 19 covers 536 to 556. The text rectangle of a row reaches to
    // the right edge of the table, not just to the end of the title column.
    for (int row = 1; row <= 19; ++row) {
        const int top = 176 + 20 * (row - 1);
        EXPECT_EQ(rectOf(f.dc(), barrago::HengDao::ItemRowName(row)), (gdi::Rect{40, top, 960, top + 20}))
            << row;
        // Every row but the last ends in a line across the whole table; the border closes the last.
        EXPECT_EQ(hasLine(f.dc(), 40, top + 20, 960, top + 20), row < 19) << row;
    }
    EXPECT_EQ(barrago::HengDao::ItemRowName(8), u"    (1)底基层"_s);
    EXPECT_EQ(barrago::HengDao::ItemRowName(17), u"    (5)桥面铺装及人行道"_s);
    // Row numbers just outside 1 to 19 give an empty name, not an error.
    EXPECT_EQ(barrago::HengDao::ItemRowName(0), QString());
    EXPECT_EQ(barrago::HengDao::ItemRowName(20), QString());
}

TEST(HengDaoFrame, FourMonthsAcrossAYearEnd)
{
    // Four months share the 800 pixels right of the title column. The year changes after two of
    // them, so its line stands at 160 + 2 x 200 = 560 and covers only the upper heading row.
    RoundPage f(2024, 11, 2025, 2);
    // 200 pixels a month: month lines between the columns down to the table's bottom, one year line.
    EXPECT_EQ(verticals(f.dc()),
              (QList<QList<int>>{{360, 144, 556}, {560, 144, 556}, {760, 144, 556}, {560, 112, 144}}));
    const QStringList months{u"11"_s, u"12"_s, u"1"_s, u"2"_s};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(rectOf(f.dc(), months[k]), (gdi::Rect{160 + 200 * k, 144, 360 + 200 * k, 176})) << k;
    EXPECT_EQ(rectOf(f.dc(), u"2024年"_s), (gdi::Rect{160, 112, 560, 144}));
    EXPECT_EQ(rectOf(f.dc(), u"2025年"_s), (gdi::Rect{560, 112, 960, 144}));
}

TEST(HengDaoFrame, OneMonthSpansTheWholeMonthArea)
{
    // A single month has no boundary inside the area, so no vertical line is drawn and both
    // headings take the full width from 160 to 960.
    RoundPage f(2025, 6, 2025, 6);
    EXPECT_TRUE(verticals(f.dc()).isEmpty());
    EXPECT_EQ(rectOf(f.dc(), u"6"_s), (gdi::Rect{160, 144, 960, 176}));
    EXPECT_EQ(rectOf(f.dc(), u"2025年"_s), (gdi::Rect{160, 112, 960, 144}));
}

TEST(HengDaoFrame, ErrorsReachTheCaller)
{
    NewControl c;
    c->setGongQi(1);
    // A plain `QObject` has none of the members needed for drawing. The error must come out of
    // `DrawBack` itself, without a message box.
    QObject nothing;
    EXPECT_EQ(bartest::errorOf([&] { c->DrawBack(nothing, 4, 4, 1); }), vb::ErrorNumber::MemberNotFound);
    EXPECT_TRUE(c.boxes.boxes().isEmpty());
}

TEST(HengDaoBars, ABarIsDrawnAtItsFirstVertexsHeightInItsOwnPen)
{
    NewControl c;
    auto bar = c.addBar(1, {{100, 200}, {300, 260}, {500, 180}});
    bar->PenWidthMM = 0.8f;
    bar->crColor = 0x123456;
    bar->setPenStyle(flexara::OrvanDash);
    RecordingTarget target;
    // Twice the pixels at zoom 0.5 cancel out, so the vertices keep their coordinates: 100 x 2 x
    // 0.5 = 100. The three heights 200, 260 and 180 all become 200.
    c->DrawAllP(*bar, target, c->PixPerMMX() * 2, c->PixPerMMY() * 2, 0.5f); // a target of twice the pixels
    const QList<DrawCall> drawn = target.dc.callsOf(DrawCall::Op::LineTo);
    ASSERT_EQ(drawn.size(), 2);
    EXPECT_EQ(drawn[0].from, QPoint(100, 200));
    EXPECT_EQ(drawn[0].to, QPoint(300, 200));
    EXPECT_EQ(drawn[1].to, QPoint(500, 200));
    EXPECT_EQ(drawn[0].pen.color, 0x123456u);
    EXPECT_EQ(drawn[0].pen.width, int(vb::roundHalfEven(0.8f * 0.5f * c->PixPerMMX() * 2)));

    RecordingTarget trace;
    // The trace keeps the bar's course but not its pen: one pixel wide and dotted whatever the
    // bar's width and style. Its colour is the bar's XORed with the background, so XORing it onto
    // the background gives 0x123456 again.
    c->DrawLineXorThin(*bar, trace, c->PixPerMMX(), c->PixPerMMY(), 1);
    const QList<DrawCall> dotted = trace.dc.callsOf(DrawCall::Op::LineTo);
    ASSERT_EQ(dotted.size(), 2);
    EXPECT_EQ(dotted[1].to, QPoint(500, 200));
    EXPECT_EQ(dotted[0].pen.style, gdi::PenStyle::Dot);
    EXPECT_EQ(dotted[0].pen.width, 1);
    EXPECT_EQ(dotted[0].pen.color, gdi::Color(0x123456 ^ c->BackColor()));

    // One vertex makes no segment, and nothing at all is called on the context.
    RecordingTarget single;
    c->DrawAllP(*c.addBar(2, {{100, 200}}), single, 4, 4, 1);
    EXPECT_TRUE(single.dc.calls().isEmpty());
}

TEST(HengDaoBars, TheDistanceIsVerticalInsideEachSegmentsWidenedBox)
{
    // A point counts within 10 pixels around a segment's box, limits included; beyond that the
    // answer is 10000. At x 310 the level bar is still hit with distance 0, as only the vertical
    // part is measured; at 311 it is missed. Zoom 2 moves the bar's end to 600, but the margin
    // stays 10, so 610 is the last hit. The falling bar's box reaches from 190 to 270, and y 250
    // gives 250 - 200 = 50.
    NewControl c;
    auto level = c.addBar(1, {{100, 200}, {300, 200}});
    auto falling = c.addBar(2, {{100, 200}, {300, 260}}); // drawn at 200, measured to the upper vertex
    struct Case
    {
        std::shared_ptr<charts::AllP> bar;
        float z, x, y, distance;
    };
    const Case cases[] = {
        {level, 1, 310, 200, 0},    {level, 1, 311, 200, 10000}, {level, 1, 90, 205, 5},
        {level, 1, 89, 200, 10000}, {level, 1, 200, 210, 10},    {level, 1, 200, 211, 10000},
        {level, 2, 610, 400, 0},    {level, 2, 611, 400, 10000}, {level, 2, 400, 405.5f, 5.5f},
        {falling, 1, 200, 250, 50}, {falling, 1, 200, 195, 5},   {falling, 1, 200, 271, 10000},
    };
    for (const Case &k : cases)
        EXPECT_EQ(barrago::HengDao::DistanceToBar(k.x, k.y, *k.bar, k.z), k.distance)
            << k.x << "," << k.y << " z" << k.z;
}

} // namespace

namespace {

// "2025年" over one narrow month column was cut at both ends ("026年"): the headers read whole or not at all.
TEST(HengDaoFrame, TimeHeadersReadWholeInTheirCellsAtEveryZoomAndOnPaper)
{
    // A new control starts with 25 months in 207 mm, little more than 8 mm for a month's column.
    NewControl c;
    chartstest::expectHeadersReadWhole(*c, c->LeftTitleWidth(), 2);
}

} // namespace

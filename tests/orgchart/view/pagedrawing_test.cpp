/*
 * Checks how the page frame, boxes and connectors are drawn, by running the drawing code on a
 * RecordingContext and reading back the calls it stored. Nothing is rasterised: the tests compare
 * rectangles, pens, brushes, fonts and texts. DrawFactors carries the scale of the target device,
 * the zoom and the scale of the screen, so the same objects can be drawn for screen or printer.
 * Calls are picked by kind and then by index, so the order of calls of one kind matters here.
 */
#include "orgchart/view/pagedrawing.h"

#include "platform/gdi/recordingcontext.h"

#include <gtest/gtest.h>

using namespace scrivo;
using namespace Qt::StringLiterals;
using gdi::DrawCall;

namespace {

// 96 / 25.4 is about 3.78 pixels a millimetre. Device and screen scale are equal in these factors,
// so they cancel out and box coordinates come through unchanged.
constexpr vb::Single screenMm = vb::Single(96 / 25.4);
const DrawFactors screen{screenMm, screenMm, 1, screenMm, screenMm};

// Border and fill get different colours, so a mix-up of pen and brush would show.
TextCap textBox(vb::Single x, vb::Single y, vb::Single w, vb::Single h)
{
    TextCap box;
    box.X = x;
    box.Y = y;
    box.Width = w;
    box.Height = h;
    box.AlignMent = AlignCenter;
    box.FontName = u"宋体"_s;
    box.FontSize = 12;
    box.Text = u"项目经理"_s;
    box.BorderWidth = 0.5f;
    box.BorderColor = 0x0000FF;
    box.BackColor = 0x00FF00;
    return box;
}

} // namespace

TEST(PageDrawing, DefaultFrameAtNinetySixDpi)
{
    gdi::RecordingContext dc;
    DrawFrame(dc, PageSettings{}, screen);

    const QList<DrawCall> texts = dc.callsOf(DrawCall::Op::DrawText);
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts[0].text, u"表1  拟为本合同工程设立的组织机构框图"_s);
    // The parts stack without gaps: the title ends at 124 where the contract row starts, and that
    // row ends at 147, the top of the frame.
    EXPECT_EQ(texts[0].rect, (gdi::Rect{76, 94, 719, 124}));
    EXPECT_EQ(texts[0].flags, gdi::TextFlag::Center);
    EXPECT_EQ(texts[0].font.name, u"隶书"_s);
    EXPECT_EQ(texts[0].font.size, 18);

    // "一" takes two bytes: "第", four blanks, "合同段"; the numeral underlined one character in.
    EXPECT_EQ(texts[1].text, u"第    合同段"_s);
    EXPECT_EQ(texts[1].rect, (gdi::Rect{606, 124, 715, 147}));
    EXPECT_EQ(texts[1].font.name, u"黑体"_s);
    EXPECT_FALSE(texts[1].font.underline);
    EXPECT_EQ(texts[2].text, u" 一 "_s);
    // One 12-point character is 16 pixels, so the numeral starts at 606 + 16 = 622, over the
    // blanks left for it in the row.
    EXPECT_EQ(texts[2].rect, (gdi::Rect{622, 124, 715, 147}));
    EXPECT_TRUE(texts[2].font.underline);

    EXPECT_EQ(texts[3].text, u"说明：\n    "_s); // as drawn: one line break
    // The note keeps 4 pixels from the dividing line at 744 and from the bottom of the frame at
    // 1047.
    EXPECT_EQ(texts[3].rect, (gdi::Rect{79, 748, 714, 1043}));
    EXPECT_EQ(texts[3].flags, 0x2010);
    EXPECT_EQ(texts[3].font.name, u"宋体"_s);

    const QList<DrawCall> frames = dc.callsOf(DrawCall::Op::Rectangle);
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].rect, (gdi::Rect{76, 147, 719, 1047}));
    EXPECT_EQ(frames[0].pen, (gdi::Pen{gdi::PenStyle::Solid, 2, 0}));
    EXPECT_EQ(frames[0].brush.style, gdi::BrushStyle::Hollow);

    const QList<DrawCall> lines = dc.callsOf(DrawCall::Op::LineTo);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].from, QPoint(76, 744));
    EXPECT_EQ(lines[0].to, QPoint(719, 744));
    EXPECT_EQ(lines[0].pen.width, 0);
}

// The row gets two blanks more than the numeral has bytes: none gives 2, "12" gives 4, and two
// Chinese characters of two bytes each give 6.
TEST(PageDrawing, ContractRowCountsTheNumeralInCodePageBytes)
{
    struct Case
    {
        QString numeral;
        QString row;
    };
    const Case cases[] = {{u""_s, u"第  合同段"_s}, {u"12"_s, u"第    合同段"_s}, {u"十一"_s, u"第      合同段"_s}};
    for (const Case &c : cases) {
        PageSettings page;
        page.HeTongDuan = c.numeral;
        gdi::RecordingContext dc;
        DrawFrame(dc, page, screen);
        EXPECT_EQ(dc.callsOf(DrawCall::Op::DrawText)[1].text, c.row);
    }
}

TEST(PageDrawing, RectangleWithDashedBorderKeepsTheTextInsetOfItsWidth)
{
    TextCap box = textBox(100, 100, 120, 40);
    box.BorderStyle = LineDash;
    box.HaveFillColor = true;
    gdi::RecordingContext dc;
    DrawTextCap(dc, box, screen);

    const QList<DrawCall> shapes = dc.callsOf(DrawCall::Op::Rectangle);
    ASSERT_EQ(shapes.size(), 1);
    EXPECT_EQ(shapes[0].rect, (gdi::Rect{100, 100, 220, 140}));
    // The border of 0.5 mm would be 2 pixels wide, but a dashed pen is made 1 wide, since GDI
    // draws dashes only with thin pens. The text inset still follows the 0.5 mm.
    EXPECT_EQ(shapes[0].pen, (gdi::Pen{gdi::PenStyle::Dash, 1, 0x0000FF}));
    EXPECT_EQ(shapes[0].brush, (gdi::Brush{gdi::BrushStyle::Solid, 0x00FF00}));
    // value(0) returns an empty call when none was recorded, so a missing text fails the
    // comparisons below instead of reading past the list.
    const DrawCall text = dc.callsOf(DrawCall::Op::DrawText).value(0);
    // Inset by c = 2 (0.5 mm), then centred for one line of 16 pixels: pad 9.
    EXPECT_EQ(text.rect, (gdi::Rect{104, 112, 218, 130}));
    EXPECT_EQ(text.flags, 0x2011);
    EXPECT_EQ(text.text, u"项目经理"_s);
    EXPECT_EQ(box.LineCount, 1);
}

TEST(PageDrawing, DiamondDrawsItsTextInTheCentralRectangle)
{
    TextCap box = textBox(300, 100, 100, 60);
    box.Style = 1;
    box.BorderWidth = 0.2f;
    box.LineCount = 1;
    gdi::RecordingContext dc;
    DrawTextCap(dc, box, screen);

    const QList<DrawCall> shapes = dc.callsOf(DrawCall::Op::Polygon);
    ASSERT_EQ(shapes.size(), 1);
    // The corners run left, top, right, bottom.
    EXPECT_EQ(shapes[0].points, (QList<QPoint>{{300, 130}, {350, 100}, {400, 130}, {350, 160}}));
    EXPECT_EQ(shapes[0].pen, (gdi::Pen{gdi::PenStyle::Solid, 1, 0x0000FF}));
    EXPECT_EQ(shapes[0].brush.style, gdi::BrushStyle::Hollow);
    // The central rectangle is 325 to 375 by 115 to 145. The text rectangle inside it is 18 high,
    // one line of 16 pixels with a pixel to spare above and below.
    EXPECT_EQ(dc.callsOf(DrawCall::Op::DrawText).value(0).rect, (gdi::Rect{328, 122, 374, 140}));
}

TEST(PageDrawing, NullBorderDrawsNoOutline)
{
    TextCap box = textBox(10, 10, 50, 30);
    box.BorderStyle = LineNull;
    gdi::RecordingContext dc;
    DrawTextCap(dc, box, screen);
    // The Rectangle call is still made; only its pen is null, so a fill would not be lost with the
    // border.
    EXPECT_EQ(dc.callsOf(DrawCall::Op::Rectangle).value(0).pen.style, gdi::PenStyle::Null);
}

TEST(PageDrawing, LineWithBarbedArrowhead)
{
    LineObj line;
    line.X1 = 100;
    line.Y1 = 200;
    line.X2 = 200;
    line.Y2 = 200;
    line.LineWidth = 0.3f;
    line.LineColor = 0xFF0000;
    line.ArrowSize = 2.5f;
    gdi::RecordingContext dc;
    DrawLineObj(dc, line, screen);

    const QList<DrawCall> strokes = dc.callsOf(DrawCall::Op::LineTo);
    ASSERT_EQ(strokes.size(), 1);
    EXPECT_EQ(strokes[0].from, QPoint(100, 200));
    EXPECT_EQ(strokes[0].to, QPoint(200, 200));
    EXPECT_EQ(strokes[0].pen, (gdi::Pen{gdi::PenStyle::Solid, 1, 0xFF0000}));
    const QList<DrawCall> heads = dc.callsOf(DrawCall::Op::Polygon);
    ASSERT_EQ(heads.size(), 1);
    // The points are tip, barb, notch, barb. 2.5 mm is about 9 pixels, so the barbs lie at 200 - 9
    // = 191, and the notch at 194 gives the head its hollow back.
    EXPECT_EQ(heads[0].points, (QList<QPoint>{{200, 200}, {191, 203}, {194, 200}, {191, 197}}));
    EXPECT_EQ(heads[0].brush, (gdi::Brush{gdi::BrushStyle::Solid, 0xFF0000}));
}

TEST(PageDrawing, ArrowheadCases)
{
    LineObj line;
    line.X1 = line.X2 = 50;
    line.Y1 = line.Y2 = 50;
    line.ArrowSize = 2.5f;
    line.LineStyle = LineDot;
    // 3 mm would be 11 pixels, yet the dotted pen below is expected to be 1 wide.
    line.LineWidth = 3;
    gdi::RecordingContext dc;
    DrawLineObj(dc, line, screen);
    // Coinciding ends: the head's body lies to the right of the point.
    const QList<QPoint> head = dc.callsOf(DrawCall::Op::Polygon).value(0).points;
    ASSERT_EQ(head.size(), 4);
    EXPECT_GT(head[2].x(), 50);
    EXPECT_EQ(dc.callsOf(DrawCall::Op::LineTo).value(0).pen, (gdi::Pen{gdi::PenStyle::Dot, 1, 0}));

    for (const vb::Single size : {0.0f, -1.0f}) {
        line.ArrowSize = size;
        // Without this the head from the first drawing would still be in the record and the check
        // for no polygon would fail.
        dc.clear();
        DrawLineObj(dc, line, screen);
        EXPECT_TRUE(dc.callsOf(DrawCall::Op::Polygon).isEmpty());
    }
}

// Box coordinates are screen pixels: dividing by the screen scale gives millimetres, and the
// printer scale and zoom turn these into device units, so 100 becomes about 1250. The font size
// stays in points, 12 * 2 = 24, with no device factor in it.
TEST(PageDrawing, PrinterFactorsScaleShapesButFontsOnlyByZoom)
{
    const vb::Single printerMm = 56.7f / 2.4f; // 600 dpi
    const DrawFactors printer{printerMm, printerMm, 2, screenMm, screenMm};
    TextCap box = textBox(100, 100, 120, 40);
    gdi::RecordingContext dc(600);
    DrawTextCap(dc, box, printer);
    const DrawCall shape = dc.callsOf(DrawCall::Op::Rectangle).value(0);
    EXPECT_EQ(shape.rect.left, qRound(100 * 2 * printerMm / screenMm));
    EXPECT_EQ(dc.callsOf(DrawCall::Op::DrawText).value(0).font.size, 24);
}

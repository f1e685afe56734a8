// The drawing objects painted over the page: where each kind lands at zoom 0.75, 1 and 2, with which pen,
// brush and hatch, the text as typed, and the order of kinds in the page painter's pass.
#include "objecttesting.h"

using namespace Qt::StringLiterals;
using gdi::DrawCall;
using lattix::ObjectKind;
using namespace objecttesting;

namespace {

// Pixels per twip, used for both axes of the scale.
constexpr vb::Single screen = vb::Single(1.0 / 15);

// Builds the part common to the shapes, with a one-pixel line and draw mode 1, the hollow one. The
// corners are not sorted, so a test can pass a second point above or left of the first.
lattix::ShapeObject box(float x1, float y1, float x2, float y2)
{
    lattix::ShapeObject o;
    o.X1 = x1;
    o.Y1 = y1;
    o.X2 = x2;
    o.Y2 = y2;
    o.ForeColor = 0x0000FF;
    o.LineWidth = 1;
    o.DrawMode = 1;
    return o;
}

// A circle, triangle and rectangle share the box centred on (3000, 4500) reaching 600 twips each way; the
// second point lies up and to the right, which draws the same figure as down and to the left.
struct ZoomCase
{
    vb::Single zoom;
    gdi::Rect shapeBox;
    QPoint lineFrom, lineTo;
    gdi::Rect textBox;
    double textPoints;
};

class ObjectPainters : public testing::TestWithParam<ZoomCase>
{
};

// A device place is twips * zoom / 15. At 0.75 the box from 2400 to 3600 across becomes 120 to
// 180, and 3900 to 5100 down becomes 195 to 255.
TEST_P(ObjectPainters, DrawEachKindAtItsDevicePlace)
{
    const ZoomCase c = GetParam();
    const lattix::DeviceScale scale{c.zoom, screen, screen};
    gdi::RecordingContext dc;

    lattix::LLine line;
    // Assigning through the base reference copies only the shared shape fields and leaves the rest
    // of the line object as constructed.
    static_cast<lattix::ShapeObject &>(line) = box(1500, 3000, 4500, 3000);
    lattix::drawLineObject(dc, line, scale);
    ASSERT_EQ(dc.calls().size(), 1);
    EXPECT_EQ(dc.calls()[0].from, c.lineFrom);
    EXPECT_EQ(dc.calls()[0].to, c.lineTo);

    // The first point is the centre and the second a corner. Sign 1 puts the corner at (3600,
    // 3900), sign -1 at (2400, 5100); both must give the same box.
    for (const float sign : {1.0f, -1.0f}) {
        dc.clear();
        const lattix::ShapeObject shape = box(3000, 4500, 3000 + sign * 600, 4500 - sign * 600);
        lattix::CCircle circle;
        static_cast<lattix::ShapeObject &>(circle) = shape;
        lattix::RRectangle rect;
        static_cast<lattix::ShapeObject &>(rect) = shape;
        lattix::TTriangle tri;
        static_cast<lattix::ShapeObject &>(tri) = shape;
        lattix::drawCircleObject(dc, circle, scale);
        lattix::drawRectObject(dc, rect, scale);
        lattix::drawTriObject(dc, tri, scale);
        ASSERT_EQ(dc.calls().size(), 3);
        const gdi::Rect &b = c.shapeBox;
        EXPECT_EQ(dc.calls()[0].op, DrawCall::Op::Ellipse);
        EXPECT_EQ(dc.calls()[0].rect, b);
        EXPECT_EQ(dc.calls()[1].op, DrawCall::Op::Rectangle);
        EXPECT_EQ(dc.calls()[1].rect, b);
        EXPECT_EQ(dc.calls()[2].op, DrawCall::Op::Polygon);
        // The apex on top whatever the sign.
        EXPECT_EQ(dc.calls()[2].points, QList<QPoint>({QPoint(b.left, b.bottom), QPoint((b.left + b.right) / 2, b.top),
                                                        QPoint(b.right, b.bottom)}));
    }

    dc.clear();
    auto text = lattix::TextPots().Add(1);
    text->Text = u"合计 A&B"_s;
    text->X = 1500;
    text->Y = 6000;
    text->Width = 3000;
    text->Height = 600;
    text->ForeColor = 0x008000;
    // The font is selected before the drawing call and is already scaled by the zoom: 12 points
    // become 9 at 0.75 and 24 at 2.
    dc.setFont(lattix::textObjectFont(*text, c.zoom));
    lattix::drawTextObject(dc, *text, scale);
    ASSERT_EQ(dc.calls().size(), 1);
    const DrawCall &drawn = dc.calls()[0];
    EXPECT_EQ(drawn.text, u"合计 A&B"_s); // as typed: no prefix character
    EXPECT_EQ(drawn.rect, c.textBox);
    EXPECT_EQ(drawn.flags, gdi::TextFlag::SingleLine | gdi::TextFlag::Center | gdi::TextFlag::VCenter);
    EXPECT_EQ(drawn.color, 0x008000);
    EXPECT_EQ(drawn.font.name, u"宋体"_s);
    EXPECT_DOUBLE_EQ(drawn.font.size, c.textPoints);
}

INSTANTIATE_TEST_SUITE_P(Zooms, ObjectPainters,
                         testing::Values(ZoomCase{0.75f, {120, 195, 180, 255}, {75, 150}, {225, 150}, {75, 300, 225, 330}, 9},
                                         ZoomCase{1, {160, 260, 240, 340}, {100, 200}, {300, 200}, {100, 400, 300, 440}, 12},
                                         ZoomCase{2, {320, 520, 480, 680}, {200, 400}, {600, 400}, {200, 800, 600, 880}, 24}));

// Draw mode 0 fills solid, 1 is hollow, 2 is hatched horizontally, and a value outside these, here
// 99, falls back to hollow. The pen stays 3 wide at zoom 0.75 and at zoom 2, so line width is not
// scaled as positions are. The brush carries the object's colour even when hollow.
TEST(ObjectPainterPens, EachDrawModeGivesItsBrushAndTheLineWidthIsDevicePixels)
{
    const struct
    {
        vb::Long drawMode;
        gdi::BrushStyle brush;
    } modes[] = {{0, gdi::BrushStyle::Solid}, {1, gdi::BrushStyle::Hollow}, {2, gdi::BrushStyle::Horizontal},
                 {99, gdi::BrushStyle::Hollow}};
    for (const auto &mode : modes) {
        for (const vb::Single zoom : {0.75f, 2.0f}) {
            gdi::RecordingContext dc;
            lattix::RRectangle rect;
            static_cast<lattix::ShapeObject &>(rect) = box(3000, 3000, 3300, 3300);
            rect.DrawMode = mode.drawMode;
            rect.LineWidth = 3;
            rect.ForeColor = 0x123456;
            lattix::drawRectObject(dc, rect, {zoom, screen, screen});
            const DrawCall &call = dc.calls().at(0);
            EXPECT_EQ(call.pen, (gdi::Pen{gdi::PenStyle::Solid, 3, 0x123456})) << mode.drawMode;
            EXPECT_EQ(call.brush, (gdi::Brush{mode.brush, 0x123456})) << mode.drawMode;
        }
    }
    // The painters leave the context's pen and brush as they found them.
    gdi::RecordingContext dc;
    // Draw mode 0 makes the circle select a solid brush, so an unchanged brush afterwards means
    // that it was put back. Without that, the next object would be drawn with this one's pen and
    // brush.
    const gdi::Pen pen = dc.pen();
    const gdi::Brush brush = dc.brush();
    lattix::CCircle circle;
    static_cast<lattix::ShapeObject &>(circle) = box(3000, 3000, 3300, 3300);
    circle.DrawMode = 0;
    lattix::drawCircleObject(dc, circle, {1, screen, screen});
    EXPECT_EQ(dc.pen(), pen);
    EXPECT_EQ(dc.brush(), brush);
}

// Text is left unset while width and height are not zero, so it is the empty text and not an empty
// box that stops the drawing.
TEST(ObjectPainterText, AnEmptyTextDrawsNothing)
{
    gdi::RecordingContext dc;
    auto text = lattix::TextPots().Add(1);
    text->Width = 100;
    text->Height = 100;
    lattix::drawTextObject(dc, *text, {1, screen, screen});
    EXPECT_TRUE(dc.calls().isEmpty());
}

class PageObjects : public viewtesting::ViewTest
{
};

// The page painter draws the objects after the foot band and before the page number: lines, circles,
// triangles, rectangles, then text objects, each kind in the order of its collection.
TEST_F(PageObjects, ThePagePainterDrawsEveryKindInItsOrder)
{
    grid.PrintPage = true;
    grid.TablePage = 7;
    // The rectangle is added first but must be drawn after the lines, circle and triangle, so the
    // order follows the kind and not the time of adding. Of the two lines, key 9 is added before
    // key 2 and is drawn first: keys do not sort them.
    addShape(*grid.RRectangles, 5, 3000, 3000, 3300, 3300, 2, 0x0000AA);
    addShape(*grid.LLines, 9, 1000, 1000, 2000, 1000, 1, 0x0000BB);
    addShape(*grid.LLines, 2, 1000, 1500, 2000, 1500, 1, 0x0000BC);
    addShape(*grid.TTriangles, 1, 3000, 5000, 3300, 5300, 0, 0x0000CC);
    addShape(*grid.CCircles, 3, 3000, 7000, 3300, 7300, 1, 0x0000DD);
    addText(*grid.TextPots, 4, u"说明"_s, 1000, 9000, 2000, 400);
    lattix::QGrid2ViewAccess::paint(grid);
    const QList<DrawCall> calls = viewtesting::recordPage(grid);

    QStringList order;
    for (const DrawCall &call : calls) {
        // Keeps lines whose colour has only its low byte set, here 0xBB and 0xBC, and drops black
        // ones. The y position tells the two apart: 1000 / 15 = 66.67 gives 67, and 1500 / 15
        // gives 100.
        if (call.op == DrawCall::Op::LineTo && (call.pen.color & 0xFFFF00) == 0 && call.pen.color != 0)
            order << u"line %1"_s.arg(call.from.y());
        else if (call.op == DrawCall::Op::Ellipse)
            order << u"circle"_s;
        else if (call.op == DrawCall::Op::Polygon)
            order << u"triangle"_s;
        else if (call.op == DrawCall::Op::Rectangle && call.pen.color == 0x0000AA)
            order << u"rectangle"_s;
        else if (call.op == DrawCall::Op::DrawText && (call.text == u"说明"_s || call.text == u"-7-"_s))
            order << call.text;
    }
    // The page number -7- comes from TablePage and must be last, after the text object.
    EXPECT_EQ(order, QStringList({u"line 67"_s, u"line 100"_s, u"circle"_s, u"triangle"_s, u"rectangle"_s,
                                  u"说明"_s, u"-7-"_s}));
}

} // namespace

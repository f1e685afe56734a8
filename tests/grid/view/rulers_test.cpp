// The two rulers: the vertical one maps the highway line, the title, the sub-title, body and foot rows with
// their labels and separators; the horizontal one the body's columns. Recorded, then shown by DrawRuler.
#include "objecttesting.h"

using namespace Qt::StringLiterals;
using gdi::DrawCall;
using lattix::QGrid2ObjectAccess;
using lattix::QGrid2ViewAccess;

namespace {

struct Label
{
    QString text;
    gdi::Rect box;
};

QList<Label> labelsOf(const QList<DrawCall> &calls)
{
    QList<Label> labels;
    for (const DrawCall &call : calls) {
        if (call.op == DrawCall::Op::DrawText) labels.append({call.text, call.rect});
    }
    return labels;
}

QStringList textsOf(const QList<Label> &labels)
{
    QStringList texts;
    for (const Label &label : labels)
        texts << label.text;
    return texts;
}

class Rulers : public viewtesting::ViewTest
{
protected:
    // The rulers of the grid's screen layout, recorded.
    void record(lattix::RulerOptions options = {})
    {
        options.pixelsPerTwipX = options.pixelsPerTwipY = vb::Single(1.0 / 15);
        options.lengthH = options.lengthH ? options.lengthH : 13000;
        options.lengthV = options.lengthV ? options.lengthV : 18000;
        options.track = 0x666666;
        vertical.clear();
        horizontal.clear();
        QGrid2ViewAccess::changeRc(grid);
        lattix::drawVerticalRuler(vertical, grid.page(), layout(), options);
        lattix::drawHorizontalRuler(horizontal, grid.page(), layout(), options);
    }
    lattix::PageLayout layout() { return lattix::layOut(grid.page(), grid.ZoomFactor()); }
    gdi::RecordingContext vertical, horizontal;
};

TEST_F(Rulers, TheVerticalRulerLabelsEveryLineOfThePage)
{
    grid.setSubRows(2);
    grid.setFootRows(3);
    grid.setRows(4);
    record();
    const QList<Label> labels = labelsOf(vertical.calls());
    EXPECT_EQ(textsOf(labels), QStringList({u"H"_s, u"T"_s, u"1S"_s, u"2S"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"1F"_s,
                                            u"2F"_s, u"3F"_s}));
    // The boxes run across 60 to 270 twips; a body row's box spans its own height at its display place.
    const lattix::PageLayout l = layout();
    for (const Label &label : labels) {
        EXPECT_EQ(label.box.left, 4);
        EXPECT_EQ(label.box.right, 18);
    }
    EXPECT_EQ(labels[4].box.top, vb::cLng(l.rowTop[0] / 15.0));
    EXPECT_EQ(labels[0].box.top, vb::cLng(l.HighWayTop / 15.0));
    for (const DrawCall &call : vertical.callsOf(DrawCall::Op::DrawText)) {
        EXPECT_EQ(call.font.name, u"宋体"_s);
        EXPECT_EQ(call.color, 0);
        EXPECT_EQ(call.flags, gdi::TextFlag::SingleLine | gdi::TextFlag::Center | gdi::TextFlag::VCenter);
    }

    // Separators in the track colour under H, T and every band row but a band's last; ticks in black under
    // every body row, the last included.
    int separators = 0, ticks = 0;
    for (const DrawCall &call : vertical.callsOf(DrawCall::Op::LineTo)) {
        if (call.from.x() == 6 && call.to.x() == 16 && call.pen.color == 0x666666) ++separators;
        if (call.from.x() == 8 && call.to.x() == 14 && call.pen.color == 0) ++ticks;
    }
    EXPECT_EQ(separators, 2 + 1 + 2);
    EXPECT_EQ(ticks, 4);
}

TEST_F(Rulers, TheRulerShowsOnlyTheLinesThePageHas)
{
    grid.setHighWayHeight(0);
    grid.setTitleHeight(0);
    grid.setSubRows(0);
    grid.setFootRows(0);
    record();
    EXPECT_EQ(textsOf(labelsOf(vertical.calls())), QStringList({u"1"_s, u"2"_s}));
    // No band rectangle above the body when its top and bottom coincide: the track and the body's span only.
    EXPECT_EQ(vertical.callsOf(DrawCall::Op::Rectangle).size(), 2);
}

TEST_F(Rulers, TheHorizontalRulerNumbersTheBodyColumns)
{
    grid.setCols(4);
    grid.setColWidth(2, 3000);
    record({.labelColour = 0x112233});
    const QList<Label> labels = labelsOf(horizontal.calls());
    ASSERT_EQ(textsOf(labels), QStringList({u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    const lattix::PageLayout l = layout();
    EXPECT_EQ(labels[1].box.left, vb::cLng(l.colLeft[1] / 15.0));
    EXPECT_EQ(labels[1].box.right, labels[1].box.left + 200);
    EXPECT_EQ(labels[1].box.top, 4);
    EXPECT_EQ(labels[1].box.bottom, 18);
    for (const DrawCall &call : horizontal.callsOf(DrawCall::Op::DrawText))
        EXPECT_EQ(call.color, 0x112233);
    // The white span from the body's left to its right.
    const QList<DrawCall> spans = horizontal.callsOf(DrawCall::Op::Rectangle);
    ASSERT_EQ(spans.size(), 2);
    EXPECT_EQ(spans[1].brush.color, 0xFFFFFF);
    EXPECT_EQ(spans[1].rect.left, vb::cLng(l.BodyLeft / 15.0));
}

TEST_F(Rulers, AtZoomTwoTheRowBoxesAreTwiceAsTall)
{
    grid.setRowHeight(1, 600); // 40 pixels at zoom 1
    record();
    const auto firstRow = [&] {
        for (const Label &label : labelsOf(vertical.calls())) {
            if (label.text == u"1"_s) return label.box.height();
        }
        return 0;
    };
    const int atOne = firstRow();
    grid.setZoomFactor(2);
    record();
    EXPECT_EQ(atOne, 40);
    EXPECT_EQ(firstRow(), 80);
}

// DrawRuler paints both rulers on their strips and shows them with the corner picture; the page painter's
// repaint draws them again while DrawingRuler is True.
TEST_F(Rulers, DrawRulerShowsBothRulersWithThePage)
{
    sizeAndPaint(900, 1200);
    EXPECT_TRUE(QGrid2ObjectAccess::rH(grid).isHidden());
    grid.DrawRuler();
    EXPECT_FALSE(QGrid2ObjectAccess::rH(grid).isHidden());
    EXPECT_FALSE(QGrid2ObjectAccess::rV(grid).isHidden());
    EXPECT_FALSE(QGrid2ObjectAccess::imgRuler(grid).isHidden());
    EXPECT_EQ(QGrid2ObjectAccess::rV(grid).image().pixelColor(2, 2), QColor(187, 193, 22));
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(Rulers, APageWithObjectsAndRulersRendersToAPicture)
{
    grid.DrawingRuler = true;
    grid.setSubRows(2);
    grid.setFootRows(3);
    grid.setRows(6);
    grid.setCols(4);
    grid.Cell(1, 1)->setText(u"序号"_s);
    grid.Cell(1, 2)->setText(u"工程名称"_s);
    grid.setZoomFactor(0.75f);
    using namespace objecttesting;
    addShape(*grid.LLines, 1, 1500, 4000, 9000, 5200, 1, 0x0000FF, 2);
    addShape(*grid.CCircles, 1, 3000, 6000, 3800, 6500, 1, 0x008000, 2);
    addShape(*grid.TTriangles, 1, 6000, 6000, 6700, 6500, 2, 0xFF0000);
    addShape(*grid.RRectangles, 1, 8500, 6000, 9500, 6400, 0, 0x00CCFF);
    addText(*grid.TextPots, 1, u"附注：单位为米"_s, 2000, 7000, 4000, 500);
    sizeAndPaint(900, 1000);
    QImage shot = grid.grab().toImage();
    const QString dir = qEnvironmentVariable("LATTIX_RENDER_DIR");
    if (!dir.isEmpty()) shot.save(dir + u"/grid-objects-rulers-075.png"_s);
    EXPECT_FALSE(QGrid2ObjectAccess::rV(grid).isHidden());
    EXPECT_TRUE(boxes().isEmpty());
}

} // namespace

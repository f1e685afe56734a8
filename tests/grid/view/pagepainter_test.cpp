// The page painter's drawing calls, recorded: where every line, fill, shading strip and text lands, with
// which pen, brush, font and flags, at zoom 1 and 0.75.
#include "viewtesting.h"

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;
using gdi::DrawCall;
using lattix::QGrid2ViewAccess;

namespace {

// The painter uses this grey twice: linesOf expects it on each line's pen, and shadesOf picks the
// shading strips by it as their brush colour.
constexpr gdi::Color gridGrey = 0xCCCCCC;

struct Line
{
    // Direction counts in the comparison: a line drawn from right to left differs from the same
    // line drawn from left to right.
    QPoint from, to;
    int width;
    bool operator==(const Line &) const = default;
};

// Orders by start point, row before column, then by end point. The width is left out, so two lines
// with the same ends but different widths have no fixed order between them.
bool lineOrder(const Line &a, const Line &b)
{
    return std::tuple(a.from.y(), a.from.x(), a.to.y(), a.to.x()) < std::tuple(b.from.y(), b.from.x(), b.to.y(), b.to.x());
}

// Gives an expected list the same shape as linesOf gives the recorded one: the four border lines
// keep their order, the rest are sorted. The tables can therefore list the inside lines in any
// order.
std::vector<Line> sortedInside(std::vector<Line> lines)
{
    // Without the size check, begin() + 4 would run past the end of a shorter list, such as that
    // of a page without a border.
    if (lines.size() > 4)
        std::sort(lines.begin() + 4, lines.end(), lineOrder);
    return lines;
}

std::ostream &operator<<(std::ostream &out, const Line &line)
{
    return out << "(" << line.from.x() << "," << line.from.y() << ")-(" << line.to.x() << "," << line.to.y()
               << ") w" << line.width;
}

struct Text
{
    // One drawn line of text, not one cell: a cell holding three lines gives three of these. The
    // size is that of the font as realised, so a 20-point title appears as 20.25.
    QString text;
    gdi::Rect rect;
    int flags;
    QString font;
    double size;
    gdi::Color color;
    bool operator==(const Text &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Text &t)
{
    // The colour is printed in hex, and the stream is set back to decimal so that the numbers
    // printed after it stay readable.
    return out << qPrintable(t.text) << " [" << t.rect.left << "," << t.rect.top << "," << t.rect.right << ","
               << t.rect.bottom << "] flags " << t.flags << " " << qPrintable(t.font) << " " << t.size << " colour "
               << std::hex << t.color << std::dec;
}

// The lines as drawn: the border's four first, in drawing order, then the inside lines sorted, since the
// cells are drawn in their collection's order, which the structure edits may change.
std::vector<Line> linesOf(const QList<DrawCall> &calls)
{
    std::vector<Line> lines;
    for (const DrawCall &call : calls) {
        if (call.op == DrawCall::Op::LineTo) {
            // The pen's colour and style are checked here for every line because Line does not
            // carry them. EXPECT lets the collection go on, so the caller still compares the full
            // list.
            EXPECT_EQ(call.pen.color, gridGrey);
            EXPECT_EQ(call.pen.style, gdi::PenStyle::Solid);
            lines.push_back({call.from, call.to, call.pen.width});
        }
    }
    if (lines.size() > 4)
        std::sort(lines.begin() + 4, lines.end(), lineOrder);
    return lines;
}

std::vector<Text> textsOf(const QList<DrawCall> &calls)
{
    // The texts stay in drawing order, unlike the lines. The tests rely on this when they pick a
    // text by index: the two titles, the sub-title band, then the body and the foot band.
    std::vector<Text> texts;
    for (const DrawCall &call : calls) {
        if (call.op == DrawCall::Op::DrawText)
            texts.push_back({call.text, call.rect, call.flags, call.font.name, call.font.size, call.color});
    }
    return texts;
}

// The shading strips: rectangles with the band's brush and a white one-pixel pen.
std::vector<gdi::Rect> shadesOf(const QList<DrawCall> &calls)
{
    std::vector<gdi::Rect> shades;
    for (const DrawCall &call : calls) {
        // The sheet's border is a Rectangle call too, so the brush colour is what tells a strip
        // from it. A strip drawn in another colour would be missing from the result and show up as
        // a wrong count.
        if (call.op == DrawCall::Op::Rectangle && call.brush.color == gridGrey) {
            EXPECT_EQ(call.pen, (gdi::Pen{gdi::PenStyle::Solid, 1, 0xFFFFFF}));
            EXPECT_EQ(call.brush.style, gdi::BrushStyle::Solid);
            shades.push_back(call.rect);
        }
    }
    return shades;
}

// Fills other than the sheet's own (white paper, desk, shadow).
std::vector<std::pair<gdi::Rect, gdi::Color>> cellFillsOf(const QList<DrawCall> &calls)
{
    std::vector<std::pair<gdi::Rect, gdi::Color>> fills;
    for (const DrawCall &call : calls) {
        // The sheet's fills are told apart by colour alone, so a cell filled with white, black or
        // this grey would not be reported. The tests that look for cell fills use other colours.
        if (call.op == DrawCall::Op::FillRect && call.brush.color != 0xFFFFFF && call.brush.color != 0 &&
            call.brush.color != vb::rgb(102, 102, 102))
            fills.push_back({call.rect, call.brush.color});
    }
    return fills;
}

class DefaultPagePainting : public viewtesting::ViewTest
{
};

// The container's default page at zoom 1: a 2 x 3 body of 1100 x 340.2 twips at (1134, 2268), one-row bands
// of two columns.
TEST_F(DefaultPagePainting, DrawsSheetLinesBorderBandsAndTitlesInPlace)
{
    sizeAndPaint(900, 1300);
    const QList<DrawCall> calls = viewtesting::recordPage(grid);

    // The sheet first: paper, border, desk corners and shadow.
    ASSERT_GE(calls.size(), 6);
    // The size assertion above ends the test when too few calls were recorded, so these two
    // indexes exist.
    EXPECT_EQ(calls[0].op, DrawCall::Op::FillRect);
    EXPECT_EQ(calls[1].op, DrawCall::Op::Rectangle);

    // At 15 twips to the pixel the body starts at 75.6 and 151.2, drawn at 76 and 151. Each edge
    // is rounded from its running sum, not from a rounded width: columns of 73.33 pixels end at
    // 148.93, 222.27 and 295.6, so they are 73, 73 and 74 pixels wide. The cells add only the
    // right and bottom lines that are not on the border, seven here.
    const std::vector<Line> expectedLines = {
        {{76, 151}, {296, 151}, 2}, {{296, 151}, {296, 197}, 2}, {{296, 197}, {76, 197}, 2},
        {{76, 197}, {76, 151}, 2},  {{76, 174}, {149, 174}, 1},  {{149, 151}, {149, 174}, 1},
        {{149, 174}, {222, 174}, 1}, {{222, 151}, {222, 174}, 1}, {{222, 174}, {296, 174}, 1},
        {{149, 174}, {149, 197}, 1}, {{222, 174}, {222, 197}, 1},
    };
    EXPECT_EQ(linesOf(calls), sortedInside(expectedLines));

    // Each strip reaches one pixel beyond the text's box on every side: the first sub-title text
    // box is 76 to 186 by 132 to 148, the strip 75 to 187 by 131 to 149. Neighbouring strips
    // therefore overlap by two pixels, 185 to 187.
    const std::vector<gdi::Rect> expectedShades = {
        {75, 131, 187, 149}, {185, 131, 297, 149}, {75, 199, 187, 217}, {185, 199, 297, 217}};
    EXPECT_EQ(shadesOf(calls), expectedShades);

    // The titles stack directly above the sub-title band, which starts at 1927.8 twips or 128.52
    // pixels. The lower one is 453.6 twips high and so starts at 98.28, which is where the upper
    // one ends.
    const std::vector<Text> expectedTexts = {
        {u"XXXX―――XXXX高速公路"_s, {76, 76, 296, 98}, 37, u"黑体"_s, 12, 0},
        {u"XXXXXXXXXXX表"_s, {76, 98, 296, 129}, 37, u"黑体"_s, 20.25, 0},
    };
    EXPECT_EQ(textsOf(calls), expectedTexts);
    EXPECT_TRUE(cellFillsOf(calls).empty());
}

TEST_F(DefaultPagePainting, DrawsNoBorderWithoutRowsOrColumnsAndNoTitleLinesOfNoHeight)
{
    // Only the row count goes to 0. The columns remain, and that alone is enough for neither the
    // border nor any inside line to be drawn. The two title heights cover zero and a negative
    // value.
    grid.PaintMe = false;
    grid.setRows(0);
    grid.setHighWayHeight(0);
    grid.setTitleHeight(-5);
    grid.PaintMe = true;
    sizeAndPaint(900, 1300);
    const QList<DrawCall> calls = viewtesting::recordPage(grid);
    EXPECT_TRUE(linesOf(calls).empty());
    EXPECT_TRUE(textsOf(calls).empty());
    EXPECT_EQ(shadesOf(calls).size(), 4u); // the bands are still drawn
}

// A 4 x 4 body of 1500 x 900 twips: a filled top-left cell, a three-line top-aligned text, a two-line
// centred one, a bottom-aligned cell with both lines locked, a merged block (2,2)-(3,3), a sub-title cell, a
// foot range over the whole foot band and the page number 7.
void fillPage(lattix::QGrid2 &grid, vb::Single zoom)
{
    grid.PaintMe = false;
    grid.setRows(4);
    grid.setCols(4);
    for (vb::Long i = 1; i <= 4; ++i) {
        grid.setColWidth(i, 1500);
        grid.setRowHeight(i, 900);
    }
    // Lines on the outside of the body are 2 pixels wide, those between cells 1. The widths also
    // move the text: half the top line is added to its top, so in row 1 a top-aligned text starts
    // at 151.2 + 2 + 1 = 154.2 pixels, drawn at 154.
    for (vb::Long r = 1; r <= 4; ++r) {
        for (vb::Long c = 1; c <= 4; ++c) {
            auto cell = grid.Cell(r, c);
            cell->LineWidthL = c == 1 ? 2 : 1;
            cell->LineWidthT = r == 1 ? 2 : 1;
            cell->LineWidthR = c == 4 ? 2 : 1;
            cell->LineWidthB = r == 4 ? 2 : 1;
        }
    }
    grid.Cell(1, 1)->setBackColor(0x00FFFF);
    grid.Cell(1, 1)->setText(u"甲"_s);
    // The alignment numbers come back unchanged as the flags of the expected texts. They also
    // decide where the lines are stacked, since the painter gives each line its own rectangle.
    grid.Cell(1, 1)->setAlignMent(32);
    // Each line gets its own DrawText call in a rectangle one line high. At zoom 1 the three start
    // at 154, 170 and 186.
    grid.Cell(1, 2)->setText(u"一\r\n二\r\n三"_s);
    grid.Cell(1, 2)->setAlignMent(33);
    grid.Cell(1, 2)->setForeColor(0x0000FF);
    grid.Cell(1, 3)->setText(u"上\r\n下"_s);
    // Two lines of 16 pixels in a 60-pixel row leave 14 above; with half the 2-pixel top line the
    // first starts at 151.2 + 14 + 1 = 166.2, drawn at 166.
    grid.Cell(1, 3)->setAlignMent(37);
    grid.Cell(2, 1)->setText(u"底"_s);
    grid.Cell(2, 1)->setAlignMent(42);
    // The two locked lines are not drawn, so the expected list has neither (76,271)-(176,271) nor
    // (176,211)-(176,271) at zoom 1.
    grid.Cell(2, 1)->setBottomLineLocked(true);
    grid.Cell(2, 1)->setRightLineLocked(true);
    // The block covers four cells. Its text is centred in the whole 120-pixel height: 211.2 + 52 +
    // 0.5 = 263.7, drawn at 264. Its own right and bottom lines replace those of the cells.
    auto range = viewtesting::addBodyRange(grid, 2, 2, 3, 3, u"合并"_s);
    range->setAlignMent(37);
    range->setBackColor(0xFFDCC8);
    range->setForeColor(0xFF0000);
    range->LineWidthL = range->LineWidthT = range->LineWidthR = range->LineWidthB = 1;
    // Cells inside a range draw nothing of their own, whatever they hold.
    grid.Cell(2, 2)->setBackColor(0x0000FF);
    // This text and the one in the foot cell below are inside ranges. The tests compare the whole
    // list of texts, so either of them being drawn would fail the comparison.
    grid.Cell(3, 3)->setText(u"隐"_s);
    grid.FootCell(1, 2)->setText(u"隐"_s);
    grid.SubCell(1, 1)->setText(u"编号："_s);
    grid.SubCell(1, 1)->setAlignMent(36);
    grid.SubCell(1, 1)->setForeColor(0x008000);
    viewtesting::addBandRange(*grid.FootCells, *grid.FootRanges, 2, 1, 1, 1, 2, u"签字"_s)->setAlignMent(37);
    grid.PrintPage = true;
    grid.TablePage = 7;
    // The zoom is set while PaintMe is still off, so the edits above cause no repaint of a
    // half-built page. The paint at the end draws the finished one.
    grid.setZoomFactor(zoom);
    grid.PaintMe = true;
    grid.resize(900, 1300);
    QGrid2ViewAccess::paint(grid);
}

// One zoom level with what it must produce, in pixels. The first four lines are the border in
// drawing order, and the texts and strips are in drawing order too.
struct FilledCase
{
    const char *name;
    vb::Single zoom;
    std::vector<Line> lines;
    std::vector<Text> texts;
    // Three strips: one for each of the two sub-title cells, but a single one for the foot band,
    // because its range covers both columns.
    std::vector<gdi::Rect> shades;
    gdi::Rect cellFill;
    gdi::Rect rangeFill;
    // The body is 6000 twips wide, so the foot range over the full width stores 6000 at zoom 1 and
    // 4500 at zoom 0.75.
    vb::Single footRangeWidth;
};

// At zoom 0.75 the body starts at 56.7 and 113.4 pixels, and a 1500-twip column is 75 pixels wide,
// giving edges at 57, 132, 207, 282 and 357. Fonts do not scale by exactly 0.75: a 20-point title
// is 26.67 pixels, realised as 27 pixels or 20.25 points, while at 0.75 it is 15 points, exactly
// 20 pixels.
const FilledCase filledCases[] = {
    {"ZoomOne",
     1.0f,
     {{{76, 151}, {476, 151}, 2},  {{476, 151}, {476, 391}, 2},  {{476, 391}, {76, 391}, 2},
      {{76, 391}, {76, 151}, 2},   {{76, 211}, {176, 211}, 1},   {{176, 151}, {176, 211}, 1},
      {{176, 211}, {276, 211}, 1}, {{276, 151}, {276, 211}, 1},  {{276, 211}, {376, 211}, 1},
      {{376, 151}, {376, 211}, 1}, {{376, 211}, {476, 211}, 1},  {{376, 271}, {476, 271}, 1},
      {{76, 331}, {176, 331}, 1},  {{176, 271}, {176, 331}, 1},  {{376, 331}, {476, 331}, 1},
      {{176, 331}, {176, 391}, 1}, {{276, 331}, {276, 391}, 1},  {{376, 331}, {376, 391}, 1},
      {{176, 331}, {376, 331}, 1}, {{376, 211}, {376, 331}, 1}},
     {{u"XXXX―――XXXX高速公路"_s, {76, 76, 476, 98}, 37, u"黑体"_s, 12, 0},
      {u"XXXXXXXXXXX表"_s, {76, 98, 476, 129}, 37, u"黑体"_s, 20.25, 0},
      {u"编号："_s, {76, 132, 276, 148}, 36, u"宋体"_s, 12, 0x008000},
      {u"甲"_s, {80, 154, 171, 170}, 32, u"宋体"_s, 12, 0},
      {u"一"_s, {180, 154, 271, 170}, 33, u"宋体"_s, 12, 0x0000FF},
      {u"二"_s, {180, 170, 271, 186}, 33, u"宋体"_s, 12, 0x0000FF},
      {u"三"_s, {180, 186, 271, 202}, 33, u"宋体"_s, 12, 0x0000FF},
      {u"上"_s, {280, 166, 371, 182}, 37, u"宋体"_s, 12, 0},
      {u"下"_s, {280, 182, 371, 198}, 37, u"宋体"_s, 12, 0},
      {u"底"_s, {80, 253, 171, 269}, 42, u"宋体"_s, 12, 0},
      {u"合并"_s, {180, 264, 371, 280}, 37, u"宋体"_s, 12, 0xFF0000},
      {u"签字"_s, {76, 395, 476, 411}, 37, u"宋体"_s, 12, 0},
      {u"-7-"_s, {612, 1055, 794, 1077}, 37, u"宋体"_s, 11.25, 0}},
     {{75, 131, 277, 149}, {275, 131, 477, 149}, {75, 394, 477, 412}},
     {78, 153, 175, 210},
     {176, 212, 375, 331},
     6000},
    {"ZoomThreeQuarters",
     0.75f,
     {{{57, 113}, {357, 113}, 2},  {{357, 113}, {357, 293}, 2},  {{357, 293}, {57, 293}, 2},
      {{57, 293}, {57, 113}, 2},   {{57, 158}, {132, 158}, 1},   {{132, 113}, {132, 158}, 1},
      {{132, 158}, {207, 158}, 1}, {{207, 113}, {207, 158}, 1},  {{207, 158}, {282, 158}, 1},
      {{282, 113}, {282, 158}, 1}, {{282, 158}, {357, 158}, 1},  {{282, 203}, {357, 203}, 1},
      {{57, 248}, {132, 248}, 1},  {{132, 203}, {132, 248}, 1},  {{282, 248}, {357, 248}, 1},
      {{132, 248}, {132, 293}, 1}, {{207, 248}, {207, 293}, 1},  {{282, 248}, {282, 293}, 1},
      {{132, 248}, {282, 248}, 1}, {{282, 158}, {282, 248}, 1}},
     {{u"XXXX―――XXXX高速公路"_s, {57, 57, 357, 74}, 37, u"黑体"_s, 9, 0},
      {u"XXXXXXXXXXX表"_s, {57, 74, 357, 96}, 37, u"黑体"_s, 15, 0},
      {u"编号："_s, {57, 99, 207, 111}, 36, u"宋体"_s, 9, 0x008000},
      {u"甲"_s, {60, 116, 128, 128}, 32, u"宋体"_s, 9, 0},
      {u"一"_s, {135, 116, 203, 128}, 33, u"宋体"_s, 9, 0x0000FF},
      {u"二"_s, {135, 128, 203, 140}, 33, u"宋体"_s, 9, 0x0000FF},
      {u"三"_s, {135, 140, 203, 152}, 33, u"宋体"_s, 9, 0x0000FF},
      {u"上"_s, {210, 125, 278, 137}, 37, u"宋体"_s, 9, 0},
      {u"下"_s, {210, 137, 278, 149}, 37, u"宋体"_s, 9, 0},
      {u"底"_s, {60, 190, 128, 202}, 42, u"宋体"_s, 9, 0},
      {u"合并"_s, {135, 198, 278, 210}, 37, u"宋体"_s, 9, 0xFF0000},
      {u"签字"_s, {57, 296, 357, 308}, 37, u"宋体"_s, 9, 0},
      {u"-7-"_s, {459, 791, 595, 808}, 37, u"宋体"_s, 8.25, 0}},
     {{56, 98, 208, 112}, {206, 98, 358, 112}, {56, 295, 358, 309}},
     {59, 115, 131, 157},
     {132, 159, 281, 248},
     4500},
};

// Lets googletest show a failing parameter by its name instead of dumping the bytes of the
// structure.
void PrintTo(const FilledCase &value, std::ostream *out) { *out << value.name; }

class FilledPagePainting : public viewtesting::ViewTest, public testing::WithParamInterface<FilledCase>
{
};

TEST_P(FilledPagePainting, MatchesTheWorkedCoordinatesPensAndTextFlags)
{
    const FilledCase &expected = GetParam();
    fillPage(grid, expected.zoom);
    // The painter reports a failure through a message box, so a box here means the recorded calls
    // would be incomplete. The text of the first box is read only when the assertion fails, when
    // there is one.
    ASSERT_TRUE(boxes().isEmpty()) << qPrintable(boxes().first().text);
    const QList<DrawCall> calls = viewtesting::recordPage(grid);

    EXPECT_EQ(linesOf(calls), sortedInside(expected.lines));
    EXPECT_EQ(textsOf(calls), expected.texts);
    EXPECT_EQ(shadesOf(calls), expected.shades);
    // The order matters: the cell's fill comes before the block's. The red set on the covered cell
    // (2, 2) must not appear at all.
    const std::vector<std::pair<gdi::Rect, gdi::Color>> fills = {{expected.cellFill, 0x00FFFF},
                                                                 {expected.rangeFill, 0xFFDCC8}};
    EXPECT_EQ(cellFillsOf(calls), fills);

    // Every paint stores the blocks' sizes: unzoomed in the body, band column widths zoomed in the bands.
    const auto range = grid.MergedRange(2, 2);
    // Two columns of 1500 and two rows of 900 twips, the same at both zoom levels. The foot range
    // below differs: its width follows the zoom, while its height stays at 340.2.
    EXPECT_EQ(range->RangeWidth, 3000);
    EXPECT_EQ(range->RangeHeight, 1800);
    const auto footRange = grid.FootRanges->Item(1);
    EXPECT_EQ(footRange->RangeWidth, expected.footRangeWidth);
    EXPECT_EQ(footRange->RangeHeight, 340.2f);
}

INSTANTIATE_TEST_SUITE_P(Zooms, FilledPagePainting, testing::ValuesIn(filledCases),
                         [](const testing::TestParamInfo<FilledCase> &info) { return std::string(info.param.name); });

class PagePainting : public viewtesting::ViewTest
{
};

TEST_F(PagePainting, TextIsDrawnAsTypedWhateverTheStoredAlignmentHolds)
{
    grid.PaintMe = false;
    grid.Cell(1, 1)->setText(u"A&B"_s);
    // The stored value has a flag beyond the alignment. The drawn flags must be 37 without it, so
    // that the ampersand in the text is shown and not taken as a mark for an underlined letter.
    grid.Cell(1, 1)->setAlignMent(37 | gdi::TextFlag::ShowPrefix);
    grid.PaintMe = true;
    sizeAndPaint(900, 1300);
    const std::vector<Text> texts = textsOf(viewtesting::recordPage(grid));
    // The two default titles come first, so the cell's text has index 2. The assertion keeps the
    // index valid.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2].text, u"A&B"_s);
    EXPECT_EQ(texts[2].flags, 37);
}

TEST_F(PagePainting, WithoutShadingTheBandsStillDrawTheirTexts)
{
    grid.PaintMe = false;
    grid.PrintSubShade = false;
    grid.PrintFootShade = false;
    grid.SubCell(1, 2)->setText(u"第1页"_s);
    grid.FootCell(1, 1)->setText(u"制表"_s);
    grid.PaintMe = true;
    sizeAndPaint(900, 1300);
    const QList<DrawCall> calls = viewtesting::recordPage(grid);
    // Turning the shading off removes only the strips. The texts follow below, sub-title band
    // before foot band.
    EXPECT_TRUE(shadesOf(calls).empty());
    const std::vector<Text> texts = textsOf(calls);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[2].text, u"第1页"_s);
    EXPECT_EQ(texts[3].text, u"制表"_s);
}

// Default page at zoom 1: the sub-title row is 340.2 twips (22.68 pixels) from 1927.8 twips (128.52
// pixels); a 12-point line is 16 pixels high, so its strip runs from 132 to 148.
TEST_F(PagePainting, BandLinesStackCentredInTheRowAndARangeUsesItsOwnColour)
{
    grid.PaintMe = false;
    grid.SubCell(1, 1)->setText(u"一\r\n二\r\n三"_s);
    grid.SubCell(1, 2)->setText(u"单"_s);
    grid.FootCell(1, 1)->setText(u"红"_s);
    grid.FootCell(1, 1)->setForeColor(0x0000FF);
    // A range over the single foot cell (1, 2), placed right after the red cell to show that the
    // colour does not carry over.
    viewtesting::addBandRange(*grid.FootCells, *grid.FootRanges, 2, 1, 2, 1, 2, u"黑"_s);
    grid.PaintMe = true;
    sizeAndPaint(900, 1300);
    const QList<DrawCall> calls = viewtesting::recordPage(grid);
    const std::vector<Text> texts = textsOf(calls);
    // Two titles, three lines and one line from the sub-title cells, one foot cell and one foot
    // range, in that order.
    ASSERT_EQ(texts.size(), 8u);
    // Three lines, each one line high, the block centred on the row: the middle one lies in the strip.
    EXPECT_EQ(texts[2].rect, (gdi::Rect{76, 116, 186, 132}));
    EXPECT_EQ(texts[3].rect, (gdi::Rect{76, 132, 186, 148}));
    EXPECT_EQ(texts[4].rect, (gdi::Rect{76, 148, 186, 164}));
    EXPECT_EQ(texts[5].rect, (gdi::Rect{186, 132, 296, 148}));
    // The strip stays one line high although the text takes three: the 48-pixel block runs from
    // 116 to 164, the strip from 131 to 149.
    EXPECT_EQ(shadesOf(calls)[0], (gdi::Rect{75, 131, 187, 149}));
    // The foot range after a red foot cell draws in its own colour.
    EXPECT_EQ(texts[6].color, 0x0000FF);
    EXPECT_EQ(texts[7].text, u"黑"_s);
    EXPECT_EQ(texts[7].color, 0);
}

TEST_F(PagePainting, AFootBandFarBelowTheSurfaceIsNotPainted)
{
    sizeAndPaint(900, 1300);
    grid.FootCell(1, 1)->setText(u"制表"_s);
    // The body's bottom moved 333 twips or more below the surface's bottom.
    grid.PaintMe = false;
    // Pushes the body's start down the page; the 5000-twip first row then carries the foot band
    // beyond the surface.
    grid.setOffsetT(grid.PageHeight() - grid.OffsetB());
    grid.setRowHeight(1, 5000);
    grid.PaintMe = true;
    sizeAndPaint(900, 1300);
    const QList<DrawCall> calls = viewtesting::recordPage(grid);
    EXPECT_EQ(shadesOf(calls).size(), 2u); // the sub-title band only
    // The two titles. The foot cell's text is left out together with its strip.
    EXPECT_EQ(textsOf(calls).size(), 2u);
}

TEST_F(PagePainting, NoPageNumberOnAPageTooSmallForItsBox)
{
    grid.PrintPage = true;
    grid.TablePage = 3;
    grid.PaintMe = false;
    // The page number's box is 2721.6 twips wide and ends at the page's right edge: at zoom 1 it
    // runs from 612.36 to 793.8 pixels. A page exactly as wide as the box already counts as too
    // small.
    grid.setPageWidth(2721.6f);
    grid.PaintMe = true;
    sizeAndPaint(900, 1300);
    for (const Text &text : textsOf(viewtesting::recordPage(grid)))
        EXPECT_NE(text.text, u"-3-"_s);
}

TEST_F(PagePainting, ACellFontOfZeroPointsDrawsWithoutFailing)
{
    grid.Cell(1, 1)->setFontSize(0);
    grid.Cell(1, 1)->setText(u"零"_s);
    sizeAndPaint(900, 1300);
    // A failing paint would show a box, as the next test demonstrates, so an empty list means the
    // zero size went through.
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(PagePainting, ARowThatTheCountPromisesButTheListLacksEndsThePaintWithTheBox)
{
    sizeAndPaint(900, 1300);
    // The body still has two rows, so looking up row 9 fails in the middle of the paint. The
    // failure ends in one box and does not leave the function.
    grid.Cell(1, 1)->Row = 9; // names a row the body does not have
    QGrid2ViewAccess::paint(grid);
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].title, u"Errer Code:DrawRect"_s);
    EXPECT_TRUE(boxes()[0].text.startsWith(u"部件发生异常！\r\nLattix\r\n91"_s)) << qPrintable(boxes()[0].text);
    EXPECT_EQ(boxes()[0].icon, ui::Icon::Information);
    // The busy state entered for the paint must also be left when the paint fails.
    EXPECT_EQ(viewtesting::scripted().busyDepth(), 0);

    // Cleared so that the count below covers only the second entry. It fails on the same cell but
    // reports under its own title and with an empty second line.
    viewtesting::scripted().clearBoxes();
    QGrid2ViewAccess::drawRectPaste(grid);
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].title, u"Errer Code:DrawRectPaste"_s);
    EXPECT_TRUE(boxes()[0].text.startsWith(u"部件发生异常！\r\n\r\n91"_s));
}

TEST_F(PagePainting, DrawRectHidesTheRulersWhenTheyAreOffAndThePasteRepaintLeavesThem)
{
    sizeAndPaint(900, 1300);
    // Shown by hand although the rulers are switched off. The paste repaint has to be tried first,
    // since the full paint hides the ruler again.
    QGrid2ViewAccess::rH(grid).show();
    QGrid2ViewAccess::drawRectPaste(grid);
    EXPECT_FALSE(QGrid2ViewAccess::rH(grid).isHidden());
    QGrid2ViewAccess::paint(grid);
    EXPECT_TRUE(QGrid2ViewAccess::rH(grid).isHidden());
}

TEST_F(PagePainting, ThePaintedSurfaceShowsTheSheetAndTheCellFill)
{
    grid.Cell(1, 1)->setBackColor(0x00FFFF);
    sizeAndPaint(900, 1300);
    const QImage &image = QGrid2ViewAccess::back1(grid).image();
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
    // The colour value keeps red in its lowest byte, so 0x00FFFF is yellow. Cell (1, 1) covers 76
    // to 149 by 151 to 174 and is empty, so neither a line nor a text can lie on this pixel.
    EXPECT_EQ(image.pixelColor(110, 160), QColor(255, 255, 0)); // inside cell (1, 1)
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() / 2), QColor(Qt::black)); // the shadow
}

} // namespace

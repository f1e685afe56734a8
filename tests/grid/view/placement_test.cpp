// Where the repaint entry puts the page, the scroll bars and the rulers; the scroll and resize handlers;
// the editor and focus rectangle following the focus.
#include "viewtesting.h"

#include "grid/view/pageplacement.h"

using namespace Qt::StringLiterals;
using lattix::QGrid2ViewAccess;
namespace placement = lattix::placement;

namespace {

// ---- The placement worked out from sizes alone ----

TEST(PagePlacement, FittingABarHalvesTheRangeAndDoublesTheScaleUntilItFits)
{
    struct Case
    {
        double range;
        qint32 limit;
        placement::BarFit expected;
    };
    // The rounding R comes after the halving and takes halves to the even number: 2.5 gives 2, 3.5
    // gives 4 and 24499.5 gives 24500. The limit is passed in because the two bars differ: 32700
    // has to be halved under 32666 but not under 32767.
    const Case cases[] = {
        {32786, 32767, {16393, 2}},          // 34020 + 666 - 1900
        {32700, 32666, {16350, 2}},          // above the shared limit, within the vertical one
        {32700, 32767, {32700, 1}},
        {3 * 32666.0, 32666, {24500, 4}},    // halved twice: R(48999 x 2 / 4) = R(24499.5)
        {5, 4, {2, 2}},                       // R(5 / 2) = 2
        {7, 4, {4, 2}},                       // R(7 / 2) = 4
        {0.4, 32767, {0, 1}},
        {665.5, 32666, {666, 1}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(placement::fitBar(c.range, c.limit), c.expected) << c.range;
    // A tenth and a twentieth of the bar's range, rounded: 1639.3 gives 1639 and 819.65 gives 820.
    // For a range of 1 both come out as 0.
    EXPECT_EQ(placement::largeChange(16393), 1639);
    EXPECT_EQ(placement::smallChange(16393), 820);
    EXPECT_EQ(placement::largeChange(1), 0);
    EXPECT_EQ(placement::smallChange(1), 0);
}

TEST(PagePlacement, TheFourCasesPlaceThePageBarsRulersAndCorner)
{
    {
        SCOPED_TRACE("A: exactly 666 twips to spare across");
        // The arguments are the page's width and height, the control's width and height, and the
        // positions of the two bars. Here 666 twips are just enough to need no bar, and the two
        // positions of 5 are ignored: the page is centred, 666 / 2 = 333 and 1000 / 2 = 500.
        const auto p = placement::place({10000, 10000, 10666, 11000, 5, 5});
        EXPECT_EQ(p.kind, placement::Case::A);
        EXPECT_FALSE(p.hBarShown || p.vBarShown || p.cornerShown);
        EXPECT_EQ(p.pageLeft, 333);
        EXPECT_EQ(p.pageTop, 500);
        EXPECT_EQ(p.rulerH, QRectF(0, 0, 10666, 330));
        EXPECT_EQ(p.rulerV, QRectF(0, 0, 330, 11000));
        EXPECT_EQ(p.rulerOriginX, 333);
        EXPECT_EQ(p.rulerOriginY, 500);
    }
    {
        SCOPED_TRACE("B: a 34020-twip page in a 1900-twip control");
        // The width has 900 twips to spare, the height none. The range 34020 + 666 - 1900 = 32786
        // is above the vertical limit, so the scale becomes 2 and the position 100 means 200
        // twips: the page's top is 333 - 200 = 133.
        const auto p = placement::place({1000, 34020, 1900, 1900, 0, 100});
        EXPECT_EQ(p.kind, placement::Case::B);
        EXPECT_TRUE(p.vBarShown);
        EXPECT_FALSE(p.hBarShown);
        EXPECT_EQ(p.vBar, QRectF(1650, 0, 250, 1900));
        EXPECT_EQ(p.vFit, (placement::BarFit{16393, 2}));
        EXPECT_EQ(p.pageTop, 133);
        EXPECT_EQ(p.pageLeft, 325); // centred in the width the bar leaves
        EXPECT_EQ(p.rulerH, QRectF(0, 0, 1900, 330));
        // The vertical ruler scrolls with the page, so its origin stays at 333 within the ruler:
        // -200 + 333 is again the page's top, 133. The horizontal one does not move here and has
        // its origin at the page's left edge.
        EXPECT_EQ(p.rulerV, QRectF(0, -200, 330, 34020 + 1134));
        EXPECT_EQ(p.rulerOriginX, 325);
        EXPECT_EQ(p.rulerOriginY, 333);
    }
    {
        SCOPED_TRACE("C: 665 twips to spare across");
        // One twip less to spare than in case A brings the horizontal bar, with the smallest
        // range: 10001 + 666 - 10666 = 1. The bar takes 250 twips from the height, which is why
        // the page is centred in what remains.
        const auto p = placement::place({10001, 5000, 10666, 8000, 0, 0});
        EXPECT_EQ(p.kind, placement::Case::C);
        EXPECT_EQ(p.hBar, QRectF(0, 7750, 10666, 250));
        EXPECT_EQ(p.hFit, (placement::BarFit{1, 1}));
        EXPECT_EQ(p.pageLeft, 333);
        EXPECT_EQ(p.pageTop, 1375); // (3000 - 250) / 2
        EXPECT_EQ(p.rulerH, QRectF(0, 0, 10001 + 1134, 330));
        EXPECT_EQ(p.rulerOriginX, 333);
        EXPECT_EQ(p.rulerOriginY, 1375);
    }
    {
        SCOPED_TRACE("C: a range above 32666 is halved, the same range on VBar alone is not");
        // Both ranges are 34034 + 666 - 2000 = 32700. That is above the limit of 32666 used for
        // the horizontal bar but below the 32767 used for a vertical bar on its own.
        const auto c = placement::place({34034, 1000, 2000, 4000, 0, 0});
        EXPECT_EQ(c.hFit, (placement::BarFit{16350, 2}));
        const auto b = placement::place({1000, 34034, 4000, 2000, 0, 0});
        EXPECT_EQ(b.vFit, (placement::BarFit{32700, 1}));
    }
    {
        SCOPED_TRACE("D: both bars, the corner box between them");
        // Each bar gives up 250 twips at its end for the corner, so both are 8750 long. The ranges
        // are larger than with a single bar: 966 is added across and 1434 down instead of 666.
        const auto p = placement::place({12000, 16000, 9000, 9000, 1000, 2000});
        EXPECT_EQ(p.kind, placement::Case::D);
        EXPECT_EQ(p.hBar, QRectF(0, 8750, 8750, 250));
        EXPECT_EQ(p.vBar, QRectF(8750, 0, 250, 8750));
        EXPECT_EQ(p.hFit, (placement::BarFit{12000 + 966 - 9000, 1}));
        EXPECT_EQ(p.vFit, (placement::BarFit{16000 + 1434 - 9000, 1}));
        EXPECT_EQ(p.pageLeft, 333 - 1000);
        EXPECT_EQ(p.pageTop, 333 - 2000);
        EXPECT_EQ(p.rulerH, QRectF(-1000, 0, 12000 + 1434, 330));
        EXPECT_EQ(p.rulerV, QRectF(0, -2000, 330, 16000 + 1434));
        EXPECT_TRUE(p.cornerShown);
        EXPECT_EQ(p.corner, QRectF(8750, 8750, 250, 250));
    }
    {
        SCOPED_TRACE("a position above the new maximum counts as the maximum");
        // The range is 12000 + 666 - 11000 = 1666, so the old position 30000 is cut to that.
        // Without the cut the page would be placed far outside the control.
        const auto p = placement::place({12000, 1000, 11000, 9000, 30000, 0});
        EXPECT_EQ(p.hValue, 1666);
        EXPECT_EQ(p.pageLeft, 333 - 1666);
    }
}

// ---- The repaint entry on the control ----

class Placement : public viewtesting::ViewTest
{
protected:
    // Converts a widget's pixel geometry back to twips. Whole pixels make the results multiples of
    // 15, so 250 twips read back as 255.
    QRectF twips(const QWidget &widget) const { return lattix::geometryTwips(widget); }
};

TEST_F(Placement, AControlLargerThanThePageCentresItWithoutBars)
{
    sizeAndPaint(900, 1250); // 13500 x 18750 twips around an A4 page of 11907 x 16839.9
    const auto p = QGrid2ViewAccess::placement(grid);
    // Half of the 13500 - 11907 twips left over. As pixels this is 53.1, and the top's 955.05
    // twips are 63.67, which gives the surface's corner at (53, 64).
    EXPECT_FLOAT_EQ(p.pageLeft, 796.5f);
    EXPECT_FLOAT_EQ(p.pageTop, (18750 - 16839.9f) / 2);
    EXPECT_EQ(QGrid2ViewAccess::back1(grid).geometry(), QRect(53, 64, 794, 1123));
    EXPECT_TRUE(QGrid2ViewAccess::hBar(grid).isHidden());
    EXPECT_TRUE(QGrid2ViewAccess::vBar(grid).isHidden());
    EXPECT_TRUE(QGrid2ViewAccess::label1(grid).isHidden());
    // With no bars the rulers start at the control's edge, so their origins are simply the page's
    // corner.
    EXPECT_EQ(p.originX, p.pageLeft);
    EXPECT_EQ(p.originY, p.pageTop);
    EXPECT_EQ(twips(QGrid2ViewAccess::rH(grid)), QRectF(0, 0, 13500, 330));
    // The guide lines span the page surface.
    EXPECT_EQ(QGrid2ViewAccess::lv(grid).Y2(), 16839.9f);
    EXPECT_EQ(QGrid2ViewAccess::lh(grid).X2(), 11907.0f);
}

TEST_F(Placement, ASmallControlScrollsBothWaysAndKeepsTheScalesForTheKeyboard)
{
    sizeAndPaint(600, 600); // 9000 x 9000 twips
    const QScrollBar &hBar = QGrid2ViewAccess::hBar(grid);
    const QScrollBar &vBar = QGrid2ViewAccess::vBar(grid);
    EXPECT_FALSE(hBar.isHidden());
    EXPECT_FALSE(vBar.isHidden());
    // 3873, from which the page step 387 and the single step 194 follow as a tenth and a
    // twentieth.
    EXPECT_EQ(hBar.maximum(), 11907 + 966 - 9000);
    EXPECT_EQ(hBar.pageStep(), 387);
    EXPECT_EQ(hBar.singleStep(), 194);
    EXPECT_EQ(vBar.maximum(), 16840 + 1434 - 9000); // R(16839.9 + 1434 - 9000)
    // 8750 and 250 twips as whole pixels.
    EXPECT_EQ(twips(hBar), QRectF(0, 8745, 8745, 255));
    EXPECT_EQ(twips(vBar), QRectF(8745, 0, 255, 8745));
    EXPECT_FALSE(QGrid2ViewAccess::label1(grid).isHidden());
    EXPECT_EQ(twips(QGrid2ViewAccess::label1(grid)).topLeft(), QPointF(8745, 8745));
    const auto p = QGrid2ViewAccess::placement(grid);
    EXPECT_EQ(p.pageLeft, 333);
    EXPECT_EQ(p.pageTop, 333);
    EXPECT_EQ(p.originX, 333);
    EXPECT_EQ(p.originY, 333);
    // The saved scales stay at 1 because neither range has to be halved.
    EXPECT_EQ(p.savedH, 1);
    EXPECT_EQ(p.savedV, 1);
}

TEST_F(Placement, TheScrollHandlersMoveThePageAndItsRulerOncePerNewPosition)
{
    sizeAndPaint(600, 600);
    QScrollBar &hBar = QGrid2ViewAccess::hBar(grid);
    lattix::Back &surface = QGrid2ViewAccess::back1(grid);
    hBar.setValue(100);
    // The page's left edge is 333 at position 0 and moves back by the bar's position. The ruler
    // moves by the same 100 twips, -6.67 pixels, drawn at -7.
    EXPECT_EQ(QGrid2ViewAccess::placement(grid).pageLeft, 233);
    EXPECT_EQ(surface.x(), 16); // 233 twips: 15.53 pixels
    EXPECT_EQ(QGrid2ViewAccess::rH(grid).x(), -7); // 233 - 333
    // The same position again moves nothing: the surface stays where something else put it.
    surface.move(0, surface.y());
    // The signal is sent by hand because setValue with an unchanged value emits nothing. The
    // surface was moved to 0 before, so a handler that placed it again would bring it back to 16.
    Q_EMIT hBar.valueChanged(100);
    EXPECT_EQ(surface.x(), 0);

    QScrollBar &vBar = QGrid2ViewAccess::vBar(grid);
    vBar.setValue(300);
    EXPECT_EQ(QGrid2ViewAccess::placement(grid).pageTop, 33);
    EXPECT_EQ(surface.y(), 2);
    EXPECT_EQ(QGrid2ViewAccess::rV(grid).y(), -20); // 33 - 333
}

TEST_F(Placement, ATallPageDoublesTheVerticalScaleAndTheScrollUsesIt)
{
    grid.PaintMe = false;
    grid.setPageHeight(34020);
    grid.PaintMe = true;
    sizeAndPaint(860, 126); // 12900 x 1890 twips: the width fits, the height does not
    // Across, 12900 - 11907 = 993 twips are to spare, above the 666 needed, so only the vertical
    // bar appears.
    const QScrollBar &vBar = QGrid2ViewAccess::vBar(grid);
    EXPECT_EQ(vBar.maximum(), 16398); // R((34020 + 666 - 1890) / 2)
    EXPECT_EQ(QGrid2ViewAccess::placement(grid).vScale, 2);
    EXPECT_EQ(QGrid2ViewAccess::placement(grid).savedV, 2);
    // At scale 2 a position of 100 stands for 200 twips, and 333 - 200 = 133.
    QGrid2ViewAccess::vBar(grid).setValue(100);
    EXPECT_EQ(QGrid2ViewAccess::placement(grid).pageTop, 133);
    // A larger control gives back finer units.
    sizeAndPaint(860, 1300);
    EXPECT_EQ(QGrid2ViewAccess::placement(grid).vScale, 1);
}

TEST_F(Placement, TheResizeHandlerKeepsTheMinimumAndOnlyMovesThePaintedPage)
{
    sizeAndPaint(900, 1250);
    // A QImage copies its pixels only on a write, so this keeps the old picture even if the
    // surface is drawn on later.
    const QImage before = QGrid2ViewAccess::back1(grid).image();
    const int paints = QGrid2ViewAccess::paintCount(grid);
    grid.PaintMe = false;
    grid.setBackColor(0x00FFFF); // not painted: the resize repaint must not draw it either
    grid.PaintMe = true;
    // Narrower than the minimum width but high enough: only the width is corrected, from 67 to 126
    // pixels.
    grid.resize(67, 333); // 1000 x 5000 twips
    QGrid2ViewAccess::resizeHandler(grid);
    EXPECT_EQ(grid.width(), 126); // 1888 twips as whole pixels
    EXPECT_EQ(grid.height(), 333);
    // One repaint, although the handler also changes the control's size. It places the page anew
    // without drawing it, so the image is unchanged and the pending colour is not in it.
    EXPECT_EQ(QGrid2ViewAccess::paintCount(grid), paints + 1);
    EXPECT_EQ(QGrid2ViewAccess::back1(grid).image(), before);
    EXPECT_EQ(QGrid2ViewAccess::placement(grid).pageLeft, 333); // placed anew, scrolled
    EXPECT_FALSE(QGrid2ViewAccess::hBar(grid).isHidden());
}

TEST_F(Placement, TheHintAndTheLockPictureStayCentredOnTheSurface)
{
    // Shown, so that the surface reports its size changes at once.
    grid.resize(900, 1250);
    grid.show();
    const QLabel &hint = QGrid2ViewAccess::lblEmpty(grid);
    const lattix::Back &surface = QGrid2ViewAccess::back1(grid);
    // Twice the distance plus the hint's own width equals the surface's width when it is centred.
    // One pixel of difference is allowed for the rounding of an odd remainder.
    EXPECT_LE(std::abs(hint.x() * 2 + hint.width() - surface.width()), 1);
    EXPECT_LE(std::abs(hint.y() * 2 + hint.height() - surface.height()), 1);
    // The zoom resizes the surface, and the hint and the picture have to follow without being
    // placed by the test.
    grid.setZoomFactor(0.5f);
    EXPECT_LE(std::abs(hint.x() * 2 + hint.width() - surface.width()), 1);
    const QLabel &lock = QGrid2ViewAccess::imgLock(grid);
    EXPECT_LE(std::abs(lock.y() * 2 + lock.height() - surface.height()), 1);
}

TEST_F(Placement, TheRepaintHidesTheRubberBandOutlines)
{
    // Shown by hand, as if a drag were in progress, so that the repaint has something to hide.
    QGrid2ViewAccess::line1(grid).show();
    sizeAndPaint(900, 1250);
    EXPECT_TRUE(QGrid2ViewAccess::line1(grid).isHidden());
}

// ---- The editor and the focus rectangle follow the focus ----

TEST_F(Placement, TheEditorFollowsAMainBodyCellByItsAlignment)
{
    // The focus flag tells the repaint which region the editor belongs to. The title, band and
    // body tests each set a different one.
    grid.GotFocus = true;
    grid.Cell(1, 2)->setBackColor(0x00FFFF);
    QGrid2ViewAccess::openEditor(grid, 1, 2, 1);
    // Opened by hand to check below that a repaint closes the list.
    QGrid2ViewAccess::lstRiQi(grid).show();
    sizeAndPaint(900, 1250);
    const QTextEdit &editor = QGrid2ViewAccess::text1(grid);
    // A 12-point cell font at zoom 1: one line 240 twips high, centred in the 340.2-twip row.
    EXPECT_EQ(QGrid2ViewAccess::editLineHeight(grid), 240);
    // Half of each line, in twips: the cell's top line is the border (2 pixels), its sides inside lines.
    const auto cell = grid.Cell(1, 2);
    ASSERT_EQ(cell->LineWidthT, 2);
    ASSERT_EQ(cell->LineWidthL + cell->LineWidthR, 2);
    // The text starts 56.7 twips inside the cell plus half of its 1-pixel side line. The width
    // loses this on both sides: 1100 - 113.4 - 15 = 971.6 twips, or 65 pixels.
    const double left = QGrid2ViewAccess::colLeft(grid, 2) + 56.7 + 7.5;
    const double top = QGrid2ViewAccess::rowTop(grid, 1) + (340.2 - 240) / 2 + 15;
    EXPECT_EQ(editor.geometry(), QRect(lattix::twipsToPixels(left), lattix::twipsToPixels(top),
                                       lattix::twipsToPixels(1100 - 113.4 - 15), 16));
    EXPECT_EQ(editor.palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_TRUE(QGrid2ViewAccess::lstRiQi(grid).isHidden());

    // Top and bottom alignment at zoom 2, two lines.
    grid.Cell(1, 2)->setAlignMent(33);
    grid.Cell(1, 2)->setBackColor(0xFFFFFF);
    // The last argument is the number of lines. Two lines of 480 twips make the 64 pixels expected
    // below.
    QGrid2ViewAccess::openEditor(grid, 1, 2, 2);
    grid.setZoomFactor(2);
    EXPECT_EQ(QGrid2ViewAccess::editLineHeight(grid), 480);
    // A top-aligned text starts 30 twips below half the top line, both doubled by the zoom.
    EXPECT_EQ(editor.y(), lattix::twipsToPixels(QGrid2ViewAccess::rowTop(grid, 1) + 60 + 30));
    EXPECT_EQ(editor.height(), 64);
    EXPECT_EQ(editor.palette().color(QPalette::Base), QColor(Qt::white)); // the control's BackColor
    grid.Cell(1, 2)->setAlignMent(41);
    QGrid2ViewAccess::paint(grid);
    // Measured from the row's bottom: half the 1-pixel bottom line and 30 twips are taken off,
    // then the two lines. At 960 twips they are higher than the doubled row of 680.4, so the
    // editor starts 324.6 twips above the row's top.
    const double bottomTop = QGrid2ViewAccess::rowTop(grid, 1) + (340.2 - 0.5 * 15 - 30) * 2 - 960 + 30;
    EXPECT_EQ(editor.y(), lattix::twipsToPixels(bottomTop));
}

TEST_F(Placement, TheEditorOverASubTitleRangeUsesTheBandsUnits)
{
    grid.PaintMe = false;
    grid.setSubRows(3);
    grid.setSubRowHeight(300);
    grid.setZoomFactor(2);
    auto range = viewtesting::addBandRange(*grid.SubCells, *grid.SubRanges, 2, 1, 1, 3, 2, u"两行"_s);
    range->setFontSize(12);
    range->setAlignMent(37);
    grid.PaintMe = true;
    grid.SubGotFocus = true;
    grid.SubCurrentRow = 1;
    grid.SubCurrentCol = 1;
    // Names the range under the focus. The editor then takes the font, alignment and size of the
    // range, three rows by two columns, instead of those of the single cell.
    grid.SubCurrentRanID = 1;
    QGrid2ViewAccess::openEditor(grid, 0, 0, 2);
    sizeAndPaint(1800, 2400);
    EXPECT_EQ(QGrid2ViewAccess::editLineHeight(grid), 480);
    // The height is stored without the zoom, 3 x 300, while the width is a sum of band columns
    // that already include it. Doubling the width again would make the range too wide.
    EXPECT_EQ(range->RangeHeight, 900);
    EXPECT_EQ(range->RangeWidth, grid.SubColWidth() * 2);
    const QTextEdit &editor = QGrid2ViewAccess::text1(grid);
    // The range is 900 x 2 = 1800 twips high on the page and the text 960, so 420 are left above.
    // In contrast to a body cell there is no half line and no inset at the side.
    EXPECT_EQ(editor.y(), lattix::twipsToPixels(QGrid2ViewAccess::subRowTop(grid, 1) + 420));
    EXPECT_EQ(editor.x(), lattix::twipsToPixels(QGrid2ViewAccess::subColLeft(grid, 1)));
    EXPECT_EQ(editor.height(), 64); // two lines of 480 twips
}

TEST_F(Placement, TheTitleEditorIsOneLineHighAndAMissingCellLeavesTheEditorWhereItWas)
{
    grid.TitleGotFocus = true;
    // Opened with three lines, yet the title's editor must stay one line high.
    QGrid2ViewAccess::openEditor(grid, 0, 0, 3);
    sizeAndPaint(900, 1250);
    const QTextEdit &editor = QGrid2ViewAccess::text1(grid);
    // 20-point title font: realised 20.25 points, 405 twips, 27 pixels.
    EXPECT_EQ(editor.height(), 27);
    const auto body = QGrid2ViewAccess::body(grid);
    EXPECT_EQ(editor.y(), lattix::twipsToPixels(body.subTop - 453.6 + (453.6 - 405) / 2));

    grid.TitleGotFocus = false;
    grid.GotFocus = true;
    // Row 0 names no cell. The repaint has to leave the editor alone and must not report this as
    // an error.
    QGrid2ViewAccess::openEditor(grid, 0, 1, 1); // no row: the editor stays
    const QRect before = editor.geometry();
    QGrid2ViewAccess::paint(grid);
    EXPECT_EQ(editor.geometry(), before);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(Placement, WithPaintMeOffTheEditorAndFocusRectangleStayPut)
{
    grid.GotFocus = true;
    QGrid2ViewAccess::openEditor(grid, 1, 1, 1);
    QGrid2ViewAccess::focusRect(grid).show();
    grid.PaintMe = false;
    sizeAndPaint(900, 1250);
    // The rectangle was shown by hand and is still visible, so the paint with PaintMe off did not
    // reach the step that hides it.
    EXPECT_FALSE(QGrid2ViewAccess::focusRect(grid).isHidden());
    EXPECT_EQ(QGrid2ViewAccess::text1(grid).geometry().topLeft(), QPoint(0, 0));
    grid.PaintMe = true;
    QGrid2ViewAccess::paint(grid);
    EXPECT_TRUE(QGrid2ViewAccess::focusRect(grid).isHidden()); // hidden while the editor is open
}

TEST_F(Placement, TheFocusRectangleFollowsTheSelectionOfTheFocusedRegion)
{
    lattix::BoxShape &focus = QGrid2ViewAccess::focusRect(grid);
    focus.show();
    grid.GotFocus = true;
    // The selection runs from its lower right to its upper left corner. The rectangle must still
    // start at column 2 and row 1 and cover 2 x 1100 by 2 x 340.2 twips.
    grid.CurrentFromRow = 2;
    grid.CurrentFromCol = 3;
    grid.CurrentToRow = 1;
    grid.CurrentToCol = 2;
    sizeAndPaint(900, 1250);
    const double left = QGrid2ViewAccess::colLeft(grid, 2);
    const double top = QGrid2ViewAccess::rowTop(grid, 1);
    EXPECT_EQ(focus.geometry(), QRect(lattix::twipsToPixels(left), lattix::twipsToPixels(top),
                                      lattix::twipsToPixels(2200), lattix::twipsToPixels(680.4)));

    grid.GotFocus = false;
    // Moving the flag to the foot band makes the rectangle use the foot's own selection. The
    // column width already includes the zoom, but the row height of 340.2 has to be multiplied by
    // it.
    grid.FootGotFocus = true;
    grid.FootCurrentFromRow = 1;
    grid.FootCurrentFromCol = 2;
    grid.FootCurrentToRow = 1;
    grid.FootCurrentToCol = 2;
    grid.setZoomFactor(0.75f);
    const auto body = QGrid2ViewAccess::body(grid);
    EXPECT_EQ(focus.geometry(),
              QRect(lattix::twipsToPixels(body.left + grid.FootColWidth()), lattix::twipsToPixels(body.bottom),
                    lattix::twipsToPixels(grid.FootColWidth()), lattix::twipsToPixels(340.2 * 0.75)));

    // With no region focused the rectangle has nothing to follow and is hidden.
    grid.FootGotFocus = false;
    QGrid2ViewAccess::paint(grid);
    EXPECT_TRUE(focus.isHidden());
}

TEST_F(Placement, MoveFocusTakesTheCornersInAnyOrderAndReportsAMissingRow)
{
    sizeAndPaint(900, 1250);
    lattix::BoxShape &focus = QGrid2ViewAccess::focusRect(grid);
    grid.PaintMe = false;
    grid.setRows(5);
    grid.setCols(4);
    grid.PaintMe = true;
    QGrid2ViewAccess::paint(grid);
    QGrid2ViewAccess::moveFocus(grid, 5, 4, 2, 1);
    const QRect reversed = focus.geometry();
    QGrid2ViewAccess::moveFocus(grid, 2, 1, 5, 4);
    EXPECT_EQ(focus.geometry(), reversed);
    EXPECT_TRUE(focus.isHidden()); // placing does not show it

    // The body has five rows, so row 9 fails with a box. The rectangle keeps its last geometry and
    // is not left half moved.
    QGrid2ViewAccess::moveFocus(grid, 1, 1, 9, 1);
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].title, u"Errer Code:MoveFocus"_s);
    EXPECT_EQ(focus.geometry(), reversed);
}

} // namespace

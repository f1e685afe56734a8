// The mouse on the page outside drawing mode: which region a press focuses and what it selects, drags that
// grow over merged ranges, the format-difference flags, the pointer pictures, the right-button reports per
// region, the end of a ruler drag on the page, and the failure edge.
#include "inputtesting.h"

#include "../view/objecttesting.h"

#include "grid/edit/pagepointers.h"
#include "tests/support/testpaths.h"

#include <QCursor>
#include <QMouseEvent>

using namespace Qt::StringLiterals;
using namespace inputtesting;

namespace {

using Selection = std::array<vb::Long, 4>;
using Focus = std::array<bool, 5>; // highway, title, sub-title band, body, foot band

class Mouse : public InputTest
{
};

// The presses run through all five regions in one go, so each case also shows that the previous
// region's flag was dropped. A position event comes before MouseDown, and a press on the margin
// clears the last flag without raising even MouseDown.
TEST_F(Mouse, APressFocusesItsRegionAndRaisesItsEvents)
{
    EventLog log(grid);
    const struct
    {
        QPointF at;
        Focus focus;
        QStringList events;
    } cases[] = {
        {titleLine(), {false, true, false, false, false}, {u"TitlePosChanged"_s, u"MouseDown"_s}},
        {highwayLine(), {true, false, false, false, false}, {u"HighwayPosChanged"_s, u"MouseDown"_s}},
        {subCell(2), {false, false, true, false, false}, {u"SubPosChanged"_s, u"MouseDown"_s}},
        {bodyCell(3, 4), {false, false, false, true, false}, {u"CellPosChanged"_s, u"MouseDown"_s}},
        {footCell(2), {false, false, false, false, true}, {u"FootPosChanged"_s, u"MouseDown"_s}},
        {QPointF(10, 10), {false, false, false, false, false}, {}}, // the margin: no region
    };
    for (const auto &c : cases) {
        log.clear();
        press(c.at);
        EXPECT_EQ(focus(), c.focus) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(log.names(), c.events) << c.at.x() << "," << c.at.y();
    }
    // Each region keeps its own current cell: the presses that followed elsewhere, and the one on
    // the margin, have not changed it.
    EXPECT_EQ(std::pair(grid.FootCurrentRow, grid.FootCurrentCol), std::pair(1, 2));
    EXPECT_EQ(std::pair(grid.SubCurrentRow, grid.SubCurrentCol), std::pair(1, 2));
    EXPECT_EQ(std::pair(grid.CurrentRow(), grid.CurrentCol()), std::pair(3, 4));
}

TEST_F(Mouse, ALeftPressSelectsTheCellOrTheWholeMergedRange)
{
    const auto range = viewtesting::addBodyRange(grid, 2, 2, 3, 4, u"合并"_s);
    // Outside a range both corners are the pressed cell, and a CurrentRanID of 0 stands for no
    // range.
    press(bodyCell(5, 1));
    EXPECT_EQ(selection(), (Selection{5, 1, 5, 1}));
    EXPECT_EQ(grid.CurrentRanID, 0);
    EXPECT_EQ(QGrid2InputAccess::anchor(grid), std::pair(5, 1));

    press(bodyCell(3, 3)); // any cell of the range: its top-left cell becomes current
    EXPECT_EQ(std::pair(grid.CurrentRow(), grid.CurrentCol()), std::pair(2, 2));
    EXPECT_EQ(selection(), (Selection{2, 2, 3, 4}));
    EXPECT_EQ(grid.CurrentRanID, range->RangeID);
    EXPECT_EQ(QGrid2InputAccess::anchor(grid), std::pair(2, 2));
    const auto &frame = QGrid2ViewAccess::focusRect(grid);
    // isVisible is false for any child of a window that is not shown, so it is demanded just when
    // the grid itself is visible. isHidden, checked next, tells the frame's own state either way.
    EXPECT_TRUE(frame.isVisible() || !grid.isVisible());
    EXPECT_FALSE(frame.isHidden());
    const double z = grid.ZoomFactor();
    // The frame has to enclose columns 2 to 4 and rows 2 to 3, although the press was on (3, 3).
    // Positions are already in display units; the summed sizes still need the zoom.
    const QRectF expected(QGrid2ViewAccess::colLeft(grid, 2), QGrid2ViewAccess::rowTop(grid, 2),
                          (grid.ColWidth(2) + grid.ColWidth(3) + grid.ColWidth(4)) * z,
                          (grid.RowHeight(2) + grid.RowHeight(3)) * z);
    EXPECT_NEAR(lattix::geometryTwips(frame).left(), expected.left(), 15);
    EXPECT_NEAR(lattix::geometryTwips(frame).width(), expected.width(), 15);
    EXPECT_NEAR(lattix::geometryTwips(frame).height(), expected.height(), 15);
    // RangeWidth is kept unzoomed, so it is compared without z.
    EXPECT_FLOAT_EQ(range->RangeWidth, grid.ColWidth(2) + grid.ColWidth(3) + grid.ColWidth(4));
}

TEST_F(Mouse, OtherButtonsInTheBodyOnlyClearTheLineFocus)
{
    // The first press leaves a selection at (2, 2), and the press on the title moves the focus but
    // not that selection. The right press on (4, 4) then drops the title's flag without giving the
    // body the focus or raising an event.
    press(bodyCell(2, 2));
    press(titleLine());
    EventLog log(grid);
    press(bodyCell(4, 4), 2);
    EXPECT_EQ(focus(), (Focus{false, false, false, false, false}));
    EXPECT_EQ(selection(), (Selection{2, 2, 2, 2}));
    EXPECT_TRUE(log.names().isEmpty());

    // With the body already focused, the same right press keeps both the focus and the current
    // cell.
    press(bodyCell(2, 2));
    press(bodyCell(4, 4), 2);
    EXPECT_EQ(focus(), (Focus{false, false, false, true, false}));
    EXPECT_EQ(std::pair(grid.CurrentRow(), grid.CurrentCol()), std::pair(2, 2));
}

TEST_F(Mouse, APressExactlyOnAnEdgeHitsNoRegionAndLeavesTheFrame)
{
    press(bodyCell(2, 2));
    const QRectF frame = lattix::geometryTwips(QGrid2ViewAccess::focusRect(grid));
    const auto body = QGrid2ViewAccess::body(grid);
    // Region bounds are exclusive: a point equal to the body's left, top or right edge, or to the
    // sub-title band's top, belongs to no region. The focus flags go, but the frame stays where
    // the first press put it.
    for (const QPointF at : {QPointF(body.left, bodyCell(2, 2).y()), QPointF(bodyCell(2, 2).x(), body.top),
                             QPointF(body.right, bodyCell(2, 2).y()), QPointF(bodyCell(2, 2).x(), body.subTop)}) {
        press(at);
        EXPECT_EQ(focus(), (Focus{false, false, false, false, false})) << at.x() << "," << at.y();
    }
    EXPECT_EQ(lattix::geometryTwips(QGrid2ViewAccess::focusRect(grid)), frame);
}

// The control's own surface around the page: its coordinates would name a cell of the page if they were
// taken as page coordinates, but the press lies outside the page and selects nothing.
TEST_F(Mouse, APressOnTheDeskSelectsNothingOnThePage)
{
    // A control wider than the page leaves desk to its left. The assertion below makes sure that
    // the page starts further right than the cell's page x, since otherwise the press would not
    // hit the desk at all.
    grid.resize(1700, 1200);
    QGrid2ViewAccess::paint(grid);
    press(bodyCell(2, 2));
    const QPointF page = QGrid2InputAccess::pagePlace(grid);
    const QPointF cell = bodyCell(4, 1);
    ASSERT_LT(cell.x(), page.x()); // the cell's page position lies on the desk in control coordinates
    EventLog log(grid);
    // A real event sent to the control, because the press helper passes page coordinates straight
    // to the handler and would skip the step that tells desk from page. Twips are divided by 15 to
    // get the pixels Qt expects.
    QMouseEvent event(QEvent::MouseButtonPress, cell / 15, cell / 15, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&grid, &event);
    EXPECT_EQ(focus(), (Focus{false, false, false, false, false}));
    EXPECT_EQ(std::pair(grid.CurrentRow(), grid.CurrentCol()), std::pair(2, 2));
    EXPECT_TRUE(log.names().isEmpty());
}

TEST_F(Mouse, ADragSelectsTheBlockGrownOverMergedRanges)
{
    viewtesting::addBodyRange(grid, 3, 3, 4, 4, QString());
    viewtesting::addBodyRange(grid, 4, 5, 6, 5, QString()); // crosses the block's new bottom edge
    // The third case, traced: (2, 4) to (3, 5) is rows 2 to 3 and columns 4 to 5, which cuts the
    // first range. Growing over it gives rows 2 to 4 and columns 3 to 5, whose row 4 now cuts the
    // second range, so the block ends at row 6. One pass over the ranges would stop too early.
    const struct
    {
        vb::Long pressRow, pressCol, dragRow, dragCol;
        Selection expected;
        std::pair<vb::Long, vb::Long> anchor;
    } cases[] = {
        {1, 1, 2, 2, {1, 1, 2, 2}, {1, 1}},
        {2, 2, 3, 3, {2, 2, 4, 4}, {2, 2}}, // into a range: its whole block
        {2, 4, 3, 5, {2, 3, 6, 5}, {2, 4}}, // the growth repeats: the first range brings in the second
        {5, 2, 2, 1, {2, 1, 5, 2}, {2, 1}}, // up and to the left: From is the cell under the pointer
    };
    for (const auto &c : cases) {
        press(bodyCell(c.pressRow, c.pressCol));
        // Created after the press, so that it holds the events of the drag alone.
        EventLog log(grid);
        drag(bodyCell(c.dragRow, c.dragCol));
        EXPECT_EQ(selection(), c.expected) << c.dragRow << "," << c.dragCol;
        EXPECT_EQ(QGrid2InputAccess::anchor(grid), c.anchor) << c.dragRow << "," << c.dragCol;
        EXPECT_EQ(log.names(), QStringList{u"MouseMove"_s});
        // The current cell stays the pressed one, even where the selection grows or turns up and
        // to the left.
        EXPECT_EQ(std::pair(grid.CurrentRow(), grid.CurrentCol()), std::pair(c.pressRow, c.pressCol));
    }
}

TEST_F(Mouse, OnlyTheLeftButtonAloneDragsAndOnlyInTheFocusedRegion)
{
    press(bodyCell(2, 2));
    EventLog log(grid);
    // Mask 2 is the right button alone and 3 is left and right together; neither may drag. The
    // third move has the left button but leaves the focused body.
    drag(bodyCell(4, 4), 2);
    drag(bodyCell(4, 4), 3);
    drag(footCell(1)); // outside the body
    EXPECT_EQ(selection(), (Selection{2, 2, 2, 2}));
    EXPECT_TRUE(log.names().isEmpty());

    // Dragging back from column 3 to column 1 still stores the corners in order, (1, 1) to (1, 3).
    // The band reports the move as SubMouseMove, not MouseMove.
    press(subCell(3));
    drag(subCell(1));
    EXPECT_EQ(log.names(), (QStringList{u"SubPosChanged"_s, u"MouseDown"_s, u"SubMouseMove"_s}));
    drag(bodyCell(3, 3)); // into the body: the band keeps its selection, the body gets none
    EXPECT_EQ((std::array<vb::Long, 4>{grid.SubCurrentFromRow, grid.SubCurrentFromCol, grid.SubCurrentToRow,
                                       grid.SubCurrentToCol}),
              (std::array<vb::Long, 4>{1, 1, 1, 3}));
    EXPECT_EQ(selection(), (Selection{2, 2, 2, 2}));
}

TEST_F(Mouse, BandsSelectTheirMergedRangesAndGrowOverThem)
{
    // The range below needs a second foot row, and the repaint lays that row out before footCell
    // works out its points.
    grid.setFootRows(2);
    QGrid2ViewAccess::paint(grid);
    const auto range = viewtesting::addBandRange(*grid.FootCells, *grid.FootRanges, 2, 1, 2, 2, 2, u"合计"_s);
    press(footCell(2)); // the range's top row, right column
    EXPECT_EQ(std::pair(grid.FootCurrentRow, grid.FootCurrentCol), std::pair(1, 2));
    EXPECT_EQ(grid.FootCurrentRanID, range->RangeID);
    EXPECT_EQ((std::array<vb::Long, 4>{grid.FootCurrentFromRow, grid.FootCurrentFromCol, grid.FootCurrentToRow,
                                       grid.FootCurrentToCol}),
              (std::array<vb::Long, 4>{1, 2, 2, 2}));
    press(footCell(1));
    EXPECT_EQ(grid.FootCurrentRanID, 0);
    EventLog log(grid);
    // The drag goes from (1, 1) to (1, 2), whose range reaches down to row 2, so the selection
    // becomes (1, 1) to (2, 2).
    drag(footCell(2));
    EXPECT_EQ((std::array<vb::Long, 4>{grid.FootCurrentFromRow, grid.FootCurrentFromCol, grid.FootCurrentToRow,
                                       grid.FootCurrentToCol}),
              (std::array<vb::Long, 4>{1, 1, 2, 2}));
    EXPECT_EQ(log.names(), QStringList{u"FootMouseMove"_s});
}

TEST_F(Mouse, ADragStepComparesTheElevenFormatsOfTheSelection)
{
    // Pairs one change of a cell's format with the flag that change must raise.
    struct Case
    {
        const char *name;
        // Each change derives the new value from the present one, by toggling, adding 1, flipping
        // bits or choosing between two values, so the cell is sure to differ whatever its defaults
        // are.
        void (*change)(lattix::Cell &);
        // A pointer to member lets one loop read any of the flags through grid.*flag.
        bool lattix::QGrid2::*flag;
    };
    const Case cases[] = {
        {"FontName", [](lattix::Cell &c) { c.setFontName(c.FontName().toLower() == c.FontName() ? u"X"_s : c.FontName().toLower()); },
         &lattix::QGrid2::FontNameDiff},
        {"FontSize", [](lattix::Cell &c) { c.setFontSize(c.FontSize() + 1); }, &lattix::QGrid2::FontSizeDiff},
        {"FontBold", [](lattix::Cell &c) { c.setFontBold(!c.FontBold()); }, &lattix::QGrid2::FontBoldDiff},
        {"FontItalic", [](lattix::Cell &c) { c.setFontItalic(!c.FontItalic()); }, &lattix::QGrid2::FontItalicDiff},
        {"FontUnderline", [](lattix::Cell &c) { c.setFontUnderline(!c.FontUnderline()); },
         &lattix::QGrid2::FontUnderlineDiff},
        {"FontStrikethru", [](lattix::Cell &c) { c.setFontStrikethru(!c.FontStrikethru()); },
         &lattix::QGrid2::FontStrikethruDiff},
        {"AlignMent", [](lattix::Cell &c) { c.setAlignMent(c.AlignMent() == 32 ? 34 : 32); }, &lattix::QGrid2::AlignmentDiff},
        {"ForeColor", [](lattix::Cell &c) { c.setForeColor(c.ForeColor() ^ 0xFF); }, &lattix::QGrid2::ForeColorDiff},
        {"BackColor", [](lattix::Cell &c) { c.setBackColor(c.BackColor() ^ 0xFF); }, &lattix::QGrid2::BackColorDiff},
        {"BottomLineLocked", [](lattix::Cell &c) { c.setBottomLineLocked(!c.BottomLineLocked()); },
         &lattix::QGrid2::DeleteLineBDiff},
        {"RightLineLocked", [](lattix::Cell &c) { c.setRightLineLocked(!c.RightLineLocked()); },
         &lattix::QGrid2::DeleteLineRDiff},
    };
    // Values come in the order of the table, so entry i belongs to cases[i]. The expected lists
    // have a fixed length of 11, and adding a case means changing that number too.
    const auto flags = [this, &cases] {
        QList<bool> values;
        for (const Case &c : cases)
            values.append(grid.*c.flag);
        return values;
    };
    // Untouched cells agree in every format, which gives the baseline with all flags down.
    press(bodyCell(2, 2));
    drag(bodyCell(3, 3));
    EXPECT_EQ(flags(), QList<bool>(11, false));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        lattix::Cell &last = *grid.Cell(3, 3); // the last cell of the selection differs
        // The whole content is saved and put back at the end of the round. Otherwise the changes
        // would pile up and later rounds would see several flags raised.
        const lattix::ItemContent saved = last.content();
        cases[i].change(last);
        press(bodyCell(2, 2));
        // The drag both raises and clears flags. A press leaves the previous round's flag
        // standing, so it is this step that has to take it down again.
        drag(bodyCell(3, 3));
        QList<bool> expected(11, false);
        expected[qsizetype(i)] = true;
        EXPECT_EQ(flags(), expected) << cases[i].name;
        press(bodyCell(4, 4)); // a press leaves the flags as they are
        EXPECT_EQ(flags(), expected) << cases[i].name;
        last.setContent(saved);
    }
    // A font name that differs only in letter case differs.
    grid.Cell(2, 3)->setFontName(grid.Cell(2, 2)->FontName() + u"a"_s);
    // Cell (2, 3) took this cell's name plus a small letter before the name changes here, so the
    // two end up differing in the case of the last letter alone.
    grid.Cell(2, 2)->setFontName(grid.Cell(2, 2)->FontName() + u"A"_s);
    press(bodyCell(2, 2));
    drag(bodyCell(2, 3));
    EXPECT_TRUE(grid.FontNameDiff);
}

TEST_F(Mouse, ThePointerPictureFollowsThePartOfThePage)
{
    const auto &back = QGrid2ViewAccess::back1(grid);
    const auto body = QGrid2ViewAccess::body(grid);
    // Copies of one QPixmap share a cacheKey, so pictures are compared without looking at pixels.
    // This relies on the pointers functions handing out the same pixmap on every call.
    const auto shows = [&](const QPixmap &picture) {
        return back.cursor().shape() == Qt::BitmapCursor && back.cursor().pixmap().cacheKey() == picture.cacheKey();
    };
    // With no button held, the moves change the pointer but select nothing.
    drag(bodyCell(2, 2), 0);
    EXPECT_TRUE(shows(lattix::pointers::cross()));
    drag(subCell(1), 0);
    EXPECT_TRUE(shows(lattix::pointers::cross()));
    drag(titleLine(), 0);
    EXPECT_EQ(back.cursor().shape(), Qt::ArrowCursor);
    drag(QPointF(body.right + 100, bodyCell(2, 2).y()), 0);
    EXPECT_EQ(back.cursor().shape(), Qt::ArrowCursor);
    drag(QPointF(body.left - 100, bodyCell(2, 2).y()), 0);
    EXPECT_TRUE(shows(lattix::pointers::upRightArrow()));
    // The pointer is still the up-right arrow of the move before. Without the ruler drag, the next
    // move into the body would turn it into the cross.
    QGrid2InputAccess::startRulerDrag(grid, {true, 2, 0}); // a moved ruler drag leaves the picture alone
    drag(bodyCell(2, 2), 0);
    EXPECT_TRUE(shows(lattix::pointers::upRightArrow()));
}

TEST_F(Mouse, ARightReleaseReportsTheRegionItIsOver)
{
    const auto body = QGrid2ViewAccess::body(grid);
    EventLog log(grid);
    // The event names do not follow the region names: the sub-title band raises HeadMouseUp, and
    // SubTitleMouseUp belongs to the highway line. Beside the body nothing is raised.
    const struct
    {
        QPointF at;
        QString event;
    } cases[] = {
        {subCell(1), u"HeadMouseUp"_s},       {highwayLine(), u"SubTitleMouseUp"_s},
        {titleLine(), u"TitleMouseUp"_s},     {footCell(1), u"FootMouseUp"_s},
        {bodyCell(2, 2), u"MouseUp"_s},
        {QPointF(body.left - 50, bodyCell(2, 2).y()), QString()},
        {QPointF(body.right + 50, bodyCell(2, 2).y()), QString()},
    };
    for (const auto &c : cases) {
        log.clear();
        release(c.at, 2);
        EXPECT_EQ(log.names(), c.event.isEmpty() ? QStringList() : QStringList{c.event}) << qPrintable(c.event);
        log.clear();
        // The same point released with the left button raises nothing, so these reports belong to
        // the right button.
        release(c.at, 1);
        EXPECT_TRUE(log.names().isEmpty());
    }
}

TEST_F(Mouse, AReleaseOnThePageEndsAMovedRulerDrag)
{
    const double z = grid.ZoomFactor();
    const QPointF origin = QGrid2InputAccess::rulerOrigin(grid);
    // Row 2's border grabbed at ruler y 3000; a release 200 twips above it on a 150-twip row.
    grid.setRowHeight(2, float(150 / z));
    EventLog log(grid);
    QGrid2InputAccess::startRulerDrag(grid, {true, 2, 3000});
    // Subtracting the ruler's origin turns a ruler position into the page position the handler
    // takes, so this release lands at ruler y 2800.
    release(QPointF(100, 3000 - 200 - origin.y()), 1);
    // 150 less 200 would be -50 twips, so the height stops at a floor of 57 display twips, stored
    // unzoomed as 57 / z.
    EXPECT_FLOAT_EQ(grid.RowHeight(2), float(57 / z));
    EXPECT_TRUE(QGrid2InputAccess::rulerDragCleared(grid));
    EXPECT_TRUE(grid.PaintMe);
    EXPECT_EQ(log.names(), QStringList{u"Changed"_s});

    // The top margin: the drawing objects move by what the margin took.
    auto line = grid.LLines->Add(1, 0, 1, 1);
    line->Y1 = 100;
    line->Y2 = 200;
    const float oldMargin = grid.OffsetT();
    // Index 0 on the row ruler is the top margin, not a row. Moving 300 * z display twips adds 300
    // unzoomed ones to the margin, and the line's Y1 goes from 100 to 400 with it.
    QGrid2InputAccess::startRulerDrag(grid, {true, 0, 2000});
    release(QPointF(100, 2000 + 300 * z - origin.y()), 1);
    EXPECT_NEAR(grid.OffsetT(), oldMargin + 300, 0.01);
    EXPECT_NEAR(line->Y1, 400, 0.01);

    // A margin the setter refuses moves nothing; one it raises to its floor moves the objects by what it took.
    const float margin = grid.OffsetT();
    QGrid2InputAccess::startRulerDrag(grid, {true, 0, 2000});
    release(QPointF(100, 2000 + 100000 - origin.y()), 1);
    EXPECT_EQ(grid.OffsetT(), margin);
    EXPECT_NEAR(line->Y1, 400, 0.01);
    scripted().clearBoxes();
    QGrid2InputAccess::startRulerDrag(grid, {true, 0, 2000});
    release(QPointF(100, 2000 - 100000 - origin.y()), 1);
    // The margin stops at 567, so the line moves by 567 less the old margin and not by the
    // distance the pointer travelled.
    EXPECT_EQ(grid.OffsetT(), 567);
    EXPECT_NEAR(line->Y1, 400 + 567 - margin, 0.01);
    // isVisibleTo tells whether the label would show if the grid did, so it also works while the
    // grid is not on screen.
    EXPECT_FALSE(QGrid2InputAccess::lblTip(grid).isVisibleTo(&grid));

    // A column border released where it was grabbed: nothing applied, nothing raised.
    log.clear();
    const float width = grid.ColWidth(3);
    QGrid2InputAccess::startRulerDrag(grid, {false, 3, 4000});
    release(QPointF(4000 - origin.x(), 100), 1);
    EXPECT_EQ(grid.ColWidth(3), width);
    EXPECT_TRUE(log.names().isEmpty());
}

TEST_F(Mouse, ALockedTableTakesNoMouseInputButAPressHidesTheTextOutline)
{
    press(bodyCell(2, 2));
    auto &outline = lattix::QGrid2ObjectAccess::shape1(grid);
    outline.show();
    grid.setTableLocked(true);
    EventLog log(grid);
    // The handlers are called directly, so this tests their own check of the lock. Qt would not
    // deliver mouse input to a disabled widget in the first place.
    press(bodyCell(4, 4));
    drag(bodyCell(5, 5));
    release(bodyCell(5, 5), 2);
    EXPECT_TRUE(outline.isHidden());
    EXPECT_EQ(selection(), (Selection{2, 2, 2, 2}));
    EXPECT_TRUE(log.names().isEmpty());
}

// What the user sees: the frame lies over the grown block, on the block's own edges.
TEST_F(Mouse, TheFrameIsDrawnAroundTheDraggedBlock)
{
    grid.show();
    viewtesting::addBodyRange(grid, 3, 3, 4, 4, u"合并"_s);
    grid.Cell(2, 2)->setText(u"起"_s);
    QGrid2ViewAccess::paint(grid);
    press(bodyCell(2, 2));
    drag(bodyCell(3, 3));
    const QImage shot = grid.grab().toImage();
    EXPECT_TRUE(shot.save(testpaths::outputFile(u"grid-selection.png"_s)));
    const QPointF page = QGrid2InputAccess::pagePlace(grid);
    // The shot covers the whole control in pixels, so the page's place is added to a page position
    // before dividing by 15 twips per pixel.
    const auto pixel = [&](double xTwips, double yTwips) {
        return shot.pixelColor(int((page.x() + xTwips) / 15), int((page.y() + yTwips) / 15));
    };
    // Dragging from (2, 2) to (3, 3) takes in the whole range, so the frame's far edges are those
    // of column 4 and row 4.
    const double z = grid.ZoomFactor();
    const double left = QGrid2ViewAccess::colLeft(grid, 2);
    const double right = QGrid2ViewAccess::colLeft(grid, 4) + grid.ColWidth(4) * z;
    const double top = QGrid2ViewAccess::rowTop(grid, 2);
    const double bottom = QGrid2ViewAccess::rowTop(grid, 4) + grid.RowHeight(4) * z;
    const double midX = (left + right) / 2, midY = (top + bottom) / 2;
    // Samples the middle of each side, one pixel inside the block's edge, where the frame's dark
    // line has to be.
    for (const QPointF edge : {QPointF(left + 15, midY), QPointF(right - 15, midY), QPointF(midX, top + 15),
                               QPointF(midX, bottom - 15)})
        EXPECT_LT(pixel(edge.x(), edge.y()).lightness(), 128) << edge.x() << "," << edge.y();
    // Inside the block, in an empty cell away from its lines: the page shows through.
    EXPECT_GT(pixel(QGrid2ViewAccess::colLeft(grid, 3) + grid.ColWidth(3) * z * 0.7, top + grid.RowHeight(2) * z / 2)
                  .lightness(),
              128);
}

// A failure, here in a host's handler, shows the handler's box; a lock the host set meanwhile stays.
TEST_F(Mouse, AFailureShowsTheHandlersBoxAndKeepsTheTableLock)
{
    // The handler locks the table before it throws, so an error path that put back the earlier
    // lock state would show. The exception passes out of the signal into Usercontrol_MouseDown,
    // whose name the box's title carries.
    QObject::connect(&grid, &lattix::QGrid2::CellPosChanged, &grid, [this] {
        grid.setTableLocked(true);
        throw vb::RuntimeError(vb::ErrorNumber::InvalidCall);
    });
    press(bodyCell(2, 2));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().front().title, u"Errer Code:Usercontrol_MouseDown"_s);
    EXPECT_TRUE(grid.TableLocked());
}

} // namespace

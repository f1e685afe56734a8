// The arrow keys on the main body: moves by one cell or past a merged range, never away from a locked cell
// nor onto one, the refocus on the current cell or range, scrolling it into view, and CellPosChanged; Ctrl
// and the arrow keys belong to the picked drawing object.
#include "inputtesting.h"

#include "../view/objecttesting.h"

using namespace Qt::StringLiterals;
using namespace inputtesting;

namespace {

constexpr qint16 left = 37, up = 38, right = 39, down = 40;

using Cell = std::pair<vb::Long, vb::Long>;
using Selection = std::array<vb::Long, 4>;

class CellKeys : public InputTest
{
protected:
    void key(qint16 code, qint16 shift = 0) { QGrid2InputAccess::keyDown(grid, code, shift); }
    Cell current() const { return {grid.CurrentRow(), grid.CurrentCol()}; }
};

TEST_F(CellKeys, ArrowsStepOneCellOrPastTheMergedRangeAndStopAtTheEdges)
{
    viewtesting::addBodyRange(grid, 3, 2, 5, 4, QString());
    const struct
    {
        Cell from;
        qint16 key;
        Cell to;
        Selection selection;
    } cases[] = {
        {{1, 1}, down, {2, 1}, {2, 1, 2, 1}},
        {{2, 2}, right, {2, 3}, {2, 3, 2, 3}},
        {{3, 2}, down, {6, 2}, {6, 2, 6, 2}},   // past the range, from its first column
        {{3, 2}, right, {3, 5}, {3, 5, 3, 5}},  // past the range, along its top row
        {{3, 2}, up, {2, 2}, {2, 2, 2, 2}},
        {{3, 2}, left, {3, 1}, {3, 1, 3, 1}},
        {{2, 3}, down, {3, 2}, {3, 2, 5, 4}},   // onto the range: its top-left cell, the whole range
        {{4, 5}, left, {3, 2}, {3, 2, 5, 4}},
        {{6, 1}, down, {6, 1}, {6, 1, 6, 1}},   // the edges: the cell stays
        {{1, 1}, up, {1, 1}, {1, 1, 1, 1}},
        {{1, 1}, left, {1, 1}, {1, 1, 1, 1}},
        {{1, 5}, right, {1, 5}, {1, 5, 1, 5}},
    };
    for (const auto &c : cases) {
        press(bodyCell(c.from.first, c.from.second));
        EventLog log(grid);
        key(c.key);
        EXPECT_EQ(current(), c.to) << c.from.first << "," << c.from.second << " key " << c.key;
        EXPECT_EQ(selection(), c.selection) << c.from.first << "," << c.from.second << " key " << c.key;
        EXPECT_EQ(QGrid2InputAccess::anchor(grid), std::pair(c.selection[0], c.selection[1]));
        EXPECT_EQ(grid.CurrentRanID, (c.selection == Selection{3, 2, 5, 4} ? (3 - 1) * 5 + 2 : 0));
        EXPECT_EQ(log.names(), QStringList{u"CellPosChanged"_s});
    }
}

TEST_F(CellKeys, EveryShiftStateButCtrlAloneMovesTheSame)
{
    for (const qint16 shift : {qint16(1), qint16(4), qint16(3), qint16(6)}) {
        press(bodyCell(2, 2));
        key(down, shift);
        EXPECT_EQ(current(), Cell(3, 2)) << shift;
    }
}

TEST_F(CellKeys, LockedCellsHoldTheCurrentCellAndCollapseTheSelection)
{
    press(bodyCell(2, 2));
    drag(bodyCell(4, 4));
    grid.Cell(3, 2)->Locked = true;
    EventLog log(grid);
    key(down); // a locked neighbour: the cell stays, the selection collapses to it
    EXPECT_EQ(current(), Cell(2, 2));
    EXPECT_EQ(selection(), (Selection{2, 2, 2, 2}));

    drag(bodyCell(4, 4));
    grid.Cell(2, 2)->Locked = true;
    key(right); // a locked current cell: nothing moves and nothing is refocused
    EXPECT_EQ(current(), Cell(2, 2));
    EXPECT_EQ(selection(), (Selection{2, 2, 4, 4}));
    EXPECT_EQ(log.names(), QStringList({u"CellPosChanged"_s, u"MouseMove"_s, u"CellPosChanged"_s}));
}

TEST_F(CellKeys, ArrowsAreTheBodysOnlyAndNothingWhileLockedOrDrawing)
{
    press(bodyCell(2, 2));
    EventLog log(grid);
    grid.setTableLocked(true);
    key(down);
    grid.CurLineID = 1;
    key(down, 2);
    EXPECT_EQ(lattix::QGrid2ObjectAccess::enabledTimers(grid), 0);
    grid.setTableLocked(false);
    grid.IsDrawing = true;
    key(down);
    key(down, 2); // Ctrl and an arrow still start the picked object's move
    EXPECT_EQ(lattix::QGrid2ObjectAccess::enabledTimers(grid), 1);
    grid.IsDrawing = false;
    press(subCell(1));
    log.clear();
    key(down);
    key(33); // Page Down has no effect of the grid's own
    EXPECT_EQ(current(), Cell(2, 2));
    EXPECT_TRUE(log.names().isEmpty());
}

TEST_F(CellKeys, TheKeyEventReachesTheHandler)
{
    press(bodyCell(2, 2));
    EventLog log(grid);
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(&grid, &event);
    EXPECT_EQ(current(), Cell(2, 3));
    EXPECT_EQ(log.names(), QStringList{u"CellPosChanged"_s});
}

// A current cell a host put outside the body: the handler's box, and the table lock as it stood.
TEST_F(CellKeys, AFailureShowsTheHandlersBox)
{
    press(bodyCell(2, 2));
    grid.setCurrentRow(40);
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(&grid, &event);
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().front().title, u"Errer Code:UserControl_KeyDown"_s);
    EXPECT_FALSE(grid.TableLocked());
}

// A small control on a page at the largest zoom: the bars have their largest ranges, and a key never takes a
// bar past its ends.
TEST_F(CellKeys, TheFrameIsScrolledIntoViewAndTheBarsStayInRange)
{
    grid.setRows(40);
    grid.setCols(12);
    grid.setZoomFactor(1000); // cut to the largest zoom the page allows
    sizeAndPaint(200, 160);
    auto &vBar = QGrid2ViewAccess::vBar(grid);
    auto &hBar = QGrid2ViewAccess::hBar(grid);
    ASSERT_FALSE(vBar.isHidden());
    ASSERT_FALSE(hBar.isHidden());
    press(bodyCell(1, 1));
    vBar.setValue(0);
    const auto frame = [&] {
        const QPointF page = QGrid2InputAccess::pagePlace(grid);
        return lattix::geometryTwips(QGrid2ViewAccess::focusRect(grid)).translated(page);
    };
    const double viewHeight = lattix::heightTwips(grid) - 250;
    const double viewWidth = lattix::widthTwips(grid) - 250;
    int last = vBar.value();
    for (int i = 0; i < 39; ++i) {
        key(down);
        EXPECT_GE(vBar.value(), last);
        EXPECT_LE(vBar.value(), vBar.maximum());
        last = vBar.value();
        if (vBar.value() < vBar.maximum()) { // the frame's bottom and its margin are in view above the bar
            EXPECT_LE(frame().bottom() + 100, viewHeight + 15 + QGrid2ViewAccess::placement(grid).savedV) << i;
        }
    }
    EXPECT_EQ(current(), Cell(40, 1));
    for (int i = 0; i < 39; ++i) {
        key(up);
        EXPECT_GE(vBar.value(), 0);
        EXPECT_GE(frame().top(), -15) << i;
    }
    EXPECT_EQ(current(), Cell(1, 1));
    for (int i = 0; i < 11; ++i) {
        key(right);
        EXPECT_LE(hBar.value(), hBar.maximum());
        if (hBar.value() < hBar.maximum()) {
            EXPECT_LE(frame().right() + 100, viewWidth + 15 + QGrid2ViewAccess::placement(grid).savedH) << i;
        }
    }
    for (int i = 0; i < 11; ++i) {
        key(left);
        EXPECT_GE(hBar.value(), 0);
        EXPECT_GE(frame().left(), -15) << i;
    }
    // A frame far past the bar's range: the value stops at the bar's ends, never wraps through 16 bits.
    grid.setRowHeight(40, 34000);
    QGrid2ViewAccess::paint(grid);
    press(bodyCell(39, 1));
    key(down);
    EXPECT_EQ(vBar.value(), vBar.maximum());
}

TEST_F(CellKeys, ShowRulerShowsAndHidesTheRulersWithoutARepaint)
{
    const int paints = QGrid2ViewAccess::paintCount(grid);
    grid.ShowRuler(true);
    EXPECT_TRUE(grid.DrawingRuler);
    EXPECT_FALSE(QGrid2ViewAccess::rH(grid).isHidden());
    EXPECT_FALSE(QGrid2ViewAccess::rV(grid).isHidden());
    EXPECT_FALSE(lattix::QGrid2ObjectAccess::imgRuler(grid).isHidden());
    grid.ShowRuler(false);
    grid.ShowRuler(false);
    EXPECT_FALSE(grid.DrawingRuler);
    EXPECT_TRUE(QGrid2ViewAccess::rH(grid).isHidden());
    EXPECT_TRUE(QGrid2ViewAccess::rV(grid).isHidden());
    EXPECT_TRUE(lattix::QGrid2ObjectAccess::imgRuler(grid).isHidden());
    EXPECT_EQ(QGrid2ViewAccess::paintCount(grid), paints);
}

} // namespace

// Margins, row heights, column widths, band row heights and column widths, the current cell.
#include "gridtesting.h"

#include <cmath>

using namespace Qt::StringLiterals;
using gridtesting::scripted;
using lattix::QGrid2Access;

namespace {

// Checks which values the size setters of the grid accept, raise to a minimum or refuse, and what
// each outcome leaves behind. A refused value shows a box and leaves value, notifications and
// layout flag alone, while an accepted one is stored and notified under the property's name.
// Whether a repaint follows differs between the setters, so tests compare the paint count before
// and after. Several tests turn PaintMe off to look at the layout flag without a repaint in
// between.
class MarginsTest : public gridtesting::GridTest
{
};

TEST_F(MarginsTest, TopMarginHasA567TwipFloor)
{
    const int before = paints();
    grid.setOffsetT(0);
    EXPECT_EQ(grid.OffsetT(), 567.0f);
    EXPECT_EQ(notifiedByTheSetter(), QStringList(u"OffsetT"_s));
    EXPECT_EQ(paints(), before + 1);
    grid.setOffsetT(567);
    EXPECT_EQ(grid.OffsetT(), 567.0f);
    grid.setOffsetL(100.5f);
    EXPECT_EQ(grid.OffsetL(), 567.0f);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(MarginsTest, MarginsAreBoundedByThePageAndTheOppositeMargin)
{
    const struct
    {
        void (lattix::QGrid2::*set)(vb::Single);
        vb::Single (lattix::QGrid2::*get)() const;
        // The bound is the page size less the opposite margin: with a right margin of 1134 the
        // left one may reach 11907 - 1134 = 10773, and with a top margin of 2268 the bottom one
        // may reach 16839.9 - 2268 = 14571.9.
        float bound;
        QString refusal;
    } cases[] = {
        {&lattix::QGrid2::setOffsetL, &lattix::QGrid2::OffsetL, 11907.0f - 1134, u"该数值不能大于页面宽度与右边距的差值！"_s},
        {&lattix::QGrid2::setOffsetT, &lattix::QGrid2::OffsetT, 16839.9f - 1134, u"该数值不能大于页面高度与底边距的差值！"_s},
        {&lattix::QGrid2::setOffsetR, &lattix::QGrid2::OffsetR, 11907.0f - 1134, u"该数值不能大于页面宽度与左边距的差值！"_s},
        {&lattix::QGrid2::setOffsetB, &lattix::QGrid2::OffsetB, 16839.9f - 2268, u"该数值不能大于页面高度与顶边距的差值！"_s},
    };
    for (const auto &c : cases) {
        grid.PaintMe = false;
        // Put back at the end of the pass, because each margin enters the bound of the one
        // opposite and would shift a later case.
        const float old = (grid.*c.get)();
        // NaN compares false with everything, so a plain test for greater than the bound would let
        // it through; the setter has to refuse it as well.
        for (const float refused : {c.bound + 1, float(NAN)}) {
            QGrid2Access::setLayoutDirty(grid, false);
            notified.clear();
            scripted().clearBoxes();
            (grid.*c.set)(refused);
            EXPECT_EQ((grid.*c.get)(), old);
            EXPECT_EQ(boxes(), QList<ui::MessageBox>({critical(c.refusal, u"无效属性值"_s)}));
            EXPECT_TRUE(notified.isEmpty());
            EXPECT_FALSE(layoutDirty());
        }
        (grid.*c.set)(c.bound); // equal to the bound is accepted
        EXPECT_EQ((grid.*c.get)(), c.bound);
        EXPECT_TRUE(layoutDirty());
        (grid.*c.set)(old);
    }
}

TEST_F(MarginsTest, FloorAppliesAfterTheBoundTest)
{
    grid.setOffsetL(567);
    grid.setOffsetR(1134);
    grid.setPageWidth(1534); // the page setters do not re-check the margins
    grid.setOffsetL(300);    // 300 <= 1534 - 1134
    // 300 passes the bound of 400 and is then raised to 567, so the stored margin may end up above
    // the bound without any box.
    EXPECT_EQ(grid.OffsetL(), 567.0f);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(MarginsTest, RightAndBottomMarginsTakeAnyValueAndNeverRepaint)
{
    const int before = paints();
    grid.setOffsetR(-100);
    grid.setOffsetB(0);
    // The 567 floor of the left and top margins does not apply here; even a negative value is
    // kept.
    EXPECT_EQ(grid.OffsetR(), -100.0f);
    EXPECT_EQ(grid.OffsetB(), 0.0f);
    EXPECT_EQ(paints(), before);
    EXPECT_TRUE(layoutDirty());
    EXPECT_EQ(notified, QStringList({u"OffsetR"_s, u"OffsetB"_s}));
}

TEST_F(MarginsTest, BottomMarginIsTestedAgainstTheTopMargin)
{
    grid.setOffsetT(15000);
    // With the top margin at 15000 only 16839.9 - 15000 = 1839.9 remains, so 2000 is refused and
    // the old 1134 stays.
    grid.setOffsetB(2000);
    EXPECT_EQ(grid.OffsetB(), 1134.0f);
    EXPECT_EQ(boxes(), QList<ui::MessageBox>({critical(u"该数值不能大于页面高度与顶边距的差值！"_s, u"无效属性值"_s)}));
}

TEST_F(MarginsTest, RowAndColumnNumbersBeyondTheBodyAreRefused)
{
    // The body has 2 rows and 3 columns, so both numbers lie just one past the end.
    grid.setRowHeight(3, 300);
    grid.setColWidth(4, 300);
    EXPECT_EQ(boxes(), QList<ui::MessageBox>({critical(u"无效属性值，行数超限！"_s, u"错误"_s),
                                              critical(u"无效属性值，列数超限！"_s, u"错误"_s)}));
    EXPECT_EQ(grid.RowHeight(2), 340.2f);
    EXPECT_EQ(grid.ColWidth(3), 1100.0f);
    EXPECT_TRUE(notified.isEmpty());
}

TEST_F(MarginsTest, RowZeroFailsInsideTheSetterAndTheGetterFailsToTheCaller)
{
    // Numbers below 1 pass the upper limit test and fail at the lookup; the setter traps that
    // error and shows it in a box.
    grid.setRowHeight(0, 300);
    grid.setColWidth(-1, 300);
    const QString noObject = vb::runtimeErrorText(vb::ErrorNumber::ObjectNotSet);
    EXPECT_EQ(boxes(), QList<ui::MessageBox>({failure(u"Let RowHeight"_s, noObject),
                                              failure(u"Let ColWidth"_s, noObject)}));
    // The getters trap nothing: the error reaches the caller, also for column 4, which the setter
    // answers with a refusal box.
    EXPECT_THROW(grid.RowHeight(0), vb::RuntimeError);
    EXPECT_THROW(grid.ColWidth(4), vb::RuntimeError);
    EXPECT_EQ(grid.RowHeight(1), 340.2f);
}

TEST_F(MarginsTest, HeightsAndWidthsOfZeroAreKeptButNegativesAreRefused)
{
    grid.PaintMe = false;
    grid.setRowHeight(1, 0);
    grid.setColWidth(2, 0);
    EXPECT_EQ(grid.RowHeight(1), 0.0f);
    EXPECT_EQ(grid.ColWidth(2), 0.0f);
    EXPECT_EQ(notified, QStringList({u"RowHeight"_s, u"ColWidth"_s}));
    EXPECT_TRUE(layoutDirty());

    notified.clear();
    grid.setRowHeight(2, -1);
    grid.setColWidth(1, -5);
    // NaN is refused with the same message as a negative width.
    grid.setColWidth(1, NAN);
    EXPECT_EQ(boxes(), QList<ui::MessageBox>({critical(u"行高不能小于0！"_s, u"无效属性值"_s),
                                              critical(u"列宽不能小于0！"_s, u"无效属性值"_s),
                                              critical(u"列宽不能小于0！"_s, u"无效属性值"_s)}));
    EXPECT_EQ(grid.RowHeight(2), 340.2f);
    EXPECT_EQ(grid.ColWidth(1), 1100.0f);
    EXPECT_TRUE(notified.isEmpty());
}

TEST_F(MarginsTest, RowHeightRepaintsWhilePainting)
{
    const int before = paints();
    grid.setRowHeight(2, 500);
    EXPECT_EQ(grid.RowHeight(2), 500.0f);
    EXPECT_EQ(paints(), before + 1);
}

TEST_F(MarginsTest, CurrentCellIsStoredUnchecked)
{
    QGrid2Access::setLayoutDirty(grid, false);
    const int before = paints();
    grid.setCurrentRow(99);
    // Both numbers lie outside the 2 x 3 body, yet they are stored and notified without a box, so
    // code that reads the current cell cannot take it to be in range.
    grid.setCurrentCol(-4);
    EXPECT_EQ(grid.CurrentRow(), 99);
    EXPECT_EQ(grid.CurrentCol(), -4);
    EXPECT_EQ(notified, QStringList({u"CurrentRow"_s, u"CurrentCol"_s}));
    EXPECT_EQ(paints(), before);
    EXPECT_FALSE(layoutDirty());
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(MarginsTest, BandRowHeightsRepaintAndColumnWidthsDoNot)
{
    // A negative height is refused for a body row but stored for a band row.
    grid.setSubRowHeight(-20); // no band value is refused
    EXPECT_EQ(grid.SubRowHeight(), -20.0f);
    const int before = paints();
    grid.setFootRowHeight(400);
    EXPECT_EQ(paints(), before + 1);

    grid.PaintMe = false;
    grid.setSubColWidth(500);
    grid.setFootColWidth(600);
    EXPECT_EQ(grid.SubColWidth(), 500.0f);
    EXPECT_EQ(grid.FootColWidth(), 600.0f);
    EXPECT_TRUE(layoutDirty());
    grid.PaintMe = true;
    grid.setFootColWidth(700);
    // Still only the repaint from the foot row height: a band column width does not repaint even
    // with PaintMe on.
    EXPECT_EQ(paints(), before + 1);
    EXPECT_TRUE(boxes().isEmpty());
}

} // namespace

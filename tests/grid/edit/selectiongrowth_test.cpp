// The main-body selection widened until no merged range crosses its edges.
#include "../view/viewtesting.h"

using lattix::QGrid2ViewAccess;

namespace {

class SelectionGrowth : public viewtesting::ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        grid.ForceReset();
        grid.setRows(8);
        grid.setCols(6);
    }
    std::array<vb::Long, 4> grown(vb::Long fromRow, vb::Long fromCol, vb::Long toRow, vb::Long toCol,
                                  bool shown = true)
    {
        grid.CurrentFromRow = fromRow;
        grid.CurrentFromCol = fromCol;
        grid.CurrentToRow = toRow;
        grid.CurrentToCol = toCol;
        QGrid2ViewAccess::focusRect(grid).setVisible(shown);
        QGrid2ViewAccess::growSelectionToRanges(grid);
        return {grid.CurrentFromRow, grid.CurrentFromCol, grid.CurrentToRow, grid.CurrentToCol};
    }
};

TEST_F(SelectionGrowth, WidensOverEveryCrossingRangeUntilNothingWidens)
{
    viewtesting::addBodyRange(grid, 2, 1, 3, 2,
                              QString()); // crosses the left edge of a selection from column 2
    viewtesting::addBodyRange(grid, 3, 3, 5, 4,
                              QString()); // reached only once the first range widened the rows
    const struct
    {
        std::array<vb::Long, 4> selection, expected;
    } cases[] = {
        {{2, 2, 2, 2}, {2, 1, 3, 2}}, // one range: its whole block
        {{2, 2, 2, 3}, {2, 1, 5, 4}}, // the growth repeats: rows 2-3 then bring in the second range
        {{1, 5, 8, 6}, {1, 5, 8, 6}}, // no range crosses: unchanged
        {{4, 4, 4, 4}, {3, 3, 5, 4}}, // a range wider on every side
    };
    for (const auto &c : cases)
        EXPECT_EQ(grown(c.selection[0], c.selection[1], c.selection[2], c.selection[3]), c.expected)
            << c.selection[0] << "," << c.selection[1] << " " << c.selection[2] << "," << c.selection[3];
}

TEST_F(SelectionGrowth, DoesNothingWithoutAShownSelectionAndStaysInsideTheBody)
{
    viewtesting::addBodyRange(grid, 2, 1, 3, 2, QString());
    EXPECT_EQ(grown(2, 2, 2, 2, false), (std::array<vb::Long, 4>{2, 2, 2, 2}));
    EXPECT_EQ(grown(0, 2, 2, 2), (std::array<vb::Long, 4>{0, 2, 2, 2}));
    // A selection still at the numbers from before a deletion reaches past the body: no missing cell is read.
    EXPECT_EQ(grown(3, 2, 12, 9), (std::array<vb::Long, 4>{2, 1, 12, 9}));
}

} // namespace

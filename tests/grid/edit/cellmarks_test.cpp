// Input kinds on the focused region's selection and grading tags on the main body's: plain marks, no lock
// test, no repaint, and only ClearTagData raises Changed.
#include "../view/viewtesting.h"
#include "edittesting.h"

#include "platform/automation/dispatch.h"

using namespace Qt::StringLiterals;

namespace {

// Checks which items take an input kind (FlagDay) and which take a grading tag. Kinds go to the
// selection of whichever region has its focus flag set, while tags go to the body selection
// whatever has the focus. SetUp builds a small grid with the body focused; each test then writes
// the selection and focus fields directly, calls the setters and reads the items back. The last
// test makes the same calls through the dispatch interface.
class CellMarks : public viewtesting::ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        grid.ForceReset();
        // bodyKinds and the expected count of 36 rely on this 6 by 6 body, so change them
        // together.
        grid.setRows(6);
        grid.setCols(6);
        grid.setSubRows(2);
        grid.setSubCols(3);
        grid.setFootRows(2);
        grid.setFootCols(3);
        grid.GotFocus = true;
    }
    // Writes the corners unchecked, which lets a test store row 0 to stand for no selection.
    void selectBody(vb::Long r1, vb::Long c1, vb::Long r2, vb::Long c2)
    {
        grid.CurrentFromRow = r1;
        grid.CurrentFromCol = c1;
        grid.CurrentToRow = r2;
        grid.CurrentToCol = c2;
    }
    // Goes row by row, so cell (r, c) lands at index (r - 1) * 6 + c - 1; cell (2, 3) is at 8.
    QList<vb::Integer> bodyKinds()
    {
        QList<vb::Integer> kinds;
        for (vb::Long r = 1; r <= 6; ++r)
            for (vb::Long c = 1; c <= 6; ++c) kinds << grid.Cell(r, c)->FlagDay;
        return kinds;
    }
};

TEST_F(CellMarks, EachSetterPutsItsKindOnTheFocusedSelectionAndTheRangesItTouches)
{
    // SetCommon comes last because its kind is 0, the starting value: only after a non-zero kind
    // does reading 0 prove that it wrote anything.
    const struct
    {
        void (lattix::QGrid2::*setter)();
        vb::Integer kind;
    } setters[] = {{&lattix::QGrid2::SetRiQi, 1}, {&lattix::QGrid2::SetHeGe, 2}, {&lattix::QGrid2::SetUnit, 3},
                   {&lattix::QGrid2::SetCommon, 0}};
    auto range = viewtesting::addBodyRange(grid, 2, 2, 3, 3, QString());
    for (const auto &s : setters) {
        selectBody(3, 3, 4, 3); // the range's lower-right cell and the one below
        (grid.*s.setter)();
        EXPECT_EQ(grid.Cell(3, 3)->FlagDay, s.kind);
        EXPECT_EQ(grid.Cell(4, 3)->FlagDay, s.kind);
        EXPECT_EQ(range->FlagDay, s.kind);
        EXPECT_EQ(grid.Cell(2, 2)->FlagDay, 0) << "the block's unselected cells keep their own";
        EXPECT_EQ(grid.Cell(3, 2)->FlagDay, 0);
    }
    // The bands: each its own selection, whatever the others say.
    auto subRange = viewtesting::addBandRange(*grid.SubCells, *grid.SubRanges, 3, 1, 1, 2, 1, QString());
    grid.GotFocus = false;
    grid.SubGotFocus = true;
    grid.SubCurrentFromRow = grid.SubCurrentToRow = 2;
    grid.SubCurrentFromCol = 1;
    grid.SubCurrentToCol = 2;
    // The whole body is selected but unfocused, so Cell(1, 1) staying 0 below shows that the focus
    // flag decides.
    selectBody(1, 1, 6, 6);
    grid.SetHeGe();
    EXPECT_EQ(grid.SubCell(2, 1)->FlagDay, 2);
    EXPECT_EQ(grid.SubCell(2, 2)->FlagDay, 2);
    EXPECT_EQ(grid.SubCell(1, 1)->FlagDay, 0);
    EXPECT_EQ(subRange->FlagDay, 2);
    EXPECT_EQ(grid.Cell(1, 1)->FlagDay, 0);
    grid.SubGotFocus = false;
    grid.FootGotFocus = true;
    grid.FootCurrentFromRow = grid.FootCurrentToRow = grid.FootCurrentFromCol = grid.FootCurrentToCol = 2;
    grid.SetUnit();
    EXPECT_EQ(grid.FootCell(2, 2)->FlagDay, 3);
    EXPECT_EQ(grid.FootCell(1, 1)->FlagDay, 0);
}

TEST_F(CellMarks, NoFocusedBandOrNoSelectionChangesNothing)
{
    grid.Cell(1, 1)->Locked = true; // locks play no part
    selectBody(1, 1, 2, 2);
    for (bool *flag : {&grid.TitleGotFocus, &grid.HighwayGotFocus}) {
        grid.GotFocus = false;
        *flag = true;
        grid.SetRiQi();
        *flag = false;
    }
    EXPECT_EQ(bodyKinds(), QList<vb::Integer>(36, 0));
    grid.GotFocus = true;
    // Row 0 means nothing is selected, even with the body focused.
    selectBody(0, 1, 2, 2);
    grid.SetRiQi();
    const auto changed = edittesting::record(&grid, &lattix::QGrid2::Changed);
    grid.SetTagString(u"合格"_s, u"="_s, 1);
    grid.ClearTagData();
    EXPECT_EQ(bodyKinds(), QList<vb::Integer>(36, 0));
    EXPECT_EQ(grid.Cell(1, 1)->TagFlag, -1);
    EXPECT_TRUE(changed->isEmpty());
    // With a real selection the locked cell does take its kind, so the calls above did nothing for
    // want of a selection or a focused region, not because of the lock.
    selectBody(1, 1, 1, 1);
    grid.SetRiQi();
    EXPECT_EQ(grid.Cell(1, 1)->FlagDay, 1);
}

TEST_F(CellMarks, TagsGoOnTheBodySelectionOncePerBlockInEachRowWhateverHasTheFocus)
{
    auto left = viewtesting::addBodyRange(grid, 2, 1, 3, 2, QString());
    auto right = viewtesting::addBodyRange(grid, 2, 3, 2, 5, QString());
    grid.Cell(2, 6)->Locked = true;
    grid.Cell(2, 6)->setAlreadyEncrypt(true);
    grid.GotFocus = false;
    grid.FootGotFocus = true;
    grid.FootCurrentFromRow = grid.FootCurrentToRow = grid.FootCurrentFromCol = grid.FootCurrentToCol = 1;
    // Row 2 from column 2 to 6 touches the left block in column 2 and the right one in columns 3
    // to 5, leaving column 6 as a plain cell: three items to tag.
    selectBody(2, 2, 2, 6);
    grid.SetTagString(u"合格"_s, u"等于"_s, 0.5f);
    const lattix::CellBase *tagged[] = {left.get(), right.get(), grid.Cell(2, 6).get()};
    for (const lattix::CellBase *item : tagged) {
        EXPECT_EQ(item->TagFlag, 0);
        EXPECT_EQ(item->TagString, u"合格"_s);
        EXPECT_EQ(item->TagMethod, u"等于"_s);
        EXPECT_EQ(item->TagWeight, 0.5f);
    }
    // Unlike a kind, a tag goes on the block alone; the cells under it keep -1, the untagged
    // value.
    for (vb::Long c = 1; c <= 5; ++c) EXPECT_EQ(grid.Cell(2, c)->TagFlag, -1) << c;
    EXPECT_EQ(grid.FootCell(1, 1)->TagFlag, -1);

    // Min and Max in either order; the string stays beside the range.
    selectBody(2, 6, 2, 6);
    // Given as 10 and 5, stored as TagMin 5 and TagMax 10. TagFlag becomes 1 for a range, where a
    // string tag has 0.
    grid.SetTagCurrency(10, 5, u"区间"_s, 2);
    const auto cell = grid.Cell(2, 6);
    EXPECT_EQ((std::array{cell->TagMin, cell->TagMax}), (std::array{5.0f, 10.0f}));
    EXPECT_EQ(cell->TagFlag, 1);
    EXPECT_EQ(cell->TagString, u"合格"_s);
    // Recording starts after the tags are set, so the one Changed counted comes from ClearTagData.
    const auto changed = edittesting::record(&grid, &lattix::QGrid2::Changed);
    grid.ClearTagData();
    EXPECT_EQ(changed->size(), 1);
    EXPECT_EQ(cell->TagFlag, -1);
    // Clearing resets only TagFlag; the old limits, weight and method stay, so TagFlag must be
    // read before trusting them.
    EXPECT_EQ((std::array{cell->TagMin, cell->TagMax, cell->TagWeight}), (std::array{5.0f, 10.0f, 2.0f}));
    EXPECT_EQ(cell->TagMethod, u"区间"_s);
    grid.SetTagString(u"另"_s, u"等于"_s, 1);
    EXPECT_EQ(cell->TagFlag, 0);
    EXPECT_EQ(cell->TagMin, 5.0f);
}

TEST_F(CellMarks, HostsReachTheMarksLateBound)
{
    const automation::Interface &iface = lattix::QGrid2::dispatchInterface();
    selectBody(1, 1, 1, 1);
    automation::callMethod(grid, iface, 0x60030108);
    EXPECT_EQ(grid.Cell(1, 1)->FlagDay, 1);
    // The limits are passed as integers and arrive as floats: 3 is read back as 3.0f.
    automation::callMethod(grid, iface, 0x600300E0, {1, 3, u"区间"_s, 1});
    EXPECT_EQ(grid.Cell(1, 1)->TagMax, 3.0f);
    EXPECT_EQ(grid.Cell(1, 1)->TagFlag, 1);
}

} // namespace

// Cell locks over the focused region's selection, the host's lock check, and the table lock.
#include "../view/viewtesting.h"
#include "edittesting.h"

#include <QDir>

using namespace Qt::StringLiterals;
using lattix::QGrid2ViewAccess;

namespace {

// The wording tells which kind of item stopped the check: this one is for a locked merged range,
// the next for a locked single cell.
const QString rangeRefusal = u"选定区域包含已经被锁定的单元格合并区域，拒绝操作！"_s;
const QString cellRefusal = u"选定区域包含已经被锁定的单元格，拒绝操作！"_s;

// The fixture's merged range covers rows 2 to 3 and columns 2 to 4. Boxes are cleared after the
// setup, so a test counts just its own.
class Locks : public viewtesting::ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        grid.ForceReset();
        range = viewtesting::addBodyRange(grid, 2, 2, 3, 4, QString());
        viewtesting::scripted().clearBoxes();
    }
    // Stores the corners as given, without ordering them, and raises the body's flag without
    // clearing those of other regions.
    void selectBody(vb::Long fromRow, vb::Long fromCol, vb::Long toRow, vb::Long toCol)
    {
        grid.GotFocus = true;
        grid.CurrentFromRow = fromRow;
        grid.CurrentFromCol = fromCol;
        grid.CurrentToRow = toRow;
        grid.CurrentToCol = toCol;
    }
    std::vector<bool> bodyLocks() const
    {
        std::vector<bool> locks;
        for (const auto &cell : *grid.Cells)
            locks.push_back(cell->Locked);
        return locks;
    }
    std::shared_ptr<lattix::MergedRange> range;
};

TEST_F(Locks, ALockedCellOfARangeLocksTheRangeAndOnlyThatCell)
{
    // SetLock writes two flags here, that of cell (3, 3) and that of the range around it. The
    // other cells of the range keep theirs, yet checking any of them is refused, because inside a
    // range the range's flag decides.
    selectBody(3, 3, 3, 3);
    grid.SetLock();
    EXPECT_TRUE(grid.Cell(3, 3)->Locked);
    EXPECT_TRUE(range->Locked);
    EXPECT_FALSE(grid.Cell(2, 2)->Locked);
    EXPECT_FALSE(grid.Cell(3, 4)->Locked);

    selectBody(2, 4, 2, 4); // another cell of the same range: the range's flag counts
    EXPECT_FALSE(grid.CheckCellLock());
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0], (ui::MessageBox{rangeRefusal, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s}));

    selectBody(3, 3, 3, 3);
    grid.DisLock();
    EXPECT_FALSE(grid.Cell(3, 3)->Locked);
    EXPECT_FALSE(range->Locked);
    EXPECT_TRUE(grid.CheckCellLock());
}

TEST_F(Locks, ACellsOwnFlagInsideAnUnlockedRangeDoesNotCount)
{
    // Set directly on the cell rather than through SetLock, so the range's flag stays False and
    // the cell's own flag is not consulted.
    grid.Cell(2, 2)->Locked = true;
    selectBody(2, 2, 3, 4);
    EXPECT_TRUE(grid.CheckCellLock());
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(Locks, TheFirstLockedItemInRowOrderGivesTheOnlyMessage)
{
    grid.Cell(5, 1)->Locked = true;
    grid.Cell(1, 8)->Locked = true;
    range->Locked = true;
    // The selection holds three locked items, (1, 8), the range from (2, 2) and (5, 1). The check
    // stops at the first, so one box appears instead of three.
    selectBody(1, 1, 6, 8);
    EXPECT_FALSE(grid.CheckCellLock());
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].text, cellRefusal); // (1, 8) comes before the range in row 2
}

TEST_F(Locks, CornersInEitherOrderMeanTheSameBlock)
{
    // From is the bottom-right corner and To the top-left: the block is rows 5 to 6 and columns 1
    // to 5, ten cells below the fixture's range.
    selectBody(6, 5, 5, 1);
    grid.SetLock();
    for (vb::Long r = 5; r <= 6; ++r)
        for (vb::Long c = 1; c <= 5; ++c)
            EXPECT_TRUE(grid.Cell(r, c)->Locked) << r << "," << c;
    EXPECT_FALSE(grid.CheckCellLock());
}

TEST_F(Locks, NothingHappensWithoutARegionOrASelection)
{
    const std::vector<bool> before = bodyLocks();
    const struct
    {
        const char *what;
        std::function<void(lattix::QGrid2 &)> focus;
    } cases[] = {
        {"title line", [](lattix::QGrid2 &g) { g.TitleGotFocus = true; }},
        {"highway line", [](lattix::QGrid2 &g) { g.HighwayGotFocus = true; }},
        {"nothing focused", [](lattix::QGrid2 &) {}},
        {"a corner at 0", [](lattix::QGrid2 &g) {
             // Rows and columns count from 1, so a corner at 0 means no selection, even with the
             // body focused and the other corner valid.
             g.GotFocus = true;
             g.CurrentFromRow = 0;
             g.CurrentFromCol = 1;
             g.CurrentToRow = 2;
             g.CurrentToCol = 2;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        grid.GotFocus = grid.SubGotFocus = grid.FootGotFocus = grid.TitleGotFocus = grid.HighwayGotFocus = false;
        c.focus(grid);
        grid.SetLock();
        EXPECT_EQ(bodyLocks(), before);
        // Locked by hand to give DisLock something it could wrongly clear. It is unlocked again
        // afterwards, or the next case's comparison with the first snapshot would fail.
        grid.Cell(1, 1)->Locked = true;
        grid.DisLock();
        EXPECT_TRUE(grid.Cell(1, 1)->Locked);
        grid.Cell(1, 1)->Locked = false;
        EXPECT_TRUE(grid.CheckCellLock());
    }
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(Locks, TheBandsLockTheirOwnCellsAndRanges)
{
    auto subRange = viewtesting::addBandRange(*grid.SubCells, *grid.SubRanges, 2, 1, 1, 1, 2, QString());
    grid.SubGotFocus = true;
    grid.SubCurrentFromRow = grid.SubCurrentToRow = 1;
    grid.SubCurrentFromCol = grid.SubCurrentToCol = 1;
    grid.SetLock();
    EXPECT_TRUE(subRange->Locked);
    // This body cell has the same row and column numbers as the selected sub-title cell, so it
    // would be the one locked if the region were mixed up.
    EXPECT_FALSE(grid.Cell(1, 1)->Locked);
    EXPECT_FALSE(grid.CheckCellLock());

    grid.SubGotFocus = false;
    grid.FootGotFocus = true;
    grid.FootCurrentFromRow = grid.FootCurrentToRow = 1;
    grid.FootCurrentFromCol = 1;
    grid.FootCurrentToCol = 2;
    grid.SetLock();
    EXPECT_TRUE(grid.FootCell(1, 2)->Locked);
    // Still the one box of the sub-title check: locking shows none.
    EXPECT_EQ(boxes().size(), 1);
}

// ---- The table lock ----

TEST_F(Locks, TheTableLockTakesTheControlsInputAndShowsItsPicture)
{
    const auto notified = edittesting::record(&grid, &lattix::QGrid2::propertyChanged);
    grid.resize(1000, 1300);
    grid.show();
    QGrid2ViewAccess::paint(grid);
    grid.setTableLocked(true);
    // Setting the same value again still notifies, which gives the count of 2 below and 3 after
    // unlocking.
    grid.setTableLocked(true);
    EXPECT_TRUE(grid.TableLocked());
    EXPECT_FALSE(grid.isEnabled());
    EXPECT_FALSE(QGrid2ViewAccess::back1(grid).isEnabled());
    const QLabel &lock = QGrid2ViewAccess::imgLock(grid);
    EXPECT_TRUE(lock.isVisible());
    EXPECT_FALSE(lock.pixmap().isNull());
    EXPECT_EQ(lock.size(), QSize(283, 85)); // 4245 x 1275 twips
    const lattix::Back &surface = QGrid2ViewAccess::back1(grid);
    // For a centred label, twice its left edge plus its width equals the surface's width, give or
    // take a pixel of rounding: on 1000 pixels, 283 wide at x 358 gives 999.
    EXPECT_LE(std::abs(lock.x() * 2 + lock.width() - surface.width()), 1);
    EXPECT_LE(std::abs(lock.y() * 2 + lock.height() - surface.height()), 1);
    EXPECT_EQ(notified->count(), 2);
    const QString renders = QDir::temp().filePath(u"quenda-renders"_s);
    // Saving a picture does not create missing folders, so the folder is made first.
    QDir().mkpath(renders);
    EXPECT_TRUE(grid.grab().save(QDir(renders).filePath(u"grid-table-locked.png"_s)));

    grid.setTableLocked(false);
    EXPECT_FALSE(grid.TableLocked());
    EXPECT_TRUE(grid.isEnabled());
    EXPECT_TRUE(lock.isHidden());
    EXPECT_EQ(notified->count(), 3);
    EXPECT_EQ(notified->last().at(0).toString(), u"TableLocked"_s);
}

} // namespace

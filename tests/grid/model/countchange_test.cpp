// Count changes that would fail halfway are refused before the page changes at all.
#include "gridtesting.h"

#include "platform/vb/error.h"

#include <functional>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;
using gridtesting::scripted;
using lattix::QGrid2Access;

namespace {

// Everything a count change touches, object identities included.
struct RegionState
{
    using CellEntry = std::tuple<vb::Long, const lattix::Cell *, vb::Long, vb::Long, QString, vb::Long, vb::Long>;
    using RangeEntry = std::tuple<vb::Long, const lattix::MergedRange *, vb::Long, vb::Long, vb::Long, vb::Long>;
    vb::Long rows = 0, cols = 0;
    bool gotFocus = false, isEmpty = false;
    // The collections are recorded by address, so a setter that built a new collection with equal
    // contents would still count as a change.
    const lattix::Cells *cellCollection = nullptr;
    const lattix::MergedRanges *rangeCollection = nullptr;
    // Each entry starts with the key under which the collection holds the item, kept apart from
    // the item's own position because a change must leave both alone.
    std::vector<CellEntry> cells;
    std::vector<RangeEntry> ranges;
    std::vector<vb::Long> rowNumbers, colNumbers;

    // Compares the fields one by one and the vectors element by element, so a different
    // enumeration order also counts as a difference.
    bool operator==(const RegionState &) const = default;
};

// A 3 x 3 body labelled with its positions, holding the focus, marked empty.
void makeBody(lattix::QGrid2 &grid)
{
    grid.UserControl_InitProperties();
    grid.setRows(3);
    grid.setCols(3);
    for (vb::Long r = 1; r <= 3; ++r) {
        for (vb::Long c = 1; c <= 3; ++c)
            grid.Cell(r, c)->setText(u"%1,%2"_s.arg(r).arg(c));
    }
    // Both flags come last, because setting a positive count clears IsEmpty when the other count
    // is positive too.
    grid.GotFocus = true;
    grid.IsEmpty = true;
}

// Each test starts with a finished 3 x 3 body and with no boxes or notifications left from
// building it.
class CountChangeTest : public gridtesting::GridTest
{
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        makeBody(grid);
        scripted().clearBoxes();
        notified.clear();
    }
    // Static and given its grid, since the refusal cases work on pages of their own instead of the
    // fixture's.
    static RegionState state(const lattix::QGrid2 &grid)
    {
        RegionState s;
        s.rows = grid.Rows();
        s.cols = grid.Cols();
        s.gotFocus = grid.GotFocus;
        s.isEmpty = grid.IsEmpty;
        s.cellCollection = grid.Cells.get();
        s.rangeCollection = grid.MergedRanges.get();
        // Written with iterators because the key is needed too; **it goes through the iterator and
        // the shared pointer to the cell.
        for (auto it = grid.Cells->begin(); it != grid.Cells->end(); ++it) {
            const lattix::Cell &cell = **it;
            s.cells.emplace_back(it.key(), &cell, cell.Row, cell.Col, cell.Text(), cell.MergedRangeID,
                                 cell.LineWidthR);
        }
        for (auto it = grid.MergedRanges->begin(); it != grid.MergedRanges->end(); ++it) {
            const lattix::MergedRange &range = **it;
            s.ranges.emplace_back(it.key(), &range, range.BeginRow, range.BeginCol, range.EndRow, range.EndCol);
        }
        for (const auto &row : QGrid2Access::rowList(grid))
            s.rowNumbers.push_back(row->Row);
        for (const auto &col : QGrid2Access::colList(grid))
            s.colNumbers.push_back(col->Col);
        return s;
    }
};

TEST_F(CountChangeTest, ARefusedChangeLeavesThePageExactlyAsItWas)
{
    // A cell's key is (row - 1) * columns + column. At 5 columns the new cell 3,5 needs key 15; at
    // 4 columns cell 3,3 moves from 9 to 11; a fourth row of 3 columns takes 10 to 12. A host's
    // cell under such a key is in the way. A billion columns in 3 rows would need key 3000000000,
    // above the Long limit of 2147483647.
    const struct
    {
        const char *name;
        std::function<void(lattix::QGrid2 &)> prepare;
        bool rows; // Rows, else Cols
        vb::Long value;
        int error;
    } cases[] = {
        {"a host's cell under a key the new column needs", [](auto &g) { g.Cells->Add(15); }, false, 5,
         vb::ErrorNumber::DuplicateKey},
        {"a host's cell under a key a spread cell needs", [](auto &g) { g.Cells->Add(11); }, false, 4,
         vb::ErrorNumber::DuplicateKey},
        {"a host's cell under a key the new row needs", [](auto &g) { g.Cells->Add(11); }, true, 4,
         vb::ErrorNumber::DuplicateKey},
        {"a cell the host removed", [](auto &g) { g.Cells->Remove(8); }, false, 2, vb::ErrorNumber::ObjectNotSet},
        {"a column the host added", [](auto &g) { QGrid2Access::colList(g).Add(4, 100); }, false, 4,
         vb::ErrorNumber::DuplicateKey},
        {"a host's range reaching below the body",
         [](auto &g) {
             // The range ends in row 4 of a body with 3 rows, so some of the cells it claims do
             // not exist when the columns are re-keyed.
             auto range = g.MergedRanges->Add(5);
             range->BeginRow = 2;
             range->BeginCol = 2;
             range->EndRow = 4;
             range->EndCol = 3;
         },
         false, 4, vb::ErrorNumber::ObjectNotSet},
        {"two ranges on one top-left cell",
         [](auto &g) {
             for (vb::Long key : {5, 6}) {
                 // Keys 5 and 6 are both free, so Add succeeds. At 2 columns, though, both ranges
                 // start at cell 2,2 and would need the same key, (2 - 1) * 2 + 2 = 4.
                 auto range = g.MergedRanges->Add(key);
                 range->BeginRow = range->EndRow = 2;
                 range->BeginCol = range->EndCol = 2;
             }
         },
         false, 2, vb::ErrorNumber::DuplicateKey},
        {"a last key beyond the Long range", [](auto &) {}, false, 1000000000, vb::ErrorNumber::Overflow},
        // Each cell is an object: a region holds no more cells than a page can show, as its table file does.
        {"more cells than a page holds, across", [](auto &) {}, false, 34020, vb::ErrorNumber::Overflow},
        {"more cells than a page holds, down", [](auto &) {}, true, 34000, vb::ErrorNumber::Overflow},
    };
    for (const auto &c : cases) {
        // A fresh page for each case keeps one case's preparation out of the next.
        lattix::QGrid2 page;
        makeBody(page);
        c.prepare(page);
        QStringList changed;
        // Connected after the page is built, so only the refused setter could add a name.
        QObject::connect(&page, &lattix::QGrid2::propertyChanged, [&](const QString &name) { changed << name; });
        scripted().clearBoxes();
        // Taken after the preparation: what the host added or removed belongs to the state that
        // has to survive.
        const RegionState before = state(page);
        c.rows ? page.setRows(c.value) : page.setCols(c.value);
        EXPECT_EQ(state(page), before) << c.name;
        // Comparing the whole list demands exactly one box, naming the setter and carrying the
        // text of the expected error.
        EXPECT_EQ(boxes(), QList<ui::MessageBox>({failure(c.rows ? u"Let Rows"_s : u"Let Cols"_s,
                                                          vb::runtimeErrorText(c.error))}))
            << c.name;
        EXPECT_TRUE(changed.isEmpty()) << c.name;
    }
}

TEST_F(CountChangeTest, ACellOfTheHostBeyondTheNewKeysStaysWhereItIs)
{
    grid.PaintMe = false; // the painter has no place for a cell outside the body
    // Key 40 lies above 12, the last key of 3 rows by 4 columns, so no cell needs its place and
    // the change goes through.
    const auto foreign = grid.Cells->Add(40);
    grid.setCols(4);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.Cells->Item(40), foreign);
}

TEST_F(CountChangeTest, RowHeightsAndColumnWidthsAreNoLargerThanAPage)
{
    grid.setRowHeight(1, 34020);
    grid.setColWidth(1, 34020);
    // The limit itself is accepted and half a twip more is not. Only these last two calls may
    // raise a box, in this order, and their values must not be stored.
    grid.setRowHeight(2, 34020.5f);
    grid.setColWidth(2, 34021);
    EXPECT_EQ(boxes(), QList<ui::MessageBox>({critical(u"行高太大，要求不大于 34020 缇(600毫米)！"_s, u"无效属性值"_s),
                                              critical(u"列宽太大，要求不大于 34020 缇(600毫米)！"_s, u"无效属性值"_s)}));
    EXPECT_EQ(grid.RowHeight(1), 34020.0f);
    EXPECT_EQ(grid.ColWidth(1), 34020.0f);
    EXPECT_NE(grid.RowHeight(2), 34020.5f);
    EXPECT_NE(grid.ColWidth(2), 34021.0f);
}

} // namespace

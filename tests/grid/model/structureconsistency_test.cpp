// Long runs of mixed structure edits (merges, splits, row and column insertions and deletions, count
// changes of the body and the bands) keep every region consistent after every single edit.
#include "structuretesting.h"

#include <random>
#include <string>

using namespace Qt::StringLiterals;
using gridtesting::scripted;
using lattix::QGrid2Access;

namespace {

class StructureConsistencyTest : public gridtesting::StructureTest, public testing::WithParamInterface<unsigned>
{
protected:
    std::mt19937 random{GetParam()};

    vb::Long pick(vb::Long low, vb::Long high) { return std::uniform_int_distribution<vb::Long>(low, high)(random); }

    void focusBody()
    {
        grid.GotFocus = true;
        grid.SubGotFocus = false;
        grid.FootGotFocus = false;
    }
    // A selection inside the body, its corners in any order.
    void selectInBody()
    {
        grid.CurrentFromRow = pick(1, grid.Rows());
        grid.CurrentToRow = pick(1, grid.Rows());
        grid.CurrentFromCol = pick(1, grid.Cols());
        grid.CurrentToCol = pick(1, grid.Cols());
    }
    void selectInBand(bool foot)
    {
        grid.GotFocus = false;
        (foot ? grid.FootGotFocus : grid.SubGotFocus) = true;
        (foot ? grid.SubGotFocus : grid.FootGotFocus) = false;
        const vb::Long rows = foot ? grid.FootRows() : grid.SubRows();
        const vb::Long cols = foot ? grid.FootCols() : grid.SubCols();
        (foot ? grid.FootCurrentFromRow : grid.SubCurrentFromRow) = pick(1, rows);
        (foot ? grid.FootCurrentToRow : grid.SubCurrentToRow) = pick(1, rows);
        (foot ? grid.FootCurrentFromCol : grid.SubCurrentFromCol) = pick(1, cols);
        (foot ? grid.FootCurrentToCol : grid.SubCurrentToCol) = pick(1, cols);
    }

    // One random edit; returns its name for the failure messages.
    QString edit()
    {
        focusBody();
        selectInBody();
        switch (pick(0, 12)) {
        case 0:
            grid.Merge();
            return u"Merge"_s;
        case 1: {
            vb::Long r1 = pick(1, grid.Rows()), c1 = pick(1, grid.Cols());
            vb::Long r2 = pick(1, grid.Rows()), c2 = pick(1, grid.Cols());
            grid.MergeCell(r1, c1, r2, c2);
            return u"MergeCell"_s;
        }
        case 2:
            grid.DisMerge();
            return u"DisMerge"_s;
        case 3:
            grid.InsertRows();
            return u"InsertRows"_s;
        case 4:
            grid.DeleteRows();
            return u"DeleteRows"_s;
        case 5:
            grid.InsertCols();
            return u"InsertCols"_s;
        case 6:
            grid.DeleteCols();
            return u"DeleteCols"_s;
        case 7:
            grid.InsertRow(pick(1, grid.Rows()), pick(1, 3));
            return u"InsertRow"_s;
        case 8:
            grid.DeleteCol(pick(1, 3));
            return u"DeleteCol"_s;
        case 9:
            pick(0, 1) ? grid.setRows(pick(1, 8)) : grid.setCols(pick(1, 8));
            return u"Rows or Cols"_s;
        case 10: {
            const bool foot = pick(0, 1);
            const vb::Long n = pick(1, 5);
            switch (pick(0, 3)) {
            case 0: grid.setSubRows(n); break;
            case 1: grid.setSubCols(n); break;
            case 2: grid.setFootRows(n); break;
            default: grid.setFootCols(n); break;
            }
            selectInBand(foot);
            grid.Merge();
            return u"band count and merge"_s;
        }
        case 11:
            selectInBand(pick(0, 1));
            grid.DisMerge();
            return u"band DisMerge"_s;
        default:
            // In front of the last column: every range below row 1 changes its key.
            grid.InsertCol(grid.Cols(), 1);
            return u"InsertCol"_s;
        }
    }
};

TEST_P(StructureConsistencyTest, EveryEditLeavesEveryRegionConsistent)
{
    makeBody(5, 5);
    grid.setZoomFactor(0.2f); // a small page paints quickly
    grid.setSubRows(2);
    grid.setFootRows(2);
    for (int step = 0; step < 250; ++step) {
        // Keep the body small enough to stay quick and large enough to merge in.
        if (grid.Rows() > 12) grid.setRows(6);
        if (grid.Cols() > 12) grid.setCols(6);
        if (grid.Rows() < 2) grid.setRows(3);
        if (grid.Cols() < 2) grid.setCols(3);
        grid.setCurrentRow(1);
        // Now and then a lock, so that refusals are part of the run.
        if (pick(0, 9) == 0) grid.Cell(pick(1, grid.Rows()), pick(1, grid.Cols()))->Locked = true;
        if (pick(0, 9) == 0) {
            for (const auto &cell : *grid.Cells)
                cell->Locked = false;
        }
        if (pick(0, 15) == 0) {
            for (const auto &range : *grid.MergedRanges)
                range->Locked = !range->Locked;
        }
        scripted().clearBoxes();

        const QString name = edit();
        const std::string where = "step " + std::to_string(step) + ", " + name.toStdString();

        const QStringList problems = lattix::checkModel(grid.page());
        ASSERT_TRUE(problems.isEmpty()) << where << ":\n" << qPrintable(problems.join(u'\n'));
        for (const ui::MessageBox &box : boxes()) // lock warnings only, never a failure box
            ASSERT_EQ(box.title, u"警告"_s) << where << ": " << qPrintable(box.title + u' ' + box.text);
        ASSERT_TRUE(grid.PaintMe) << where;
        ASSERT_TRUE(QGrid2Access::structEditIdle(grid)) << where;
        ASSERT_EQ(scripted().busyDepth(), 0) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, StructureConsistencyTest, testing::Values(1u, 2u, 3u));

} // namespace

/*
 * Checks both directions between a bid's page records and grid cells: storing a committed cell
 * into the field it shows, and filling a grid from a page. Both directions are held against the
 * value cell map of each page kind. Each test starts from a freshly filled bid, so nothing stored
 * in one check reaches the next. The storing tests walk a table of cell positions paired with the
 * field each one must reach; the filling tests pass a recording grid to the show functions and
 * examine the order, number and texts of its writes.
 */
#include "bid/document/pagecells.h"

#include "bid/files/biddata.h"
#include "bid/files/newbid.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;
using namespace biddocument;
using pagemaps::PageKind;

namespace {

// A new bid: page 1 of every paged kind and the one-page records with their defaults.
struct NewBid
{
    // Runs after both members are constructed, so `weights` is built on records that are still
    // unfilled. The tests nevertheless expect the filled totals through it, which holds only while
    // the pair refers to the bid's own records.
    NewBid() { bidfiles::fillNewBid(bid); }
    bidfiles::BidData bid;
    // Must stay declared after `bid`: members are initialized in declaration order and this one
    // takes two of the bid's records. A store through the pair has to show up in `bid`, because
    // the weight cases read their result back from there.
    XiShuPair weights{bid.ZhaoBiaoXiShu, bid.TouBiaoXiShu};

    // A committed cell of the kind's page 1 (the one-page kinds have no ID).
    const pagemaps::ValueCell *store(PageKind kind, int row, int col, const QString &text, vb::Long tableID = 1)
    {
        // Picks the record that belongs to the kind. Paged kinds pass their whole collection and
        // let `tableID` select the page; for the last three kinds `tableID` is ignored. The result
        // is the map cell that took the text, or null when nothing was stored.
        switch (kind) {
        case PageKind::Person: return storePagedCell(kind, bid.RenYuans, tableID, row, col, text);
        case PageKind::Machinery: return storePagedCell(kind, bid.MachinePages, tableID, row, col, text);
        case PageKind::Instrument: return storePagedCell(kind, bid.YiQiPages, tableID, row, col, text);
        case PageKind::FundUse: return storePagedCell(kind, bid.YongKuanPages, tableID, row, col, text);
        case PageKind::LandUse: return storePagedCell(kind, bid.YongDiPages, tableID, row, col, text);
        case PageKind::Subcontractor: return storePagedCell(kind, bid.FenBaoPages, tableID, row, col, text);
        case PageKind::SpecialSubcontractor:
            return storePagedCell(kind, bid.TeShuFenBaoPages, tableID, row, col, text);
        case PageKind::WeightCoefficients: return storeCell(kind, weights, row, col, text);
        case PageKind::PriceIndex: return storeCell(kind, bid.JiQi, row, col, text);
        case PageKind::ProductivityPeriod: return storeCell(kind, bid.ZhouQiPage, row, col, text);
        }
        // Reached only if `kind` holds none of the listed values; it gives the same null as a
        // refused cell.
        return nullptr;
    }

    // Every text the kind's page 1 shows, read through its map.
    QStringList shown(PageKind kind)
    {
        // Collects in map order, so two lists taken from the same page can be compared as a whole
        // to prove that nothing changed.
        QStringList texts;
        // Generic because each kind has its own page type. A cell for which `fieldAt` gives null
        // is skipped, so the list can be shorter than the map when a page lacks rows; an empty
        // field still adds an empty text.
        const auto read = [&](auto &page) {
            for (const pagemaps::ValueCell &cell : pagemaps::pageMap(kind).cells)
                if (const QString *text = fieldAt(page, cell))
                    texts << *text;
        };
        // Always reads page 1, whatever ID a preceding `store` was given. Each `Item(1)` is
        // dereferenced unchecked, so the page must exist, as it does in a new bid.
        switch (kind) {
        case PageKind::Person: read(*bid.RenYuans.Item(1)); break;
        case PageKind::Machinery: read(*bid.MachinePages.Item(1)); break;
        case PageKind::Instrument: read(*bid.YiQiPages.Item(1)); break;
        case PageKind::FundUse: read(*bid.YongKuanPages.Item(1)); break;
        case PageKind::LandUse: read(*bid.YongDiPages.Item(1)); break;
        case PageKind::Subcontractor: read(*bid.FenBaoPages.Item(1)); break;
        case PageKind::SpecialSubcontractor: read(*bid.TeShuFenBaoPages.Item(1)); break;
        case PageKind::WeightCoefficients: read(weights); break;
        case PageKind::PriceIndex: read(bid.JiQi); break;
        case PageKind::ProductivityPeriod: read(bid.ZhouQiPage); break;
        }
        // For a kind outside the list the result is empty, since no page was read.
        return texts;
    }
};

using Field = std::function<QString(bidfiles::BidData &)>;

// One grid position and the field that must receive its text. `field` takes the bid as an argument
// rather than capturing one, so the same table serves a new bid for every case.
struct Case
{
    PageKind kind;
    int row;
    int col;
    Field field; // empty: the cell keeps nothing
};

// The expected mapping, written out by hand so that it is independent of the page maps under test.
// Repeated rows are probed at their first and last item and often in between, and the empty cases
// sit just outside: headings, label columns, the row after the last and the column after the last.
const std::vector<Case> &cases()
{
    using B = bidfiles::BidData;
    // A repeated row's item number is the grid row minus a fixed offset per kind. Person starts at
    // row 6, so row 21 is item 21 - 5 = 16 and row 22 keeps nothing; FundUse starts at row 4, so
    // row 24 is item 24 - 3 = 21, and rows 25 and 26 hold fields of the page itself. Subcontractor
    // mixes both on row 4: columns 1 and 2 belong to item 1, column 4 to the page, which is why
    // (5,4) is empty.
    static const std::vector<Case> all{
        {PageKind::Person, 1, 2, [](B &b) { return b.RenYuans.Item(1)->Name; }},
        {PageKind::Person, 1, 7, [](B &b) { return b.RenYuans.Item(1)->Age; }},
        {PageKind::Person, 1, 10, [](B &b) { return b.RenYuans.Item(1)->CurrentMajor; }},
        {PageKind::Person, 2, 2, [](B &b) { return b.RenYuans.Item(1)->Title; }},
        {PageKind::Person, 2, 7, [](B &b) { return b.RenYuans.Item(1)->GeneralPost; }},
        {PageKind::Person, 2, 10, [](B &b) { return b.RenYuans.Item(1)->CurrentPost; }},
        {PageKind::Person, 3, 2, [](B &b) { return b.RenYuans.Item(1)->GraduateYear; }},
        {PageKind::Person, 3, 4, [](B &b) { return b.RenYuans.Item(1)->GraduateMonth; }},
        {PageKind::Person, 3, 6, [](B &b) { return b.RenYuans.Item(1)->GraduateSchool; }},
        {PageKind::Person, 3, 8, [](B &b) { return b.RenYuans.Item(1)->SchoolMajor; }},
        {PageKind::Person, 3, 9, [](B &b) { return b.RenYuans.Item(1)->SchoolMajorTag; }},
        {PageKind::Person, 3, 11, [](B &b) { return b.RenYuans.Item(1)->SchoolingLenth; }},
        {PageKind::Person, 6, 1, [](B &b) { return b.RenYuans.Item(1)->JingLis.Item(1)->BeginEndYear; }},
        {PageKind::Person, 6, 2, [](B &b) { return b.RenYuans.Item(1)->JingLis.Item(1)->ProjectName; }},
        {PageKind::Person, 13, 8, [](B &b) { return b.RenYuans.Item(1)->JingLis.Item(8)->ProjectPost; }},
        {PageKind::Person, 21, 10, [](B &b) { return b.RenYuans.Item(1)->JingLis.Item(16)->Remark; }},
        {PageKind::Person, 4, 2, {}},
        {PageKind::Person, 5, 1, {}},
        {PageKind::Person, 5, 2, {}},
        {PageKind::Person, 1, 3, {}},
        {PageKind::Person, 6, 3, {}},
        {PageKind::Person, 22, 1, {}},

        {PageKind::Machinery, 4, 1, [](B &b) { return b.MachinePages.Item(1)->cJiXies.Item(1)->MC; }},
        {PageKind::Machinery, 10, 5, [](B &b) { return b.MachinePages.Item(1)->cJiXies.Item(7)->ShuLiang; }},
        {PageKind::Machinery, 23, 10,
         [](B &b) { return b.MachinePages.Item(1)->cJiXies.Item(20)->JinChangShiJian; }},
        {PageKind::Machinery, 3, 1, {}},
        {PageKind::Machinery, 24, 1, {}},
        {PageKind::Machinery, 4, 11, {}},

        {PageKind::Instrument, 2, 1, [](B &b) { return b.YiQiPages.Item(1)->cYiQis.Item(1)->Index; }},
        {PageKind::Instrument, 5, 4, [](B &b) { return b.YiQiPages.Item(1)->cYiQis.Item(4)->DanWei; }},
        {PageKind::Instrument, 21, 6, [](B &b) { return b.YiQiPages.Item(1)->cYiQis.Item(20)->BeiZhu; }},
        {PageKind::Instrument, 1, 1, {}},
        {PageKind::Instrument, 22, 2, {}},
        {PageKind::Instrument, 2, 7, {}},

        {PageKind::FundUse, 4, 1, [](B &b) { return b.YongKuanPages.Item(1)->YongKuans.Item(1)->ShiJian; }},
        {PageKind::FundUse, 10, 4, [](B &b) { return b.YongKuanPages.Item(1)->YongKuans.Item(7)->FenQiJinE; }},
        {PageKind::FundUse, 10, 5,
         [](B &b) { return b.YongKuanPages.Item(1)->YongKuans.Item(7)->FenQiBaiFenBi; }},
        {PageKind::FundUse, 10, 6, [](B &b) { return b.YongKuanPages.Item(1)->YongKuans.Item(7)->LeiJiJinE; }},
        {PageKind::FundUse, 24, 7,
         [](B &b) { return b.YongKuanPages.Item(1)->YongKuans.Item(21)->LeiJiBaiFenBi; }},
        {PageKind::FundUse, 25, 3, [](B &b) { return b.YongKuanPages.Item(1)->TouBiaoJia; }},
        {PageKind::FundUse, 26, 2, [](B &b) { return b.YongKuanPages.Item(1)->Tips; }},
        {PageKind::FundUse, 10, 2, {}},
        {PageKind::FundUse, 10, 3, {}},
        {PageKind::FundUse, 25, 2, {}},
        {PageKind::FundUse, 3, 1, {}},

        {PageKind::LandUse, 3, 1, [](B &b) { return b.YongDiPages.Item(1)->YongDis.Item(1)->YongTu; }},
        {PageKind::LandUse, 7, 2, [](B &b) { return b.YongDiPages.Item(1)->YongDis.Item(5)->MianJiCaiDi; }},
        {PageKind::LandUse, 7, 3, [](B &b) { return b.YongDiPages.Item(1)->YongDis.Item(5)->MianJiShuiTian; }},
        {PageKind::LandUse, 7, 4, [](B &b) { return b.YongDiPages.Item(1)->YongDis.Item(5)->MianJiHanDi; }},
        {PageKind::LandUse, 7, 5, [](B &b) { return b.YongDiPages.Item(1)->YongDis.Item(5)->MianJiGuoYuan; }},
        {PageKind::LandUse, 7, 6, [](B &b) { return b.YongDiPages.Item(1)->YongDis.Item(5)->ShiJian; }},
        {PageKind::LandUse, 7, 7, [](B &b) { return b.YongDiPages.Item(1)->YongDis.Item(5)->ZhuangHao; }},
        {PageKind::LandUse, 7, 8, [](B &b) { return b.YongDiPages.Item(1)->YongDis.Item(5)->ZuoCe; }},
        {PageKind::LandUse, 19, 9, [](B &b) { return b.YongDiPages.Item(1)->YongDis.Item(17)->YouCe; }},
        {PageKind::LandUse, 2, 1, {}},
        {PageKind::LandUse, 20, 1, {}},
        {PageKind::LandUse, 3, 10, {}},

        {PageKind::Subcontractor, 1, 2, [](B &b) { return b.FenBaoPages.Item(1)->Title; }},
        {PageKind::Subcontractor, 1, 5, [](B &b) { return b.FenBaoPages.Item(1)->Address; }},
        {PageKind::Subcontractor, 2, 2, [](B &b) { return b.FenBaoPages.Item(1)->Name; }},
        {PageKind::Subcontractor, 2, 4, [](B &b) { return b.FenBaoPages.Item(1)->LicenceNumber; }},
        {PageKind::Subcontractor, 2, 6, [](B &b) { return b.FenBaoPages.Item(1)->QuanlityNumber; }},
        {PageKind::Subcontractor, 4, 1, [](B &b) { return b.FenBaoPages.Item(1)->FenBaos.Item(1)->NeiRong; }},
        {PageKind::Subcontractor, 4, 2, [](B &b) { return b.FenBaoPages.Item(1)->FenBaos.Item(1)->JiaZhi; }},
        {PageKind::Subcontractor, 4, 4, [](B &b) { return b.FenBaoPages.Item(1)->Tips; }},
        {PageKind::Subcontractor, 5, 2, [](B &b) { return b.FenBaoPages.Item(1)->FenBaos.Item(2)->JiaZhi; }},
        {PageKind::Subcontractor, 33, 1, [](B &b) { return b.FenBaoPages.Item(1)->FenBaos.Item(30)->NeiRong; }},
        {PageKind::Subcontractor, 3, 1, {}},
        {PageKind::Subcontractor, 3, 2, {}},
        {PageKind::Subcontractor, 4, 3, {}},
        {PageKind::Subcontractor, 5, 4, {}},
        {PageKind::Subcontractor, 34, 1, {}},
        {PageKind::SpecialSubcontractor, 1, 2, [](B &b) { return b.TeShuFenBaoPages.Item(1)->Title; }},
        {PageKind::SpecialSubcontractor, 33, 2,
         [](B &b) { return b.TeShuFenBaoPages.Item(1)->FenBaos.Item(30)->JiaZhi; }},
        {PageKind::SpecialSubcontractor, 3, 1, {}},

        {PageKind::WeightCoefficients, 3, 3, [](B &b) { return b.ZhaoBiaoXiShu.GuDing; }},
        {PageKind::WeightCoefficients, 9, 3, [](B &b) { return b.ZhaoBiaoXiShu.RanLiao; }},
        {PageKind::WeightCoefficients, 10, 3, [](B &b) { return b.ZhaoBiaoXiShu.HeJi; }},
        {PageKind::WeightCoefficients, 5, 6, [](B &b) { return b.TouBiaoXiShu.GangCai; }},
        {PageKind::WeightCoefficients, 10, 6, [](B &b) { return b.TouBiaoXiShu.HeJi; }},
        {PageKind::WeightCoefficients, 10, 4, {}},
        {PageKind::WeightCoefficients, 2, 3, {}},
        {PageKind::WeightCoefficients, 11, 6, {}},

        {PageKind::PriceIndex, 2, 2, [](B &b) { return b.JiQi.LaiYuan; }},
        {PageKind::PriceIndex, 2, 3, [](B &b) { return b.JiQi.RiQi; }},
        {PageKind::PriceIndex, 2, 5, [](B &b) { return b.JiQi.GuDing; }},
        {PageKind::PriceIndex, 3, 5, [](B &b) { return b.JiQi.RenGong; }},
        {PageKind::PriceIndex, 5, 5, [](B &b) { return b.JiQi.ShuiNi; }},
        {PageKind::PriceIndex, 8, 5, [](B &b) { return b.JiQi.RanLiao; }},
        {PageKind::PriceIndex, 9, 5, [](B &b) { return b.JiQi.HeJi; }},
        {PageKind::PriceIndex, 3, 2, {}},
        {PageKind::PriceIndex, 3, 3, {}},
        {PageKind::PriceIndex, 9, 4, {}},
        {PageKind::PriceIndex, 10, 5, {}},

        {PageKind::ProductivityPeriod, 2, 1, [](B &b) { return b.ZhouQiPage.ZhouQis.Item(1)->XuHao; }},
        {PageKind::ProductivityPeriod, 6, 3, [](B &b) { return b.ZhouQiPage.ZhouQis.Item(5)->DanWei; }},
        {PageKind::ProductivityPeriod, 7, 6, [](B &b) { return b.ZhouQiPage.ZhouQis.Item(6)->ShengChanLv; }},
        {PageKind::ProductivityPeriod, 11, 8, [](B &b) { return b.ZhouQiPage.ZhouQis.Item(10)->Total; }},
        {PageKind::ProductivityPeriod, 12, 1, {}},
        {PageKind::ProductivityPeriod, 1, 1, {}},
        {PageKind::ProductivityPeriod, 2, 9, {}},
    };
    return all;
}

// Labels a failure with the kind's numeric value and the cell, since all cases run inside one test
// and the assertion line alone would not tell them apart.
std::string where(const Case &c)
{
    return std::to_string(int(c.kind)) + " (" + std::to_string(c.row) + "," + std::to_string(c.col) + ")";
}

TEST(PageCells, ACommittedCellGoesIntoTheFieldItShows)
{
    // A new bid per case keeps the count below meaningful: with a shared bid, texts stored by
    // earlier cases would be counted too.
    for (const Case &c : cases()) {
        NewBid fresh;
        const QStringList before = fresh.shown(c.kind);
        // The surrounding blanks show that the text is not trimmed on its way in, and they keep it
        // distinct from the default texts, which the count of exactly one relies on.
        const QString typed = u" 12 "_s; // stored as typed
        const pagemaps::ValueCell *stored = fresh.store(c.kind, c.row, c.col, typed);
        if (c.field) {
            // Being an ASSERT, a failure here ends the whole test and leaves the remaining cases
            // unchecked, while the EXPECT lines let the loop go on.
            ASSERT_TRUE(stored) << where(c);
            EXPECT_EQ(c.field(fresh.bid), typed) << where(c);
            EXPECT_EQ(fresh.shown(c.kind).count(typed), 1) << where(c) << ": exactly one field changed";
        } else {
            // A refused cell must do more than return null: the full list of texts is compared to
            // catch a write that landed in some other field.
            EXPECT_FALSE(stored) << where(c);
            EXPECT_EQ(fresh.shown(c.kind), before) << where(c);
        }
    }
}

TEST(PageCells, APagedKindStoresOnlyIntoThePageOfTableID)
{
    // A new bid has only page 1, so none of these IDs matches a page. -1 is included because
    // showing a page treats it as the root, while storing must simply refuse it.
    for (vb::Long tableID : {0, -1, 2}) {
        NewBid fresh;
        const QStringList before = fresh.shown(PageKind::FundUse);
        // Both cells are valid ones that page 1 would accept, so only the ID can be the reason for
        // the null.
        EXPECT_FALSE(fresh.store(PageKind::FundUse, 4, 1, u"x"_s, tableID)) << tableID;
        EXPECT_FALSE(fresh.store(PageKind::Person, 1, 2, u"x"_s, tableID)) << tableID;
        EXPECT_EQ(fresh.shown(PageKind::FundUse), before) << tableID;
        EXPECT_EQ(fresh.bid.RenYuans.Item(1)->Name, u"人员1"_s) << tableID;
    }

    NewBid twoPages;
    // With two pages present, the text has to follow the ID. Checking page 1 as well rules out a
    // store that always falls back to the first page.
    twoPages.bid.YongKuanPages.Add(2);
    EXPECT_TRUE(twoPages.store(PageKind::FundUse, 26, 2, u"第二页"_s, 2));
    EXPECT_EQ(twoPages.bid.YongKuanPages.Item(2)->Tips, u"第二页"_s);
    EXPECT_TRUE(twoPages.bid.YongKuanPages.Item(1)->Tips.isEmpty());
}

TEST(PageCells, ARowThePageLacksKeepsNothing)
{
    NewBid fresh;
    // Item 21 is shown on grid row 24 (24 - 3 = 21). The map still has that cell, but the page no
    // longer has the row behind it, so the store must return null instead of failing on the absent
    // item.
    fresh.bid.YongKuanPages.Item(1)->YongKuans.Remove(21);
    EXPECT_FALSE(fresh.store(PageKind::FundUse, 24, 1, u"x"_s));
    // Row 23 is item 20, now the last one, and shows that the limit follows the page's actual
    // rows.
    EXPECT_TRUE(fresh.store(PageKind::FundUse, 23, 1, u"x"_s));
}

// ---- filling a page

struct RecordingGrid
{
    // Starts at a value that none of the tests uses as a page ID, so an untouched grid can be told
    // from one that was given a page.
    vb::Long TableID = 99;
    // Kept in call order and without merging repeats, so the tests can check sequence and count,
    // not just the final contents.
    std::vector<std::tuple<int, int, QString>> writes;
    int focusRectsHidden = 0;
    // Counts the calls made while nothing has been written yet. Together with the total it proves
    // the order: both equal to 1 means a single call, ahead of the first cell.
    int focusRectsBeforeWrites = 0;

    void ShowFocusRect(bool shown)
    {
        EXPECT_FALSE(shown);
        ++focusRectsHidden;
        if (writes.empty())
            ++focusRectsBeforeWrites;
    }
    void setCellText(vb::Long row, vb::Long col, const QString &text) { writes.emplace_back(row, col, text); }

    QString at(int row, int col) const
    {
        // Returns the first write to the cell; a later write to the same cell would go unnoticed
        // here.
        for (const auto &[r, c, text] : writes)
            if (r == row && c == col)
                return text;
        // Differs from an empty text, so a cell written with nothing in it can be told from one
        // never written.
        return u"(none)"_s;
    }
};

TEST(PageCells, ANewBidsPagesFillTheirValueCellsOnly)
{
    NewBid fresh;
    struct Fill
    {
        PageKind kind;
        std::function<void(RecordingGrid &)> show;
        // The exact number of `setCellText` calls expected for a full page.
        size_t writes;
    };
    // The counts follow from the layout. Weights: 8 rows in 2 columns make 16. Price index: 8
    // values plus source and date make 10. Productivity: 10 rows of 8 make 80. Fund use: 21 rows
    // of 5 plus 2 page fields make 107. Land use: 17 rows of 9 make 153. Subcontractors: 30 rows
    // of 2 plus 6 page fields make 66. Adding a field to a map means changing its count here.
    const Fill fills[] = {
        {PageKind::WeightCoefficients,
         [&](RecordingGrid &g) { showPageCells(g, PageKind::WeightCoefficients, fresh.weights); }, 16},
        {PageKind::PriceIndex, [&](RecordingGrid &g) { showPageCells(g, PageKind::PriceIndex, fresh.bid.JiQi); },
         10},
        {PageKind::ProductivityPeriod,
         [&](RecordingGrid &g) { showPageCells(g, PageKind::ProductivityPeriod, fresh.bid.ZhouQiPage); }, 80},
        {PageKind::FundUse, [&](RecordingGrid &g) { showPageByID(g, PageKind::FundUse, fresh.bid.YongKuanPages, 1); },
         107},
        {PageKind::LandUse, [&](RecordingGrid &g) { showPageByID(g, PageKind::LandUse, fresh.bid.YongDiPages, 1); },
         153},
        {PageKind::Subcontractor,
         [&](RecordingGrid &g) { showPageByID(g, PageKind::Subcontractor, fresh.bid.FenBaoPages, 1); }, 66},
        {PageKind::SpecialSubcontractor,
         [&](RecordingGrid &g) { showPageByID(g, PageKind::SpecialSubcontractor, fresh.bid.TeShuFenBaoPages, 1); },
         66},
    };
    for (const Fill &fill : fills) {
        RecordingGrid grid;
        fill.show(grid);
        EXPECT_EQ(grid.writes.size(), fill.writes) << int(fill.kind);
        EXPECT_EQ(grid.focusRectsHidden, 1) << int(fill.kind);
        EXPECT_EQ(grid.focusRectsBeforeWrites, 1) << int(fill.kind);
        // The cells are the map's, in its order, and show the page's texts.
        const QList<pagemaps::ValueCell> &cells = pagemaps::pageMap(fill.kind).cells;
        // Has to be an ASSERT: the loop below indexes `writes` by the map's positions and would
        // run past its end if fewer cells had been written.
        ASSERT_EQ(size_t(cells.size()), grid.writes.size()) << int(fill.kind);
        for (int i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(std::get<0>(grid.writes[size_t(i)]), cells[i].row) << int(fill.kind) << " #" << i;
            EXPECT_EQ(std::get<1>(grid.writes[size_t(i)]), cells[i].col) << int(fill.kind) << " #" << i;
        }
        // On a full page every map cell resolves to a field, so `shown` skips none.
        EXPECT_EQ(QStringList(fresh.shown(fill.kind)).size(), cells.size());
        // Depends on the order of the enum: the paged kinds must come first, with
        // SpecialSubcontractor the last of them. A paged kind added after it would be taken for a
        // one-page kind here.
        const bool paged = fill.kind <= PageKind::SpecialSubcontractor;
        EXPECT_EQ(grid.TableID, paged ? 1 : 99) << "the one-page kinds keep the template's TableID";
    }

    RecordingGrid weights;
    showPageCells(weights, PageKind::WeightCoefficients, fresh.weights);
    EXPECT_EQ(weights.at(10, 3), u"100"_s);
    EXPECT_EQ(weights.at(10, 6), u"100"_s);
    // An empty default is still written, otherwise `at` would give its "(none)" text. This is what
    // clears a cell that held something before.
    EXPECT_EQ(weights.at(3, 3), QString());
    RecordingGrid index;
    showPageCells(index, PageKind::PriceIndex, fresh.bid.JiQi);
    EXPECT_EQ(index.at(9, 5), u"1.00"_s);
    RecordingGrid fund;
    showPageByID(fund, PageKind::FundUse, fresh.bid.YongKuanPages, 1);
    EXPECT_EQ(fund.at(4, 1), u"第一次开工预付款"_s);
    EXPECT_EQ(fund.at(24, 1), u"小   计"_s);
    EXPECT_EQ(fund.at(24, 5), u"100.00"_s);
    // Row 24 is the last repeated row; rows 25 and 26 follow it, so the final write is on row 26.
    EXPECT_EQ(std::get<0>(fund.writes.back()), 26) << "the page's own fields after its rows";
    RecordingGrid sub;
    showPageByID(sub, PageKind::Subcontractor, fresh.bid.FenBaoPages, 1);
    EXPECT_EQ(std::get<0>(sub.writes.front()), 1) << "the page's own fields before its rows";
    EXPECT_EQ(sub.at(33, 1), u"分包值合计"_s);
}

TEST(PageCells, TheRootShowsNoPageAndAMissingPageChangesNothing)
{
    NewBid fresh;
    RecordingGrid root;
    // -1 is accepted as the root: the grid takes the ID, but no cell is written and the focus
    // rectangle is left alone.
    showPageByID(root, PageKind::FundUse, fresh.bid.YongKuanPages, -1);
    EXPECT_EQ(root.TableID, -1);
    EXPECT_TRUE(root.writes.empty());
    EXPECT_EQ(root.focusRectsHidden, 0);

    // The neighbours of the valid values 1 and -1. In particular -2 shows that the root is not
    // recognised by being negative.
    for (vb::Long missing : {0, 2, -2}) {
        RecordingGrid grid;
        try {
            showPageByID(grid, PageKind::LandUse, fresh.bid.YongDiPages, missing);
            // Reached only if the call above returned without throwing.
            ADD_FAILURE() << missing;
        } catch (const vb::RuntimeError &error) {
            EXPECT_EQ(error.number(), 91);
        }
        // The ID is still the initial one, so the page has to be looked up before the grid is
        // changed; setting `TableID` first would leave the grid naming a page that does not exist.
        EXPECT_EQ(grid.TableID, 99) << missing;
        EXPECT_TRUE(grid.writes.empty()) << missing;
    }
}

TEST(PageCells, APageWithFewerRowsLeavesTheRestAlone)
{
    NewBid fresh;
    auto &rows = fresh.bid.ZhouQiPage.ZhouQis;
    // Removes from the end so that items 1 to 3 stay as they were; the count is read anew on each
    // pass because it shrinks.
    while (rows.Count() > 3)
        rows.Remove(rows.Count());
    RecordingGrid grid;
    showPageCells(grid, PageKind::ProductivityPeriod, fresh.bid.ZhouQiPage);
    // Three rows of 8 cells make 24, and item 3 is on grid row 4. Cells of absent rows are skipped
    // rather than written as blanks, so whatever the grid holds there remains.
    EXPECT_EQ(grid.writes.size(), 24u);
    EXPECT_EQ(std::get<0>(grid.writes.back()), 4);
}

} // namespace

/*
 * Drives a QGrid2 through its layout routines and checks the geometry they leave behind. A page is
 * described by row heights, column widths, band counts and a zoom; shape applies it through the
 * grid's setters and then runs ChangeRc, so positions may be read only after that call. The
 * results are read back as copies and compared with numbers worked out by hand. The hit tests
 * build on the same positions and ask which column or row lies at a point. The last test splits
 * text into lines and depends on no layout.
 */
#include "grid/view/qgrid2.h"
#include "platform/ui/scriptedservice.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace lattix {

// The layout tests' view of the control's private layout state.
struct QGrid2LayoutAccess
{
    static void changeRc(QGrid2 &grid) { grid.ChangeRc(); }
    static vb::Long findColAt(QGrid2 &grid, vb::Single x, vb::Long lo, vb::Long hi) { return grid.FindColAt(x, lo, hi); }
    static vb::Long findRowAt(QGrid2 &grid, vb::Single y, vb::Long lo, vb::Long hi) { return grid.FindRowAt(y, lo, hi); }
    static std::shared_ptr<nTexts> makeText(QGrid2 &grid, const QString &text) { return grid.MakeText(text); }
    static bool layoutDirty(const QGrid2 &grid) { return grid.LayoutDirty; }
    static void setLayoutDirty(QGrid2 &grid, bool dirty) { grid.LayoutDirty = dirty; }
    // Gives a changeable list even from a const grid, because constness stops at the pointer the
    // grid holds. Tests use it to take a column out of the list while the grid's own column count
    // stays as it was.
    static Cols &colList(const QGrid2 &grid) { return *grid.ColList; }

    struct Regions
    {
        float bodyLeft, bodyTop, bodyRight, bodyBottom, highWayTop, titleTop;
        float subLeft, subTop, subRight, subBottom, footLeft, footTop, footRight, footBottom;
    };
    static Regions regions(const QGrid2 &g)
    {
        const PageLayout &l = g.m_screenLayout;
        // Filled by position, so the order must match the fields of Regions; two swapped floats
        // would still compile.
        return {l.BodyLeft, l.BodyTop, l.BodyRight, l.BodyBottom, l.HighWayTop, l.TitleTop, l.SubLeft, l.SubTop,
                l.SubRight, l.SubBottom, l.FootLeft, l.FootTop, l.FootRight, l.FootBottom};
    }
    // (Left, Width) of every column and (Top, Height) of every row of the three regions, by number.
    struct Spans
    {
        std::vector<std::pair<float, float>> cols, rows, subCols, subRows, footCols, footRows;
    };
    static Spans spans(const QGrid2 &g)
    {
        Spans s;
        // Numbers start at 1, and the count is the grid's, not the list's, so the list must hold
        // an item for each number up to it.
        const auto cols = [](const Cols &list, vb::Long count, std::vector<std::pair<float, float>> &out) {
            for (vb::Long i = 1; i <= count; ++i)
                out.emplace_back(list.Item(i)->Left, list.Item(i)->Width);
        };
        const auto rows = [](const Rows &list, vb::Long count, std::vector<std::pair<float, float>> &out) {
            for (vb::Long i = 1; i <= count; ++i)
                out.emplace_back(list.Item(i)->Top, list.Item(i)->Height);
        };
        cols(*g.ColList, g.Cols(), s.cols);
        rows(*g.RowList, g.Rows(), s.rows);
        cols(*g.SubColList, g.SubCols(), s.subCols);
        rows(*g.SubRowList, g.SubRows(), s.subRows);
        cols(*g.FootColList, g.FootCols(), s.footCols);
        rows(*g.FootRowList, g.FootRows(), s.footRows);
        return s;
    }
};

} // namespace lattix

namespace {

using lattix::QGrid2;
using Access = lattix::QGrid2LayoutAccess;
using Spans = std::vector<std::pair<float, float>>;

// Sizes are unzoomed, and the lengths of the two vectors are the row and column counts; an empty
// vector makes a page without rows or without columns.
struct Page
{
    std::vector<float> rowHeights;
    std::vector<float> colWidths;
    // Cases fill these by position: 1, 2, 1, 4, 0 means one sub-title row in two columns, one foot
    // row in four columns and no fixed rows.
    vb::Long subRows, subCols, footRows, footCols, fixedRows;
    float zoom;
};

// A grid with the container's defaults (margins 1134 left and 2268 top, band rows 340.2, title 453.6,
// highway 340.2), reshaped to the page and laid out once.
void shape(QGrid2 &grid, const Page &page)
{
    // The defaults have to be in place before the page's own values are laid over them.
    grid.UserControl_InitProperties();
    grid.PaintMe = false;
    // Both counts are set before the sizes, since the size setters address rows and columns by
    // number, starting at 1.
    grid.setRows(vb::Long(page.rowHeights.size()));
    grid.setCols(vb::Long(page.colWidths.size()));
    for (size_t i = 0; i < page.rowHeights.size(); ++i)
        grid.setRowHeight(vb::Long(i + 1), page.rowHeights[i]);
    for (size_t i = 0; i < page.colWidths.size(); ++i)
        grid.setColWidth(vb::Long(i + 1), page.colWidths[i]);
    grid.setSubRows(page.subRows);
    grid.setSubCols(page.subCols);
    grid.setFootRows(page.footRows);
    grid.setFootCols(page.footCols);
    grid.setFixedRows(page.fixedRows);
    grid.setZoomFactor(page.zoom);
    // Has to come last, because the positions follow from all the values above: at zoom 2 the left
    // margin of 1134 puts the body at 2268.
    Access::changeRc(grid);
}

void expectSpans(const Spans &actual, const Spans &expected, const char *what)
{
    // A failed ASSERT leaves only this helper, so the caller still compares its other lists.
    // Without it the loop could read past the end of a shorter expected list.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i) {
        // Compares within a few units of float rounding, because values such as 340.2 have no
        // exact float form and the positions are sums of them.
        EXPECT_FLOAT_EQ(actual[i].first, expected[i].first) << what << " " << i + 1;
        EXPECT_FLOAT_EQ(actual[i].second, expected[i].second) << what << " " << i + 1;
    }
}

struct LayoutCase
{
    // Becomes part of the test's name through the lambda that closes the suite, so it must be
    // unique and made of letters, digits and underscores.
    const char *name;
    Page page;
    Access::Regions regions;
    // The display width of the body divided by the band's column count: 8800 / 4 = 2200 for the
    // sub-title at zoom 2. A band without columns, or a body without width, gives 0.
    float subColWidth, footColWidth;
    Spans cols, rows, subCols, subRows, footCols, footRows;
};

// Found by googletest through the argument's namespace; without it a failing case would be printed
// as raw bytes.
void PrintTo(const LayoutCase &c, std::ostream *os) { *os << c.name; }

class ChangeRcTest : public testing::TestWithParam<LayoutCase>
{
};

// The three regions share the body's left and right edges. Upwards from BodyTop come the sub-title
// rows, the title and the highway: on the first page 2268 - 340.2 = 1927.8, then - 453.6 = 1474.2,
// then - 340.2 = 1134. The foot rows go downwards, 3768 + 340.2 = 4108.2. In
// EmptyBandsLeaveNoHeight the foot has a row but no columns, so FootBottom stays at FootTop, 3268,
// although the row itself keeps its 340.2.
TEST_P(ChangeRcTest, GivesEveryRegionRowAndColumnItsDisplayPlace)
{
    const LayoutCase &c = GetParam();
    QGrid2 grid;
    shape(grid, c.page);
    const Access::Regions r = Access::regions(grid);
    const float actual[] = {r.bodyLeft, r.bodyTop, r.bodyRight, r.bodyBottom, r.highWayTop, r.titleTop, r.subLeft,
                            r.subTop, r.subRight, r.subBottom, r.footLeft, r.footTop, r.footRight, r.footBottom};
    // A margin counts only if the body has something in that direction: without columns the left
    // and right edges are all 0, and without rows BodyTop is 0, which pushes the regions above it
    // to -340.2, -793.8 and -1134.
    const Access::Regions &e = c.regions;
    const float expected[] = {e.bodyLeft, e.bodyTop, e.bodyRight, e.bodyBottom, e.highWayTop, e.titleTop, e.subLeft,
                              e.subTop, e.subRight, e.subBottom, e.footLeft, e.footTop, e.footRight, e.footBottom};
    const char *names[] = {"BodyLeft", "BodyTop", "BodyRight", "BodyBottom", "HighWayTop", "TitleTop", "SubLeft",
                           "SubTop", "SubRight", "SubBottom", "FootLeft", "FootTop", "FootRight", "FootBottom"};
    // The three arrays run in parallel, so an edge added to one must be added to the others and to
    // this bound.
    for (int i = 0; i < 14; ++i)
        EXPECT_FLOAT_EQ(actual[i], expected[i]) << names[i];
    EXPECT_FLOAT_EQ(grid.SubColWidth(), c.subColWidth);
    EXPECT_FLOAT_EQ(grid.FootColWidth(), c.footColWidth);
    // This is the struct with six lists, not the vector of pairs that goes by the plain name Spans
    // here.
    const Access::Spans s = Access::spans(grid);
    expectSpans(s.cols, c.cols, "body column");
    expectSpans(s.rows, c.rows, "body row");
    expectSpans(s.subCols, c.subCols, "sub-title column");
    expectSpans(s.subRows, c.subRows, "sub-title row");
    expectSpans(s.footCols, c.footCols, "foot column");
    expectSpans(s.footRows, c.footRows, "foot row");
    EXPECT_FALSE(Access::layoutDirty(grid));
}

// Body columns keep their unzoomed widths and rows their heights; band columns get the display width,
// band rows keep the unzoomed band row height.
INSTANTIATE_TEST_SUITE_P(
    Pages, ChangeRcTest,
    testing::Values(
        LayoutCase{"ZoomOneWithBands",
                   {{500, 500, 500}, {1100, 1100, 1100, 1100}, 1, 2, 1, 2, 0, 1},
                   {1134, 2268, 5534, 3768, 1134, 1474.2f, 1134, 1927.8f, 5534, 2268, 1134, 3768, 5534, 4108.2f},
                   2200,
                   2200,
                   {{1134, 1100}, {2234, 1100}, {3334, 1100}, {4434, 1100}},
                   {{2268, 500}, {2768, 500}, {3268, 500}},
                   {{1134, 2200}, {3334, 2200}},
                   {{1927.8f, 340.2f}},
                   {{1134, 2200}, {3334, 2200}},
                   {{3768, 340.2f}}},
        LayoutCase{"ZoomTwoWithFixedRowsAndATallerBand",
                   {{500, 500, 500}, {1100, 1100, 1100, 1100}, 2, 4, 1, 2, 1, 2},
                   {2268, 4536, 11068, 7536, 1587.6f, 2268, 2268, 3175.2f, 11068, 4536, 2268, 7536, 11068, 8216.4f},
                   2200,
                   4400,
                   {{2268, 1100}, {4468, 1100}, {6668, 1100}, {8868, 1100}},
                   {{4536, 500}, {5536, 500}, {6536, 500}},
                   {{2268, 2200}, {4468, 2200}, {6668, 2200}, {8868, 2200}},
                   {{3175.2f, 340.2f}, {3855.6f, 340.2f}},
                   {{2268, 4400}, {6668, 4400}},
                   {{7536, 340.2f}}},
        LayoutCase{"EmptyBandsLeaveNoHeight",
                   {{400, 600}, {1000, 2000}, 0, 2, 1, 0, 0, 1},
                   {1134, 2268, 4134, 3268, 1474.2f, 1814.4f, 1134, 2268, 4134, 2268, 1134, 3268, 4134, 3268},
                   1500,
                   0,
                   {{1134, 1000}, {2134, 2000}},
                   {{2268, 400}, {2668, 600}},
                   {{1134, 1500}, {2634, 1500}},
                   {},
                   {},
                   {{3268, 340.2f}}},
        LayoutCase{"NoColumns",
                   {{500}, {}, 1, 2, 1, 2, 0, 1},
                   {0, 2268, 0, 2768, 1134, 1474.2f, 0, 1927.8f, 0, 2268, 0, 2768, 0, 3108.2f},
                   0,
                   0,
                   {},
                   {{2268, 500}},
                   {{0, 0}, {0, 0}},
                   {{1927.8f, 340.2f}},
                   {{0, 0}, {0, 0}},
                   {{2768, 340.2f}}},
        LayoutCase{"NoRowsLaysTheUpperRegionsOutAboveZero",
                   {{}, {1000}, 1, 2, 1, 2, 0, 1},
                   {1134, 0, 2134, 0, -1134, -793.8f, 1134, -340.2f, 2134, 0, 1134, 0, 2134, 340.2f},
                   500,
                   500,
                   {{1134, 1000}},
                   {},
                   {{1134, 500}, {1634, 500}},
                   {{-340.2f, 340.2f}},
                   {{1134, 500}, {1634, 500}},
                   {{0, 340.2f}}}),
    [](const testing::TestParamInfo<LayoutCase> &info) { return std::string(info.param.name); });

TEST(ChangeRc, ReplacesAHostsBandWidthsShowsTheHourglassAndClearsThePendingMark)
{
    ui::ScriptedService scripted;
    QGrid2 grid;
    shape(grid, {{500}, {1000, 1000}, 1, 2, 1, 4, 0, 1});
    // Neither value fits the body, which is 2000 wide: over 2 and 4 columns ChangeRc has to arrive
    // at 1000 and 500.
    grid.setSubColWidth(123);
    grid.setFootColWidth(456);
    EXPECT_TRUE(Access::layoutDirty(grid));
    QStringList notified;
    // Connected after shape and the two setters, so the list holds just what ChangeRc announces:
    // one notice for each width, the sub-title's first.
    QObject::connect(&grid, &QGrid2::propertyChanged, [&](const QString &name) { notified << name; });
    const int busyBefore = scripted.busyCalls();
    Access::changeRc(grid);
    EXPECT_FLOAT_EQ(grid.SubColWidth(), 1000);
    EXPECT_FLOAT_EQ(grid.FootColWidth(), 500);
    EXPECT_EQ(notified, (QStringList{u"SubColWidth"_s, u"FootColWidth"_s}));
    EXPECT_FALSE(Access::layoutDirty(grid));
    // Two calls that end at depth 0 are one switch to the hourglass and one back.
    EXPECT_EQ(scripted.busyCalls() - busyBefore, 2);
    EXPECT_EQ(scripted.busyDepth(), 0);
    EXPECT_TRUE(scripted.boxes().isEmpty());
}

TEST(ChangeRc, AMissingColumnIsReportedAndLeavesTheLayoutPending)
{
    ui::ScriptedService scripted;
    QGrid2 grid;
    shape(grid, {{500}, {1000, 1000, 1000}, 1, 2, 1, 2, 0, 1});
    // Leaves the grid counting three columns with no item for number 2, which makes ChangeRc fail
    // partway.
    Access::colList(grid).Remove(2);
    // shape ended with a successful layout that cleared the mark, so it is set again to show that
    // a failed run does not clear it.
    Access::setLayoutDirty(grid, true);
    Access::changeRc(grid);
    // Must stop the test on a mismatch, since the next line reads the first box. ChangeRc shows
    // its failure this way and lets no exception out.
    ASSERT_EQ(scripted.boxes().size(), 1);
    const ui::MessageBox &box = scripted.boxes()[0];
    EXPECT_EQ(box.title, u"Errer Code:ChangeRc"_s);
    EXPECT_EQ(box.icon, ui::Icon::Information);
    EXPECT_TRUE(box.text.startsWith(u"部件发生异常！\r\n"_s));
    EXPECT_TRUE(box.text.endsWith(u"\r\n\r\nLattix"_s)) << "the error's source closes the message";
    EXPECT_TRUE(Access::layoutDirty(grid));
    EXPECT_EQ(scripted.busyDepth(), 0) << "the pointer is back";
    EXPECT_FLOAT_EQ(Access::regions(grid).bodyLeft, 1134) << "what was laid out stays";
}

// The hit tests on the page ZoomOneWithBands: columns at 1134, 2234, 3334, 4434 to 5534, rows at 2268, 2768,
// 3268 to 3768.
class HitTest : public testing::Test
{
protected:
    void SetUp() override { shape(grid, {{500, 500, 500}, {1100, 1100, 1100, 1100}, 1, 2, 1, 2, 0, 1}); }
    QGrid2 grid;
};

TEST_F(HitTest, FindColAtAnswersInsideAtTheEdgesAndOutside)
{
    struct Case
    {
        float x;
        vb::Long lo, hi, expected;
    };
    // Points outside the body are clamped to an end of the range, so the search gives a column
    // even for them. On an edge shared by two columns either neighbour may come back, depending on
    // how the range narrows.
    const Case cases[] = {
        {0, 1, 4, 1},       // left of the body
        {1134, 1, 4, 1},    // on its left edge
        {1500, 1, 4, 1},    {2500, 1, 4, 2},    {4000, 1, 4, 3}, {5000, 1, 4, 4},
        {2234, 1, 4, 1},    // the edge shared by 1 and 2: the bracket closes on 1
        {3334, 1, 4, 3},    // the edge shared by 2 and 3: the bracket closes on 3
        {5534, 1, 4, 4},    // on the right edge
        {99999, 1, 10, 4},  // right of the body, Hi capped at Cols
        {99999, 1, 3, 3},   // right of the body with a smaller Hi
        {500, 2, 4, 2},     // left of the body gives Lo as given
        {2500, 4, 1, 2},    // Lo and Hi in either order
    };
    for (const Case &c : cases)
        EXPECT_EQ(Access::findColAt(grid, c.x, c.lo, c.hi), c.expected) << c.x << " in " << c.lo << ".." << c.hi;
}

TEST_F(HitTest, FindRowAtIsTheSameSearchDownwards)
{
    struct Case
    {
        float y;
        vb::Long expected;
    };
    // 2768 is shared by rows 1 and 2 and gives 2, whereas the first shared column edge above gives
    // 1; a caller cannot count on one side.
    const Case cases[] = {{100, 1}, {2268, 1}, {2500, 1}, {2768, 2}, {3000, 2}, {3500, 3}, {3768, 3}, {9999, 3}};
    for (const Case &c : cases)
        EXPECT_EQ(Access::findRowAt(grid, c.y, 1, grid.Rows()), c.expected) << c.y;
}

TEST(HitTests, TwoColumnsOnTheirCommonEdgeGiveTheFirst)
{
    QGrid2 grid;
    shape(grid, {{500}, {1000, 2000}, 1, 2, 1, 2, 0, 1});
    // The first column ends at 1134 + 1000 = 2134, and one twip further is already inside the
    // second.
    EXPECT_EQ(Access::findColAt(grid, 2134, 1, 2), 1);
    EXPECT_EQ(Access::findColAt(grid, 2135, 1, 2), 2);
}

TEST(HitTests, WithoutColumnsEveryPointPastZeroGivesZero)
{
    QGrid2 grid;
    shape(grid, {{500}, {}, 1, 2, 1, 2, 0, 1});
    // Without columns the body's left and right edges are both 0, so x = 1 lies to its right and
    // the answer is Hi capped at the column count, 0.
    EXPECT_EQ(Access::findColAt(grid, 1, 1, 0), 0);
    EXPECT_EQ(Access::findColAt(grid, 5000, 1, 5), 0);
    EXPECT_EQ(Access::findColAt(grid, 0, 1, 5), 1) << "at the body's left edge: Lo";
}

TEST(HitTests, EveryColumnOfAWideBodyIsFoundAtItsMiddleAndZoomCounts)
{
    QGrid2 grid;
    std::vector<float> widths;
    for (int i = 0; i < 37; ++i)
        widths.push_back(float(200 + (i * 97) % 700));
    shape(grid, {{500}, widths, 1, 2, 1, 2, 0, 1.5f});
    // Edges are summed in display twips: column 1 starts at 1701 and is 200 * 1.5 = 300 wide, so
    // its middle is 1851. Middles keep the test clear of shared edges and of rounding in the
    // running sum.
    float left = 1134 * 1.5f;
    for (vb::Long c = 1; c <= 37; ++c) {
        const float width = widths[size_t(c - 1)] * 1.5f;
        EXPECT_EQ(Access::findColAt(grid, left + width / 2, 1, 37), c);
        left += width;
    }
}

TEST(HitTests, AColumnMissingFromItsListIsPassedOverWithoutHanging)
{
    QGrid2 grid;
    std::vector<float> widths(9, 1000);
    shape(grid, {{500}, widths, 1, 2, 1, 2, 0, 1});
    // ChangeRc is not run again, so the other columns keep their places and numbers. Column 5 is
    // the middle of 1..9, where a search by halves meets the gap at once.
    Access::colList(grid).Remove(5);
    const vb::Long found = Access::findColAt(grid, 1134 + 6500, 1, 9); // inside column 7
    EXPECT_EQ(found, 7);
}

TEST(MakeText, SplitsAtCrLfOnly)
{
    QGrid2 grid;
    struct Case
    {
        QString text;
        QStringList lines;
    };
    // A break at the end opens one more, empty line, so two breaks alone give three lines. Empty
    // text still gives one line, and a lone CR or LF stays inside its line.
    const Case cases[] = {
        {u"a"_s, {u"a"_s}},
        {u"a\r\nb"_s, {u"a"_s, u"b"_s}},
        {u"a\r\n"_s, {u"a"_s, QString()}},
        {QString(), {QString()}},
        {u"a\rb\nc"_s, {u"a\rb\nc"_s}},
        {u"\r\n\r\n"_s, {QString(), QString(), QString()}},
        {u"公路\r\n桥梁"_s, {u"公路"_s, u"桥梁"_s}},
    };
    for (const Case &c : cases) {
        const auto lines = Access::makeText(grid, c.text);
        // Stops before the pointer is used if no text object came back.
        ASSERT_TRUE(lines);
        EXPECT_EQ(lines->texts(), c.lines) << c.text.toStdString();
    }
}

} // namespace

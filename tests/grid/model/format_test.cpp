// Fonts and how a font change reaches the cells; colours, lines and the title lines.
#include "gridtesting.h"

#include "platform/automation/dispatch.h"

using namespace Qt::StringLiterals;
using lattix::QGrid2Access;

namespace {

// Checks how a change to one of the grid's font objects travels to cells and merged ranges, and
// how the setters for colours, line widths and titles store, notify and repaint. The fixture takes
// the default grid and gives a merged range in the body and in each band 20 points, and body cell
// (2, 2) 14 points, so a size that survives shows what a change did not reach. Tests then act
// through a font object, a setter or the automation dispatch, and read back cells, ranges, the
// paint counter, the notified names and the boxes. PaintMe matters throughout: a font changed
// while it is off stays in the font object.
class FormatTest : public gridtesting::GridTest
{
protected:
    // A body range and a band range with fonts of their own.
    void SetUp() override
    {
        GridTest::SetUp();
        bodyRange = mergeFirstRow(*grid.Cells, *grid.MergedRanges);
        subRange = mergeFirstRow(*grid.SubCells, *grid.SubRanges);
        footRange = mergeFirstRow(*grid.FootCells, *grid.FootRanges);
        for (const auto &range : {bodyRange, subRange, footRange})
            range->setFontSize(20);
        // In a body of 3 columns this is key (2 - 1) * 3 + 2 = 5, which is why 14 stands fifth in
        // the size lists below.
        grid.Cell(2, 2)->setFontSize(14);
        expectConsistent();
    }
    // Columns 1 and 2 of row 1 merged, as a merge leaves them.
    static std::shared_ptr<lattix::MergedRange> mergeFirstRow(lattix::Cells &cells, lattix::MergedRanges &ranges)
    {
        // The range goes under key 1, the key of its top-left cell, and the cells name that same
        // key as their MergedRangeID; the consistency check at the end of SetUp relies on the two
        // agreeing.
        auto range = ranges.Add(1);
        range->BeginRow = 1;
        range->BeginCol = 1;
        range->EndRow = 1;
        range->EndCol = 2;
        // Cells are numbered row by row, so keys 1 and 2 are the first two columns of row 1 in the
        // body and in a band alike.
        for (const vb::Long key : {1, 2}) {
            cells.Item(key)->Merged = true;
            cells.Item(key)->MergedRangeID = 1;
        }
        return range;
    }
    // Font sizes by cell key.
    static QList<float> sizes(const lattix::Cells &cells)
    {
        QList<float> result;
        // Keys start at 1, so the size of key k lands at list position k - 1.
        for (vb::Long key = 1; key <= cells.Count(); ++key)
            result << cells.Item(key)->FontSize();
        return result;
    }
    std::shared_ptr<lattix::MergedRange> bodyRange, subRange, footRange;
};

TEST_F(FormatTest, BodyFontReachesEveryCellAndRangeWhilePainting)
{
    const int before = paints();
    grid.Font()->setSize(9);
    // All six cells of the 2 x 3 body take the size, including the one the fixture had set to 14.
    EXPECT_EQ(sizes(*grid.Cells), QList<float>(6, 9.0f));
    EXPECT_EQ(bodyRange->FontSize(), 9.0f);
    // The whole change costs one repaint, not one for each cell reached.
    EXPECT_EQ(paints(), before + 1);
    grid.Font()->setBold(true);
    for (const auto &cell : *grid.Cells)
        EXPECT_TRUE(cell->FontBold());
    EXPECT_TRUE(bodyRange->FontBold());
    // The bands are not touched.
    EXPECT_EQ(sizes(*grid.SubCells), QList<float>(2, 12.0f));
    EXPECT_TRUE(boxes().isEmpty()) << (boxes().value(0).title + boxes().value(0).text).toStdString();
}

TEST_F(FormatTest, FontChangedWhileNotPaintingStaysWithTheFont)
{
    grid.PaintMe = false;
    grid.Font()->setBold(true);
    grid.Font()->setSize(16);
    // Turning PaintMe back on replays nothing: the cells stay as they were and the paint count
    // remains 0.
    grid.PaintMe = true;
    for (const auto &cell : *grid.Cells)
        EXPECT_FALSE(cell->FontBold());
    EXPECT_EQ(grid.Cell(2, 2)->FontSize(), 14.0f);
    EXPECT_EQ(paints(), 0);
    EXPECT_EQ(grid.Font()->Size(), 15.75); // as the screen realises 16 points
}

TEST_F(FormatTest, BandFontsReachTheBandCellsButNotTheBandRanges)
{
    grid.SubTitleFont()->setSize(9);
    EXPECT_EQ(sizes(*grid.SubCells), QList<float>(2, 9.0f));
    // The band range keeps the fixture's 20 points, whereas the same kind of change to the body
    // font does reach the body range.
    EXPECT_EQ(subRange->FontSize(), 20.0f);
    grid.FootFont()->setName(u"黑体"_s);
    for (const auto &cell : *grid.FootCells)
        EXPECT_EQ(cell->FontName(), u"黑体"_s);
    EXPECT_EQ(footRange->FontName(), u"宋体"_s);
    EXPECT_EQ(sizes(*grid.Cells), QList<float>({12, 12, 12, 12, 14, 12}));
}

// Only while PaintMe is True: the band fonts changed meanwhile reach no band cell, and switching PaintMe
// on afterwards does not bring the change either.
TEST_F(FormatTest, BandFontsReachNoCellWhileNotPainting)
{
    grid.PaintMe = false;
    grid.SubTitleFont()->setSize(9);
    grid.FootFont()->setBold(true);
    // The local font is assigned as a whole while PaintMe is off, so the assignment path is held
    // to the same rule as changes made on the owned object.
    gdi::StdFont given;
    given.setName(u"黑体"_s);
    grid.setFootFont(&given);
    grid.PaintMe = true;

    EXPECT_EQ(sizes(*grid.SubCells), QList<float>(2, 12.0f));
    for (const auto &cell : *grid.FootCells) {
        EXPECT_FALSE(cell->FontBold());
        EXPECT_EQ(cell->FontName(), u"宋体"_s);
    }
    EXPECT_EQ(grid.FootFont()->Name(), u"黑体"_s); // the font object itself has changed
    EXPECT_EQ(paints(), 0);

    grid.FootFont()->setItalic(true); // the next change while painting brings the whole font
    for (const auto &cell : *grid.FootCells) {
        EXPECT_TRUE(cell->FontItalic());
        EXPECT_EQ(cell->FontName(), u"黑体"_s);
    }
    EXPECT_EQ(footRange->FontName(), u"宋体"_s);
    EXPECT_EQ(paints(), 1);
}

TEST_F(FormatTest, TitleFontsOnlyRepaint)
{
    const int before = paints();
    grid.TitleFont()->setSize(24);
    grid.HighWayFont()->setItalic(true);
    EXPECT_EQ(paints(), before + 2);
    EXPECT_EQ(sizes(*grid.Cells), QList<float>({12, 12, 12, 12, 14, 12}));
}

TEST_F(FormatTest, AssigningAFontCopiesItIntoTheOwnedObject)
{
    // The pointer is kept to show that the setter fills the existing object instead of replacing
    // it.
    gdi::StdFont *owned = grid.Font();
    gdi::StdFont given;
    given.setName(u"黑体"_s);
    given.setSize(16);
    given.setBold(true);
    grid.setFont(&given);
    EXPECT_EQ(grid.Font(), owned);
    EXPECT_EQ(owned->Name(), u"黑体"_s);
    // Compared with the given font's own reading, not with 16, because a font object reports the
    // realised size, here 15.75.
    EXPECT_EQ(owned->Size(), given.Size());
    EXPECT_TRUE(owned->Bold());
    EXPECT_EQ(notifiedByTheSetter(), QStringList(u"Font"_s));
    EXPECT_EQ(grid.Cell(1, 1)->FontName(), u"黑体"_s);
    EXPECT_TRUE(bodyRange->FontBold());

    given.setSize(30); // the given object is not kept
    EXPECT_EQ(owned->Size(), 15.75);

    // This put goes by dispatch id with the font wrapped in a QVariant; the title font taking 30
    // points shows which property was reached.
    automation::putProperty(grid, lattix::QGrid2::dispatchInterface(), 0x68030026, QVariant::fromValue(&given));
    EXPECT_EQ(grid.TitleFont()->Size(), 30.0);
    // The list has not been cleared since the first assignment, so its Font entry still comes
    // first.
    EXPECT_EQ(notifiedByTheSetter(), QStringList({u"Font"_s, u"TitleFont"_s}));
}

TEST_F(FormatTest, FontSetterWithoutAnObjectFailsBeforeCopying)
{
    // A try block is used because the error number is checked as well as the throw; FAIL() leaves
    // the test if the setter returns normally.
    try {
        grid.setSubTitleFont(nullptr);
        FAIL() << "no error";
    } catch (const vb::RuntimeError &error) {
        EXPECT_EQ(error.number(), vb::ErrorNumber::ObjectNotSet);
    }
    EXPECT_EQ(grid.SubTitleFont()->Name(), u"宋体"_s);
    EXPECT_TRUE(notified.isEmpty());
}

// The font object reports the size the screen realises, and the cells take that size.
TEST_F(FormatTest, CellsTakeTheRealisedFontSize)
{
    grid.Font()->setSize(10.5);
    EXPECT_EQ(grid.Cell(1, 1)->FontSize(), 10.5f);
    grid.Font()->setSize(11);
    // The figures agree with whole pixels at 96 to the inch: 11 points are 14.67 pixels, rounded
    // to 15, which is 11.25 points, while 10.5 points are exactly 14 pixels and stay as given.
    EXPECT_EQ(grid.Font()->Size(), 11.25);
    EXPECT_EQ(grid.Cell(1, 1)->FontSize(), 11.25f);
}

TEST_F(FormatTest, FontRuleFailureShowsTheBoxAndDoesNotRepaint)
{
    // Without the range collection the font change gets through the cells and then fails on the
    // missing object, which leaves a half-applied state to examine.
    grid.MergedRanges.reset();
    const int before = paints();
    grid.Font()->setSize(9);
    // The error does not reach the caller of setSize; it is trapped and shown under the routine's
    // label.
    EXPECT_EQ(boxes(), QList<ui::MessageBox>({failure(u"mFont_FontChanged"_s,
                                                      vb::runtimeErrorText(vb::ErrorNumber::ObjectNotSet))}));
    EXPECT_EQ(grid.Cell(1, 1)->FontSize(), 9.0f); // the cells before the failure keep the new font
    EXPECT_EQ(paints(), before);
}

TEST_F(FormatTest, BlackShadingBecomesGrey)
{
    grid.setSubShadeColor(0);
    grid.setFootShadeColor(0);
    EXPECT_EQ(grid.SubShadeColor(), 13421772);
    EXPECT_EQ(grid.FootShadeColor(), 13421772);
    // Exactly 0 is replaced by the grey 204, 204, 204; the nearly black 1 is stored as given.
    grid.setSubShadeColor(1);
    EXPECT_EQ(grid.SubShadeColor(), 1);
    EXPECT_EQ(notifiedByTheSetter(), QStringList({u"SubShadeColor"_s, u"FootShadeColor"_s, u"SubShadeColor"_s}));
}

// Every plain setter stores, notifies under its own name and repaints while PaintMe is True; the shadow
// and border colours of the sheet never repaint. None of them marks the layout.
TEST_F(FormatTest, PlainSettersStoreNotifyAndRepaint)
{
    const struct
    {
        QString name;
        QVariant value;
        bool repaints;
    } cases[] = {
        {u"BorderLineWidth"_s, 3, true},     {u"InsideLineWidth"_s, 0, true},
        {u"GridColor"_s, 255, true},         {u"TitleColor"_s, 65280, true},
        {u"HighWayColor"_s, 1, true},        {u"SubTitleColor"_s, 2, true},
        {u"FootColor"_s, 3, true},           {u"Title"_s, u"人员表"_s, true},
        {u"HighWayTitle"_s, u"某某高速公路"_s, true}, {u"TitleHeight"_s, 0.0f, true},
        {u"HighWayHeight"_s, 600.5f, true},  {u"BackColor"_s, 65535, true},
        {u"BackColorBk"_s, 8421504, true},   {u"ShadeColor"_s, 128, false},
        {u"BorderColor"_s, 64, false},
    };
    const automation::Interface &iface = lattix::QGrid2::dispatchInterface();
    // Lowered once before the loop, so the check in each pass would catch any setter that raises
    // the flag.
    QGrid2Access::setLayoutDirty(grid, false);
    for (const auto &c : cases) {
        // Emptied for each case, so the list can be compared with exactly one name.
        notified.clear();
        const int before = paints();
        automation::putProperty(grid, iface, c.name, c.value);
        EXPECT_EQ(automation::getProperty(grid, iface, c.name), c.value) << qPrintable(c.name);
        EXPECT_EQ(notified, QStringList(c.name)) << qPrintable(c.name);
        EXPECT_EQ(paints(), before + (c.repaints ? 1 : 0)) << qPrintable(c.name);
        EXPECT_FALSE(layoutDirty()) << qPrintable(c.name);
    }
    grid.PaintMe = false;
    grid.setGridColor(7);
    // Of the 15 cases two do not repaint, which leaves 13; the change made with PaintMe off adds
    // none.
    EXPECT_EQ(paints(), 13);
}

TEST_F(FormatTest, SheetColourAlsoColoursThePickLists)
{
    grid.setBackColor(vb::rgb(255, 255, 0));
    // The lists take the sheet colour in their Base role, while the colour behind the sheet goes
    // to the Window role of the control itself.
    for (const QListWidget *list : {&QGrid2Access::lstHege(grid), &QGrid2Access::lstRiQi(grid),
                                    &QGrid2Access::lstUnit(grid)})
        EXPECT_EQ(list->palette().color(QPalette::Base), QColor(255, 255, 0));
    grid.setBackColorBk(vb::rgb(10, 20, 30));
    EXPECT_EQ(grid.palette().color(QPalette::Window), QColor(10, 20, 30));
}

TEST(CornerOrderTest, MinOfAndMaxOfTakeTheFirstOnATie)
{
    const struct
    {
        // Each row gives the two inputs, then the smaller and the larger; 7 and -2 appear in both
        // orders, so the result may not depend on which comes first.
        vb::Long a, b, min, max;
    } cases[] = {{5, 5, 5, 5}, {7, -2, -2, 7}, {-2, 7, -2, 7}, {0, 0, 0, 0}};
    for (const auto &c : cases) {
        EXPECT_EQ(QGrid2Access::minOf(c.a, c.b), c.min);
        EXPECT_EQ(QGrid2Access::maxOf(c.a, c.b), c.max);
    }
}

} // namespace

/*
 * Checks how a grid's properties travel through a property bag: which keys are written, in what
 * order and as what type, and what a grid makes of them on reading. A bag is filled from the
 * fixture's grid, by hand, or left empty, and mostly read into a second grid so that nothing
 * carries over. Writing leaves out values equal to their defaults, and reading puts the default in
 * for a missing key, so both sides have to agree on the defaults. A number out of bounds is
 * replaced silently, while a value that cannot be converted ends the reading with a box.
 */
#include "../model/gridtesting.h"

#include "platform/automation/propertybag.h"
#include "platform/gdi/fonts.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

class PropertyBagTest : public gridtesting::GridTest
{
};

// The order counts: the list is compared with the bag's keys as a whole, so a new property belongs
// at the position where it is written.
const QStringList allKeys{
    u"ZoomFactor"_s, u"PageWidth"_s, u"PageHeight"_s, u"Rows"_s, u"Cols"_s, u"FixedRows"_s, u"FixedCols"_s,
    u"SubRows"_s, u"SubCols"_s, u"FootRows"_s, u"FootCols"_s, u"SubRowHeight"_s, u"FootRowHeight"_s, u"OffsetL"_s,
    u"OffsetT"_s, u"OffsetR"_s, u"OffsetB"_s, u"InsideLineWidth"_s, u"BorderLineWidth"_s, u"Title"_s,
    u"HighWayTitle"_s, u"TitleHeight"_s, u"HighWayHeight"_s,
    u"TitleFont.Name"_s, u"TitleFont.Size"_s, u"TitleFont.Bold"_s, u"TitleFont.Italic"_s,
    u"TitleFont.Strikethrough"_s, u"TitleFont.Underline"_s,
    u"SubTitleFont.Name"_s, u"SubTitleFont.Size"_s, u"SubTitleFont.Bold"_s, u"SubTitleFont.Italic"_s,
    u"SubTitleFont.Strikethrough"_s, u"SubTitleFont.Underline"_s,
    u"HighWayFont.Name"_s, u"HighWayFont.Size"_s, u"HighWayFont.Bold"_s, u"HighWayFont.Italic"_s,
    u"HighWayFont.Strikethrough"_s, u"HighWayFont.Underline"_s,
    u"Font.Name"_s, u"Font.Size"_s, u"Font.Bold"_s, u"Font.Italic"_s, u"Font.Strikethrough"_s, u"Font.Underline"_s,
    u"FootFont.Name"_s, u"FootFont.Size"_s, u"FootFont.Bold"_s, u"FootFont.Italic"_s,
    u"FootFont.Strikethrough"_s, u"FootFont.Underline"_s,
    u"TitleColor"_s, u"SubTitleColor"_s, u"FootColor"_s, u"GridColor"_s, u"BackColor"_s, u"BackColorBk"_s,
    u"SubShadeColor"_s, u"FootShadeColor"_s, u"BorderColor"_s, u"ShadeColor"_s,
};

TEST_F(PropertyBagTest, EveryKeyThatDiffersFromItsDefaultIsWrittenInOrder)
{
    // Guards the list itself: 23 page, count, size and title keys, 5 fonts with 6 keys each, and
    // 10 colours make 63.
    ASSERT_EQ(allKeys.size(), 63);
    // Each value from here on must differ from the reading default, such as 5 rows against 2, or
    // its key would be missing from the bag. Title and HighWayTitle are not set, so the test
    // relies on the titles the grid starts with.
    grid.setRows(5);
    grid.setCols(4);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setSubRows(2);
    grid.setSubCols(3);
    grid.setFootRows(2);
    grid.setFootCols(3);
    grid.setZoomFactor(1.25f);
    grid.setPageWidth(12000);
    grid.setPageHeight(17000);
    grid.setSubRowHeight(300);
    grid.setFootRowHeight(300);
    grid.setOffsetL(1200);
    grid.setOffsetT(2000);
    grid.setOffsetR(1000);
    grid.setOffsetB(1000);
    grid.setInsideLineWidth(2);
    grid.setBorderLineWidth(4);
    grid.setTitleHeight(500);
    grid.setHighWayHeight(300);
    // Changes all six parts of each font, since every part has a key of its own and is left out
    // when it equals its default.
    for (gdi::StdFont *font : {grid.TitleFont(), grid.SubTitleFont(), grid.HighWayFont(), grid.Font(), grid.FootFont()}) {
        font->setName(u"仿宋"_s);
        font->setSize(9);
        font->setBold(true);
        font->setItalic(true);
        font->setStrikethrough(true);
        font->setUnderline(true);
    }
    // The colours get 1 to 10 in turn, so GridColor becomes 4 and ShadeColor 10. None is 0, the
    // default of GridColor, and no two are alike, so a colour read into the wrong property shows
    // up.
    int colour = 1;
    for (auto set : {&lattix::QGrid2::setTitleColor, &lattix::QGrid2::setSubTitleColor, &lattix::QGrid2::setFootColor,
                     &lattix::QGrid2::setGridColor, &lattix::QGrid2::setBackColor, &lattix::QGrid2::setBackColorBk,
                     &lattix::QGrid2::setSubShadeColor, &lattix::QGrid2::setFootShadeColor,
                     &lattix::QGrid2::setBorderColor, &lattix::QGrid2::setShadeColor})
        (grid.*set)(colour++);
    automation::PropertyBag bag;
    grid.UserControl_WriteProperties(bag);
    EXPECT_EQ(bag.keys(), allKeys);

    // The second grid is compared by writing it out again, which covers all 63 keys without
    // calling a getter for each.
    lattix::QGrid2 other;
    other.UserControl_ReadProperties(bag);
    automation::PropertyBag again;
    other.UserControl_WriteProperties(again);
    for (const QString &key : allKeys)
        EXPECT_EQ(again.ReadProperty(key), bag.ReadProperty(key)) << qPrintable(key);
    EXPECT_TRUE(other.PaintMe);
    EXPECT_EQ(other.Cols(), 4);
    // The last cell of a 2 x 3 band: reading has to create the cells as well as set the counts.
    EXPECT_EQ(other.SubCell(2, 3)->Row, 2);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(PropertyBagTest, AnEmptyBagReadsAsTheDefaults)
{
    lattix::QGrid2 fresh;
    fresh.UserControl_ReadProperties(automation::PropertyBag());
    // The fields are read straight from the page, so the checks see the stored values and not what
    // a getter might return.
    const lattix::GridPage &g = fresh.page();
    EXPECT_EQ(g.m_zoomFactor, 1);
    EXPECT_EQ(g.m_pageWidth, 11907);
    // The f suffix is needed: 16839.9 as a double is not the value a float field holds, and the
    // comparison would fail.
    EXPECT_EQ(g.m_pageHeight, 16839.9f);
    EXPECT_EQ(fresh.Rows(), 2);
    EXPECT_EQ(fresh.Cols(), 2);
    EXPECT_EQ(fresh.SubRows(), 1);
    EXPECT_EQ(fresh.SubCols(), 2);
    EXPECT_EQ(fresh.FootRows(), 1);
    EXPECT_EQ(fresh.FootCols(), 2);
    EXPECT_EQ(fresh.FixedRows(), 0);
    EXPECT_EQ(g.m_subRowHeight, 340.2f);
    EXPECT_EQ(g.m_footRowHeight, 453.6f);
    // The parentheses around both arrays keep their commas from being taken as further macro
    // arguments.
    EXPECT_EQ((std::array{g.m_offsetL, g.m_offsetT, g.m_offsetR, g.m_offsetB}),
              (std::array<vb::Single, 4>{1134, 2268, 1134, 1134}));
    EXPECT_EQ(g.m_insideLineWidth, 1);
    EXPECT_EQ(g.m_borderLineWidth, 3);
    EXPECT_EQ(g.m_title, QString());
    EXPECT_EQ(g.m_titleHeight, 567);
    EXPECT_EQ(g.m_highWayHeight, 340.2f);
    // Sizes as the screen realises them.
    EXPECT_EQ(g.m_titleFont, (gdi::Font{u"黑体"_s, gdi::realisedPointSize(20)}));
    // 12 points are expected unchanged, whereas the 20 and 16 point fonts are compared after
    // realisedPointSize.
    EXPECT_EQ(g.m_subTitleFont, (gdi::Font{u"宋体"_s, 12}));
    EXPECT_EQ(g.m_highWayFont, (gdi::Font{u"黑体"_s, gdi::realisedPointSize(16)}));
    EXPECT_EQ(g.m_bodyFont, (gdi::Font{u"宋体"_s, 12}));
    EXPECT_EQ(g.m_footFont, (gdi::Font{u"宋体"_s, 12}));
    EXPECT_EQ(g.m_backColor, 0xFFFFFF);
    EXPECT_EQ(g.m_backColorBk, 0x666666);
    EXPECT_EQ(g.m_subShadeColor, 0xCCCCCC);
    EXPECT_EQ(g.m_footShadeColor, 0xCCCCCC);
    EXPECT_EQ(g.m_gridColor, 0);
    EXPECT_TRUE(fresh.PaintMe);
}

TEST_F(PropertyBagTest, ANewGridWritesWhatDiffersFromTheDefaults)
{
    automation::PropertyBag bag;
    grid.UserControl_WriteProperties(bag); // 3 columns, border 2, title height 453.6 and the rest of the start
    EXPECT_TRUE(bag.contains(u"Cols"_s));
    // A new grid has 3 columns but the reading default is 2, so the key is written; Rows equals
    // its default of 2 and is left out.
    EXPECT_EQ(bag.ReadProperty(u"Cols"_s), QVariant(3));
    EXPECT_FALSE(bag.contains(u"Rows"_s));
    EXPECT_EQ(bag.ReadProperty(u"BorderLineWidth"_s), QVariant(2));
    EXPECT_EQ(bag.ReadProperty(u"TitleHeight"_s), QVariant(453.6f));
    EXPECT_EQ(bag.ReadProperty(u"HighWayFont.Size"_s), automation::fontSizeValue(12));

    // With 2 columns the key disappears. The reading grid starts with 3 columns like any new one,
    // so it ends with 2 only if a missing key actively sets the default.
    grid.setCols(2);
    automation::PropertyBag two;
    grid.UserControl_WriteProperties(two);
    EXPECT_FALSE(two.contains(u"Cols"_s));
    lattix::QGrid2 other;
    other.UserControl_ReadProperties(two);
    EXPECT_EQ(other.Cols(), 2);
}

TEST_F(PropertyBagTest, ASubTitleFontTravelsAsNameCurrencySizeAndFlags)
{
    grid.SubTitleFont()->setName(u"黑体"_s);
    grid.SubTitleFont()->setSize(10.5);
    grid.SubTitleFont()->setBold(true);
    automation::PropertyBag bag;
    grid.UserControl_WriteProperties(bag);
    EXPECT_EQ(bag.ReadProperty(u"SubTitleFont.Name"_s), QVariant(u"黑体"_s));
    // Currency is a whole number of ten-thousandths, so 10.5 points travel as 10.5 * 10000 =
    // 105000.
    EXPECT_EQ(bag.ReadProperty(u"SubTitleFont.Size"_s),
              QVariant::fromValue(vb::Variant::currency(105000)));
    EXPECT_EQ(bag.ReadProperty(u"SubTitleFont.Bold"_s), QVariant(true));
    lattix::QGrid2 other;
    other.UserControl_ReadProperties(bag);
    EXPECT_EQ(other.SubTitleFont()->Name(), u"黑体"_s);
    EXPECT_EQ(other.SubTitleFont()->Size(), 10.5);
    EXPECT_TRUE(other.SubTitleFont()->Bold());
}

TEST_F(PropertyBagTest, TheBagsBackColourPassesThePickListsBy)
{
    automation::PropertyBag bag;
    bag.WriteProperty(u"BackColor"_s, 0xC0C0C0);
    lattix::QGrid2 other;
    // Taken before the reading for comparison: the bag's BackColor has to reach the grid's own
    // property and leave the list's palette as it was.
    const QColor listBase = lattix::QGrid2Access::lstUnit(other).palette().color(QPalette::Base);
    other.UserControl_ReadProperties(bag);
    EXPECT_EQ(other.BackColor(), 0xC0C0C0);
    EXPECT_EQ(lattix::QGrid2Access::lstUnit(other).palette().color(QPalette::Base), listBase);
}

// A bag is read past the setters, but not past the page's bounds: zoom 40 on A4 took 20 s and 5.5 GB to draw.
// A value the setters or the table file would refuse reads as the key's default, a zoom too large for the
// page as the largest its setter takes, with no box.
TEST_F(PropertyBagTest, ValuesBeyondThePagesBoundsReadAsTheKeysDefaults)
{
    // NaN needs its own case because every ordering comparison with it is false, so a check for
    // "too small or too large" would let it pass.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    automation::PropertyBag bag;
    // The values fail in different ways: far too large, negative, not a number, infinite, and with
    // 34021 just one above the limit of 34020.
    bag.WriteProperty(u"ZoomFactor"_s, 40.0f);
    bag.WriteProperty(u"PageHeight"_s, 1e30f);
    bag.WriteProperty(u"SubRowHeight"_s, -1.0f);
    bag.WriteProperty(u"FootRowHeight"_s, 34021.0f);
    bag.WriteProperty(u"OffsetL"_s, nan);
    bag.WriteProperty(u"OffsetB"_s, -1e30f);
    bag.WriteProperty(u"InsideLineWidth"_s, 1 << 30);
    bag.WriteProperty(u"BorderLineWidth"_s, -3);
    bag.WriteProperty(u"TitleHeight"_s, std::numeric_limits<float>::infinity());
    bag.WriteProperty(u"TitleFont.Size"_s, automation::fontSizeValue(1e12));
    bag.WriteProperty(u"Font.Size"_s, -9.0);
    lattix::QGrid2 fresh;
    fresh.UserControl_ReadProperties(bag);
    const lattix::GridPage &g = fresh.page();
    // The height sets this limit, since the width alone would allow 34020 / 11907, about 2.86. It
    // is the default height that counts, because the 1e30 in the bag is refused.
    EXPECT_EQ(g.m_zoomFactor, 2.02f); // 34020 / 16839.9, cut to two decimals
    EXPECT_EQ(g.m_pageHeight, 16839.9f);
    EXPECT_EQ(g.m_subRowHeight, 340.2f);
    EXPECT_EQ(g.m_footRowHeight, 453.6f);
    EXPECT_EQ(g.m_offsetL, 1134);
    EXPECT_EQ(g.m_offsetB, 1134);
    EXPECT_EQ(g.m_insideLineWidth, 1);
    EXPECT_EQ(g.m_borderLineWidth, 3);
    EXPECT_EQ(g.m_titleHeight, 567);
    // The size far too large falls back to 20 points, and the negative one below to 12, each the
    // default of its own font.
    EXPECT_EQ(g.m_titleFont.size, gdi::realisedPointSize(20));
    EXPECT_EQ(g.m_bodyFont.size, 12);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(PropertyBagTest, AnUnreadableValueStopsTheReadingWithoutARepaint)
{
    automation::PropertyBag bag;
    // The three keys stand before, at and after the point of failure in the reading order. The
    // width is therefore kept, Rows cannot be converted to a number, and SubRowHeight is never
    // reached.
    bag.WriteProperty(u"PageWidth"_s, 12345.0f);
    bag.WriteProperty(u"Rows"_s, u"很多"_s);
    bag.WriteProperty(u"SubRowHeight"_s, 500.0f);
    lattix::QGrid2 other;
    // Cleared first because a completed reading sets it; finding it still false shows that the
    // reading ended early.
    other.PaintMe = false;
    const int before = lattix::QGrid2Access::paintCount(other);
    other.UserControl_ReadProperties(bag);
    // An ASSERT, since the next lines index the first box and must not run on an empty list.
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].title, u"Errer Code:UserControl_ReadProperties"_s);
    EXPECT_TRUE(boxes()[0].text.startsWith(u"部件发生异常！\r\n"_s));
    EXPECT_EQ(other.PageWidth(), 12345.0f);
    // Compared with the bag's 500 only: what matters is that the value after the failure was not
    // taken over.
    EXPECT_NE(other.SubRowHeight(), 500.0f);
    EXPECT_FALSE(other.PaintMe);
    EXPECT_EQ(lattix::QGrid2Access::paintCount(other), before);
}

} // namespace

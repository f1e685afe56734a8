// The page's own operations on a page no control shows: the host's text writes, the dimension puts with
// their refusals, and the page a new control starts from.
#include "gridtesting.h"

#include "grid/model/newpage.h"
#include "grid/model/pagedimensions.h"
#include "grid/model/pagefonts.h"
#include "grid/model/pagetext.h"
#include "grid/store/tablefile.h"

#include <cmath>

using namespace Qt::StringLiterals;
using lattix::CellRegionKind;
using lattix::TextWrite;
using gridtesting::scripted;

namespace {

// A page of its own, apart from the control that made it: a 3 x 4 body with (2, 2)-(2, 3) merged and (3, 4)
// locked, two sub-title and two foot cells, each with a text.
class PageOperationsTest : public gridtesting::GridTest
{
protected:
    // The first test also calls this by hand before each of its cases, so it has to put every text
    // and lock back and build the page anew, whatever an earlier case wrote.
    void SetUp() override
    {
        GridTest::SetUp();
        grid.PaintMe = false;
        grid.setRows(3);
        grid.setCols(4);
        grid.setSubCols(2);
        grid.setFootCols(2);
        grid.GotFocus = true; // the body merges
        vb::Long fromRow = 2, fromCol = 2, toRow = 2, toCol = 3;
        grid.MergeCell(fromRow, fromCol, toRow, toCol);
        grid.MergedRange(2, 2)->setText(u"合并"_s);
        grid.setCellText(1, 1, u"甲"_s);
        grid.setSubCellText(1, 2, u"乙"_s);
        grid.setFootCellText(1, 1, u"丙"_s);
        // Writing the control's page and reading it back onto a fresh one gives a page with cells
        // of its own, so what a test writes to it does not show up in the control.
        page = lattix::tablefile::read(lattix::tablefile::write(grid.page(), {}), lattix::newControlPage()).page;
        // The lock is set after the read and on the page's own cell, so the control's (3, 4) is
        // still open here.
        page.Cells->Item(lattix::cellKey(3, 4, 4))->setAlreadyEncrypt(true);
        scripted().clearBoxes();
    }

    QString textAt(CellRegionKind region, vb::Long row, vb::Long col) const
    {
        const auto target = lattix::textTarget(page, region, row, col);
        return target ? target->item().Text() : u"<none>"_s;
    }

    lattix::GridPage page;
};

TEST_F(PageOperationsTest, AHostsTextGoesToTheCellOrTheRangeCoveringIt)
{
    // A place outside the region is not an error: row 4 of 3 rows and foot cell 3 of 2 both report
    // Unchanged, as does writing the text a cell already has.
    const struct
    {
        CellRegionKind region;
        vb::Long row, col;
        QString text;
        TextWrite result;
        QString shown; // what the region then shows there
    } cases[] = {
        {CellRegionKind::Body, 1, 1, u"新"_s, TextWrite::Written, u"新"_s},
        {CellRegionKind::Body, 1, 1, u"甲"_s, TextWrite::Unchanged, u"甲"_s},
        {CellRegionKind::Body, 2, 3, u"改"_s, TextWrite::Written, u"改"_s}, // the range's text
        {CellRegionKind::Body, 3, 4, u"锁"_s, TextWrite::Locked, QString()},
        {CellRegionKind::Body, 4, 1, u"外"_s, TextWrite::Unchanged, u"<none>"_s},
        {CellRegionKind::Sub, 1, 2, u"丁"_s, TextWrite::Written, u"丁"_s},
        {CellRegionKind::Foot, 1, 1, u"戊"_s, TextWrite::Written, u"戊"_s},
        {CellRegionKind::Foot, 1, 3, u"外"_s, TextWrite::Unchanged, u"<none>"_s},
    };
    for (const auto &c : cases) {
        // Without a fresh page the second case would find the first case's text in (1, 1) and
        // report Written instead of Unchanged.
        SetUp();
        EXPECT_EQ(lattix::writeCellText(page, c.region, c.row, c.col, c.text), c.result) << c.row << ',' << c.col;
        EXPECT_EQ(textAt(c.region, c.row, c.col), c.shown) << c.row << ',' << c.col;
    }
    EXPECT_TRUE(boxes().isEmpty()) << "the page shows nothing itself";
}

TEST_F(PageOperationsTest, ThePageWriterFillsAPageAsTheControlFillsItsOwn)
{
    // SetUp locked the page's cell only. The control's needs the same lock, or it would take the
    // last write of fill and the two files would differ.
    grid.Cell(3, 4)->setAlreadyEncrypt(true);
    // The parameter is generic because the writer and the control are unrelated types here that
    // share only the names of these setters.
    const auto fill = [](auto &filled) {
        filled.setCellText(2, 2, u"一"_s);
        filled.setSubCellText(1, 1, u"二"_s);
        filled.setFootCellText(1, 2, u"三"_s);
        filled.setCellText(3, 4, u"锁"_s);
    };
    lattix::PageWriter writer{page};
    // The writer goes first, as the boxes expected below are in that order: its notice, then the
    // control's.
    fill(writer);
    fill(grid);
    EXPECT_EQ(lattix::tablefile::write(page, {}), lattix::tablefile::write(grid.page(), {}));
    // The page hands its refusal to the installed notice; the control shows its own box.
    EXPECT_EQ(boxes(), QList<ui::MessageBox>({{lattix::lockedCellRefusal(), ui::Icon::Information, ui::Buttons::Ok,
                                               u"提示消息"_s},
                                              critical(lattix::lockedCellRefusal(), u"警告"_s)}));
}

TEST_F(PageOperationsTest, DimensionsAreRefusedWithTheControlsWordsAndTheirFloors)
{
    // A margin as large as the whole side exceeds that side less the opposite margin whenever the
    // opposite one is above zero, so these values are refused without naming a page size.
    const float width = page.m_pageWidth, height = page.m_pageHeight;
    const struct
    {
        // Each case pairs a setter with the field it writes, so one loop can check all four
        // margins. Left and top have a floor: 100 and 0 are both stored as 567, while the right
        // margin keeps its 100.
        lattix::Refused (*put)(lattix::GridPage &, vb::Single);
        vb::Single lattix::GridPage::*field;
        float value;
        float stored; // NAN: refused
        QString refusal;
    } cases[] = {
        {&lattix::setOffsetL, &lattix::GridPage::m_offsetL, 100, 567, {}},
        {&lattix::setOffsetT, &lattix::GridPage::m_offsetT, 0, 567, {}},
        {&lattix::setOffsetR, &lattix::GridPage::m_offsetR, 100, 100, {}},
        {&lattix::setOffsetL, &lattix::GridPage::m_offsetL, width, NAN, u"该数值不能大于页面宽度与右边距的差值！"_s},
        {&lattix::setOffsetT, &lattix::GridPage::m_offsetT, height, NAN, u"该数值不能大于页面高度与底边距的差值！"_s},
        {&lattix::setOffsetR, &lattix::GridPage::m_offsetR, NAN, NAN, u"该数值不能大于页面宽度与左边距的差值！"_s},
        {&lattix::setOffsetB, &lattix::GridPage::m_offsetB, height, NAN, u"该数值不能大于页面高度与顶边距的差值！"_s},
    };
    for (const auto &c : cases) {
        // Each case gets its own copy. A margin stored by one case would otherwise move the limit
        // for the opposite margin in a later one.
        lattix::GridPage copy = page;
        const vb::Single before = copy.*c.field;
        const lattix::Refused refused = c.put(copy, c.value);
        // NAN equals nothing, itself included, so the marker has to be tested with isnan.
        if (std::isnan(c.stored)) {
            // This has to stop the test on failure, since the next lines read through refused.
            ASSERT_TRUE(refused);
            EXPECT_EQ(refused->text, c.refusal);
            EXPECT_EQ(refused->caption, u"无效属性值"_s);
            EXPECT_EQ(copy.*c.field, before);
        } else {
            EXPECT_FALSE(refused);
            EXPECT_EQ(copy.*c.field, c.stored);
        }
    }

    // An empty result means the value was taken. Zero is a valid height, -1 is not, and row 4 does
    // not exist on a page of 3 rows.
    EXPECT_FALSE(lattix::setRowHeight(page, 3, 0));
    EXPECT_EQ(page.RowList->Item(3)->Height, 0.0f);
    EXPECT_EQ(lattix::setRowHeight(page, 4, 300)->caption, u"错误"_s);
    EXPECT_EQ(lattix::setRowHeight(page, 1, -1)->text, u"行高不能小于0！"_s);
    // The limit itself is allowed: 34021 is refused and 34020 is stored.
    EXPECT_EQ(lattix::setColWidth(page, 1, 34021)->text, u"列宽太大，要求不大于 34020 缇(600毫米)！"_s);
    EXPECT_FALSE(lattix::setColWidth(page, 4, 34020));
    EXPECT_EQ(page.ColList->Item(4)->Width, 34020.0f);
}

TEST(NewControlPage, IsThePageANewControlHolds)
{
    const lattix::QGrid2 grid;
    lattix::GridPage page = lattix::newControlPage();
    // Equal files cover what the table file writes; the fonts, colours, zoom and orientation are
    // then compared directly as well.
    EXPECT_EQ(lattix::tablefile::write(page, {}), lattix::tablefile::write(grid.page(), {}));
    for (auto font : {&lattix::GridPage::m_bodyFont, &lattix::GridPage::m_titleFont, &lattix::GridPage::m_subTitleFont,
                      &lattix::GridPage::m_highWayFont, &lattix::GridPage::m_footFont})
        EXPECT_EQ(page.*font, grid.page().*font);
    EXPECT_EQ(page.m_subShadeColor, grid.page().m_subShadeColor);
    EXPECT_EQ(page.m_footShadeColor, grid.page().m_footShadeColor);
    EXPECT_EQ(page.m_zoomFactor, grid.page().m_zoomFactor);
    EXPECT_EQ(page.Orientation, grid.page().Orientation);
    EXPECT_TRUE(page.CellPasswords && page.cUnits && page.Cells && page.FootColList);

    // Sizes as the control's font objects realise them.
    page.m_titleFont.size = 10.3;
    // The expected sizes are whole screen pixels of 15 twips, or 0.75 point: 10.3 points is 13.7
    // pixels, which becomes 14 and so 10.5 points. In the same way 11 points becomes 15 pixels, or
    // 11.25.
    lattix::realiseFonts(page);
    EXPECT_DOUBLE_EQ(page.m_titleFont.size, 10.5);
    lattix::setBoldAndSize(page.m_bodyFont, true, 11);
    EXPECT_TRUE(page.m_bodyFont.bold);
    EXPECT_DOUBLE_EQ(page.m_bodyFont.size, 11.25);
}

} // namespace

// The default blank table of ForceReset and the empty page of MakeEmpty.
#include "viewtesting.h"

#include "platform/cipher/defaultkey.h"


using namespace Qt::StringLiterals;
using lattix::QGrid2ViewAccess;
using viewtesting::scripted;

namespace {

class DefaultPage : public viewtesting::ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        grid.resize(900, 1250);
    }
};

// Moves zoom, title, cell contents, a merged range, a line, a text object and the focus flag away
// from their defaults first, so that the checks after ForceReset prove a reset and not an
// untouched start.
TEST_F(DefaultPage, ForceResetMakesTheCentred36By8Table)
{
    grid.PaintMe = false;
    grid.setZoomFactor(2);
    grid.setTitle(u"旧表"_s);
    grid.Cell(1, 1)->setText(u"旧内容"_s);
    grid.Cell(1, 1)->setAlignMent(32);
    grid.Cell(1, 1)->TagFlag = 0;
    viewtesting::addBodyRange(grid, 2, 1, 2, 2, u"合并"_s);
    grid.LLines->Add(1);
    grid.TextPots->Add(1);
    grid.GotFocus = true;
    int tips = 0;
    QObject::connect(&grid, &lattix::QGrid2::FireShowTip, [&] { ++tips; });
    // Taken after the preparation, so that only the repaint of ForceReset is counted.
    const int paints = QGrid2ViewAccess::paintCount(grid);

    grid.ForceReset();

    EXPECT_EQ(tips, 1);
    EXPECT_EQ(grid.Rows(), 36);
    EXPECT_EQ(grid.Cols(), 8);
    // The table ends exactly at row 36: a cell beyond it is a null pointer, not an error.
    EXPECT_NE(grid.Cell(36, 8), nullptr);
    EXPECT_EQ(grid.Cell(37, 1), nullptr);
    for (const auto &cell : *grid.Cells) {
        EXPECT_TRUE(cell->Text().isEmpty());
        EXPECT_EQ(cell->AlignMent(), 37);
        EXPECT_EQ(cell->TagFlag, -1);
        EXPECT_EQ(cell->PasswordKey(), cipher::defaultKey());
        EXPECT_EQ(cell->MergedRangeID, 0);
        EXPECT_FALSE(cell->Merged);
    }
    for (vb::Long r = 1; r <= 36; ++r)
        EXPECT_EQ(grid.RowHeight(r), 340.2f);
    for (vb::Long c = 1; c <= 8; ++c)
        EXPECT_EQ(grid.ColWidth(c), 1100);
    EXPECT_EQ(grid.MergedRanges->Count(), 0);
    EXPECT_EQ(grid.LLines->Count(), 0);
    EXPECT_EQ(grid.TextPots->Count(), 0);
    EXPECT_EQ(grid.ZoomFactor(), 0.75f);
    // The 8 columns of 1100 make 8800 twips; with 1553.5 on either side the page is 11907 wide.
    // The value is exact in binary, unlike 340.2, so only the vertical offset below needs a
    // tolerance.
    EXPECT_EQ(grid.OffsetL(), 1553.5f);
    EXPECT_NEAR(grid.OffsetT(), 2693.25, 0.01);
    EXPECT_EQ(grid.Title(), u"XXXXXXXXXXX表"_s);
    EXPECT_EQ(grid.HighWayTitle(), u"XXXX―――XXXX公路"_s);
    // Packs both counts into one number: one row of two columns gives 1 * 10 + 2 = 12.
    EXPECT_EQ(grid.SubRows() * 10 + grid.SubCols(), 12);
    EXPECT_EQ(grid.FootRows() * 10 + grid.FootCols(), 12);
    EXPECT_EQ(grid.TitleFont()->Name(), u"黑体"_s);
    // At 96 dots to the inch 20 points are 26.67 pixels; the font gets 27, which are 20.25 points.
    EXPECT_EQ(grid.TitleFont()->Size(), 20.25); // "20" as the screen realises it
    EXPECT_FALSE(grid.GotFocus);
    EXPECT_TRUE(grid.PaintMe);
    EXPECT_EQ(QGrid2ViewAccess::paintCount(grid), paints + 1);
    EXPECT_EQ(scripted().busyDepth(), 0);
    EXPECT_TRUE(boxes().isEmpty());
    // The layout of the repaint is the centred one.
    EXPECT_EQ(QGrid2ViewAccess::body(grid).left, 1553.5f * 0.75f);
}

// Only the foot cell keeps its lock; those of the sub and body cells are cleared. Cell (1, 1)
// existed before the reset and keeps its large bold font, while the grid's own font goes back to
// 12 points, regular.
TEST_F(DefaultPage, ForceResetKeepsTheFootCellsLineLocksAndTheCellsOwnFonts)
{
    grid.FootCell(1, 1)->setRightLineLocked(true);
    grid.SubCell(1, 1)->setRightLineLocked(true);
    grid.Cell(1, 1)->setRightLineLocked(true);
    grid.Font()->setSize(20);
    grid.Font()->setBold(true); // reaches the cells while PaintMe is True
    grid.ForceReset();
    EXPECT_TRUE(grid.FootCell(1, 1)->RightLineLocked());
    EXPECT_FALSE(grid.SubCell(1, 1)->RightLineLocked());
    EXPECT_FALSE(grid.Cell(1, 1)->RightLineLocked());
    EXPECT_EQ(grid.Cell(1, 1)->FontSize(), 20.25f); // 20 points as the screen realises them
    EXPECT_TRUE(grid.Cell(1, 1)->FontBold());
    EXPECT_EQ(grid.Cell(36, 8)->FontSize(), 12); // made by the dimension setters
    EXPECT_EQ(grid.Font()->Name(), u"宋体"_s);
    EXPECT_EQ(grid.Font()->Size(), 12);
    EXPECT_FALSE(grid.Font()->Bold());
}

// Runs the same checks after a first and a second MakeEmpty, then compares the image and the place
// of the surface, so a second call may not shift or repaint anything differently. The title
// survives although the lines are removed.
TEST_F(DefaultPage, MakeEmptyLeavesTheHintOnABlankSheetTwiceAlike)
{
    grid.LLines->Add(1);
    grid.setTitle(u"保留的标题"_s);
    grid.MakeEmpty();
    const auto check = [&] {
        EXPECT_EQ(grid.Rows(), 0);
        EXPECT_EQ(grid.Cols(), 0);
        EXPECT_EQ(grid.SubRows(), 0);
        EXPECT_EQ(grid.SubCols(), 0);
        EXPECT_EQ(grid.FootRows(), 0);
        EXPECT_EQ(grid.FootCols(), 0);
        EXPECT_EQ(grid.TitleHeight(), 0);
        EXPECT_EQ(grid.HighWayHeight(), 0);
        EXPECT_TRUE(grid.IsEmpty);
        EXPECT_TRUE(grid.PaintMe);
        EXPECT_FALSE(QGrid2ViewAccess::lblEmpty(grid).isHidden());
        EXPECT_EQ(QGrid2ViewAccess::lblEmpty(grid).text(), u"双击或拖放表格模板窗体中的表格名称可建立表格"_s);
        EXPECT_EQ(grid.Title(), u"保留的标题"_s);
        EXPECT_EQ(grid.LLines->Count(), 0);
        EXPECT_EQ(QGrid2ViewAccess::body(grid).right, 0);
        EXPECT_EQ(scripted().busyDepth(), 0);
    };
    check();
    // A QImage copy shares its pixels until one side changes, so this keeps the first sheet even
    // when the surface is painted again.
    const QImage sheet = QGrid2ViewAccess::back1(grid).image();
    const QRect place = QGrid2ViewAccess::back1(grid).geometry();
    grid.MakeEmpty();
    check();
    EXPECT_EQ(QGrid2ViewAccess::back1(grid).image(), sheet);
    EXPECT_EQ(QGrid2ViewAccess::back1(grid).geometry(), place);
    EXPECT_TRUE(boxes().isEmpty());

    // The blank sheet: white paper with nothing on it, centred across the control.
    EXPECT_EQ(sheet.pixelColor(sheet.width() / 2, sheet.height() / 2), QColor(Qt::white));
    EXPECT_EQ(place.width(), 794);
    // Twice the left margin plus the sheet must give the control's width: 2 * 53 + 794 = 900. One
    // pixel is allowed for an odd remainder.
    EXPECT_LE(std::abs(place.x() * 2 + place.width() - grid.width()), 1);
}

// The hint must not stay over a real table: the reset clears the empty flag and hides the label
// again.
TEST_F(DefaultPage, ForceResetAfterMakeEmptyTakesTheHintAway)
{
    grid.MakeEmpty();
    grid.ForceReset();
    EXPECT_FALSE(grid.IsEmpty);
    EXPECT_TRUE(QGrid2ViewAccess::lblEmpty(grid).isHidden());
}

} // namespace

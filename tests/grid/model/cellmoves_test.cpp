// Moving a cell to a new key within its collection.
#include "gridtesting.h"

using namespace Qt::StringLiterals;
using lattix::QGrid2Access;

namespace {

class CellMovesTest : public gridtesting::GridTest
{
protected:
    lattix::Cells cells;

    // A cell with every field away from its default.
    std::shared_ptr<lattix::Cell> filledCell(vb::Long key)
    {
        auto cell = cells.Add(key);
        cell->Row = 3;
        cell->Col = 2;
        cell->LineWidthL = 4;
        cell->LineWidthT = 5;
        cell->LineWidthR = 6;
        cell->LineWidthB = 7;
        cell->setAlignMent(lattix::CellRightBottom);
        cell->setBackColor(1);
        cell->setForeColor(2);
        cell->setFontBold(true);
        cell->setFontItalic(true);
        cell->setFontName(u"黑体"_s);
        cell->setFontSize(10.5f);
        cell->setFontStrikethru(true);
        cell->setFontUnderline(true);
        cell->setBottomLineLocked(true);
        cell->setRightLineLocked(true);
        cell->Merged = true;
        cell->MergedRangeID = 4;
        cell->setText(u"内容\r\n两行"_s);
        cell->Locked = true;
        cell->setAlreadyEncrypt(true);
        cell->Encrypted = true;
        cell->setPassword(u"pw"_s);
        cell->setPasswordKey(u"Key9"_s);
        cell->setPasswordType(lattix::toSign);
        cell->TagFlag = 1;
        cell->TagMax = 8;
        cell->TagMethod = u"method"_s;
        cell->TagMin = 2;
        cell->TagString = u"tag"_s;
        cell->TagPassed = true;
        cell->TagScore = 5;
        cell->TagWeight = 0.5f;
        cell->FlagDay = 1;
        cell->setLeftDiagonal(true);
        cell->setRightDiagonal(true);
        return cell;
    }
    static void expectContentOf(const lattix::Cell &cell, const lattix::Cell &source)
    {
        EXPECT_EQ(cell.AlignMent(), source.AlignMent());
        EXPECT_EQ(cell.BackColor(), source.BackColor());
        EXPECT_EQ(cell.ForeColor(), source.ForeColor());
        EXPECT_TRUE(cell.FontBold() && cell.FontItalic() && cell.FontStrikethru() && cell.FontUnderline());
        EXPECT_EQ(cell.FontName(), source.FontName());
        EXPECT_EQ(cell.FontSize(), source.FontSize());
        EXPECT_TRUE(cell.BottomLineLocked() && cell.RightLineLocked());
        EXPECT_EQ(cell.Merged, source.Merged);
        EXPECT_EQ(cell.MergedRangeID, source.MergedRangeID);
        EXPECT_EQ(cell.Text(), source.Text());
        EXPECT_EQ(cell.nTexts()->texts(), source.nTexts()->texts());
        EXPECT_EQ(cell.Locked, source.Locked);
        EXPECT_TRUE(cell.AlreadyEncrypt() && cell.Encrypted);
        EXPECT_EQ(cell.Password(), source.Password());
        EXPECT_TRUE(cipher::verify(cell.Password(), u"pw"_s));
        EXPECT_EQ(cell.PasswordKey(), source.PasswordKey());
        EXPECT_EQ(cell.PasswordType(), source.PasswordType());
        EXPECT_EQ(cell.TagFlag, source.TagFlag);
        EXPECT_EQ(cell.TagMax, source.TagMax);
        EXPECT_EQ(cell.TagMethod, source.TagMethod);
        EXPECT_EQ(cell.TagMin, source.TagMin);
        EXPECT_EQ(cell.TagString, source.TagString);
        EXPECT_EQ(cell.TagPassed, source.TagPassed);
        EXPECT_EQ(cell.TagScore, source.TagScore);
        EXPECT_EQ(cell.TagWeight, source.TagWeight);
        EXPECT_EQ(cell.FlagDay, source.FlagDay);
        EXPECT_TRUE(cell.LeftDiagonal() && cell.RightDiagonal());
    }
};

TEST_F(CellMovesTest, ExchangeGivesTheContentANewKey)
{
    const auto old = filledCell(7);
    const auto moved = QGrid2Access::exchangeCell(grid, cells, 7, 12);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(cells.Item(12), moved);
    EXPECT_EQ(cells.Item(7), nullptr);
    EXPECT_EQ(moved->Index, 12);
    expectContentOf(*moved, *old);
    // Position and edges are the caller's to set.
    EXPECT_EQ(moved->Row, 0);
    EXPECT_EQ(moved->Col, 0);
    EXPECT_EQ(QList<vb::Long>({moved->LineWidthL, moved->LineWidthT, moved->LineWidthR, moved->LineWidthB}),
              QList<vb::Long>({1, 1, 1, 1}));
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(CellMovesTest, ExchangeOntoATakenKeyFailsAndKeepsBoth)
{
    filledCell(7);
    const auto taken = cells.Add(12);
    EXPECT_EQ(QGrid2Access::exchangeCell(grid, cells, 7, 12), nullptr);
    EXPECT_EQ(boxes(), QList<ui::MessageBox>({failure(u"ExchangeCell"_s,
                                                      vb::runtimeErrorText(vb::ErrorNumber::DuplicateKey))}));
    EXPECT_NE(cells.Item(7), nullptr);
    EXPECT_EQ(cells.Item(12), taken);
}

TEST_F(CellMovesTest, MoveCopiesEverythingButTheKey)
{
    const auto source = filledCell(12);
    const auto target = cells.Add(7);
    QGrid2Access::moveCell(grid, cells, 12, 7);
    EXPECT_EQ(target->Index, 7);
    EXPECT_EQ(target->Row, 3);
    EXPECT_EQ(target->Col, 2);
    EXPECT_EQ(QList<vb::Long>({target->LineWidthL, target->LineWidthT, target->LineWidthR, target->LineWidthB}),
              QList<vb::Long>({4, 5, 6, 7}));
    expectContentOf(*target, *source);
    EXPECT_EQ(cells.Item(12), source);
    EXPECT_EQ(source->Text(), u"内容\r\n两行"_s);
}

TEST_F(CellMovesTest, MoveWithAMissingKeyShowsTheBox)
{
    cells.Add(7);
    QGrid2Access::moveCell(grid, cells, 12, 7);
    EXPECT_EQ(boxes(), QList<ui::MessageBox>({failure(u"MoveCell"_s,
                                                      vb::runtimeErrorText(vb::ErrorNumber::ObjectNotSet))}));
}

} // namespace

// Moving one cell of a cell collection to a new key, for the column-count changes.
#include "grid/model/objectref.h"
#include "grid/model/qgrid2.h"

#include "platform/ui/service.h"

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

// The content and format a cell carries to its new key. Diagonals go with the cell as well: they are kept
// with the cell in the table file and copies, so a new key must not drop or swap them.
void copyCellContent(lattix::Cell &target, const lattix::Cell &source)
{
    target.setAlignMent(source.AlignMent());
    target.setBackColor(source.BackColor());
    target.setForeColor(source.ForeColor());
    target.setFontBold(source.FontBold());
    target.setFontItalic(source.FontItalic());
    target.setFontName(source.FontName());
    target.setFontSize(source.FontSize());
    target.setFontStrikethru(source.FontStrikethru());
    target.setFontUnderline(source.FontUnderline());
    target.setBottomLineLocked(source.BottomLineLocked());
    target.setRightLineLocked(source.RightLineLocked());
    target.Merged = source.Merged;
    target.MergedRangeID = source.MergedRangeID;
    target.setText(source.Text());
    target.Locked = source.Locked;
    target.setAlreadyEncrypt(source.AlreadyEncrypt());
    target.Encrypted = source.Encrypted;
    target.setPasswordVerifier(source.Password());
    target.setPasswordKey(source.PasswordKey());
    target.setPasswordType(source.PasswordType());
    target.TagFlag = source.TagFlag;
    target.TagMax = source.TagMax;
    target.TagMethod = source.TagMethod;
    target.TagMin = source.TagMin;
    target.TagString = source.TagString;
    target.TagPassed = source.TagPassed;
    target.TagScore = source.TagScore;
    target.TagWeight = source.TagWeight;
    target.FlagDay = source.FlagDay;
    target.setLeftDiagonal(source.LeftDiagonal());
    target.setRightDiagonal(source.RightDiagonal());
}

} // namespace

std::shared_ptr<lattix::Cell> QGrid2::ExchangeCell(lattix::Cells &cells, vb::Long FromKey, vb::Long ToKey)
{
    try {
        const auto &old = object(cells.Item(FromKey));
        auto cell = cells.Add(ToKey);
        copyCellContent(*cell, old);
        cells.Remove(FromKey);
        return cell;
    } catch (const std::exception &error) {
        ui::showControlError(u"ExchangeCell"_s, error);
        return nullptr;
    }
}

void QGrid2::MoveCell(lattix::Cells &cells, vb::Long FromKey, vb::Long ToKey)
{
    try {
        const auto &source = object(cells.Item(FromKey));
        auto &target = object(cells.Item(ToKey));
        if (&source == &target)
            return;
        target.Row = source.Row;
        target.Col = source.Col;
        target.LineWidthB = source.LineWidthB;
        target.LineWidthL = source.LineWidthL;
        target.LineWidthR = source.LineWidthR;
        target.LineWidthT = source.LineWidthT;
        copyCellContent(target, source);
    } catch (const std::exception &error) {
        ui::showControlError(u"MoveCell"_s, error);
    }
}

} // namespace lattix

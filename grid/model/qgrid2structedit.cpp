// The frame shared by row and column insertion and deletion, and their copy routines.
#include "grid/model/objectref.h"
#include "grid/model/qgrid2.h"

#include "platform/ui/service.h"

#include <QScopeGuard>

#include <optional>

using namespace Qt::StringLiterals;

namespace lattix {

void QGrid2::runStructEdit(const QString &label, bool deletion, bool argumentsValid, vb::Long T, vb::Long N,
                           StructEditBody body)
{
    // A call from a handler that runs while another insertion or deletion is under way (the container's
    // notification of Rows or Cols) would see half-moved rows; it changes nothing, PaintMe included.
    if (!StructEditIdle) return;
    // Released on every exit, failures included, so that one failed edit never blocks the next.
    const auto release = qScopeGuard([this] {
        StructEditIdle = true;
        PaintMe = true;
    });
    std::optional<ui::BusyPointer> busy;
    try {
        PaintMe = false;
        busy.emplace();
        StructEditIdle = false;
        bool closing = true;
        if (GotFocus && m_currentRow >= 1 && argumentsValid) closing = (this->*body)(T, N);
        StructEditIdle = true;
        busy.reset();
        if (!closing) return;
        PaintMe = true;
        LayoutDirty = true;
        if (deletion) {
            ui::service().processEvents();
            GrowSelectionToRanges();
        }
        UserControl_Paint();
    } catch (const std::exception &error) {
        busy.reset();
        StructEditIdle = true;
        PaintMe = true;
        LayoutDirty = true;
        ui::showControlError(label, error);
    }
}

void QGrid2::blankInsertedCell(lattix::Cell &cell, vb::Long row, vb::Long col)
{
    cell.setText({});
    cell.Merged = false;
    cell.MergedRangeID = 0;
    // The neighbour's format stays; its lock, password, signature and protection do not. A header position
    // is locked as a new cell there is.
    cell.Locked = inFixedArea(row, col);
    cell.Encrypted = false;
    cell.setAlreadyEncrypt(false);
    cell.setPasswordVerifier({});
    cell.setPasswordKey(defaults::passwordKey());
    cell.setPasswordType(ToEdit);
    cell.setLeftDiagonal(false);
    cell.setRightDiagonal(false);
}

void QGrid2::LetCell(vb::Long FromKey, vb::Long ToKey)
{
    try {
        const auto &cells = object(Cells);
        const auto source = cells.Item(FromKey);
        const auto target = cells.Item(ToKey);
        const lattix::Cell &S = object(source);
        lattix::Cell &D = object(target);
        if (&S == &D) return;
        D.setAlignMent(S.AlignMent());
        D.setBackColor(S.BackColor());
        D.setForeColor(S.ForeColor());
        D.setFontBold(S.FontBold());
        D.setFontItalic(S.FontItalic());
        D.setFontName(S.FontName());
        D.setFontSize(S.FontSize());
        D.setFontStrikethru(S.FontStrikethru());
        D.setFontUnderline(S.FontUnderline());
        D.LineWidthB = S.LineWidthB;
        D.LineWidthL = S.LineWidthL;
        D.LineWidthR = S.LineWidthR;
        D.LineWidthT = S.LineWidthT;
        D.setBottomLineLocked(S.BottomLineLocked());
        D.setRightLineLocked(S.RightLineLocked());
        D.Merged = S.Merged;
        D.MergedRangeID = S.MergedRangeID;
        D.setText(S.Text());
        D.Locked = S.Locked;
        D.setAlreadyEncrypt(S.AlreadyEncrypt());
        D.Encrypted = S.Encrypted;
        D.setPasswordVerifier(S.Password());
        D.setPasswordKey(S.PasswordKey());
        D.setPasswordType(S.PasswordType());
        D.TagFlag = S.TagFlag;
        D.TagMax = S.TagMax;
        D.TagMethod = S.TagMethod;
        D.TagMin = S.TagMin;
        D.TagString = S.TagString;
        D.TagPassed = S.TagPassed;
        D.TagScore = S.TagScore;
        D.TagWeight = S.TagWeight;
        D.FlagDay = S.FlagDay;
        // The diagonals travel with the content, as they do when a cell moves to a new key.
        D.setLeftDiagonal(S.LeftDiagonal());
        D.setRightDiagonal(S.RightDiagonal());
    } catch (const std::exception &error) {
        ui::showControlError(u"LetCell"_s, error);
    }
}

void QGrid2::CopyRangeFields(const lattix::MergedRange &Source, lattix::MergedRange &Target)
{
    copyRangeFields(Target, Source);
}

void QGrid2::CopyRowHeight(vb::Long FromRow, vb::Long ToRow)
{
    const auto &rows = object(RowList);
    object(rows.Item(ToRow)).Height = object(rows.Item(FromRow)).Height;
}

void QGrid2::CopyColWidth(vb::Long FromCol, vb::Long ToCol)
{
    const auto &cols = object(ColList);
    object(cols.Item(ToCol)).Width = object(cols.Item(FromCol)).Width;
}

} // namespace lattix

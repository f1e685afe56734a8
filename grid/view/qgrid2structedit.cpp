// The frame shared by row and column insertion and deletion, and their copy routines.
#include "grid/model/objectref.h"
#include "grid/view/qgrid2.h"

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
        if (GotFocus && m_currentRow >= 1 && argumentsValid) {
            // Cells move: a cut source no longer stands where it was taken, so the next paste only copies.
            CutMode = false;
            closing = (this->*body)(T, N);
        }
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
    cell.setProtection(noProtection());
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
        copyLineWidths(D, S);
        copyCellContent(D, S);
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

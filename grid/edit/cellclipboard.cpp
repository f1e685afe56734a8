// The one-cell clipboard: CopyCell and CutCell take the current main-body cell, or the merged range that
// holds it, into a buffer cell of the control's own; PasteCell writes the buffer's text, format, edge-line
// locks and grading rule into every cell or range of the main-body selection. A paste never carries a lock,
// a password or a signature onto another cell: what guards a target stays the target's own. Both changes
// raise the text-change event of every item whose text they set, so the host's data follows. ClearCell empties
// the focused region's selection.
#include "grid/view/qgrid2.h"

#include "grid/model/objectref.h"
#include "platform/ui/service.h"

#include <QList>
#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

// What a paste gives a target; its place, merge, edge widths, diagonals, grading results, input kind, lock
// and protection stay.
void pasteInto(CellBase &target, const CellBase &source)
{
    target.setText(source.Text());
    target.setFormat(source.format());
    LineMarks marks = target.lineMarks();
    marks.RightLineLocked = source.RightLineLocked();
    marks.BottomLineLocked = source.BottomLineLocked();
    target.setLineMarks(marks);
    GradingTag tag = target.tag();
    static_cast<GradingRule &>(tag) = source.tag();
    target.setTag(tag);
}

} // namespace

void QGrid2::CopyCell()
{
    try {
        if (m_currentRow <= 0 || m_currentCol <= 0) return;
        const lattix::Cell &cell = object(object(Cells).Item(cellKey(m_currentRow, m_currentCol, m_cols)));
        const CellBase &source = cell.MergedRangeID != 0
                                     ? static_cast<const CellBase &>(object(MergedRanges->Item(cell.MergedRangeID)))
                                     : cell;
        if (!BufferCell) BufferCell = std::make_shared<lattix::Cell>();
        copyItemContent(*BufferCell, source);
        CanPaste = true;
    } catch (const std::exception &error) {
        ui::showControlError(u"CopyCell"_s, error);
    }
}

void QGrid2::CutCell()
{
    try {
        if (m_currentRow <= 0 || m_currentCol <= 0) return;
        if (!bodyEditAllowed()) return;
        if (!CheckMainLockEncrypt(m_currentRow, m_currentRow, m_currentCol, m_currentCol)) return;
        lattix::Cell &cell = object(object(Cells).Item(cellKey(m_currentRow, m_currentCol, m_cols)));
        CellBase *source = &cell;
        vb::Long row = cell.Row, col = cell.Col;
        if (cell.MergedRangeID != 0) {
            lattix::MergedRange &range = object(MergedRanges->Item(cell.MergedRangeID));
            source = &range;
            row = range.BeginRow;
            col = range.BeginCol;
        }
        if (!BufferCell) BufferCell = std::make_shared<lattix::Cell>();
        copyItemContent(*BufferCell, *source);
        CanPaste = true;
        refreshItemText(u"CutCell"_s, PagePainter::Region::Body, source, QString());
        Q_EMIT CellTextChange(row, col, QString());
    } catch (const std::exception &error) {
        ui::showControlError(u"CutCell"_s, error);
    }
}

// Empties the focused region's selection through the selection writer, which leaves locked and protected items
// alone and names them.
void QGrid2::ClearCell()
{
    try {
        if (GotFocus && !bodyEditAllowed()) return;
        PrintTextOptional(QString());
    } catch (const std::exception &error) {
        ui::showControlError(u"ClearCell"_s, error);
    }
}

void QGrid2::PasteCell()
{
    if (!CanPaste || !BufferCell || !bodyEditAllowed()) return;
    struct Pasted
    {
        vb::Long row, col;
        const CellBase *item; // only told apart, never read: a host's handler may change the page
    };
    QList<Pasted> pasted;
    const QString text = BufferCell->Text();
    try {
        const vb::Long r1 = std::min(CurrentFromRow, CurrentToRow), r2 = std::max(CurrentFromRow, CurrentToRow);
        const vb::Long c1 = std::min(CurrentFromCol, CurrentToCol), c2 = std::max(CurrentFromCol, CurrentToCol);
        if (!CheckPasteLockEncrypt(r1, r2, c1, c2)) return;
        PaintMe = false;
        const auto repaint = qScopeGuard([this] {
            PaintMe = true;
            UserControl_Paint();
        });
        for (vb::Long r = r1; r <= r2; ++r) {
            for (vb::Long c = c1; c <= c2; ++c) {
                lattix::Cell &cell = object(Cell(r, c));
                if (cell.Merged) {
                    lattix::MergedRange &range = object(MergedRanges->Item(cell.MergedRangeID));
                    pasteInto(range, *BufferCell);
                    if (std::none_of(pasted.cbegin(), pasted.cend(), [&](const Pasted &p) { return p.item == &range; }))
                        pasted.append({range.BeginRow, range.BeginCol, &range});
                } else {
                    pasteInto(cell, *BufferCell);
                    pasted.append({cell.Row, cell.Col, &cell});
                }
            }
        }
    } catch (const std::exception &error) {
        ui::showControlError(u"PasteCell"_s, error);
    }
    for (const Pasted &p : pasted)
        Q_EMIT CellTextChange(p.row, p.col, text);
}

} // namespace lattix

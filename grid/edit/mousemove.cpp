// The pointer moving over the page: the pointer picture of the part it is over, and a left-button drag that
// selects the block between the current cell and the cell under the pointer, in the focused region. Moves
// are handled one at a time: a drag step processes no pending events, so no step runs inside another.
#include "grid/view/qgrid2.h"

#include "grid/edit/pagepointers.h"
#include "grid/edit/pageregions.h"
#include "grid/model/objectref.h"
#include "grid/view/back.h"
#include "grid/view/cellregion.h"
#include "platform/ui/eventedge.h"

#include <QPixmap>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lattix {

void QGrid2::Back1_MouseMove(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y)
{
    ui::atEventEdge(u"Back1_MouseMove"_s, [&] {
        if (m_tableLocked) return;
        Back1->setMousePointer(99);
        if (IsDrawing) {
            drawingMouseMove(Button, Shift, X, Y);
            return;
        }
        // While RulerMoved is set the pointer picture is left as it is, but a drag below still
        // goes on.
        if (!RulerMoved) setPagePointer(X, Y);
        if (Button != 1) return;
        // The focus flags choose the region, not the place under the pointer, so a drag begun in
        // one region never selects in another. The host hears of the move only when the step found
        // a cell to select up to; with none of the three flags set, nothing is selected.
        if (GotFocus) {
            if (dragBody(X, Y)) Q_EMIT MouseMove(Button, Shift, X, Y);
        } else if (SubGotFocus) {
            if (dragBand(false, X, Y)) Q_EMIT SubMouseMove(Button, Shift, X, Y);
        } else if (FootGotFocus) {
            if (dragBand(true, X, Y)) Q_EMIT FootMouseMove(Button, Shift, X, Y);
        }
    });
}

// The cross over the table, the standard arrow over the lines above it and right of or below it, the
// mirrored arrow left of it.
void QGrid2::setPagePointer(vb::Single X, vb::Single Y)
{
    // The table is tested first, so the comparison with BodyLeft sees only points outside it. The
    // empty pixmap stands for the standard arrow.
    if (inTableArea(m_screenLayout, X, Y))
        Back1->setMouseIcon(pointers::cross());
    else if (X >= m_screenLayout.BodyLeft)
        Back1->setMouseIcon(QPixmap());
    else
        Back1->setMouseIcon(pointers::upRightArrow());
}

// Returns false, with the selection left as the last step set it, when the pointer is over no body
// cell; a drag that strays outside therefore keeps its last block.
bool QGrid2::dragBody(vb::Single X, vb::Single Y)
{
    const vb::Long r = FindRowAt(Y, 1, m_rows);
    const vb::Long c = FindColAt(X, 1, m_cols);
    if (r <= 0 || c <= 0 || regionAt(m_screenLayout, X, Y) != PageRegion::Body) return false;
    if (!object(Cells).Item(cellKey(r, c, m_cols))) return false;
    // The current cell is the fixed corner of the block. With no current cell (0) the cell under
    // the pointer stands in, so the block starts as that one cell.
    const vb::Long fromRow = m_currentRow != 0 ? m_currentRow : r;
    const vb::Long fromCol = m_currentCol != 0 ? m_currentCol : c;
    MinOf(m_currentRow, r, EditRow);
    MinOf(m_currentCol, c, EditCol);
    // The corners are put in order whichever way the drag goes: from row 5 up to row 2 gives rows
    // 2 to 5. The loops in compareSelectionFormats need from to be no greater than to.
    CurrentFromRow = std::min(fromRow, r);
    CurrentToRow = std::max(fromRow, r);
    CurrentFromCol = std::min(fromCol, c);
    CurrentToCol = std::max(fromCol, c);
    // Must run before the two calls below: both work from these four corners, so a block widened
    // later would be missing from the focus and from the format flags.
    GrowSelectionToRanges();
    MoveFocus(CurrentFromRow, CurrentFromCol, CurrentToRow, CurrentToCol);
    compareSelectionFormats();
    return true;
}

// Sets a flag for each format in which some cell of the selection differs from its top left cell.
// Comparing with that one cell is enough, because cells that all equal it also equal each other. A
// selection of one cell leaves every flag false.
void QGrid2::compareSelectionFormats()
{
    struct Flag
    {
        bool QGrid2::*flag;
        bool (*differs)(const lattix::Cell &, const lattix::Cell &);
    };
    // The table is shared by all controls and holds no state, since the flags are reached through
    // this. Another format needs only a row here. The two DeleteLine flags compare the locks of
    // the bottom and right lines.
    static const Flag flags[] = {
        {&QGrid2::FontNameDiff, [](const lattix::Cell &a, const lattix::Cell &b) { return a.FontName() != b.FontName(); }},
        {&QGrid2::FontSizeDiff, [](const lattix::Cell &a, const lattix::Cell &b) { return a.FontSize() != b.FontSize(); }},
        {&QGrid2::FontBoldDiff, [](const lattix::Cell &a, const lattix::Cell &b) { return a.FontBold() != b.FontBold(); }},
        {&QGrid2::FontItalicDiff,
         [](const lattix::Cell &a, const lattix::Cell &b) { return a.FontItalic() != b.FontItalic(); }},
        {&QGrid2::FontUnderlineDiff,
         [](const lattix::Cell &a, const lattix::Cell &b) { return a.FontUnderline() != b.FontUnderline(); }},
        {&QGrid2::FontStrikethruDiff,
         [](const lattix::Cell &a, const lattix::Cell &b) { return a.FontStrikethru() != b.FontStrikethru(); }},
        {&QGrid2::AlignmentDiff,
         [](const lattix::Cell &a, const lattix::Cell &b) { return a.AlignMent() != b.AlignMent(); }},
        {&QGrid2::ForeColorDiff,
         [](const lattix::Cell &a, const lattix::Cell &b) { return a.ForeColor() != b.ForeColor(); }},
        {&QGrid2::BackColorDiff,
         [](const lattix::Cell &a, const lattix::Cell &b) { return a.BackColor() != b.BackColor(); }},
        {&QGrid2::DeleteLineBDiff,
         [](const lattix::Cell &a, const lattix::Cell &b) { return a.BottomLineLocked() != b.BottomLineLocked(); }},
        {&QGrid2::DeleteLineRDiff,
         [](const lattix::Cell &a, const lattix::Cell &b) { return a.RightLineLocked() != b.RightLineLocked(); }},
    };
    // Cleared on every step, or a difference from an earlier, larger block would stay set after
    // the drag shrinks it.
    for (const Flag &f : flags)
        this->*f.flag = false;
    const lattix::Cell &reference = object(Cell(CurrentFromRow, CurrentFromCol));
    for (vb::Long r = CurrentFromRow; r <= CurrentToRow; ++r) {
        for (vb::Long c = CurrentFromCol; c <= CurrentToCol; ++c) {
            const lattix::Cell &cell = object(Cell(r, c));
            for (const Flag &f : flags) {
                // A flag once set is not compared again: if the second of 12 cells differs in
                // bold, the other 10 skip that test but still go through the remaining formats.
                if (!(this->*f.flag) && f.differs(cell, reference)) this->*f.flag = true;
            }
        }
    }
}

} // namespace lattix

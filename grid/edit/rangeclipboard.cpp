// The range clipboard of the main body: Copy and Cut take the selection with the merged ranges wholly inside it,
// Paste lays that block, as often as it takes, over the selection. The clipboard is the control's own; the
// system's clipboard plays no part.
//
// A block carries text, format, edge widths, inside-line locks, grading tags and input kinds. It never carries
// a lock, a password or a signature: a pasted item keeps its own protection (the paste is refused where one is
// in force), a pasted range starts unprotected, and a signed item's text, its signer's name, stays behind.
// A refused Copy or Cut leaves the clipboard and its mode as they were. A Cut empties its source at the first
// Paste that follows, outside the pasted area, and later Pastes are plain copies; when rows or columns are
// inserted or deleted, or another page comes, before that Paste, the source is left as it is.
#include "grid/view/qgrid2.h"

#include "grid/model/objectref.h"
#include "grid/view/boxshape.h"
#include "grid/view/cellregion.h"
#include "platform/ui/service.h"

#include <QScopeGuard>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

bool isSigned(const CellBase &item)
{
    return item.AlreadyEncrypt() && item.PasswordType() == toSign;
}

// Locked, or a password or signature in force.
bool isGuarded(const CellBase &item)
{
    return item.Locked || item.AlreadyEncrypt();
}

// Source's content onto Target, which keeps its place, merge marks, diagonals, lock and protection.
void CopyCellContent(const CellBase &Source, CellBase &Target)
{
    ItemContent content = Source.content();
    if (isSigned(Source)) content.Text.clear();
    content.lineMarks.LeftDiagonal = Target.LeftDiagonal();
    content.lineMarks.RightDiagonal = Target.RightDiagonal();
    content.protection = Target.protection();
    content.entryRules.Locked = Target.Locked;
    content.entryRules.Encrypted = Target.Encrypted;
    Target.setContent(content);
    copyLineWidths(Target, Source);
}

QString crossingMessage(vb::Long line, const QString &unit)
{
    return u"您所选定的复制区域穿越由第"_s + QString::number(line) + unit +
           u"开始的合并区域的中间，程序不能执行请求的操作，如果您确信要连同该区域一起复制，请确定您所选定的区域完全包含该合并区域！"_s;
}

} // namespace

bool QGrid2::Copy()
{
    return takeBlock(u"Copy"_s, false);
}

bool QGrid2::Cut()
{
    return takeBlock(u"Cut"_s, true);
}

bool QGrid2::takeBlock(const QString &label, bool cut)
{
    std::optional<ui::BusyPointer> busy;
    try {
        if (CurrentFromRow < 1 || CurrentFromCol < 1 || CurrentToRow < 1 || CurrentToCol < 1) return false;
        vb::Long r1 = 0, c1 = 0, r2 = 0, c2 = 0;
        MinOf(CurrentFromRow, CurrentToRow, r1);
        MinOf(CurrentFromCol, CurrentToCol, c1);
        MaxOf(CurrentFromRow, CurrentToRow, r2);
        MaxOf(CurrentFromCol, CurrentToCol, c2);
        const CellRegion body = bodyRegion(*this);
        body.checkInside(r1, c1);
        body.checkInside(r2, c2);
        if (cut && (!bodyEditAllowed() || !CheckMainLockEncrypt(r1, r2, c1, c2))) return false;
        busy.emplace();

        const vb::Long cols = c2 - c1 + 1;
        auto cells = std::make_shared<lattix::Cells>();
        auto ranges = std::make_shared<lattix::MergedRanges>();
        for (vb::Long r = r1; r <= r2; ++r) {
            for (vb::Long c = c1; c <= c2; ++c) {
                const lattix::Cell &source = body.cell(r, c);
                CopyCellContent(source, *cells->Add(cellKey(r - r1 + 1, c - c1 + 1, cols)));
                if (source.MergedRangeID < 1) continue;
                const lattix::MergedRange &range = object(MergedRanges->Item(source.MergedRangeID));
                // The crossing test comes first: a range reaching out of the block has no key inside it.
                if (range.BeginRow < r1 || range.EndRow > r2) {
                    busy.reset();
                    ui::messageBox(crossingMessage(range.BeginRow, u"行"_s), ui::Icon::Information, ui::Buttons::Ok,
                                   u"提示消息"_s);
                    return false;
                }
                if (range.BeginCol < c1 || range.EndCol > c2) {
                    busy.reset();
                    ui::messageBox(crossingMessage(range.BeginCol, u"列"_s), ui::Icon::Information, ui::Buttons::Ok,
                                   u"提示消息"_s);
                    return false;
                }
                const vb::Long key = cellKey(range.BeginRow - r1 + 1, range.BeginCol - c1 + 1, cols);
                if (ranges->Item(key)) continue;
                lattix::MergedRange &clip = *ranges->Add(key);
                CopyCellContent(range, clip);
                clip.RangeID = key;
                clip.BeginRow = range.BeginRow - r1 + 1;
                clip.BeginCol = range.BeginCol - c1 + 1;
                clip.EndRow = range.EndRow - r1 + 1;
                clip.EndCol = range.EndCol - c1 + 1;
            }
        }
        BufferCells = std::move(cells);
        BufferRanges = std::move(ranges);
        ClipFromRow = r1;
        ClipFromCol = c1;
        ClipToRow = r2;
        ClipToCol = c2;
        ClipCols = cols;
        CutMode = cut;
        return true;
    } catch (const std::exception &error) {
        busy.reset();
        ui::showControlError(label, error);
        return false;
    }
}

void QGrid2::Paste()
{
    if (ClipFromRow < 1 || ClipFromCol < 1) return; // nothing taken yet
    vb::Long FromRow = 0, FromCol = 0, ToRow = 0, ToCol = 0;
    MinOf(CurrentFromRow, CurrentToRow, FromRow);
    MinOf(CurrentFromCol, CurrentToCol, FromCol);
    MaxOf(CurrentFromRow, CurrentToRow, ToRow);
    MaxOf(CurrentFromCol, CurrentToCol, ToCol);
    if (FromRow < 1 || FromCol < 1 || FromRow > m_rows || FromCol > m_cols) return;
    if (!bodyEditAllowed()) return;

    PaintMe = false;
    const auto paintOn = qScopeGuard([this] { PaintMe = true; });
    const vb::Long H = ClipToRow - ClipFromRow + 1;
    const vb::Long W = ClipToCol - ClipFromCol + 1;
    const vb::Long TilesDown = (ToRow - FromRow) / H + 1;
    const vb::Long TilesAcross = (ToCol - FromCol) / W + 1;
    const vb::Long LastRow = std::min<qint64>(FromRow + qint64(H) * TilesDown - 1, m_rows);
    const vb::Long LastCol = std::min<qint64>(FromCol + qint64(W) * TilesAcross - 1, m_cols);
    if (!CheckPasteLockEncrypt(FromRow, LastRow, FromCol, LastCol)) return;

    const CellRegion body = bodyRegion(*this);
    setCurrentRow(FromRow);
    setCurrentCol(FromCol);
    CurrentFromRow = FromRow;
    CurrentFromCol = FromCol;
    CurrentToRow = LastRow;
    CurrentToCol = LastCol;
    for (vb::Long top = FromRow; top <= LastRow; top += H) {
        for (vb::Long left = FromCol; left <= LastCol; left += W)
            PasteBlock(top, left);
    }
    CurrentRanID = body.cell(FromRow, FromCol).MergedRangeID;
    if (CutMode) {
        emptyCutSource(FromRow, LastRow, FromCol, LastCol);
        CutMode = false;
    }

    PaintMe = true;
    if (LayoutDirty)
        UserControl_Paint();
    else
        DrawRectPaste();
    if (FocusRect1->isHidden()) return;
    if (SubGotFocus || FootGotFocus)
        placeFocusRect();
    else
        MoveFocus(CurrentFromRow, CurrentFromCol, CurrentToRow, CurrentToCol);
}

void QGrid2::PasteBlock(vb::Long TopRow, vb::Long LeftCol)
{
    const CellRegion body = bodyRegion(*this);
    const vb::Long lastRow = std::min<qint64>(TopRow + qint64(ClipToRow) - ClipFromRow, m_rows);
    const vb::Long lastCol = std::min<qint64>(LeftCol + qint64(ClipToCol) - ClipFromCol, m_cols);

    // The target's merged ranges go whole, also their cells outside the block.
    for (vb::Long r = TopRow; r <= lastRow; ++r) {
        for (vb::Long c = LeftCol; c <= lastCol; ++c) {
            const vb::Long id = body.cell(r, c).MergedRangeID;
            if (id <= 0) continue;
            const std::shared_ptr<lattix::MergedRange> range = MergedRanges->Item(id);
            if (!range) continue;
            for (vb::Long rr = range->BeginRow; rr <= range->EndRow; ++rr) {
                for (vb::Long cc = range->BeginCol; cc <= range->EndCol; ++cc) {
                    lattix::Cell &cell = body.cell(rr, cc);
                    cell.Merged = false;
                    cell.MergedRangeID = 0;
                }
            }
            MergedRanges->Remove(id);
        }
    }

    for (vb::Long r = TopRow; r <= lastRow; ++r) {
        for (vb::Long c = LeftCol; c <= lastCol; ++c)
            CopyCellContent(object(BufferCells->Item(cellKey(r - TopRow + 1, c - LeftCol + 1, ClipCols))),
                            body.cell(r, c));
    }

    for (const std::shared_ptr<lattix::MergedRange> &clip : *BufferRanges) {
        const vb::Long beginRow = TopRow + clip->BeginRow - 1;
        const vb::Long beginCol = LeftCol + clip->BeginCol - 1;
        if (beginRow > m_rows || beginCol > m_cols) continue;
        const vb::Long id = body.key(beginRow, beginCol);
        lattix::MergedRange &range = *MergedRanges->Add(id);
        CopyCellContent(*clip, range);
        range.RangeID = id;
        range.BeginRow = beginRow;
        range.BeginCol = beginCol;
        range.EndRow = std::min(TopRow + clip->EndRow - 1, m_rows);
        range.EndCol = std::min(LeftCol + clip->EndCol - 1, m_cols);
        for (vb::Long r = range.BeginRow; r <= range.EndRow; ++r) {
            for (vb::Long c = range.BeginCol; c <= range.EndCol; ++c) {
                lattix::Cell &cell = body.cell(r, c);
                cell.Merged = true;
                cell.MergedRangeID = id;
            }
        }
    }
}

// The source as the table now stands; what the paste just filled and what has since been locked, put under a
// password or signed stays.
void QGrid2::emptyCutSource(vb::Long FromRow, vb::Long ToRow, vb::Long FromCol, vb::Long ToCol)
{
    const CellRegion body = bodyRegion(*this);
    for (vb::Long r = ClipFromRow; r <= std::min(ClipToRow, m_rows); ++r) {
        for (vb::Long c = ClipFromCol; c <= std::min(ClipToCol, m_cols); ++c) {
            if (r >= FromRow && r <= ToRow && c >= FromCol && c <= ToCol) continue;
            lattix::Cell &cell = body.cell(r, c);
            CellBase &item = cell.MergedRangeID != 0 ? static_cast<CellBase &>(object(
                                                           MergedRanges->Item(cell.MergedRangeID)))
                                                     : cell;
            if (!isGuarded(item) && !item.Text().isEmpty()) item.setText(QString());
        }
    }
}

} // namespace lattix

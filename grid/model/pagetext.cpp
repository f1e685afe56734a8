/*
 * Writes text into a cell of any of the three regions. textTarget finds the cell and the merged
 * range it belongs to, checkCellText decides whether the text may and need be written, and
 * writeCellText stores it. PageWriter's setters go through the same path and add a notice when the
 * target is locked.
 */
#include "grid/model/pagetext.h"

#include "grid/model/gridpage.h"
#include "grid/model/objectref.h"
#include "grid/model/passwordtext.h"

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

// Holds references into the page's collections, so it must not outlive them. The column count
// travels along because the same row and column give a different key in each region.
struct RegionLists
{
    lattix::Cells &cells;
    lattix::MergedRanges &ranges;
    vb::Long cols;
};

RegionLists listsOf(const GridPage &page, CellRegionKind region)
{
    switch (region) {
    case CellRegionKind::Sub:
        return {object(page.SubCells), object(page.SubRanges), page.m_subCols};
    case CellRegionKind::Foot:
        return {object(page.FootCells), object(page.FootRanges), page.m_footCols};
    case CellRegionKind::Body:
        break;
    }
    // Body leaves the switch to arrive here, so every path returns a value.
    return {object(page.Cells), object(page.MergedRanges), page.m_cols};
}

} // namespace

CellBase &TextTarget::item() const
{
    // A merged block's text lives in its range, so the range takes precedence over the cell.
    // Without a range the cell must be set, which textTarget ensures.
    return range ? static_cast<CellBase &>(*range) : *cell;
}

std::optional<TextTarget> textTarget(const GridPage &page, CellRegionKind region, vb::Long row, vb::Long col)
{
    const RegionLists lists = listsOf(page, region);
    TextTarget target{lists.cells.Item(cellKey(row, col, lists.cols)), nullptr};
    if (!target.cell)
        return std::nullopt;
    if (target.cell->MergedRangeID != 0) {
        target.range = lists.ranges.Item(target.cell->MergedRangeID);
        // A cell naming a range that does not exist yields no target, rather than letting text go
        // into the covered cell.
        if (!target.range)
            return std::nullopt;
    }
    return target;
}

TextWrite checkCellText(const TextTarget &target, const QString &text)
{
    const CellBase &item = target.item();
    // The lock is tested before the comparison, so a locked item answers Locked even when the text
    // is the same.
    if (item.AlreadyEncrypt())
        return TextWrite::Locked;
    return text == item.Text() ? TextWrite::Unchanged : TextWrite::Written;
}

TextWrite writeCellText(GridPage &page, CellRegionKind region, vb::Long row, vb::Long col, const QString &text)
{
    const std::optional<TextTarget> target = textTarget(page, region, row, col);
    // A position without a target answers Unchanged, just as identical text does, so callers
    // cannot tell the two apart.
    if (!target)
        return TextWrite::Unchanged;
    const TextWrite write = checkCellText(*target, text);
    if (write == TextWrite::Written)
        target->item().setText(text);
    return write;
}

QString lockedCellRefusal()
{
    return u"单元格已加密，拒绝操作！"_s;
}

namespace {

void writeOrNotice(GridPage &page, CellRegionKind region, vb::Long row, vb::Long col, const QString &text)
{
    // Only a lock is announced; a missing position passes silently.
    if (writeCellText(page, region, row, col, text) == TextWrite::Locked)
        noticeRefusal(lockedCellRefusal());
}

} // namespace

void PageWriter::setCellText(vb::Long iRow, vb::Long iCol, const QString &value)
{
    writeOrNotice(page, CellRegionKind::Body, iRow, iCol, value);
}

void PageWriter::setSubCellText(vb::Long iRow, vb::Long iCol, const QString &value)
{
    writeOrNotice(page, CellRegionKind::Sub, iRow, iCol, value);
}

void PageWriter::setFootCellText(vb::Long iRow, vb::Long iCol, const QString &value)
{
    writeOrNotice(page, CellRegionKind::Foot, iRow, iCol, value);
}

} // namespace lattix

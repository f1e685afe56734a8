// Merging a block of cells of one region into one merged range.
#include "grid/view/cellregion.h"
#include "grid/model/objectref.h"
#include "grid/view/qgrid2.h"

#include "platform/ui/service.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

// The protection and grading rule of the anchor cell, which the new range takes over.
void takeProtection(CellBase &range, const lattix::Cell &anchor)
{
    range.setProtection(anchor.protection());
    range.Encrypted = anchor.Encrypted;
    static_cast<GradingRule &>(range) = anchor;
}

// The first non-empty text of the block's cells, row by row, each row left to right.
QString firstText(const CellRegion &region, vb::Long r1, vb::Long c1, vb::Long r2, vb::Long c2)
{
    for (vb::Long r = r1; r <= r2; ++r) {
        for (vb::Long c = c1; c <= c2; ++c) {
            if (const QString &text = region.cell(r, c).Text(); !text.isEmpty()) return text;
        }
    }
    return {};
}

} // namespace

vb::Long QGrid2::MergeCell(vb::Long &FromRow, vb::Long &FromCol, vb::Long &ToRow, vb::Long &ToCol)
{
    try {
        std::optional<CellRegion> region;
        if (GotFocus) {
            region.emplace(bodyRegion(*this));
        } else if (SubGotFocus || FootGotFocus) {
            // A band merges its own selection and hands it back through the arguments.
            region.emplace(SubGotFocus ? subRegion(*this) : footRegion(*this));
            FromRow = region->fromRow;
            FromCol = region->fromCol;
            ToRow = region->toRow;
            ToCol = region->toCol;
        }
        if (region && mergeBlock(*region, FromRow, FromCol, ToRow, ToCol)) UserControl_Paint();
    } catch (const std::exception &error) {
        PaintMe = true;
        ui::showControlError(u"MergeCell"_s, error);
    }
    return 0;
}

void QGrid2::Merge()
{
    try {
        const auto region = focusedRegion(*this);
        if (!region) return;
        vb::Long fromRow = region->fromRow;
        vb::Long fromCol = region->fromCol;
        vb::Long toRow = region->toRow;
        vb::Long toCol = region->toCol;
        if (mergeBlock(*region, fromRow, fromCol, toRow, toCol)) UserControl_Paint();
    } catch (const std::exception &error) {
        PaintMe = true;
        ui::showControlError(u"Merge"_s, error);
    }
}

bool QGrid2::mergeBlock(const CellRegion &region, vb::Long &FromRow, vb::Long &FromCol, vb::Long &ToRow,
                        vb::Long &ToCol)
{
    if (FromRow == ToRow && FromCol == ToCol) return false;
    PaintMe = false;
    // Everything that can refuse the merge is settled before the first change, so that a refused merge
    // changes nothing.
    region.checkInside(FromRow, FromCol);
    region.checkInside(ToRow, ToCol);
    // The anchor is the first corner as selected, the top-left one only when the selection runs downwards.
    const auto anchor = region.cells.Item(region.key(FromRow, FromCol));
    const lattix::Cell &first = object(anchor);
    if (ToRow < FromRow) std::swap(FromRow, ToRow);
    if (ToCol < FromCol) std::swap(FromCol, ToCol);
    if (!(this->*region.lockCheck)(FromRow, ToRow, FromCol, ToCol)) {
        PaintMe = true;
        return false;
    }
    const vb::Long key = region.key(FromRow, FromCol);
    const bool body = region.kind == CellRegion::Body;

    // The ranges with a cell in the block, in the order their first cell is met.
    std::vector<std::pair<vb::Long, std::shared_ptr<lattix::MergedRange>>> dissolved;
    for (vb::Long r = FromRow; r <= ToRow; ++r) {
        for (vb::Long c = FromCol; c <= ToCol; ++c) {
            const vb::Long id = region.cell(r, c).MergedRangeID;
            if (body ? id <= 0 : id == 0) continue;
            const auto met = std::find_if(dissolved.begin(), dissolved.end(),
                                          [id](const auto &entry) { return entry.first == id; });
            if (met != dissolved.end()) continue;
            if (auto range = region.ranges.Item(id)) dissolved.emplace_back(id, std::move(range));
        }
    }
    const auto dissolves = [&dissolved](vb::Long id) {
        return std::any_of(dissolved.begin(), dissolved.end(),
                           [id](const auto &entry) { return entry.first == id; });
    };
    // A band always adds its new range: a range still under the key would make that fail half-way.
    if (!body && region.ranges.Item(key) && !dissolves(key))
        throw vb::RuntimeError(vb::ErrorNumber::DuplicateKey);

    // Dissolve them whole, their cells outside the block too. An empty range carries no text, so it never
    // wipes the text of one dissolved before it.
    QString carried;
    for (const auto &[id, range] : dissolved) {
        if (!range->Text().isEmpty()) carried = range->Text();
        region.ranges.Remove(id);
        for (const auto &cell : region.cells) {
            if (cell->MergedRangeID == id) {
                cell->Merged = false;
                cell->MergedRangeID = 0;
            }
        }
    }

    const auto reused = body ? region.ranges.Item(key) : nullptr;
    if (reused) {
        // A range under the key that no cell of the block named keeps its text and lines.
        lattix::MergedRange &range = *reused;
        range.Locked = first.Locked;
        range.setFormat(first.format());
        range.BeginRow = FromRow;
        range.BeginCol = FromCol;
        range.EndRow = ToRow;
        range.EndCol = ToCol;
        takeProtection(range, first);
        // It keeps what grading gave the anchor, too.
        range.setTag(first.tag());
    } else {
        QString text = carried;
        if (text.isEmpty() && !body) text = first.Text();
        // A text typed into any cell of the block survives when nothing before it gives one.
        if (text.isEmpty()) text = firstText(region, FromRow, FromCol, ToRow, ToCol);
        MergedRanges::AddArgs args;
        args.Text = text;
        args.BeginRow = FromRow;
        args.BeginCol = FromCol;
        args.EndRow = ToRow;
        args.EndCol = ToCol;
        lattix::MergedRange &range = *region.ranges.Add(key, args);
        // The whole format, its size as it stands: 10.5 points stay 10.5.
        range.setFormat(first.format());
        if (region.kind != CellRegion::Sub) range.Locked = first.Locked;
        range.setText(text);
        takeProtection(range, first);
    }
    if (body) {
        lattix::MergedRange &range = object(region.ranges.Item(key));
        applyEdgeRule(range, FromRow, FromCol, ToRow, ToCol, Rows(), Cols());
        const lattix::Cell &corner = region.cell(ToRow, ToCol);
        range.setRightLineLocked(corner.RightLineLocked());
        range.setBottomLineLocked(corner.BottomLineLocked());
    }

    for (vb::Long r = FromRow; r <= ToRow; ++r) {
        for (vb::Long c = FromCol; c <= ToCol; ++c) {
            lattix::Cell &cell = region.cell(r, c);
            cell.setText({});
            cell.Merged = true;
            cell.MergedRangeID = key;
        }
    }
    region.currentRanID = key;
    PaintMe = true;
    return true;
}

} // namespace lattix

// The marks a host puts on cells: the input kind (which pick list the in-place editor offers) on the focused
// region's selection, and the grading tags on the main body's selection whatever has the focus. Both are
// plain fields set directly: no repaint, no lock or password test, and only ClearTagData raises Changed.
#include "grid/view/qgrid2.h"

#include "grid/model/objectref.h"
#include "grid/view/cellregion.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace lattix {

namespace {

// Every selected cell gets the kind, and so does a range as soon as one of its cells is selected.
void setInputKind(QGrid2 &grid, vb::Integer kind)
{
    if (const std::optional<CellRegion> region = focusedRegion(grid))
        markSelection(*region, [kind](CellBase &item) { item.FlagDay = kind; });
}

// A merged cell is tagged through its range, which takes the tag once in each selected row it spans. True
// when a selection was there to tag.
bool tagSelection(QGrid2 &grid, const std::function<void(CellBase &)> &tag)
{
    const CellRegion body = bodyRegion(grid);
    const std::optional<CellBlock> block = orderedSelection(body);
    if (!block) return false;
    for (vb::Long r = block->top; r <= block->bottom; ++r) {
        for (vb::Long c = block->left; c <= block->right; ++c) {
            lattix::Cell &cell = body.cell(r, c);
            if (!cell.Merged) {
                tag(cell);
                continue;
            }
            lattix::MergedRange &range = object(body.ranges.Item(cell.MergedRangeID));
            tag(range);
            c = std::max(c, std::min(range.EndCol, block->right));
        }
    }
    return true;
}

} // namespace

void QGrid2::SetRiQi()
{
    setInputKind(*this, 1);
}

void QGrid2::SetUnit()
{
    setInputKind(*this, 3);
}

void QGrid2::SetHeGe()
{
    setInputKind(*this, 2);
}

void QGrid2::SetCommon()
{
    setInputKind(*this, 0);
}

void QGrid2::SetTagString(const QString &Value, const QString &Method, vb::Single Weight)
{
    tagSelection(*this, [&](CellBase &item) {
        item.TagFlag = 0;
        item.TagString = Value;
        item.TagMethod = Method;
        item.TagWeight = Weight;
    });
}

void QGrid2::SetTagCurrency(vb::Single Min, vb::Single Max, const QString &Method, vb::Single Weight)
{
    if (Max < Min) std::swap(Min, Max);
    tagSelection(*this, [&](CellBase &item) {
        item.TagFlag = 1;
        item.TagMin = Min;
        item.TagMax = Max;
        item.TagMethod = Method;
        item.TagWeight = Weight;
    });
}

void QGrid2::ClearTagData()
{
    if (tagSelection(*this, [](CellBase &item) { item.TagFlag = -1; })) Q_EMIT Changed();
}

} // namespace lattix

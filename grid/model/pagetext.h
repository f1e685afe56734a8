#pragma once

#include "grid/model/cellbase.h"
#include "platform/vb/numeric.h"

#include <QString>

#include <memory>
#include <optional>

namespace lattix {

struct GridPage;
class Cell;
class MergedRange;

// The three cell regions a host writes text into.
enum class CellRegionKind { Body, Sub, Foot };

// Where a host's text for a cell goes: the cell, or the merged range that covers it.
struct TextTarget
{
    std::shared_ptr<lattix::Cell> cell;
    std::shared_ptr<lattix::MergedRange> range; // none while the cell is not merged

    CellBase &item() const;
};

// The target of the cell at (row, col) of a region; none where the region has no cell under that key or the
// cell names a range the region lacks. Run-time error 91 when the region's collections are not set, 6 when
// the key leaves the Long range.
std::optional<TextTarget> textTarget(const GridPage &page, CellRegionKind region, vb::Long row, vb::Long col);

enum class TextWrite {
    Written,
    Unchanged, // no cell there, or the text it has already
    Locked     // under a password or signature: "单元格已加密，拒绝操作！" is the refusal to show
};

// The text a host writes into a cell (CellText, SubCellText, FootCellText): the covering range takes it when
// the cell is merged. No event, no change mark.
TextWrite writeCellText(GridPage &page, CellRegionKind region, vb::Long row, vb::Long col, const QString &text);

// The same check without the write, for a control that repaints what the text takes before and after.
TextWrite checkCellText(const TextTarget &target, const QString &text);

QString lockedCellRefusal(); // "单元格已加密，拒绝操作！"

// A page without a control filled as a host fills the control, under the control's member names, so that one
// routine fills the page shown and a page printed. A locked cell's refusal goes to the installed refusal
// notice (passwordtext.h).
struct PageWriter
{
    GridPage &page;
    vb::Long TableID = 0; // the data page written, as the control keeps it for its host

    void ShowFocusRect(bool) {} // a page without a control has no focus to show
    void setCellText(vb::Long iRow, vb::Long iCol, const QString &value);
    void setSubCellText(vb::Long iRow, vb::Long iCol, const QString &value);
    void setFootCellText(vb::Long iRow, vb::Long iCol, const QString &value);
};

} // namespace lattix

// The lock checks: an operation over a block of cells is refused when the block holds a locked or
// password-protected cell or merged range. A merged cell is judged by its range alone.
#include "grid/view/cellregion.h"
#include "grid/model/objectref.h"
#include "grid/store/itemprotection.h"
#include "grid/view/qgrid2.h"

#include "platform/ui/service.h"

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

struct LockWarnings
{
    QString lockedRange;
    QString protectedRange;
    QString lockedCell;
    QString protectedCell;
};

const LockWarnings &selectionWarnings()
{
    static const LockWarnings warnings{
        u"选定区域中包含被锁定的合并单元格，操作被拒绝！"_s,
        u"选定区域中包含被加密了的合并单元格，操作被拒绝！"_s,
        u"选定区域中包含被锁定的单元格，操作被拒绝！"_s,
        u"选定区域中包含被被加密了的单元格，操作被拒绝！"_s,
    };
    return warnings;
}

const LockWarnings &pasteWarnings()
{
    static const LockWarnings warnings{
        u"即将被粘贴的区域中包含被锁定的合并单元格，不能执行粘贴操作！"_s,
        u"即将被粘贴的区域中包含被加密了的合并单元格，不能执行粘贴操作！"_s,
        u"即将被粘贴的区域中包含被锁定的单元格，不能执行粘贴操作！"_s,
        u"即将被粘贴的区域中包含被被加密了的单元格，不能执行粘贴操作！"_s,
    };
    return warnings;
}

bool refuse(const QString &warning)
{
    ui::messageBox(warning, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s);
    return false;
}

// Rows first, then the columns of each row; the first blocked item decides. A block corner outside the
// region is run-time error 9 for the caller, since its key would name a cell of another row.
bool checkBlock(const CellRegion &region, vb::Long iFromRow, vb::Long iToRow, vb::Long iFromCol,
                vb::Long iToCol, const LockWarnings &warnings)
{
    if (iFromRow > iToRow || iFromCol > iToCol) return true;
    region.checkInside(iFromRow, iFromCol);
    region.checkInside(iToRow, iToCol);
    for (vb::Long r = iFromRow; r <= iToRow; ++r) {
        for (vb::Long c = iFromCol; c <= iToCol; ++c) {
            const Cell &cell = region.cell(r, c);
            if (cell.MergedRangeID != 0) {
                const auto &range = object(region.ranges.Item(cell.MergedRangeID));
                if (range.Locked) return refuse(warnings.lockedRange);
                if (needsPassword(range)) return refuse(warnings.protectedRange);
            } else if (cell.Locked) {
                return refuse(warnings.lockedCell);
            } else if (needsPassword(cell)) {
                return refuse(warnings.protectedCell);
            }
        }
    }
    return true;
}

} // namespace

bool QGrid2::CheckMainLockEncrypt(vb::Long iFromRow, vb::Long iToRow, vb::Long iFromCol, vb::Long iToCol)
{
    return checkBlock(bodyRegion(*this), iFromRow, iToRow, iFromCol, iToCol, selectionWarnings());
}

bool QGrid2::CheckSubLockEncrypt(vb::Long iFromRow, vb::Long iToRow, vb::Long iFromCol, vb::Long iToCol)
{
    return checkBlock(subRegion(*this), iFromRow, iToRow, iFromCol, iToCol, selectionWarnings());
}

bool QGrid2::CheckFootLockEncrypt(vb::Long iFromRow, vb::Long iToRow, vb::Long iFromCol, vb::Long iToCol)
{
    return checkBlock(footRegion(*this), iFromRow, iToRow, iFromCol, iToCol, selectionWarnings());
}

bool QGrid2::CheckPasteLockEncrypt(vb::Long FromRow, vb::Long ToRow, vb::Long FromCol, vb::Long ToCol)
{
    return checkBlock(bodyRegion(*this), FromRow, ToRow, FromCol, ToCol, pasteWarnings());
}

} // namespace lattix

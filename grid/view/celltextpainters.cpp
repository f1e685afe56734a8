// The single-cell text painters: one cell's or merged range's text drawn on the page surface in a colour the
// caller chooses, line for line where the page painter puts it, then shown. Nothing is tested or changed.
#include "grid/view/qgrid2.h"

#include "grid/model/objectref.h"
#include "grid/view/back.h"
#include "platform/ui/service.h"

using namespace Qt::StringLiterals;

namespace lattix {

using Region = PagePainter::Region;

void QGrid2::showItemText(const QString &label, Region region, CellBase *item, vb::Long color)
{
    try {
        if (!item) throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
        PagePainter(page(), m_screenLayout, Back1->hDC(), screenPaintOptions()).paintText(region, *item, color);
        Back1->Refresh();
    } catch (const std::exception &error) {
        ui::showControlError(label, error);
    }
}

void QGrid2::ShowMainCellText(std::shared_ptr<lattix::Cell> mCell, vb::Long TextColor)
{
    showItemText(u"ShowMainCellText"_s, Region::Body, mCell.get(), TextColor);
}

void QGrid2::ShowSubCellText(std::shared_ptr<lattix::Cell> mSubCell, vb::Long TextColor)
{
    showItemText(u"ShowSubCellText"_s, Region::SubTitle, mSubCell.get(), TextColor);
}

void QGrid2::ShowFootCellText(std::shared_ptr<lattix::Cell> mFootCell, vb::Long TextColor)
{
    showItemText(u"ShowFootCellText"_s, Region::Foot, mFootCell.get(), TextColor);
}

void QGrid2::ShowMainRangeText(std::shared_ptr<lattix::MergedRange> mRange, vb::Long TextColor)
{
    showItemText(u"ShowMainRangeText"_s, Region::Body, mRange.get(), TextColor);
}

void QGrid2::ShowSubRangeText(std::shared_ptr<lattix::MergedRange> mRange, vb::Long TextColor)
{
    showItemText(u"ShowSubRangeText"_s, Region::SubTitle, mRange.get(), TextColor);
}

void QGrid2::ShowFootRangeText(std::shared_ptr<lattix::MergedRange> mRange, vb::Long TextColor)
{
    showItemText(u"ShowFootRangeText"_s, Region::Foot, mRange.get(), TextColor);
}

} // namespace lattix

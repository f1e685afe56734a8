// What hosts fill a page with: CellText, SubCellText and FootCellText write one cell, or the merged range
// that covers it, and show the new text at once whatever PaintMe says. No event is raised and nothing is
// marked changed; only an item under a password or signature refuses. The refresh members store the text
// and draw the part of the page surface that the old and the new text take again from the page, so nothing
// of the old text stays on coloured cells or shaded bands and the picture is the one a whole repaint gives.
#include "grid/view/qgrid2.h"

#include "grid/model/objectref.h"
#include "grid/model/pagetext.h"
#include "grid/view/back.h"
#include "platform/ui/service.h"

using namespace Qt::StringLiterals;

namespace lattix {

using Region = PagePainter::Region;

void QGrid2::writeHostText(CellRegionKind region, vb::Long iRow, vb::Long iCol, const QString &value)
{
    const std::optional<TextTarget> target = textTarget(page(), region, iRow, iCol);
    if (!target) return;
    switch (checkCellText(*target, value)) {
    case TextWrite::Locked:
        ui::messageBox(lockedCellRefusal(), ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s);
        return;
    case TextWrite::Unchanged:
        return;
    case TextWrite::Written:
        break;
    }
    refreshRegionItem(region, target->cell, target->range, value);
}

void QGrid2::refreshRegionItem(CellRegionKind region, const std::shared_ptr<lattix::Cell> &cell,
                               const std::shared_ptr<lattix::MergedRange> &range, const QString &text)
{
    switch (region) {
    case CellRegionKind::Body:
        range ? RefreshMainRangeText(range, text) : RefreshMainCellText(cell, text);
        break;
    case CellRegionKind::Sub:
        range ? RefreshSubRangeText(range, text) : RefreshSubCellText(cell, text);
        break;
    case CellRegionKind::Foot:
        range ? RefreshFootRangeText(range, text) : RefreshFootCellText(cell, text);
        break;
    }
}

void QGrid2::setCellText(vb::Long iRow, vb::Long iCol, const QString &value)
{
    writeHostText(CellRegionKind::Body, iRow, iCol, value);
}

void QGrid2::setSubCellText(vb::Long iRow, vb::Long iCol, const QString &value)
{
    writeHostText(CellRegionKind::Sub, iRow, iCol, value);
}

void QGrid2::setFootCellText(vb::Long iRow, vb::Long iCol, const QString &value)
{
    writeHostText(CellRegionKind::Foot, iRow, iCol, value);
}

// While the layout waits for its pass the surface shows an older page, which the next repaint replaces
// whole; the text is only stored then.
void QGrid2::refreshItemText(const QString &label, Region region, CellBase *item, const QString &text)
{
    try {
        CellBase &target = item ? *item : throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
        if (LayoutDirty) {
            target.setText(text);
            return;
        }
        PagePainter painter(page(), m_screenLayout, Back1->hDC(), screenPaintOptions());
        const gdi::Rect before = painter.extent(region, target);
        target.setText(text);
        const gdi::Rect after = painter.extent(region, target);
        repaintSurfaceArea(before.united(after));
    } catch (const std::exception &error) {
        ui::showControlError(label, error);
    }
}

void QGrid2::RefreshMainCellText(std::shared_ptr<lattix::Cell> mCell, const QString &Str)
{
    refreshItemText(u"ShowMainCellText"_s, Region::Body, mCell.get(), Str);
}

void QGrid2::RefreshMainRangeText(std::shared_ptr<lattix::MergedRange> mRange, const QString &Str)
{
    refreshItemText(u"ShowMainRangeText"_s, Region::Body, mRange.get(), Str);
}

void QGrid2::RefreshFootCellText(std::shared_ptr<lattix::Cell> mFootCell, const QString &Str)
{
    refreshItemText(u"ShowFootCellText"_s, Region::Foot, mFootCell.get(), Str);
}

void QGrid2::RefreshSubCellText(std::shared_ptr<lattix::Cell> mSubCell, const QString &Str)
{
    refreshItemText(u"RefreshSubCellText"_s, Region::SubTitle, mSubCell.get(), Str);
}

void QGrid2::RefreshFootRangeText(std::shared_ptr<lattix::MergedRange> mRange, const QString &Str)
{
    refreshItemText(u"ShowFootRangeText"_s, Region::Foot, mRange.get(), Str);
}

void QGrid2::RefreshSubRangeText(std::shared_ptr<lattix::MergedRange> mRange, const QString &Str)
{
    refreshItemText(u"RefreshSubRangeText"_s, Region::SubTitle, mRange.get(), Str);
}

} // namespace lattix

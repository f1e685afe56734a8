// The page settings of the grid kind shown: the page-property dialog's round trip and the settings pushed into
// the grid.
#include "bid/document/pagesettings.h"

#include "bid/document/frmchild.h"

#include "bid/model/pagesettingfields.h"
#include "bid/model/tablekind.h"
#include "bid/preview/pagepropertydialog.h"
#include "grid/model/cells.h"
#include "grid/model/mergedranges.h"
#include "grid/model/pagedimensions.h"
#include "grid/model/pagefonts.h"
#include "grid/view/qgrid2.h"

#include "platform/vb/error.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace biddocument {

namespace {

template <typename Items> void setFontOf(const Items &items, bool bold, vb::Single size)
{
    if (!items)
        return;
    for (const auto &item : *items) {
        item->setFontBold(bold);
        item->setFontSize(size);
    }
}

} // namespace

bool editPageSettings(QWidget *parent, bidmodel::PageBack &settings)
{
    bidpreview::PagePropertyDialog form(bidpreview::PagePropertyDialog::Form::ManProperty, parent);
    bidmodel::copyPageSettings(settings, form);
    form.OffsetT = bidpreview::topOffsetToDialog(settings.OffsetT);
    form.exec();
    if (!form.OK)
        return false;
    bidmodel::copyPageSettings(form, settings);
    settings.OffsetT = bidpreview::topOffsetFromDialog(form.OffsetT);
    return true;
}

void applyPageSettings(lattix::QGrid2 &QG, const bidmodel::PageBack &settings)
{
    {
        QG.PaintMe = false;
        const auto paintOn = qScopeGuard([&QG] { QG.PaintMe = true; });
        QG.editPage([&settings](lattix::GridPage &page) { setPageSettings(page, settings); });
        QG.ShowFocusRect(false);
    }
    QG.ForceRefresh();
}

void setPageSettings(lattix::GridPage &page, const bidmodel::PageBack &settings)
{
    lattix::setBoldAndSize(page.m_titleFont, settings.TitleFontBold, settings.TitleFontSize);
    lattix::setBoldAndSize(page.m_subTitleFont, settings.SubTitleFontBold, settings.SubTitleFontSize);
    lattix::setBoldAndSize(page.m_bodyFont, settings.MainFontBold, settings.MainFontSize);
    if (const lattix::Refused refused = lattix::setOffsetL(page, settings.OffsetL))
        lattix::showRefusal(*refused);
    if (const lattix::Refused refused = lattix::setOffsetT(page, settings.OffsetT))
        lattix::showRefusal(*refused);
    setFontOf(page.Cells, settings.MainFontBold, settings.MainFontSize);
    setFontOf(page.SubCells, settings.SubTitleFontBold, settings.SubTitleFontSize);
    setFontOf(page.SubRanges, settings.SubTitleFontBold, settings.SubTitleFontSize);
    setFontOf(page.MergedRanges, settings.MainFontBold, settings.MainFontSize);
    // Set on the cell itself: where a template merges it into a range, the range's own text shows.
    if (page.SubCells) {
        if (const auto contractCell = page.SubCells->Item(2))
            contractCell->setText(u"第"_s + settings.HeTongDuan + u"合同段"_s);
    }
}

void frmChild::SetBackProperty()
{
    bidmodel::PageBack settings;
    bidmodel::copyPageSettings(*this, settings);
    if (!editPageSettings(this, settings))
        return;

    // A grid kind's settings go back into its PageBack; a bid without that entry is refused before anything
    // changes, so the fields, the entries and the page stay in step.
    std::shared_ptr<bidmodel::PageBack> back;
    if (bidmodel::isGridKind(CurClass)) {
        back = PageBacks().Item(bidmodel::PageKindKey(CurClass));
        if (!back)
            throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
    }
    bidmodel::copyPageSettings(settings, *this);
    if (back)
        bidmodel::copyPageSettings(settings, *back);
    setIsDirty(true);
    RefreshPage();
}

void frmChild::RefreshPage()
{
    {
        QG->PaintMe = false;
        const auto paintOn = qScopeGuard([this] { QG->PaintMe = true; });
        QG->setZoomFactor(ZoomFactor);
        // The grid may have capped a zoom too large for its page: the window holds the zoom the page shows.
        ZoomFactor = QG->ZoomFactor();
    }
    bidmodel::PageBack settings;
    bidmodel::copyPageSettings(*this, settings);
    applyPageSettings(*QG, settings);
}

} // namespace biddocument

// The page settings of the grid kind shown: the page-property dialog's round trip and the settings pushed into
// the grid.
#include "bid/document/frmchild.h"

#include "bid/model/tablekind.h"
#include "bid/preview/pagepropertydialog.h"
#include "grid/model/cells.h"
#include "grid/model/mergedranges.h"
#include "grid/view/qgrid2.h"

#include "platform/gdi/stdfont.h"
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

void frmChild::SetBackProperty()
{
    bidpreview::PagePropertyDialog form(bidpreview::PagePropertyDialog::Form::ManProperty, this);
    form.TitleFontBold = TitleFontBold;
    form.TitleFontSize = TitleFontSize;
    form.SubTitleFontBold = SubTitleFontBold;
    form.SubTitleFontSize = SubTitleFontSize;
    form.MainFontBold = MainFontBold;
    form.MainFontSize = MainFontSize;
    form.OffsetL = OffsetL;
    form.OffsetT = bidpreview::topOffsetToDialog(OffsetT);
    form.HeTongDuan = HeTongDuan;
    form.exec();
    if (!form.OK)
        return;

    // A grid kind's settings go back into its PageBack; a bid without that entry is refused before anything
    // changes, so the fields, the entries and the page stay in step.
    std::shared_ptr<bidmodel::PageBack> back;
    if (bidmodel::isGridKind(CurClass)) {
        back = PageBacks().Item(bidmodel::PageKindKey(CurClass));
        if (!back)
            throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
    }
    TitleFontBold = form.TitleFontBold;
    TitleFontSize = form.TitleFontSize;
    SubTitleFontBold = form.SubTitleFontBold;
    SubTitleFontSize = form.SubTitleFontSize;
    MainFontBold = form.MainFontBold;
    MainFontSize = form.MainFontSize;
    OffsetL = form.OffsetL;
    OffsetT = bidpreview::topOffsetFromDialog(form.OffsetT);
    HeTongDuan = form.HeTongDuan;
    if (back) {
        back->TitleFontBold = TitleFontBold;
        back->TitleFontSize = TitleFontSize;
        back->SubTitleFontBold = SubTitleFontBold;
        back->SubTitleFontSize = SubTitleFontSize;
        back->MainFontBold = MainFontBold;
        back->MainFontSize = MainFontSize;
        back->OffsetL = OffsetL;
        back->OffsetT = OffsetT;
        back->HeTongDuan = HeTongDuan;
    }
    setIsDirty(true);
    RefreshPage();
}

void frmChild::RefreshPage()
{
    QG->PaintMe = false;
    const auto paintOn = qScopeGuard([this] { QG->PaintMe = true; });
    QG->setZoomFactor(ZoomFactor);
    // The grid may have capped a zoom too large for its page: the window holds the zoom the page shows.
    ZoomFactor = QG->ZoomFactor();
    QG->TitleFont()->setBold(TitleFontBold);
    QG->TitleFont()->setSize(TitleFontSize);
    QG->SubTitleFont()->setBold(SubTitleFontBold);
    QG->SubTitleFont()->setSize(SubTitleFontSize);
    QG->Font()->setBold(MainFontBold);
    QG->Font()->setSize(MainFontSize);
    QG->setOffsetL(OffsetL);
    QG->setOffsetT(OffsetT);
    setFontOf(QG->Cells, MainFontBold, MainFontSize);
    setFontOf(QG->SubCells, SubTitleFontBold, SubTitleFontSize);
    setFontOf(QG->SubRanges, SubTitleFontBold, SubTitleFontSize);
    setFontOf(QG->MergedRanges, MainFontBold, MainFontSize);
    QG->ShowFocusRect(false);
    // Set on the cell itself: where a template merges it into a range, the range's own text shows.
    if (QG->SubCells) {
        if (const auto contractCell = QG->SubCells->Item(2))
            contractCell->setText(u"第"_s + HeTongDuan + u"合同段"_s);
    }
    QG->ForceRefresh();
}

} // namespace biddocument

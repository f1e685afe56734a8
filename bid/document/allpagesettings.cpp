// One set of page settings for every kind of the bid at once.
#include "bid/document/frmchild.h"

#include "bid/model/pagesettingfields.h"
#include "bid/model/tablekind.h"
#include "bid/preview/pagepropertydialog.h"

#include "platform/vb/error.h"

using namespace Qt::StringLiterals;

namespace biddocument {

void frmChild::SetAllBackProperty()
{
    // The dialog always opens on the personnel kind's settings, whatever kind is shown.
    const auto person = PageBacks().Item(bidmodel::PageKindKey(bidmodel::PageClasses::RenYuan));
    if (!person)
        throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
    bidpreview::PagePropertyDialog form(bidpreview::PagePropertyDialog::Form::QGProperty, this);
    bidmodel::copyPageSettings(*person, form);
    form.OffsetT = bidpreview::topOffsetToDialog(person->OffsetT);
    form.exec();
    if (!form.OK)
        return;

    bidmodel::copyPageSettings(form, *this);
    OffsetT = bidpreview::topOffsetFromDialog(form.OffsetT);
    // All fourteen kinds, the organisation chart and the charts included; the chart controls keep page
    // settings of their own, which this leaves alone.
    for (const auto &back : PageBacks())
        bidmodel::copyPageSettings(*this, *back);
    if (bidmodel::isGridKind(CurClass))
        RefreshPage();
    setIsDirty(true);
}

} // namespace biddocument

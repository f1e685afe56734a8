// Page-kind switching: one page control shown at a time, the grid for every grid kind or one chart control,
// each with its toolbar band; a grid kind's template and page settings loaded into the grid.
#include "bid/document/documenthost.h"
#include "bid/document/frmchild.h"
#include "bid/model/pagesettingfields.h"
#include "bid/document/pagetemplates.h"
#include "bid/document/zoompercent.h"

#include "bid/model/tablekind.h"
#include "charts/barchart/hengdao.h"
#include "charts/curve/managecurve.h"
#include "charts/slope/xielv.h"
#include "grid/view/qgrid2.h"

#include "platform/vb/error.h"
#include "platform/widgets/splitterbar.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace biddocument {

namespace {

namespace kind = bidmodel::PageClasses;

// The band beside the splitter: this far right of its left edge, and this far down, twips.
constexpr int bandRightOfSplitter = 200;
constexpr int bandTopTwips = 1200;

struct PageControl
{
    QWidget *control;
    QString band;
};

// The control and band of a kind: the grid and "barQG" for every grid kind, a chart control and its band for
// a chart kind, none for the others.
std::optional<PageControl> pageControlOf(const frmChild &window, vb::Long pageKind)
{
    if (bidmodel::isGridKind(pageKind))
        return PageControl{window.QG, u"barQG"_s};
    switch (pageKind) {
    case kind::XieLv:
        return PageControl{window.XL, u"barXL"_s};
    case kind::QuXian:
        return PageControl{window.GL, u"barGL"_s};
    case kind::ZongTi:
        return PageControl{window.ZT, u"barZT"_s};
    default:
        return std::nullopt;
    }
}

} // namespace

void frmChild::LoadQG(vb::Long kind)
{
    if (bidmodel::isGridKind(kind)) {
        // A refused or failed load is reported by the grid itself; the kind's settings still apply.
        QString path = m_host.basePath(gridTemplateFile(kind));
        QG->LoadDataNoPainting(path);
        takeKindSettings(kind);
        RefreshPage();
        // The kind keeps the zoom the grid took, so a capped zoom is not refused again at every load.
        PageBacks().Item(bidmodel::PageKindKey(kind))->ZoomFactor = ZoomFactor;
    }
    m_host.setToolText(u"QGZoom"_s, zoomPercentText(ZoomFactor));
}

void frmChild::takeKindSettings(vb::Long kind)
{
    const auto back = PageBacks().Item(bidmodel::PageKindKey(kind));
    if (!back)
        throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
    ZoomFactor = back->ZoomFactor;
    bidmodel::copyPageSettings(*back, *this);
}

void frmChild::SwitchPageKind(vb::Long kind)
{
    const int splitterLeft = VBar->Left();
    if (kind == PreClass)
        return;
    HidePageKind(PreClass);
    const std::optional<PageControl> shown = pageControlOf(*this, kind);
    if (!shown)
        return;
    shown->control->setVisible(true);
    m_host.setBandPosition(shown->band, vb::cLng(splitterLeft + bandRightOfSplitter), bandTopTwips);
    m_host.setBandVisible(shown->band, true);
    m_host.recalcLayout();
    m_host.setBandShown(shown->band, true);
}

void frmChild::HidePageKind(vb::Long kind)
{
    const std::optional<PageControl> hidden = pageControlOf(*this, kind);
    if (!hidden)
        return;
    if (auto *chart = qobject_cast<charts::ChartControl *>(hidden->control))
        chart->EndDrawing();
    hidden->control->setVisible(false);
    m_host.setBandVisible(hidden->band, false);
    m_host.recalcLayout();
    m_host.setBandShown(hidden->band, false);
}

} // namespace biddocument

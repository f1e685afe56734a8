/*
 * Ties the window's three chart controls to the shared chart handlers and ends their drawing
 * together. The main window serves as the toolbar, and one pair of hooks is used for all three.
 */
#include "bid/document/frmchild.h"

#include "bid/document/documenthost.h"

#include "charts/barchart/hengdao.h"
#include "charts/curve/managecurve.h"
#include "charts/slope/xielv.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace biddocument {

void frmChild::connectChartPages()
{
    // The hooks hold this window's pointer, which stays valid because the charts are its children.
    const ChartPageHooks hooks{[this] { setIsDirty(true); }, [this] { m_host.ExitProgram(); }};
    connectChartEvents(*XL, u"frmChild"_s, slopeDiagramTools(), m_host, hooks);
    connectChartEvents(*GL, u"frmChild"_s, managementCurveTools(), m_host, hooks);
    connectChartEvents(*ZT, u"frmChild"_s, barChartTools(), m_host, hooks);
}

// Takes in all three charts, whichever is on show; the closing query calls it before it looks at
// the changed flag.
void frmChild::EndChartDrawing()
{
    for (charts::ChartControl *chart : std::initializer_list<charts::ChartControl *>{XL, GL, ZT})
        chart->EndDrawing();
}

} // namespace biddocument

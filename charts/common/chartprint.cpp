// PrintData of every chart: the page drawn onto a preview picture box or the printer, at their own scale.
#include "charts/common/chartcontrol.h"

#include "platform/print/printtarget.h"

namespace charts {

void ChartControl::PrintData(QObject *&Obj, vb::Single iFactor)
{
    const auto target = print::printTarget(Obj);
    if (!target) return;
    const auto sx = vb::Single(target->pixelsPerMmX());
    const auto sy = vb::Single(target->pixelsPerMmY());
    DrawBack(*Obj, sx, sy, iFactor);
    DrawAllLines(*Obj, sx, sy, iFactor);
}

} // namespace charts

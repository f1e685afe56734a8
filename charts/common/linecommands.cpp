// The line commands that are the same in every chart: clearing, deleting the selected line and the shared
// part of Copy.
#include "charts/common/chartcontrol.h"

namespace charts {

std::shared_ptr<AllP> ChartControl::selectedLine()
{
    return CurID > 0 ? lines().Item(CurID) : nullptr;
}

void ChartControl::Clear()
{
    lines().Clear();
    ForceRefresh();
    Q_EMIT Change();
}

void ChartControl::DeleteLine()
{
    if (!selectedLine()) return;
    lines().Remove(CurID);
    ForceRefresh();
    Q_EMIT Change();
}

bool ChartControl::copySelectedLine(AllP &clipboard)
{
    const std::shared_ptr<AllP> line = selectedLine();
    if (!line) return false;
    clipboard.cPs->Clear();
    for (const auto &point : *line->cPs)
        clipboard.cPs->Add(point->X, point->Y);
    clipboard.crColor = line->crColor;
    clipboard.nPenStyle = line->nPenStyle;
    clipboard.PenWidthMM = line->PenWidthMM;
    return true;
}

} // namespace charts

#pragma once

#include "bid/files/chartstreams.h"

// A chart control's SaveData and LoadData as the bid's files reach a chart's stream (the project file and the
// chart files alike).
namespace bidshell {

template <typename Chart> bidfiles::ChartStreamCalls streamCallsOf(Chart *chart)
{
    return {[chart](const QString &fileName, vb::Long offset) { return chart->SaveData(fileName, offset); },
            [chart](const QString &fileName, vb::Long offset) { return chart->LoadData(fileName, offset); }};
}

} // namespace bidshell

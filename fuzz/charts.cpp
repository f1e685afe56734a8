/*
 * Makes chart controls from a kind number, fills them with sample lines and lends them to the
 * project file code as save and load callbacks. The kind alone decides the concrete type, so one
 * number must stay with a control throughout. ChartsOnDemand owns its controls and builds each one
 * at the first callback or direct request for it.
 */
#include "fuzz/charts.h"

#include "charts/barchart/hengdao.h"
#include "charts/curve/managecurve.h"
#include "charts/slope/xielv.h"

#include <QList>
#include <QPointF>

namespace fuzzing {

std::unique_ptr<charts::ChartControl> newChart(int kind)
{
    std::unique_ptr<charts::ChartControl> chart;
    if (kind == 0)
        chart = std::make_unique<slopix::XieLv>();
    else if (kind == 1)
        chart = std::make_unique<curvana::ManageCurve>();
    else
        chart = std::make_unique<barrago::HengDao>();
    chart->UserControl_InitProperties();
    return chart;
}

// The casts are unchecked: kind must be the one the control was made with.
void addSampleLines(charts::ChartControl &chart, int kind)
{
    const QList<QList<QPointF>> lines{{{300, 400}, {420, 380}, {560, 300}}, {{320, 600}, {700, 560}}};
    for (int i = 0; i < lines.size(); ++i) {
        std::shared_ptr<charts::AllP> line;
        if (kind == 0)
            line = static_cast<slopix::XieLv &>(chart).AllPs->Add(i + 1, i + 1);
        else if (kind == 1)
            line = static_cast<curvana::ManageCurve &>(chart).AllPs->Add(i + 1);
        else
            line = static_cast<barrago::HengDao &>(chart).AllPs->Add(i + 1, 0, 0.8f, 0);
        for (const QPointF &p : lines[i])
            line->cPs->Add(float(p.x()), float(p.y()));
    }
}

// kind indexes the array unchecked and must be 0 to 2. The reference lasts as long as this object.
charts::ChartControl &ChartsOnDemand::chart(int kind)
{
    if (!m_charts[kind])
        m_charts[kind] = newChart(kind);
    return *m_charts[kind];
}

bidfiles::ChartStreamCalls ChartsOnDemand::calls(int kind)
{
    // Both callbacks hold this, so the object must outlive them. chart(kind) runs only inside
    // them, so asking for the calls makes no control, and saving uses the same control that was
    // loaded.
    return {[this, kind](const QString &fileName, vb::Long offset) { return chart(kind).SaveData(fileName, offset); },
            [this, kind](const QString &fileName, vb::Long offset) { return chart(kind).LoadData(fileName, offset); }};
}

} // namespace fuzzing

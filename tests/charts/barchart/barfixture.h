#pragma once

#include "charts/barchart/hengdao.h"
#include "platform/ui/scriptedservice.h"
#include "tests/charts/changes.h"
#include "tests/charts/errorof.h"

#include <QPointF>

#include <memory>

namespace bartest {

using chartstest::changeEventsDuring;
using chartstest::changesDuring;
using chartstest::errorOf;

// A bar chart placed as a new control and shown (the first paint places the paper), with every message box
// recorded.
struct NewControl
{
    ui::ScriptedService boxes;
    std::unique_ptr<barrago::HengDao> control;

    explicit NewControl(QSize size = QSize(1000, 700))
    {
        control = std::make_unique<barrago::HengDao>();
        control->resize(size);
        control->UserControl_InitProperties();
        control->show();
    }
    barrago::HengDao &operator*() { return *control; }
    barrago::HengDao *operator->() { return control.get(); }

    // A solid black bar of 0.8 mm through the given page pixels.
    std::shared_ptr<charts::AllP> addBar(qint32 id, const QList<QPointF> &points)
    {
        auto bar = control->AllPs->Add(id, 0, 0.8f, 0);
        for (const QPointF &p : points)
            bar->cPs->Add(float(p.x()), float(p.y()));
        return bar;
    }
};

} // namespace bartest

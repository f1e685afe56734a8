#pragma once

#include "charts/curve/managecurve.h"
#include "platform/ui/scriptedservice.h"
#include "tests/charts/changes.h"
#include "tests/charts/errorof.h"

#include <QPointF>

#include <memory>

namespace curvetest {

using chartstest::changeEventsDuring;
using chartstest::changesDuring;
using chartstest::errorOf;

// A management curve placed as a new control and shown (the first paint places the paper), with every
// message box recorded.
struct NewControl
{
    ui::ScriptedService boxes;
    std::unique_ptr<curvana::ManageCurve> control;

    explicit NewControl(QSize size = QSize(800, 600))
    {
        control = std::make_unique<curvana::ManageCurve>();
        control->resize(size);
        control->UserControl_InitProperties();
        control->show();
    }
    curvana::ManageCurve &operator*() { return *control; }
    curvana::ManageCurve *operator->() { return control.get(); }

    // A solid black curve through the given page pixels.
    std::shared_ptr<charts::AllP> addCurve(qint32 id, const QList<QPointF> &points)
    {
        auto curve = control->AllPs->Add(id);
        for (const QPointF &p : points)
            curve->cPs->Add(float(p.x()), float(p.y()));
        return curve;
    }
};

} // namespace curvetest

#pragma once

#include "charts/slope/xielv.h"
#include "platform/ui/scriptedservice.h"
#include "tests/charts/changes.h"
#include "tests/charts/errorof.h"

#include <memory>

namespace slopetest {

using chartstest::changeEventsDuring;
using chartstest::changesDuring;
using chartstest::errorOf;

// A slope diagram placed as a new control and shown (the first paint places the paper), with every message
// box recorded.
struct NewControl
{
    ui::ScriptedService boxes;
    std::unique_ptr<slopix::XieLv> control;

    explicit NewControl(QSize size = QSize(800, 600))
    {
        control = std::make_unique<slopix::XieLv>();
        control->resize(size);
        control->UserControl_InitProperties();
        control->show();
    }
    slopix::XieLv &operator*() { return *control; }
    slopix::XieLv *operator->() { return control.get(); }

    // A line of class 0 through the given page pixels.
    std::shared_ptr<slopix::AllP> addLine(qint32 id, const QList<QPointF> &points)
    {
        auto line = control->AllPs->Add(id, slopix::XieLvZhunBei);
        for (const QPointF &p : points)
            line->cPs->Add(float(p.x()), float(p.y()));
        return line;
    }
};

} // namespace slopetest

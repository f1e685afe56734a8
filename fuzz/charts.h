#pragma once

// The three chart controls as the fuzz targets make them: kind 0 the slope diagram, 1 the management curve,
// 2 the bar chart.
#include "bid/files/chartstreams.h"

#include "charts/common/chartcontrol.h"

#include <array>
#include <memory>

namespace fuzzing {

constexpr int chartKinds = 3;

// A new control with its default settings.
std::unique_ptr<charts::ChartControl> newChart(int kind);
// Two lines of a few points each, so a seed's stream holds lines.
void addSampleLines(charts::ChartControl &chart, int kind);

// One control of each kind, each made when a reader first reaches its stream: most inputs are refused
// before.
class ChartsOnDemand
{
public:
    charts::ChartControl &chart(int kind);
    bidfiles::ChartStreamCalls calls(int kind);

private:
    std::array<std::unique_ptr<charts::ChartControl>, chartKinds> m_charts;
};

} // namespace fuzzing

#pragma once

#include "charts/common/chartcontrol.h"

#include <QStringList>

#include <functional>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << text.toStdString();
}

namespace chartstest {

// The names of the properties a chart control reports changed while an action runs.
inline QStringList changesDuring(charts::ChartControl &control, const std::function<void()> &action)
{
    QStringList names;
    const auto connection = QObject::connect(&control, &charts::ChartControl::propertyChanged,
                                             [&](const QString &name) { names << name; });
    action();
    QObject::disconnect(connection);
    return names;
}

// The number of Change events a chart control raises while an action runs.
inline int changeEventsDuring(charts::ChartControl &control, const std::function<void()> &action)
{
    int count = 0;
    const auto connection = QObject::connect(&control, &charts::ChartControl::Change, [&] { ++count; });
    action();
    QObject::disconnect(connection);
    return count;
}

} // namespace chartstest

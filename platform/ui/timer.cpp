/*
 * Runs m_timer only while enabled with an interval above 0; setting either property restarts a
 * running countdown, and a negative interval counts as 0.
 */
#include "platform/ui/timer.h"

namespace ui {

Timer::Timer(QObject *parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &Timer::elapsed);
}

void Timer::setInterval(int milliseconds)
{
    m_interval = qMax(0, milliseconds);
    update();
}

void Timer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    update();
}

void Timer::update()
{
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
    else
        m_timer.stop();
}

} // namespace ui

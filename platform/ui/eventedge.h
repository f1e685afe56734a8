#pragma once

#include <QString>

#include <exception>

namespace ui {

// Shows the failure of an event at a widget's edge in the control's failure box ("部件发生异常！", the
// description, title "Errer Code:" and the label). Never throws.
void reportEventFailure(const QString &label, const std::exception *error) noexcept;

// Runs the body of a widget override or slot that raises a host event, so that no exception reaches Qt's
// event loop: a failure, most often in a host's handler of the event, shows the control's failure box and
// the program goes on. Every control raises its events through this; label names the control and the event
// ("Back MouseDown").
template <typename Body>
void atEventEdge(const QString &label, Body &&body) noexcept
{
    try {
        body();
    } catch (const std::exception &error) {
        reportEventFailure(label, &error);
    } catch (...) {
        reportEventFailure(label, nullptr);
    }
}

} // namespace ui

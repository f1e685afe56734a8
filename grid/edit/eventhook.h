#pragma once

#include <QObject>

#include <functional>

class QEvent;

namespace lattix {

// Hands a child widget's events to a handler of the control before the widget sees them; the handler's true
// takes an event. Owned by the widget it watches.
class EventHook : public QObject
{
public:
    EventHook(QObject *parent, std::function<bool(QEvent *)> handler) : QObject(parent), m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override { return m_handler(event); }

private:
    std::function<bool(QEvent *)> m_handler;
};

} // namespace lattix

#pragma once

#include "platform/automation/interface.h"

#include <QMetaMethod>
#include <QObject>
#include <QVariant>

#include <functional>
#include <vector>

namespace automation {

// Receives a control's events by name, as a late-bound host does: every event the Interface lists
// that the control raises as a Qt signal of the same name is delivered to the handler with its
// arguments. A by-reference argument (declared "T &", as a Cancel or an Effect the host answers) arrives with
// its value; what the handler leaves in it is converted to T and handed back to the control when the handler
// returns (a value that does not convert leaves the argument as it was). The handler must not let exceptions
// escape; it may destroy the sink. The sink disconnects when destroyed.
class EventSink : public QObject
{
public:
    using Handler = std::function<void(const Member &event, QVariantList &args)>;

    EventSink(QObject &source, const Interface &iface, Handler handler);

    // The events of the table that the source raises.
    int connectedEventCount() const { return int(m_events.size()); }

    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

private:
    struct Connection
    {
        const Member *event;
        QMetaMethod signal;
    };
    std::vector<Connection> m_events;
    Handler m_handler;
};

} // namespace automation

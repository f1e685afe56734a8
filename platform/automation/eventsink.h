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
// arguments. The sink disconnects when destroyed.
class EventSink : public QObject
{
public:
    using Handler = std::function<void(const Member &event, const QVariantList &args)>;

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

#include "platform/automation/eventsink.h"

#include <QMetaMethod>

namespace automation {

EventSink::EventSink(QObject &source, const Interface &iface, Handler handler) : m_handler(std::move(handler))
{
    const QMetaObject *meta = source.metaObject();
    for (const Member &member : iface.members()) {
        if (member.kind != MemberKind::Event)
            continue;
        const QByteArray wanted = member.name.toLatin1();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal || method.name() != wanted)
                continue;
            // A slot index past QObject's own methods, answered by qt_metacall below.
            const int slot = QObject::staticMetaObject.methodCount() + int(m_events.size());
            if (QMetaObject::connect(&source, i, this, slot, Qt::DirectConnection))
                m_events.push_back({&member, method});
            break;
        }
    }
}

int EventSink::qt_metacall(QMetaObject::Call call, int id, void **arguments)
{
    id = QObject::qt_metacall(call, id, arguments);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
        return id;
    if (id < int(m_events.size())) {
        const Connection &connection = m_events[size_t(id)];
        QVariantList args;
        for (int i = 0; i < connection.signal.parameterCount(); ++i)
            args << QVariant(connection.signal.parameterMetaType(i), arguments[i + 1]);
        m_handler(*connection.event, args);
    }
    return -1;
}

} // namespace automation

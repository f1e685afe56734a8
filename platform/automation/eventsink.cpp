/*
 * Relays a control's Qt signals to one handler as named events. The constructor pairs each Event
 * of the table with the first signal of exactly that name and gives it a slot number of its own;
 * qt_metacall turns the number back into an index, packs the arguments and writes by-reference
 * answers back. The table must outlive the sink, which keeps pointers to its members.
 */
#include "platform/automation/eventsink.h"

#include "platform/automation/coercion.h"
#include "platform/vb/error.h"

#include <QMetaMethod>

#include <utility>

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
            // Only a successful connection takes an entry, so slot numbers and m_events stay in
            // step: the third connected event gets QObject's method count + 2. Being direct, the
            // call runs inside the emit, while the argument pointers are still valid.
            if (QMetaObject::connect(&source, i, this, slot, Qt::DirectConnection))
                m_events.push_back({&member, method});
            break;
        }
    }
}

int EventSink::qt_metacall(QMetaObject::Call call, int id, void **arguments)
{
    // Takes off QObject's own methods, leaving 2 for that third event.
    id = QObject::qt_metacall(call, id, arguments);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
        return id;
    if (id < int(m_events.size())) {
        // Copies: the handler may destroy this sink (the member belongs to the interface table).
        const Member *event = m_events[size_t(id)].event;
        const QMetaMethod signal = m_events[size_t(id)].signal;
        const Handler handler = m_handler;
        QVariantList args;
        std::vector<std::pair<int, QMetaType>> byReference;
        for (int i = 0; i < signal.parameterCount(); ++i) {
            QMetaType type = signal.parameterMetaType(i);
            if (!type.isValid() && signal.parameterTypeName(i).endsWith('&')) {
                type = QMetaType::fromName(signal.parameterTypeName(i).chopped(1));
                if (type.isValid())
                    byReference.emplace_back(i, type);
            }
            // arguments[0] is the place of the return value, so parameter i is at i + 1.
            if (type.id() == QMetaType::QVariant)
                args << *static_cast<const QVariant *>(arguments[i + 1]);
            else
                args << (type.isValid() ? QVariant(type, arguments[i + 1]) : QVariant());
        }
        handler(*event, args);
        // From here on only locals and the emitter's arguments are used, as the sink may be gone.
        for (const auto &[index, type] : byReference) {
            QVariant answer = args.value(index);
            try {
                coerce(answer, type);
            } catch (const vb::RuntimeError &) {
                continue;
            }
            if (type.id() == QMetaType::QVariant) {
                *static_cast<QVariant *>(arguments[index + 1]) = answer;
            } else {
                // The argument is a live T owned by the emitter: its old value is destroyed before
                // the copy is built in its place.
                type.destruct(arguments[index + 1]);
                type.construct(arguments[index + 1], answer.constData());
            }
        }
    }
    return -1;
}

} // namespace automation

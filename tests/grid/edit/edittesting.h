#pragma once

// Shared helper of the editing tests: the calls of a control's event, with their arguments.
#include <QList>
#include <QObject>
#include <QVariant>

#include <memory>
#include <type_traits>

namespace edittesting {

template <typename Sender, typename... Args>
std::shared_ptr<QList<QVariantList>> record(Sender *sender, void (Sender::*signal)(Args...))
{
    auto calls = std::make_shared<QList<QVariantList>>();
    QObject::connect(sender, signal, [calls](Args... args) {
        calls->append(QVariantList{QVariant::fromValue(std::decay_t<Args>(args))...});
    });
    return calls;
}

} // namespace edittesting

#pragma once

#include "platform/vb/error.h"

#include <QVariant>

namespace framix {

// A property-bag value in the property's own type; a value that does not convert is run-time error 13.
template <typename T> T bagValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<T>()) return value.value<T>();
    QVariant converted = value;
    if (!converted.convert(QMetaType::fromType<T>())) throw vb::RuntimeError(vb::ErrorNumber::TypeMismatch);
    return converted.value<T>();
}

} // namespace framix

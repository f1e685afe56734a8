#include "platform/automation/propertybag.h"

#include "platform/automation/coercion.h"

namespace automation {

QVariant PropertyBag::ReadProperty(const QString &name, const QVariant &defaultValue) const
{
    for (const Entry &entry : m_entries) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return entry.value;
    }
    return defaultValue;
}

void PropertyBag::WriteProperty(const QString &name, const QVariant &value, const QVariant &defaultValue)
{
    m_entries.removeIf([&](const Entry &entry) { return entry.name.compare(name, Qt::CaseInsensitive) == 0; });
    if (defaultValue.isValid() && value == defaultValue)
        return;
    m_entries.append({name, value});
}

bool PropertyBag::contains(const QString &name) const
{
    for (const Entry &entry : m_entries) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QStringList PropertyBag::keys() const
{
    QStringList names;
    for (const Entry &entry : m_entries)
        names << entry.name;
    return names;
}

qint32 toLong(const QVariant &value)
{
    QVariant converted = value;
    coerce(converted, QMetaType::fromType<qint32>());
    return converted.value<qint32>();
}

bool toBoolean(const QVariant &value)
{
    QVariant converted = value;
    coerce(converted, QMetaType::fromType<bool>());
    return converted.toBool();
}

} // namespace automation

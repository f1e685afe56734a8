#include "platform/automation/propertybag.h"

#include "platform/vb/error.h"
#include "platform/vb/numeric.h"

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
    bool ok = false;
    const double number = value.typeId() == QMetaType::Bool ? (value.toBool() ? -1.0 : 0.0) : value.toDouble(&ok);
    if (value.typeId() != QMetaType::Bool && !ok)
        throw vb::RuntimeError(vb::ErrorNumber::TypeMismatch);
    return vb::cLng(number);
}

bool toBoolean(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        throw vb::RuntimeError(vb::ErrorNumber::TypeMismatch);
    return number != 0;
}

} // namespace automation

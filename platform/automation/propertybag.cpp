/*
 * Keeps settings as a list searched by key without regard to case, and converts values read from
 * it. A value equal to its default leaves no entry, so a reader must pass the writer's default to
 * get it back. The conversions go through coerce(), except that a font size held in a vb::Variant
 * is unpacked by its type.
 */
#include "platform/automation/propertybag.h"

#include "platform/automation/coercion.h"
#include "platform/vb/numeric.h"
#include "platform/vb/variant.h"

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
    // Removed before the default is tested, so writing the default also erases an earlier value; a
    // rewritten key moves to the end.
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

namespace {

template <typename T>
T coerced(const QVariant &value)
{
    // coerce() converts in place, so it is given a copy.
    QVariant converted = value;
    coerce(converted, QMetaType::fromType<T>());
    return converted.value<T>();
}

} // namespace

qint32 toLong(const QVariant &value) { return coerced<qint32>(value); }
bool toBoolean(const QVariant &value) { return coerced<bool>(value); }
float toSingle(const QVariant &value) { return coerced<float>(value); }
QString toText(const QVariant &value) { return coerced<QString>(value); }

QVariant fontSizeValue(double points)
{
    // Currency counts ten-thousandths: 8.25 points becomes 82500, which fontSizeOf divides back to
    // 8.25.
    return QVariant::fromValue(vb::Variant::currency(qint64(vb::roundHalfEven(points * 10000))));
}

double fontSizeOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<vb::Variant>()) {
        const vb::Variant variant = value.value<vb::Variant>();
        switch (variant.type()) {
        case vb::VarType::Currency:
            return double(variant.wholeValue()) / 10000;
        case vb::VarType::String:
            // A text goes round again as a plain value, to be converted by coerce() below.
            return fontSizeOf(QVariant(variant.textValue()));
        case vb::VarType::Single:
        case vb::VarType::Double:
            return variant.realValue();
        default:
            return double(variant.wholeValue());
        }
    }
    return coerced<double>(value);
}

} // namespace automation

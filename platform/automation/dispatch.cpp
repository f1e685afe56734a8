#include "platform/automation/dispatch.h"

#include "platform/vb/error.h"

#include <QMetaMethod>
#include <QMetaProperty>

#include <array>

namespace automation {

namespace {

const Member &memberOrFail(const Interface &iface, const Member *member)
{
    if (!member)
        throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, iface.name());
    return *member;
}

QMetaMethod findInvokable(const QObject &object, const QString &name, int parameterCount)
{
    const QMetaObject *meta = object.metaObject();
    const QByteArray wanted = name.toLatin1();
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal)
            continue;
        if (method.name().compare(wanted, Qt::CaseInsensitive) == 0 && method.parameterCount() == parameterCount)
            return method;
    }
    return {};
}

QVariant invoke(QObject &object, const QMetaMethod &method, const QVariantList &args)
{
    if (args.size() > 10)
        throw vb::RuntimeError(vb::ErrorNumber::InvalidCall);
    QVariantList converted = args;
    std::array<QGenericArgument, 10> generic{};
    for (int i = 0; i < converted.size(); ++i) {
        QMetaType type(method.parameterType(i));
        // A by-reference parameter (ByRef) is known only by its name "T&": the argument is converted to T and
        // the method reads and writes that converted copy.
        if (!type.isValid() && method.parameterTypeName(i).endsWith('&'))
            type = QMetaType::fromName(method.parameterTypeName(i).chopped(1));
        if (type.id() != QMetaType::QVariant) {
            if (!converted[i].convert(type))
                throw vb::RuntimeError(vb::ErrorNumber::TypeMismatch);
            generic[size_t(i)] = QGenericArgument(type.name(), converted[i].constData());
        } else {
            generic[size_t(i)] = QGenericArgument("QVariant", &converted[i]);
        }
    }
    QVariant result;
    QGenericReturnArgument returnArgument;
    const QMetaType returnType(method.returnType());
    if (returnType.id() == QMetaType::QVariant) {
        returnArgument = QGenericReturnArgument("QVariant", &result);
    } else if (returnType.isValid() && returnType.id() != QMetaType::Void) {
        result = QVariant(returnType);
        returnArgument = QGenericReturnArgument(returnType.name(), result.data());
    }
    if (!method.invoke(&object, Qt::DirectConnection, returnArgument, generic[0], generic[1], generic[2],
                       generic[3], generic[4], generic[5], generic[6], generic[7], generic[8], generic[9]))
        throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound);
    return result;
}

QMetaProperty findProperty(const QObject &object, const QString &name)
{
    const QMetaObject *meta = object.metaObject();
    const QByteArray wanted = name.toLatin1();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        if (wanted.compare(meta->property(i).name(), Qt::CaseInsensitive) == 0)
            return meta->property(i);
    }
    return {};
}

QVariant get(QObject &object, const Member &member, const QVariantList &args)
{
    if (const QMetaMethod method = findInvokable(object, member.name, int(args.size())); method.isValid())
        return invoke(object, method, args);
    if (const QMetaProperty property = findProperty(object, member.name); property.isValid() && args.isEmpty())
        return property.read(&object);
    throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, member.name);
}

void put(QObject &object, const Member &member, const QVariant &value, const QVariantList &args)
{
    const QString setter = QStringLiteral("set") + member.name;
    if (const QMetaMethod method = findInvokable(object, setter, int(args.size()) + 1); method.isValid()) {
        invoke(object, method, QVariantList(args) << value);
        return;
    }
    if (const QMetaProperty property = findProperty(object, member.name); property.isValid() && args.isEmpty()) {
        QVariant converted = value;
        if (!converted.convert(property.metaType()))
            throw vb::RuntimeError(vb::ErrorNumber::TypeMismatch);
        if (!property.write(&object, converted))
            throw vb::RuntimeError(vb::ErrorNumber::InvalidPropertyValue, member.name);
        return;
    }
    throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, member.name);
}

QVariant call(QObject &object, const Member &member, const QVariantList &args)
{
    if (member.kind == MemberKind::Property)
        return get(object, member, args);
    if (const QMetaMethod method = findInvokable(object, member.name, int(args.size())); method.isValid())
        return invoke(object, method, args);
    throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, member.name);
}

} // namespace

QVariant getProperty(QObject &object, const Interface &iface, const QString &name, const QVariantList &args)
{
    return get(object, memberOrFail(iface, iface.find(name)), args);
}

QVariant getProperty(QObject &object, const Interface &iface, qint32 dispId, const QVariantList &args)
{
    return get(object, memberOrFail(iface, iface.find(dispId)), args);
}

void putProperty(QObject &object, const Interface &iface, const QString &name, const QVariant &value,
                 const QVariantList &args)
{
    put(object, memberOrFail(iface, iface.find(name)), value, args);
}

void putProperty(QObject &object, const Interface &iface, qint32 dispId, const QVariant &value,
                 const QVariantList &args)
{
    put(object, memberOrFail(iface, iface.find(dispId)), value, args);
}

QVariant callMethod(QObject &object, const Interface &iface, const QString &name, const QVariantList &args)
{
    return call(object, memberOrFail(iface, iface.find(name)), args);
}

QVariant callMethod(QObject &object, const Interface &iface, qint32 dispId, const QVariantList &args)
{
    return call(object, memberOrFail(iface, iface.find(dispId)), args);
}

} // namespace automation

/*
 * Lets late-bound callers read, set and call a QObject's members by name or dispatch ID. The
 * Interface decides which members exist; get, put and call then look for a matching method or
 * property in Qt's meta-object, and invoke converts the arguments and runs the method. Nothing is
 * cached, so each access searches again. Failed lookups and conversions are thrown as VB run-time
 * errors.
 */
#include "platform/automation/dispatch.h"

#include "platform/automation/coercion.h"
#include "platform/vb/error.h"

#include <QMetaMethod>
#include <QMetaProperty>

#include <array>

namespace automation {

namespace {

// A null pointer means the interface has no such member. The error then carries the interface's
// name, while later failed lookups in get, put and call carry the member's.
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
    // Qt numbers inherited methods first, so searching from the end finds a derived class's method
    // before its base's. Only name and parameter count are compared, not types. Default arguments
    // still work, because moc lists a shorter variant of the method for each one.
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal)
            continue;
        if (method.name().compare(wanted, Qt::CaseInsensitive) == 0 && method.parameterCount() == parameterCount)
            return method;
    }
    return {};
}

// A by-reference parameter (ByRef) is known only by its name "T&"; its type is T.
QMetaType parameterType(const QMetaMethod &method, int index, bool &byReference)
{
    QMetaType type = method.parameterMetaType(index);
    byReference = !type.isValid() && method.parameterTypeName(index).endsWith('&');
    if (byReference)
        type = QMetaType::fromName(method.parameterTypeName(index).chopped(1));
    // Still invalid here means that Qt knows no type by that name, so there is nothing to convert
    // to.
    if (!type.isValid())
        throw vb::RuntimeError(vb::ErrorNumber::TypeMismatch);
    return type;
}

// Calls the method with the arguments converted to its parameter types. The method reads and writes the
// converted copies; with byReference given, what it leaves in its by-reference parameters is copied back there.
QVariant invoke(QObject &object, const QMetaMethod &method, const QVariantList &args,
                QVariantList *byReference = nullptr)
{
    // QMetaMethod::invoke takes at most ten arguments, which is also the size of the arrays below.
    if (args.size() > 10)
        throw vb::RuntimeError(vb::ErrorNumber::InvalidCall);
    QVariantList converted = args;
    // These entries only point into converted, so that list must not be resized or copied over
    // until the method has returned.
    std::array<QGenericArgument, 10> generic{};
    std::array<bool, 10> referenced{};
    for (int i = 0; i < converted.size(); ++i) {
        const QMetaType type = parameterType(method, i, referenced[size_t(i)]);
        coerce(converted[i], type);
        // data() detaches, so a method that writes its parameter never writes into the caller's value.
        generic[size_t(i)] = type.id() == QMetaType::QVariant ? QGenericArgument("QVariant", &converted[i])
                                                              : QGenericArgument(type.name(), converted[i].data());
    }
    QVariant result;
    QGenericReturnArgument returnArgument;
    const QMetaType returnType(method.returnType());
    // A QVariant result is written straight into result. For other types, storage of that type is
    // created first for Qt to fill; a void method leaves result invalid, which is VB's Empty.
    if (returnType.id() == QMetaType::QVariant) {
        returnArgument = QGenericReturnArgument("QVariant", &result);
    } else if (returnType.isValid() && returnType.id() != QMetaType::Void) {
        result = QVariant(returnType);
        returnArgument = QGenericReturnArgument(returnType.name(), result.data());
    }
    // The direct connection runs the method at once on this thread, which the return value and the
    // pointers to local copies depend on. Unused entries stay empty and end the argument list.
    if (!method.invoke(&object, Qt::DirectConnection, returnArgument, generic[0], generic[1], generic[2],
                       generic[3], generic[4], generic[5], generic[6], generic[7], generic[8], generic[9]))
        throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound);
    // Reached only after a successful call, so an error leaves the caller's list as it was. Values
    // come back in the parameter's type: the text "5" given to an int& that adds 1 returns as the
    // number 6.
    if (byReference) {
        for (int i = 0; i < converted.size(); ++i) {
            if (referenced[size_t(i)])
                (*byReference)[i] = converted[i];
        }
    }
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
    // A getter method comes before a property of the same name, and it alone can take arguments,
    // as an indexed property needs.
    if (const QMetaMethod method = findInvokable(object, member.name, int(args.size())); method.isValid())
        return invoke(object, method, args);
    if (const QMetaProperty property = findProperty(object, member.name); property.isValid() && args.isEmpty())
        return property.read(&object);
    throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, member.name);
}

void put(QObject &object, const Member &member, const QVariant &value, const QVariantList &args)
{
    // The new value goes last, after any indexes: setting member Cell with arguments 1 and 2 looks
    // for setCell with three parameters. Case does not matter in the search.
    const QString setter = QStringLiteral("set") + member.name;
    if (const QMetaMethod method = findInvokable(object, setter, int(args.size()) + 1); method.isValid()) {
        invoke(object, method, QVariantList(args) << value);
        return;
    }
    if (const QMetaProperty property = findProperty(object, member.name); property.isValid() && args.isEmpty()) {
        QVariant converted = value;
        // Converted beforehand so that VB's rounding and range errors apply instead of the
        // conversion inside write.
        coerce(converted, property.metaType());
        if (!property.write(&object, converted))
            throw vb::RuntimeError(vb::ErrorNumber::InvalidPropertyValue, member.name);
        return;
    }
    throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, member.name);
}

QVariant call(QObject &object, const Member &member, const QVariantList &args, QVariantList *byReference = nullptr)
{
    // Calling a property reads it, with the arguments as its indexes; nothing is copied back to
    // the caller in that case.
    if (member.kind == MemberKind::Property)
        return get(object, member, args);
    if (const QMetaMethod method = findInvokable(object, member.name, int(args.size())); method.isValid())
        return invoke(object, method, args, byReference);
    throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, member.name);
}

} // namespace

// The name and dispatch ID forms differ only in the interface lookup. From there on the member's
// own name is used, so it must match the C++ method or property apart from case.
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

// Chosen when the caller passes a list that can be changed; a const or temporary list takes the
// other form and gets nothing back. The same list serves as input and output, which works because
// invoke copies it before the call and writes to it only afterwards.
QVariant callMethod(QObject &object, const Interface &iface, const QString &name, QVariantList &args)
{
    return call(object, memberOrFail(iface, iface.find(name)), args, &args);
}

QVariant callMethod(QObject &object, const Interface &iface, qint32 dispId, QVariantList &args)
{
    return call(object, memberOrFail(iface, iface.find(dispId)), args, &args);
}

} // namespace automation

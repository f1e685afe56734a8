#pragma once

#include "platform/automation/interface.h"

#include <QObject>
#include <QVariant>

// Late binding: a host calls a control's members by name or by dispatch identifier.
//
// A member is found in the control's Interface table, then reached through Qt's meta-object system:
//  - property get X(args): the invokable X with that many parameters, else the Q_PROPERTY X;
//  - property put X(args) = value: the invokable setX with one parameter more, else the Q_PROPERTY X;
//  - method X(args): the invokable X with that many parameters (moc gives each default argument its own
//    overload, so optional arguments work).
// Arguments are converted to the parameter types as VB converts them (see coerce()): a value that cannot be
// converted is run-time error 13, one outside the parameter's range error 6. A name or identifier the table does
// not list, or a member without an implementation, is run-time error 438.
namespace automation {

QVariant getProperty(QObject &object, const Interface &iface, const QString &name, const QVariantList &args = {});
QVariant getProperty(QObject &object, const Interface &iface, qint32 dispId, const QVariantList &args = {});

void putProperty(QObject &object, const Interface &iface, const QString &name, const QVariant &value,
                 const QVariantList &args = {});
void putProperty(QObject &object, const Interface &iface, qint32 dispId, const QVariant &value,
                 const QVariantList &args = {});

QVariant callMethod(QObject &object, const Interface &iface, const QString &name, const QVariantList &args = {});
QVariant callMethod(QObject &object, const Interface &iface, qint32 dispId, const QVariantList &args = {});
// The same for a caller that passes variables: what the method leaves in a by-reference parameter (declared
// "T &") is written back into that argument, converted to T.
QVariant callMethod(QObject &object, const Interface &iface, const QString &name, QVariantList &args);
QVariant callMethod(QObject &object, const Interface &iface, qint32 dispId, QVariantList &args);

} // namespace automation

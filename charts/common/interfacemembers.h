#pragma once

#include "platform/automation/interface.h"

// The entries of the chart libraries' interface tables, by kind of member.
namespace charts::members {

// Short names for the long tables; the entry counts are the automation layer's rule.
// A public field or a property with get and let.
inline automation::Member value(const QString &name, qint32 dispId)
{
    return automation::propertyMember(name, dispId);
}
// A public field that takes an object: get, let or a reserved entry, and set.
inline automation::Member object(const QString &name, qint32 dispId)
{
    return automation::propertyMember(name, dispId, 3);
}
inline automation::Member method(const QString &name, qint32 dispId)
{
    return automation::methodMember(name, dispId);
}
inline automation::Member event(const QString &name, qint32 number)
{
    return automation::eventMember(name, number);
}

// The six events every chart control raises, under the control's own event interface name.
inline automation::Interface chartEvents(const QString &interfaceName)
{
    using namespace Qt::StringLiterals;
    return automation::Interface(interfaceName, {
                                                    event(u"MouseUp"_s, 1),
                                                    event(u"LineMouseUp"_s, 2),
                                                    event(u"LineMouseDown"_s, 3),
                                                    event(u"Change"_s, 4),
                                                    event(u"DrawingDone"_s, 5),
                                                    event(u"OutOfMemory"_s, 6),
                                                });
}

} // namespace charts::members

#pragma once

#include "platform/automation/interface.h"

#include <QList>

#include <array>
#include <utility>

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

// What sets one chart control's dispatch interface apart beside its name and its own fields (after IsDrawing, up
// to the page fonts); every other member stands in each control's at the same place with the same identifier.
struct ChartInterfaceShape
{
    QString legendWidth;       // the left column's width property, 0x6803001E
    bool movesAfterDrawMe;     // MoveHor and MoveVer after DrawMe, else after LoadData
    qint32 firstEditingMethod; // Clear's identifier; the methods after it count on from it
};

// How many members every chart control's interface holds beside its own fields.
constexpr std::size_t sharedMemberCount = 56;

// The members of a chart control's dispatch interface in slot order: the shared head fields, its own fields,
// the page properties, the time axis, the layout properties and the editing, printing, storing and scrolling
// methods.
QList<automation::Member> chartMembers(const QList<automation::Member> &ownFields, const ChartInterfaceShape &shape);

// The control's dispatch interface of those members.
template <std::size_t OwnFields>
automation::Interface chartInterface(const QString &name, const std::array<automation::Member, OwnFields> &ownFields,
                                     const ChartInterfaceShape &shape)
{
    const QList<automation::Member> members = chartMembers({ownFields.begin(), ownFields.end()}, shape);
    Q_ASSERT(members.size() == qsizetype(OwnFields + sharedMemberCount));
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return automation::Interface(name, {members[I]...});
    }(std::make_index_sequence<OwnFields + sharedMemberCount>());
}

// A chart control's two interfaces: its dispatch interface "_" and its name, its event interface "__" and its
// name (chartEvents).
struct ChartInterfaces
{
    automation::Interface dispatch;
    automation::Interface events;
};

// Those of a chart drawing lines of one kind (the management curve, the bar chart), named name, its drawing
// switch drawingName among its own fields.
ChartInterfaces oneKindLineInterfaces(const QString &name, const QString &drawingName,
                                      const ChartInterfaceShape &shape);

} // namespace charts::members

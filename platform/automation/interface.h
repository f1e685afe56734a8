#pragma once

#include <QList>
#include <QString>

#include <initializer_list>

// How a control publishes its members: each class keeps one Interface table naming its properties,
// methods and events with their dispatch identifiers, in the fixed order of its dual interface.
namespace automation {

enum class MemberKind { Property, Method, Event };

struct Member
{
    QString name;
    qint32 dispId = 0;
    MemberKind kind = MemberKind::Method;
    // Entries the member takes in its dual interface's table: 2 for get and put, 3 for get, a reserved entry
    // and put-reference, 1 for a method or a read-only property; 0 for members outside the table (events).
    int vtableEntries = 0;
};

// Table entries by kind. A public field or a property takes two entries (get and put; an object field get and
// put-reference), a Variant field three (get, put and put-reference); a method one; an event none.
inline Member propertyMember(const QString &name, qint32 dispId, int vtableEntries = 2)
{
    return {name, dispId, MemberKind::Property, vtableEntries};
}
inline Member methodMember(const QString &name, qint32 dispId) { return {name, dispId, MemberKind::Method, 1}; }
inline Member eventMember(const QString &name, qint32 number) { return {name, number, MemberKind::Event, 0}; }

class Interface
{
public:
    Interface(const QString &name, std::initializer_list<Member> members);

    const QString &name() const { return m_name; }
    // Members in interface order (for dual interfaces, the order early-bound callers rely on).
    const QList<Member> &members() const { return m_members; }

    // Member names compare without regard to case, as late binding does. Null when absent.
    const Member *find(QStringView name) const;
    const Member *find(qint32 dispId) const;

    // Early binding: the table position of a member's first entry, counted from 0 and after the seven
    // entries every dual interface begins with; -1 when the member is absent or outside the table.
    int vtableEntry(QStringView name) const;

private:
    QString m_name;
    QList<Member> m_members;
};

} // namespace automation

/*
 * Looks up members by a linear scan of the table, so the first match wins, and derives
 * early-binding positions from the table's order.
 */
#include "platform/automation/interface.h"

namespace automation {

Interface::Interface(const QString &name, std::initializer_list<Member> members) : m_name(name), m_members(members) {}

const Member *Interface::find(QStringView name) const
{
    for (const Member &member : m_members) {
        if (name.compare(member.name, Qt::CaseInsensitive) == 0)
            return &member;
    }
    return nullptr;
}

const Member *Interface::find(qint32 dispId) const
{
    for (const Member &member : m_members) {
        if (member.dispId == dispId)
            return &member;
    }
    return nullptr;
}

int Interface::vtableEntry(QStringView name) const
{
    // Sums the entries of the members before the one sought: after a two-entry property and a
    // method, the next starts at 7 + 2 + 1 = 10.
    int entry = 7;
    for (const Member &member : m_members) {
        if (name.compare(member.name, Qt::CaseInsensitive) == 0)
            return member.vtableEntries > 0 ? entry : -1;
        entry += member.vtableEntries;
    }
    return -1;
}

} // namespace automation

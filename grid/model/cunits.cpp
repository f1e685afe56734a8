/*
 * Creates organisation entries filed under their names, and lists the collection's members for
 * automation hosts.
 */
#include "grid/model/cunits.h"

using namespace Qt::StringLiterals;

namespace lattix {

const automation::Interface &cUnits::dispatchInterface()
{
    using automation::MemberKind;
    // Position and id are independent: Count is the second entry, between Add and Remove, though
    // its id is from the property family. Ids 0 and -4 are automation's standard default member
    // and enumerator.
    static const automation::Interface table(u"cUnits"_s, {
        {u"Add"_s, 0x60030001, MemberKind::Method, 1},
        {u"Count"_s, 0x68030000, MemberKind::Property, 1},
        {u"Remove"_s, 0x60030002, MemberKind::Method, 1},
        {u"Item"_s, 0, MemberKind::Method, 1},
        {u"NewEnum"_s, -4, MemberKind::Method, 1},
        {u"Clear"_s, 0x60030003, MemberKind::Method, 1},
    });
    return table;
}

std::shared_ptr<cUnit> cUnits::Add(const QString &UnitName, const QString &ContractNo, const vb::Variant &Tag)
{
    auto unit = std::make_shared<cUnit>();
    unit->UnitName = UnitName;
    unit->ContractNo = ContractNo;
    unit->Tag = Tag;
    m_units.Add(unit, UnitName);
    return unit;
}

} // namespace lattix

#pragma once

#include "platform/automation/interface.h"
#include "platform/vb/collection.h"
#include "platform/vb/numeric.h"
#include "platform/vb/variant.h"

#include <QObject>

namespace lattix {

// One organisation name offered by the unit pick list.
class cUnit : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString UnitName MEMBER UnitName)
    Q_PROPERTY(QString ContractNo MEMBER ContractNo)

public:
    QString UnitName; // also the key in cUnits
    QString ContractNo;
    vb::Variant Tag;
};

// The organisation names, keyed by UnitName without regard to letter case, in the order of addition.
class cUnits : public QObject
{
    Q_OBJECT

public:
    static const automation::Interface &dispatchInterface();

    // Run-time error 457 when the name is already present; the collection stays as it was.
    Q_INVOKABLE std::shared_ptr<lattix::cUnit> Add(const QString &UnitName) { return Add(UnitName, {}, {}); }
    std::shared_ptr<lattix::cUnit> Add(const QString &UnitName, const QString &ContractNo, const vb::Variant &Tag);
    Q_INVOKABLE vb::Long Count() const { return m_units.Count(); }
    // By name or by 1-based position; run-time error 5 or 9 when absent.
    Q_INVOKABLE void Remove(const QString &Index) { m_units.Remove(Index); }
    void Remove(int position) { m_units.Remove(position); }
    // By name or by 1-based position; no object when absent.
    Q_INVOKABLE std::shared_ptr<lattix::cUnit> Item(const QString &Index) const { return m_units.Item(Index); }
    std::shared_ptr<lattix::cUnit> Item(int position) const { return m_units.Item(position); }
    Q_INVOKABLE void Clear() { m_units.Clear(); }

    auto begin() const { return m_units.begin(); }
    auto end() const { return m_units.end(); }

private:
    vb::Collection<cUnit> m_units;
};

} // namespace lattix

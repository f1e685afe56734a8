#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace automation {

// A control's design-time settings: typed values by key, in the order they were written.
// As with the original property bags, a value equal to its default is not stored, and reading a key that
// is absent gives the default.
class PropertyBag
{
public:
    QVariant ReadProperty(const QString &name, const QVariant &defaultValue = {}) const;
    void WriteProperty(const QString &name, const QVariant &value, const QVariant &defaultValue = {});

    bool contains(const QString &name) const;
    QStringList keys() const; // in write order
    int count() const { return int(m_entries.size()); }
    void clear() { m_entries.clear(); }

private:
    struct Entry
    {
        QString name;
        QVariant value;
    };
    QList<Entry> m_entries;
};

// A value read from a bag as a Long or a Boolean, as CLng and CBool give it: a number other than 0 is True, a
// text must read as a number (or True/False), Empty is 0 and False. Any other value is run-time error 13, a
// number outside the Long range error 6.
qint32 toLong(const QVariant &value);
bool toBoolean(const QVariant &value);
// The same for a Single and a text.
float toSingle(const QVariant &value);
QString toText(const QVariant &value);

// A font size as bags keep it: Currency, four decimal places. Reading also takes a plain number or a text
// that reads as one.
QVariant fontSizeValue(double points);
double fontSizeOf(const QVariant &value);

} // namespace automation

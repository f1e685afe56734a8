#pragma once

#include "platform/automation/interface.h"
#include "platform/vb/numeric.h"

#include <QObject>
#include <QVariantList>

#include <memory>
#include <vector>

namespace lattix {

// One display line of a cell's or merged range's text.
class nText : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Text MEMBER Text)

public:
    QString Text;
};

// The display lines of one text, in order. Lines are only added, counted, enumerated and cleared.
// Lines are shared (std::shared_ptr), as every object of this library that hosts can hold.
class nTexts : public QObject
{
    Q_OBJECT

public:
    static const automation::Interface &dispatchInterface();

    Q_INVOKABLE std::shared_ptr<lattix::nText> Add(const QString &Text);
    Q_INVOKABLE vb::Long Count() const { return vb::Long(m_lines.size()); }
    Q_INVOKABLE QVariantList NewEnum() const;
    Q_INVOKABLE void Clear();

    auto begin() const { return m_lines.cbegin(); }
    auto end() const { return m_lines.cend(); }
    // The texts of the lines, in order.
    QStringList texts() const;

private:
    std::vector<std::shared_ptr<nText>> m_lines;
};

} // namespace lattix

#pragma once

#include "platform/automation/interface.h"
#include "platform/vb/collection.h"
#include "platform/vb/numeric.h"

#include <QObject>

namespace lattix {

// One registered signer: the signer key (the verifier of the signer's password) and the signer's name.
class CellPassword : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Password MEMBER Password)
    Q_PROPERTY(QString SignName MEMBER SignName)

public:
    QString Password;
    QString SignName;
};

// The signer registry of a grid, keyed by each signer's Password text, in the order of addition.
// RaiseAddSignName fires inside Add, before it returns.
class CellPasswords : public QObject
{
    Q_OBJECT

public:
    static const automation::Interface &dispatchInterface();

    // Run-time error 457 when the key is present; then nothing is stored and no event is raised.
    Q_INVOKABLE std::shared_ptr<lattix::CellPassword> Add(const QString &Password, const QString &SignName);
    Q_INVOKABLE vb::Long Count() const { return m_signers.Count(); }
    // Run-time error 5 when the key is absent.
    Q_INVOKABLE void Remove(const QString &Password) { m_signers.Remove(Password); }
    // No object when the key is absent.
    Q_INVOKABLE std::shared_ptr<lattix::CellPassword> Item(const QString &Password) const
    {
        return m_signers.Item(Password);
    }
    Q_INVOKABLE void Clear() { m_signers.Clear(); }

    auto begin() const { return m_signers.begin(); }
    auto end() const { return m_signers.end(); }

Q_SIGNALS:
    void RaiseAddSignName(const QString &mPassword, const QString &SignName);

private:
    vb::Collection<CellPassword> m_signers;
};

} // namespace lattix

#pragma once

#include <QObject>
#include <QString>

namespace lattix {

class CellPasswords;

// The additions of every signer registry, as they happen (inside Add). A grid hears through it the registry
// its CellPasswords field holds at that moment, whichever one a host put there, and no longer one it held
// before. One per process, on the UI thread.
class SignerAdditions : public QObject
{
    Q_OBJECT

public:
    static SignerAdditions &instance();

Q_SIGNALS:
    void added(const lattix::CellPasswords *registry, const QString &mPassword, const QString &SignName);
};

} // namespace lattix

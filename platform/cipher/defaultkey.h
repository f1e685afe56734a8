#pragma once

#include <QString>

// The default password key: the key given to every new cell, merged range and table, and the key of the
// signer registry. It is a setting of the whole process, defined here and nowhere else; it starts at the
// key the suite has always shipped and a host may replace it at start-up.
namespace cipher {

QString defaultKey();

// Takes a new default key. A key must be non-empty ASCII without control characters (every password key is
// refused when it holds a double-byte character); anything else is refused and the old key stays.
bool setDefaultKey(const QString &key);

} // namespace cipher

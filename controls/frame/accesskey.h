#pragma once

#include <QChar>
#include <QString>

namespace framix {

// The access key a button caption gives, in lower case; a null QChar when it gives none. The first "&"
// marks the key; when it is doubled (a literal "&"), the next single "&" after it does, and a second
// doubled "&" gives none.
QChar accessKeyOf(const QString &caption);

} // namespace framix

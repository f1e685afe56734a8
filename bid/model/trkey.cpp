/*
 * Wraps a key in an entry stored under that same text.
 */
#include "bid/model/trkey.h"

namespace bidmodel {

TrKeys::Pointer TrKeys::Add(const QString &Key)
{
    auto entry = std::make_shared<TrKey>();
    entry->Key = Key;
    return store(entry, entry->Key);
}

} // namespace bidmodel

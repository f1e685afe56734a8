/*
 * Creates a page-settings entry and stores it under its own key.
 */
#include "bid/model/pageback.h"

namespace bidmodel {

PageBacks::Pointer PageBacks::Add(const QString &Key)
{
    auto entry = std::make_shared<PageBack>();
    entry->Key = Key;
    return store(entry, entry->Key);
}

} // namespace bidmodel

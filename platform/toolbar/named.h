#pragma once

#include "platform/vb/error.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

// Look-ups by name in the component's and the bands' collections.
namespace toolbar::named {

// The item of that name; none is run-time error 9, as a collection's missing key.
template <typename Item> Item &find(const std::vector<std::unique_ptr<Item>> &items, const QString &name)
{
    for (const auto &item : items) {
        if (item->name() == name)
            return *item;
    }
    throw vb::RuntimeError(vb::ErrorNumber::SubscriptOutOfRange);
}

template <typename Item> QList<Item *> list(const std::vector<std::unique_ptr<Item>> &items)
{
    QList<Item *> list;
    for (const auto &item : items)
        list.append(item.get());
    return list;
}

} // namespace toolbar::named

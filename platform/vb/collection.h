#pragma once

#include "platform/vb/keyedcollection.h"

#include <QString>

namespace vb {

// VB's Collection: the keyed collection with text keys, under VB's member names. Add takes the item first
// and an optional key; Item and Remove take a key (a text) or a 1-based position (a number).
template <typename T>
class Collection : public KeyedCollection<T, QString>
{
    using Base = KeyedCollection<T, QString>;

public:
    using typename Base::Pointer;

    void Add(Pointer item, const QString &key = {}) { Base::add(key, std::move(item)); }
    int Count() const { return Base::count(); }
    Pointer Item(const QString &key) const { return Base::item(key); }
    Pointer Item(int position) const { return Base::at(position); }
    bool Contains(const QString &key) const { return Base::contains(key); }
    // The key an item was added under (empty when none), by 1-based position.
    QString KeyAt(int position) const { return Base::keyAt(position); }
    void Remove(const QString &key) { Base::remove(key); }
    void Remove(int position) { Base::removeAt(position); }
    void Clear() { Base::clear(); }
};

} // namespace vb

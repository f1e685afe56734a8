#pragma once

#include "platform/vb/error.h"
#include "platform/vb/numeric.h"

#include <QHash>
#include <QVariantList>

#include <list>
#include <memory>
#include <vector>

namespace lattix {

// The keyed list under the grid's collections: items in insertion order, each under a whole-number key
// (the decimal text of the key is the original's key, so numeric keys compare exactly). Look-up, addition
// and removal are hashed; enumeration follows insertion order.
//
// Add with a key already present fails with run-time error 457 and keeps the first item. Item of a missing
// key gives no object. Remove of a missing key fails with run-time error 5.
template <typename T>
class KeyedList
{
    using Entry = std::pair<vb::Long, std::shared_ptr<T>>;
    using Storage = std::list<Entry>;

public:
    using Pointer = std::shared_ptr<T>;

    void add(vb::Long key, Pointer item)
    {
        if (m_index.contains(key))
            throw vb::RuntimeError(vb::ErrorNumber::DuplicateKey);
        m_items.emplace_back(key, std::move(item));
        m_index.insert(key, std::prev(m_items.end()));
    }

    Pointer item(vb::Long key) const
    {
        const auto found = m_index.constFind(key);
        return found == m_index.constEnd() ? nullptr : found.value()->second;
    }

    bool contains(vb::Long key) const { return m_index.contains(key); }

    void remove(vb::Long key)
    {
        const auto found = m_index.find(key);
        if (found == m_index.end())
            throw vb::RuntimeError(vb::ErrorNumber::InvalidCall);
        m_items.erase(found.value());
        m_index.erase(found);
    }

    int count() const { return int(m_items.size()); }

    void clear()
    {
        m_index.clear();
        m_items.clear();
    }

    // The items as they stand, for visits that remove items on the way.
    std::vector<Pointer> snapshot() const
    {
        std::vector<Pointer> items;
        items.reserve(m_items.size());
        for (const Entry &entry : m_items)
            items.push_back(entry.second);
        return items;
    }

    // The items as variants, in order: what a collection's enumeration hands to late-bound hosts.
    QVariantList variants() const
    {
        QVariantList items;
        for (const Entry &entry : m_items)
            items << QVariant::fromValue(entry.second);
        return items;
    }

    class const_iterator
    {
    public:
        using value_type = Pointer;
        using difference_type = std::ptrdiff_t;
        const_iterator() = default;
        explicit const_iterator(typename Storage::const_iterator it) : m_it(it) {}
        const Pointer &operator*() const { return m_it->second; }
        vb::Long key() const { return m_it->first; }
        const_iterator &operator++()
        {
            ++m_it;
            return *this;
        }
        const_iterator operator++(int)
        {
            auto copy = *this;
            ++m_it;
            return copy;
        }
        bool operator==(const const_iterator &other) const = default;

    private:
        typename Storage::const_iterator m_it;
    };

    const_iterator begin() const { return const_iterator(m_items.cbegin()); }
    const_iterator end() const { return const_iterator(m_items.cend()); }

private:
    Storage m_items;
    QHash<vb::Long, typename Storage::iterator> m_index;
};

} // namespace lattix

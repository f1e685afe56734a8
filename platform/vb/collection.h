#pragma once

#include "platform/vb/error.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace vb {

// VB's Collection: items kept in insertion order, reached by 1-based position or by text key.
// Keys compare without regard to case, as VB's do. Items are shared: a caller holding an item keeps it
// alive after it leaves the collection, as a VB object reference does.
//
// Add with a key already present fails (run-time error 457) and keeps the first item. Item of a missing key
// or position gives no object and never fails. Remove of a missing key fails with error 5, of a missing
// position with error 9.
template <typename T>
class Collection
{
public:
    using Pointer = std::shared_ptr<T>;

    void Add(Pointer item, const QString &key = {})
    {
        if (!key.isEmpty()) {
            const QString folded = key.toCaseFolded();
            if (m_positionByKey.contains(folded))
                throw RuntimeError(ErrorNumber::DuplicateKey);
            m_positionByKey.insert(folded, int(m_entries.size()));
        }
        m_entries.push_back({key, std::move(item)});
    }

    int Count() const { return int(m_entries.size()); }

    Pointer Item(const QString &key) const
    {
        const int index = indexOfKey(key);
        return index < 0 ? nullptr : m_entries[size_t(index)].item;
    }

    Pointer Item(int position) const
    {
        if (position < 1 || position > Count())
            return nullptr;
        return m_entries[size_t(position - 1)].item;
    }

    bool Contains(const QString &key) const { return indexOfKey(key) >= 0; }

    // The key an item was added under (empty when none), by 1-based position.
    QString KeyAt(int position) const
    {
        if (position < 1 || position > Count())
            return {};
        return m_entries[size_t(position - 1)].key;
    }

    void Remove(const QString &key)
    {
        const int index = indexOfKey(key);
        if (index < 0)
            throw RuntimeError(ErrorNumber::InvalidCall);
        removeAt(index);
    }

    void Remove(int position)
    {
        if (position < 1 || position > Count())
            throw RuntimeError(ErrorNumber::SubscriptOutOfRange);
        removeAt(position - 1);
    }

    void Clear()
    {
        m_entries.clear();
        m_positionByKey.clear();
    }

    class const_iterator
    {
    public:
        using value_type = Pointer;
        using difference_type = std::ptrdiff_t;
        const_iterator() = default;
        explicit const_iterator(typename std::vector<typename Collection::Entry>::const_iterator it) : m_it(it) {}
        const Pointer &operator*() const { return m_it->item; }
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
        typename std::vector<typename Collection::Entry>::const_iterator m_it;
    };

    const_iterator begin() const { return const_iterator(m_entries.begin()); }
    const_iterator end() const { return const_iterator(m_entries.end()); }

private:
    struct Entry
    {
        QString key;
        Pointer item;
    };

    int indexOfKey(const QString &key) const
    {
        if (key.isEmpty())
            return -1;
        return m_positionByKey.value(key.toCaseFolded(), -1);
    }

    void removeAt(int index)
    {
        m_entries.erase(m_entries.begin() + index);
        rebuildKeyIndex();
    }

    void rebuildKeyIndex()
    {
        m_positionByKey.clear();
        for (int i = 0; i < int(m_entries.size()); ++i) {
            if (!m_entries[size_t(i)].key.isEmpty())
                m_positionByKey.insert(m_entries[size_t(i)].key.toCaseFolded(), i);
        }
    }

    std::vector<Entry> m_entries;
    QHash<QString, int> m_positionByKey;
};

} // namespace vb

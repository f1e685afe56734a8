#pragma once

#include "platform/vb/error.h"
#include "platform/vb/numeric.h"

#include <QHash>
#include <QString>
#include <QVariantList>

#include <cstdlib>
#include <iterator>
#include <list>
#include <memory>
#include <vector>

namespace vb {

// How a key is compared. Text keys compare without regard to case, as VB's do, and the empty text is no key;
// whole-number keys compare exactly and are always keys.
template <typename Key>
struct KeyRule;

template <>
struct KeyRule<QString>
{
    static bool isKey(const QString &key) { return !key.isEmpty(); }
    static QString indexed(const QString &key) { return key.toCaseFolded(); }
};

// Text keys compared exactly, letter case included (file paths on Linux); the empty text is no key.
struct ExactTextKey
{
    static bool isKey(const QString &key) { return !key.isEmpty(); }
    static QString indexed(const QString &key) { return key; }
};

template <>
struct KeyRule<Long>
{
    static bool isKey(Long) { return true; }
    static Long indexed(Long key) { return key; }
};

// The keyed collection under every collection of the suite: items kept in insertion order, each under a key
// (or, for text keys, none), reached by key or by 1-based position. Items are shared: a caller holding an
// item keeps it alive after it leaves the collection, as a VB object reference does.
//
// Add, look-up and removal by key take constant time. Positional access walks from the nearest of the ends
// and the last position reached, so a visit by ascending or descending position is linear in all.
//
// Add with a key already present fails (run-time error 457) and keeps the first item. Item of a missing key
// or position gives no object and never fails. Remove of a missing key fails with error 5, of a missing
// position with error 9.
template <typename T, typename Key = QString, typename Rule = KeyRule<Key>>
class KeyedCollection
{
    struct Entry
    {
        Key key;
        std::shared_ptr<T> item;
    };
    using Storage = std::list<Entry>;

public:
    using Pointer = std::shared_ptr<T>;

    KeyedCollection() = default;
    KeyedCollection(const KeyedCollection &other)
    {
        for (const Entry &entry : other.m_items)
            add(entry.key, entry.item);
    }
    KeyedCollection &operator=(const KeyedCollection &other)
    {
        if (this != &other) {
            KeyedCollection copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    // A list's elements stay where they are when the list moves, so the index and the cursor stay good.
    KeyedCollection(KeyedCollection &&other) noexcept { take(other); }
    KeyedCollection &operator=(KeyedCollection &&other) noexcept
    {
        if (this != &other)
            take(other);
        return *this;
    }

    void add(const Key &key, Pointer item) { insert(m_items.end(), key, std::move(item)); }
    // Add before the first item (VB's Add with Before:=1): every other item moves one position on.
    void addFront(const Key &key, Pointer item)
    {
        insert(m_items.begin(), key, std::move(item));
        if (m_cursorPosition > 0)
            ++m_cursorPosition;
    }

    int count() const { return int(m_items.size()); }

    Pointer item(const Key &key) const
    {
        const auto found = find(key);
        return found == m_index.constEnd() ? nullptr : found.value()->item;
    }

    bool contains(const Key &key) const { return find(key) != m_index.constEnd(); }

    void remove(const Key &key)
    {
        const auto found = find(key);
        if (found == m_index.constEnd())
            throw RuntimeError(ErrorNumber::InvalidCall);
        erase(found.value());
    }

    // By 1-based position: no object when out of range.
    Pointer at(int position) const
    {
        const auto place = locate(position);
        return place == m_items.end() ? nullptr : place->item;
    }

    // The key an item was added under, by 1-based position (an empty key when out of range).
    Key keyAt(int position) const
    {
        const auto place = locate(position);
        return place == m_items.end() ? Key() : place->key;
    }

    void removeAt(int position)
    {
        const auto place = locate(position);
        if (place == m_items.end())
            throw RuntimeError(ErrorNumber::SubscriptOutOfRange);
        erase(place);
    }

    void clear()
    {
        m_index.clear();
        m_items.clear();
        m_cursorPosition = 0;
    }

    // The items as they stand, for visits that remove items on the way.
    std::vector<Pointer> snapshot() const
    {
        std::vector<Pointer> items;
        items.reserve(m_items.size());
        for (const Entry &entry : m_items)
            items.push_back(entry.item);
        return items;
    }

    // The items as variants, in order: what a collection's enumeration hands to late-bound hosts.
    QVariantList variants() const
    {
        QVariantList items;
        items.reserve(qsizetype(m_items.size()));
        for (const Entry &entry : m_items)
            items << QVariant::fromValue(entry.item);
        return items;
    }

    class const_iterator
    {
    public:
        using value_type = Pointer;
        using difference_type = std::ptrdiff_t;
        const_iterator() = default;
        explicit const_iterator(typename Storage::const_iterator it) : m_it(it) {}
        const Pointer &operator*() const { return m_it->item; }
        const Key &key() const { return m_it->key; }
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
    using Index = QHash<decltype(Rule::indexed(std::declval<Key>())), typename Storage::iterator>;

    void take(KeyedCollection &other) noexcept
    {
        m_items = std::move(other.m_items);
        m_index = std::move(other.m_index);
        m_cursorPosition = other.m_cursorPosition;
        m_cursor = other.m_cursor;
        other.m_items.clear();
        other.m_index.clear();
        other.m_cursorPosition = 0;
    }

    void insert(typename Storage::iterator before, const Key &key, Pointer item)
    {
        const bool keyed = Rule::isKey(key);
        if (keyed && m_index.contains(Rule::indexed(key)))
            throw RuntimeError(ErrorNumber::DuplicateKey);
        const auto placed = m_items.insert(before, {key, std::move(item)});
        if (keyed)
            m_index.insert(Rule::indexed(key), placed);
    }

    typename Index::const_iterator find(const Key &key) const
    {
        return Rule::isKey(key) ? m_index.constFind(Rule::indexed(key)) : m_index.constEnd();
    }

    typename Storage::iterator locate(int position) const
    {
        auto &items = const_cast<Storage &>(m_items);
        const int size = count();
        if (position < 1 || position > size)
            return items.end();
        // Start from whichever of the first, the last and the cursor is nearest.
        int from = 1;
        auto place = items.begin();
        if (size - position < position - from) {
            from = size;
            place = std::prev(items.end());
        }
        if (m_cursorPosition > 0 && std::abs(position - m_cursorPosition) < std::abs(position - from)) {
            from = m_cursorPosition;
            place = m_cursor;
        }
        std::advance(place, position - from);
        m_cursorPosition = position;
        m_cursor = place;
        return place;
    }

    void erase(typename Storage::iterator place)
    {
        if (m_cursorPosition > 0) {
            if (place == m_cursor) {
                // The next item takes the removed one's position; past the end the cursor is let go.
                ++m_cursor;
                if (m_cursor == m_items.end())
                    m_cursorPosition = 0;
            } else {
                m_cursorPosition = 0; // its position may have moved
            }
        }
        if (Rule::isKey(place->key))
            m_index.remove(Rule::indexed(place->key));
        m_items.erase(place);
    }

    Storage m_items;
    Index m_index;
    // The last position reached by position, 0 when none is known.
    mutable int m_cursorPosition = 0;
    mutable typename Storage::iterator m_cursor;
};

} // namespace vb

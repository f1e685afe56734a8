#pragma once

#include "platform/vb/collection.h"
#include "platform/vb/numeric.h"

#include <QString>

#include <memory>

// The two shapes of the model's keyed collections. Each concrete collection adds its own Add(...).
//
// Ownership: a collection owns its items through shared pointers; a caller holding an item keeps it alive
// after it leaves the collection, as a VB object reference does. Collections move but never copy, so two
// model objects never share rows by accident (copying content is what the Copy... routines are for).
namespace bidmodel {

// Items keyed by their ID; Item and Remove take the ID, never a position.
// Item of a missing ID gives no object; Remove of a missing ID fails (run-time error 5).
template <typename T>
class IdCollection
{
public:
    using Pointer = std::shared_ptr<T>;

    IdCollection() = default;
    IdCollection(const IdCollection &) = delete;
    IdCollection &operator=(const IdCollection &) = delete;
    IdCollection(IdCollection &&) noexcept = default;
    IdCollection &operator=(IdCollection &&) noexcept = default;

    vb::Long Count() const { return m_items.count(); }
    Pointer Item(vb::Long ID) const { return m_items.item(ID); }
    void Remove(vb::Long ID) { m_items.remove(ID); }
    void Clear() { m_items.clear(); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

protected:
    // Stores a new item at the end under its ID; a duplicate ID fails (457) and leaves the collection as it was.
    Pointer store(Pointer item)
    {
        m_items.add(item->ID, item);
        return item;
    }

private:
    vb::KeyedCollection<T, vb::Long> m_items;
};

// Items addressed by 1-based position (a number) or by key (a text, also when it consists of digits).
// Item of a missing position or key gives no object; Remove of one fails (run-time error 9 or 5).
template <typename T>
class PositionCollection
{
public:
    using Pointer = std::shared_ptr<T>;

    PositionCollection() = default;
    PositionCollection(const PositionCollection &) = delete;
    PositionCollection &operator=(const PositionCollection &) = delete;
    PositionCollection(PositionCollection &&) noexcept = default;
    PositionCollection &operator=(PositionCollection &&) noexcept = default;

    vb::Long Count() const { return m_items.Count(); }
    Pointer Item(int position) const { return m_items.Item(position); }
    Pointer Item(const QString &key) const { return m_items.Item(key); }
    void Remove(int position) { m_items.Remove(position); }
    void Remove(const QString &key) { m_items.Remove(key); }
    void Clear() { m_items.Clear(); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

protected:
    // Stores a new item at the end under key (none when empty); a duplicate key fails (457).
    Pointer store(Pointer item, const QString &key)
    {
        m_items.Add(item, key);
        return item;
    }

private:
    vb::Collection<T> m_items;
};

} // namespace bidmodel

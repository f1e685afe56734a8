#pragma once

#include "platform/vb/collection.h"
#include "platform/vb/error.h"
#include "platform/vb/numeric.h"

#include <QString>

#include <memory>
#include <vector>

// The shapes of the model's collections. Each concrete collection adds its own Add(...).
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
    // Takes over an item made elsewhere (one a file reader made in a collection of its own), stored at the end
    // under its ID; a duplicate ID fails (457) and leaves the collection as it was.
    Pointer Adopt(Pointer item) { return store(std::move(item)); }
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

// Items addressed by 1-based position only: Item and Remove of a text find no key (no object, run-time
// error 5); Item of a missing position gives no object and Remove of one fails (error 9).
//
// Rows that every owner has from the start are made in one block: each is handed out sharing the block's
// ownership, so a caller still holding one row keeps the whole block alive, as with a row of its own.
template <typename T>
class PositionList
{
public:
    using Pointer = std::shared_ptr<T>;

    PositionList() = default;
    // count default rows, made together.
    explicit PositionList(int count)
    {
        if (count <= 0)
            return;
        const std::shared_ptr<T[]> block = std::make_shared<T[]>(size_t(count));
        m_items.reserve(size_t(count));
        for (int i = 0; i < count; ++i)
            m_items.emplace_back(block, &block[size_t(i)]);
    }
    PositionList(const PositionList &) = delete;
    PositionList &operator=(const PositionList &) = delete;
    PositionList(PositionList &&) noexcept = default;
    PositionList &operator=(PositionList &&) noexcept = default;

    vb::Long Count() const { return vb::Long(m_items.size()); }
    Pointer Item(int position) const { return contains(position) ? m_items[size_t(position - 1)] : nullptr; }
    Pointer Item(const QString &) const { return nullptr; }
    void Remove(int position)
    {
        if (!contains(position))
            throw vb::RuntimeError(vb::ErrorNumber::SubscriptOutOfRange);
        m_items.erase(m_items.begin() + (position - 1));
    }
    [[noreturn]] void Remove(const QString &) { throw vb::RuntimeError(vb::ErrorNumber::InvalidCall); }
    void Clear() { m_items.clear(); }

    auto begin() const { return m_items.cbegin(); }
    auto end() const { return m_items.cend(); }

protected:
    Pointer store(Pointer item)
    {
        m_items.push_back(item);
        return item;
    }

private:
    bool contains(int position) const { return position >= 1 && size_t(position) <= m_items.size(); }

    std::vector<Pointer> m_items;
};

} // namespace bidmodel

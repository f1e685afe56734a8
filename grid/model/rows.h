#pragma once

#include "grid/model/keyedlist.h"

namespace lattix {

// One row of a region: its number, its height (twips, unzoomed) and its top edge in display twips
// (page twips x zoom), which the layout pass writes.
struct Row
{
    vb::Long Row = 0;
    vb::Single Height = 0;
    vb::Single Top = 0;
};

// The rows of one region, keyed by row number. Private to the library.
class Rows
{
public:
    // Run-time error 457 when the number is already present.
    std::shared_ptr<lattix::Row> Add(vb::Long Row, vb::Single Height);
    vb::Long Count() const { return m_rows.count(); }
    // Run-time error 5 when the number is absent.
    void Remove(vb::Long Row) { m_rows.remove(Row); }
    // No object when the number is absent.
    std::shared_ptr<lattix::Row> Item(vb::Long Row) const { return m_rows.item(Row); }
    void Clear() { m_rows.clear(); }

    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

private:
    KeyedList<lattix::Row> m_rows;
};

} // namespace lattix

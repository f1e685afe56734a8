#pragma once

#include "grid/model/keyedlist.h"

namespace lattix {

// One column of a region: its number, its width (twips, unzoomed; in the bands the display width that the
// layout pass gives) and its left edge in display twips, which the layout pass writes.
struct Col
{
    vb::Long Col = 0;
    vb::Single Width = 0;
    vb::Single Left = 0;
};

// The columns of one region, keyed by column number. Private to the library.
class Cols
{
public:
    // Run-time error 457 when the number is already present.
    std::shared_ptr<lattix::Col> Add(vb::Long Col, vb::Single Width);
    vb::Long Count() const { return m_cols.count(); }
    // Run-time error 5 when the number is absent.
    void Remove(vb::Long Col) { m_cols.remove(Col); }
    // No object when the number is absent.
    std::shared_ptr<lattix::Col> Item(vb::Long Col) const { return m_cols.item(Col); }
    void Clear() { m_cols.clear(); }

    auto begin() const { return m_cols.begin(); }
    auto end() const { return m_cols.end(); }

private:
    KeyedList<lattix::Col> m_cols;
};

} // namespace lattix

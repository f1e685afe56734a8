#pragma once

#include "grid/model/cell.h"
#include "grid/model/celldefaults.h"
#include "grid/model/keyedlist.h"

#include <QObject>
#include <QVariantList>

namespace lattix {

// The key of the cell at (row, col) of a region with columnCount columns: (row - 1) x columnCount + col.
// Run-time error 6 when it leaves the Long range.
inline vb::Long cellKey(vb::Long row, vb::Long col, vb::Long columnCount)
{
    return vb::toLong((qint64(row) - 1) * columnCount + col);
}

// The cells of one region, keyed by the cell key (the cell's Index). Cells are shared: a cell removed from
// the collection lives on while a host or a copy buffer holds it.
class Cells : public QObject
{
    Q_OBJECT

public:
    // The optional arguments of Add, with their defaults: the shared ones and the merge marks.
    struct AddArgs : ItemArgs
    {
        std::shared_ptr<lattix::nTexts> nTexts; // accepted and not used: the lines always come from Text
        bool Merged = false;
        vb::Long MergedRangeID = 0;
    };

    // Members in the order of the dual interface (Item is entry 10).
    static const automation::Interface &dispatchInterface();

    // Creates a cell with the given fields, stores it under Index and returns it. A key already present
    // fails with run-time error 457 and keeps the first cell.
    Q_INVOKABLE std::shared_ptr<lattix::Cell> Add(vb::Long Index) { return Add(Index, AddArgs()); }
    std::shared_ptr<lattix::Cell> Add(vb::Long Index, const AddArgs &args);
    Q_INVOKABLE vb::Long Count() const { return m_cells.count(); }
    // Run-time error 5 when the key is absent.
    Q_INVOKABLE void Remove(vb::Long Index) { m_cells.remove(Index); }
    // No object when the key is absent.
    Q_INVOKABLE std::shared_ptr<lattix::Cell> Item(vb::Long Index) const { return m_cells.item(Index); }
    Q_INVOKABLE QVariantList NewEnum() const { return m_cells.variants(); }
    Q_INVOKABLE void Clear() { m_cells.clear(); }

    auto begin() const { return m_cells.begin(); }
    auto end() const { return m_cells.end(); }
    std::vector<std::shared_ptr<Cell>> snapshot() const { return m_cells.snapshot(); }

private:
    KeyedList<Cell> m_cells;
};

} // namespace lattix

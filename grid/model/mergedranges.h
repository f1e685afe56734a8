#pragma once

#include "grid/model/celldefaults.h"
#include "grid/model/keyedlist.h"
#include "grid/model/mergedrange.h"

#include <QObject>
#include <QVariantList>

namespace lattix {

// The merged ranges of one region, keyed by RangeID (the cell key of the block's top-left cell). Ranges are
// shared like cells.
class MergedRanges : public QObject
{
    Q_OBJECT

public:
    // The optional arguments of Add, with their defaults: the shared ones, the line list and the block.
    struct AddArgs : ItemArgs
    {
        // Attached as the range's line list in place of the lines built from Text (shared, not copied); with
        // no object the range gets an empty list on first use.
        std::shared_ptr<lattix::nTexts> nTexts;
        vb::Long BeginRow = 0;
        vb::Long BeginCol = 0;
        vb::Long EndRow = 0;
        vb::Long EndCol = 0;
        vb::Single RangeWidth = 0;
        vb::Single RangeHeight = 0;
    };

    // Members in the order of the dual interface (Item is entry 10).
    static const automation::Interface &dispatchInterface();

    // Creates a range, stores it under RangeID and returns it. A key already present fails with run-time
    // error 457 and keeps the first range.
    Q_INVOKABLE std::shared_ptr<lattix::MergedRange> Add(vb::Long RangeID) { return Add(RangeID, AddArgs()); }
    std::shared_ptr<lattix::MergedRange> Add(vb::Long RangeID, const AddArgs &args);
    Q_INVOKABLE vb::Long Count() const { return m_ranges.count(); }
    // Run-time error 5 when the key is absent.
    Q_INVOKABLE void Remove(vb::Long RangeID) { m_ranges.remove(RangeID); }
    // No object when the key is absent.
    Q_INVOKABLE std::shared_ptr<lattix::MergedRange> Item(vb::Long RangeID) const { return m_ranges.item(RangeID); }
    Q_INVOKABLE QVariantList NewEnum() const { return m_ranges.variants(); }
    Q_INVOKABLE void Clear() { m_ranges.clear(); }

    auto begin() const { return m_ranges.begin(); }
    auto end() const { return m_ranges.end(); }
    std::vector<std::shared_ptr<MergedRange>> snapshot() const { return m_ranges.snapshot(); }

private:
    KeyedList<MergedRange> m_ranges;
};

} // namespace lattix

#pragma once

#include "grid/model/cellbase.h"

namespace lattix {

// A merged block of cells of one region: rows BeginRow..EndRow, columns BeginCol..EndCol. It carries the
// text and format of the whole block and is keyed by RangeID, the cell key of its top-left cell; every
// covered cell has Merged True and MergedRangeID = RangeID.
class MergedRange : public CellBase
{
    Q_OBJECT
    Q_PROPERTY(qint32 BeginRow MEMBER BeginRow)
    Q_PROPERTY(qint32 BeginCol MEMBER BeginCol)
    Q_PROPERTY(qint32 EndRow MEMBER EndRow)
    Q_PROPERTY(qint32 EndCol MEMBER EndCol)
    Q_PROPERTY(float RangeHeight MEMBER RangeHeight)
    Q_PROPERTY(float RangeWidth MEMBER RangeWidth)
    Q_PROPERTY(qint32 RangeID MEMBER RangeID)

public:
    explicit MergedRange(QObject *parent = nullptr) : CellBase(parent) {}

    // Members in the order of the dual interface that hosts call early-bound (FontSize put is entry 65).
    static const automation::Interface &dispatchInterface();

    vb::Long BeginRow = 0;
    vb::Long BeginCol = 0;
    vb::Long EndRow = 0;
    vb::Long EndCol = 0;
    vb::Single RangeHeight = 0; // set again whenever the page is drawn
    vb::Single RangeWidth = 0;
    vb::Long RangeID = 0;

Q_SIGNALS:
    void RangePropertyChanged();

protected:
    void raiseChanged() override { Q_EMIT RangePropertyChanged(); }
};

} // namespace lattix

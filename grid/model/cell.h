#pragma once

#include "grid/model/cellbase.h"

namespace lattix {

// One cell of a region (sub-title band, main body or foot band). Its key in the region's Cells is
// (Row - 1) x (column count of the region) + Col. While Merged is True the covering merged range, named by
// MergedRangeID, holds the text and format that are shown; the cell keeps its own fields meanwhile.
class Cell : public CellBase
{
    Q_OBJECT
    Q_PROPERTY(qint32 Index MEMBER Index)
    Q_PROPERTY(qint32 Row MEMBER Row)
    Q_PROPERTY(qint32 Col MEMBER Col)
    Q_PROPERTY(bool Merged MEMBER Merged)
    Q_PROPERTY(qint32 MergedRangeID MEMBER MergedRangeID)

public:
    explicit Cell(QObject *parent = nullptr) : CellBase(parent) {}

    // Members in the order of the dual interface that hosts call early-bound (Text put is entry 51).
    static const automation::Interface &dispatchInterface();

    vb::Long Index = 0; // the key the cell was added under
    vb::Long Row = 0;
    vb::Long Col = 0;
    bool Merged = false;
    vb::Long MergedRangeID = 0; // key of the covering range in the region's ranges, 0 when not merged

Q_SIGNALS:
    void CellPropertyChanged();

protected:
    void raiseChanged() override { Q_EMIT CellPropertyChanged(); }
};

} // namespace lattix

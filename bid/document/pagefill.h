#pragma once

#include "bid/model/machinepage.h"
#include "bid/model/renyuan.h"
#include "bid/model/yiqipage.h"

#include <QList>
#include <QString>

namespace lattix {
class QGrid2;
}

// What showing a person or a machinery or instrument page writes into the grid, in the order it is written:
// every cell of the kind's page map (pagemaps::pageMap), an empty value too, so a page shown over another
// leaves nothing of it in the mapped cells. The lists are values, so a test compares them with the maps.
namespace bidpages {

struct CellWrite
{
    enum Region { Body, Sub };
    Region region = Body;
    int row = 0; // from 1, in the region
    int col = 0;
    QString text;

    bool operator==(const CellWrite &) const = default;
};

// The first sub-title cell ("续上页" unless the person is the first page of a resume), then the person's
// particulars and the sixteen work-experience lines, four cells each.
QList<CellWrite> pageCells(const bidmodel::RenYuan &person);
// The twenty rows of a page, each row's cells left to right before the next row.
QList<CellWrite> pageCells(const bidmodel::MachinePage &page);
QList<CellWrite> pageCells(const bidmodel::YiQiPage &page);

// Writes the cells through the grid's CellText and SubCellText, in order; a cell under a password keeps its
// text (the grid shows its refusal) and the others are still written.
void writeCells(lattix::QGrid2 &QG, const QList<CellWrite> &cells);

} // namespace bidpages

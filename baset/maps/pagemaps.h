#pragma once

#include <QList>
#include <QString>

// Where each grid page kind keeps its values on the page: the one table that the page templates, the
// document window (filling a page and writing committed cells back) and the record editors share.
//
// A value cell is the main-body cell (row and column from 1) that a host writes with CellText and that the
// grid names when the cell is committed: a plain cell, or the top-left cell of a merged range.
namespace pagemaps {

enum class PageKind {
    Person = 2,
    Machinery = 3,
    Instrument = 4,
    FundUse = 5,
    LandUse = 6,
    Subcontractor = 7,
    SpecialSubcontractor = 8,
    WeightCoefficients = 9,
    PriceIndex = 10,
    ProductivityPeriod = 13,
};

struct ValueCell
{
    int row = 0;
    int col = 0;
    QString field; // the model field's name
    // 0: a field of the page itself; n >= 1: a field of the page's n-th row object (a person's n-th work
    // line).
    int line = 0;
    // Which of two objects the field belongs to, where a page shows two of one class: "ZhaoBiaoXiShu" or
    // "TouBiaoXiShu" on the weight-coefficient page; empty elsewhere.
    QString object;

    bool operator==(const ValueCell &) const = default;
};

struct PageMap
{
    PageKind kind = PageKind::Person;
    QList<ValueCell> cells; // in the order a page is filled
    int minRows = 0;        // the main body the host needs
    int minCols = 0;
};

// The ten grid page kinds, in the order of their template files.
const QList<PageKind> &pageKinds();
const PageMap &pageMap(PageKind kind);
// The value cell at (row, col) of a kind's page, nullptr where the page keeps no value.
const ValueCell *valueAt(PageKind kind, int row, int col);

// The record editors of the personnel, machinery and instrument libraries show one record on a page cut from
// the kind's page: the person editor the whole person page, the machinery editor one machinery row (row 4),
// the instrument editor one instrument row (row 2), whose serial-number cell (2,1) shows "-" and stores
// nothing, so it is not in the editor's map. Only those three kinds have an editor.
const PageMap &editorMap(PageKind kind);

} // namespace pagemaps

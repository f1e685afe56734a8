#pragma once

#include "baset/maps/pagemaps.h"

#include <QList>
#include <QString>
#include <QStringList>

// The layouts of the page templates and record-editor templates in Baset: sizes, merged ranges, labels and
// alignments. Where the values sit is not said here: the value cells are those of the kind's page map.
namespace basetgen {

// Alignments as the grid stores them.
enum Alignment { TopLeft = 32, LeftCentre = 36, Centre = 37, RightCentre = 38 };

// A block of main-body cells, rows and columns from 1.
struct Span
{
    int row1 = 0;
    int col1 = 0;
    int row2 = 0;
    int col2 = 0;

    bool contains(int row, int col) const { return row >= row1 && row <= row2 && col >= col1 && col <= col2; }
};

// Fixed text at a plain cell or at the top-left cell of a merged range; always locked.
struct Label
{
    int row = 0;
    int col = 0;
    QString text; // lines broken by CR LF
    int alignment = Centre;
};

// The alignment of the value cells inside an area (values are left-centred elsewhere).
struct ValueAlignment
{
    Span area;
    int alignment = LeftCentre;
};

struct Form
{
    QString fileName;
    pagemaps::PageKind kind = pagemaps::PageKind::Person;
    bool editor = false; // a record editor's page: no highway line, title or bands
    QString title;
    float offsetL = 0; // twips
    float offsetT = 0;
    float zoom = 1;
    int tableId = 0;
    int fixedRows = 0;
    QList<float> colWidths;  // twips, one per column
    QList<float> rowHeights; // twips, one per row
    QList<Span> merges;
    QList<Label> labels;
    QList<ValueAlignment> valueAlignments;
    QList<Span> rightLinesOff; // cells whose right line is left out
    QStringList footNotes;     // left-centred foot rows above the signature block
    bool signatureBlock = false;
};

// The page templates of the ten kinds, in the order start-up lists their files.
QList<Form> pageForms();
// The record editors' templates: the person, machinery and instrument pages cut down to their records.
QList<Form> editorForms();

} // namespace basetgen

#pragma once

#include "platform/binfile/stream.h"
#include "platform/vb/numeric.h"

#include <QString>

namespace lattix {
class QGrid2;
}

// What differs between the single-sheet programs' documents, behind one interface: the program's fixed set of
// records, made with their presets with the adapter and kept for the window's life. Each program's folder
// holds its adapter, which shows and stores the sheet with the main program's routines for that page.
namespace standaloneshell {

class SheetKind
{
public:
    virtual ~SheetKind() = default;

    // Writes the records into the sheet's value cells, with the focus rectangle off; every other cell keeps
    // the template's text.
    virtual void showSheet(lattix::QGrid2 &grid) = 0;
    // A committed main-body cell: the text, as typed, goes into the field the row and column map to; any other
    // cell stores nothing.
    virtual void storeCell(vb::Long iRow, vb::Long iCol, const QString &sText) = 0;

    // The record sections of the single-table file, each a spare byte after the one before. The reader reads
    // into this adapter, a fresh one, all of it or nothing; a damaged section is a binfile::FormatError.
    virtual void writeSections(binfile::Stream &stream) const = 0;
    virtual void readSections(binfile::Stream &stream) = 0;
};

} // namespace standaloneshell

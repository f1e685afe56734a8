#pragma once

#include "bid/files/records.h"

#include <QString>

#include <memory>

// A single-sheet program's document as one single-table file: the kind number at byte 168, the page settings
// (a SoleFileHeader, PageCount 0) at 200, then the sheet's record sections, each behind a spare byte. The frame
// and the records are the bid's files' (bid/files/solefile.h); nothing here shows a window, so tests read and
// write documents without one.
namespace standaloneshell {

struct ProgramDescriptor;
class SheetKind;

// Writes the document through a safe save: the file is made whole beside path and replaces it only when all
// of it is written, so a failed save leaves the previous file.
void writeSheetFile(const QString &path, const ProgramDescriptor &program, const bidfiles::SoleFileHeader &header,
                    const SheetKind &sheet);

// A document read whole into fresh objects: the records start from their presets.
struct SheetContent
{
    bidfiles::SoleFileHeader header;
    std::unique_ptr<SheetKind> sheet;
};

// Reads the whole file. A file of another kind is refused with bidfiles::ForeignFileKind before anything of it
// is read; a cut or damaged one (a zoom or font size that is no positive number, more rows than the sheet has)
// with a binfile::FormatError naming the file.
SheetContent readSheetFile(const QString &path, const ProgramDescriptor &program);

} // namespace standaloneshell

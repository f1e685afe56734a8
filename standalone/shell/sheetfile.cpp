/*
 * Saves and loads a sheet document by lending the sheet's own section writer or reader to the
 * bid's single-table file routines, which deal with the frame and the header.
 */
#include "standalone/shell/sheetfile.h"

#include "standalone/shell/programdescriptor.h"
#include "standalone/shell/sheetkind.h"

#include "bid/files/solefile.h"

namespace standaloneshell {

void writeSheetFile(const QString &path, const ProgramDescriptor &program, const bidfiles::SoleFileHeader &header,
                    const SheetKind &sheet)
{
    bidfiles::SoleFileHeader written = header;
    // A sheet has no pages, so the count is forced to 0 in a copy, whatever the caller's header
    // holds.
    written.PageCount = 0;
    bidfiles::saveSoleTableFile(path, program.fileKind, written,
                                [&](binfile::Stream &s) { sheet.writeSections(s); });
}

SheetContent readSheetFile(const QString &path, const ProgramDescriptor &program)
{
    SheetContent content;
    content.sheet = program.newSheet();
    content.header = bidfiles::loadSoleTableFile(path, program.fileKind,
                                                 [&](binfile::Stream &s) { content.sheet->readSections(s); });
    return content;
}

} // namespace standaloneshell

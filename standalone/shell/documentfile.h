#pragma once

#include "bid/files/records.h"

#include <QString>

#include <memory>

namespace widgets {
class Tree;
}

// A paged-table program's document as one single-table file: the kind number at byte 168, the page settings
// (a SoleFileHeader) at 200, a spare byte, the kind's section, a spare byte, then the whole page tree, every
// node with its selected image one above its image. The frame and the records are the bid's files'
// (bid/files/solefile.h); nothing here shows a window, so tests read and write documents without one.
namespace standaloneshell {

struct ProgramDescriptor;
class PagedKind;

// An empty page tree for a document of the program: its image list holds the page pictures (1 a page or the
// root, 2 a page selected).
std::unique_ptr<widgets::Tree> newPageTree(const ProgramDescriptor &program);

// Writes the document through a safe save: the file is made whole beside path and replaces it only when all
// of it is written, so a failed save leaves the previous file.
void writeDocumentFile(const QString &path, const ProgramDescriptor &program, const bidfiles::SoleFileHeader &header,
                       const PagedKind &kind, const widgets::Tree &tree);

// A document read whole into fresh objects.
struct DocumentContent
{
    bidfiles::SoleFileHeader header;
    std::unique_ptr<PagedKind> kind; // its PageCounter at least the highest page ID read
    std::unique_ptr<widgets::Tree> tree;
};

// Reads the whole file. A file of another kind is refused with bidfiles::ForeignFileKind before anything of it
// is read; a cut or damaged one (page settings out of bounds, counts out of bounds, a repeated page, a page
// counter with no room for the next page, a tree without the program's root node) with a binfile::FormatError
// naming the file.
DocumentContent readDocumentFile(const QString &path, const ProgramDescriptor &program);

} // namespace standaloneshell

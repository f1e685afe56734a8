/*
 * Moves a paged document between its objects and its file. Writing and reading give the frame
 * routines a callback that handles the body in one fixed order: the kind's section, a spare byte,
 * the page tree. Reading fills fresh objects only, so an exception part way leaves an open
 * document untouched.
 */
#include "standalone/shell/documentfile.h"

#include "standalone/shell/pagedkind.h"
#include "standalone/shell/programdescriptor.h"

#include "bid/document/treeicons.h"
#include "bid/files/fileframe.h"
#include "bid/files/solefile.h"
#include "bid/files/treesections.h"

#include "platform/widgets/tree.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace standaloneshell {

std::unique_ptr<widgets::Tree> newPageTree(const ProgramDescriptor &program)
{
    const auto icons = biddocument::pageTreeImages();
    auto images = std::make_shared<widgets::ImageList>();
    for (const int index : {program.pageImage, program.selectedPageImage}) {
        const widgets::ImageList::ListImage *image = icons->ListImages(vb::Variant(vb::Long(index)));
        // A picture that is not found still takes its place as an empty image, so the selected
        // picture stays second.
        images->Add({}, image ? image->Picture : QImage());
    }
    auto tree = std::make_unique<widgets::Tree>();
    tree->setImageList(std::move(images));
    return tree;
}

void writeDocumentFile(const QString &path, const ProgramDescriptor &program, const bidfiles::SoleFileHeader &header,
                       const PagedKind &kind, const widgets::Tree &tree)
{
    bidfiles::saveSoleTableFile(path, program.fileKind, header, [&](binfile::Stream &s) {
        // These three steps must match the callback in readDocumentFile step for step, or the
        // later parts are read from the wrong position.
        kind.writeSection(s);
        bidfiles::skipSpareByte(s);
        bidfiles::writeTreeNodes(s, tree);
    });
}

DocumentContent readDocumentFile(const QString &path, const ProgramDescriptor &program)
{
    DocumentContent content;
    content.kind = program.newKind();
    content.tree = newPageTree(program);
    content.header = bidfiles::loadSoleTableFile(path, program.fileKind, [&](binfile::Stream &s) {
        content.kind->readSection(s);
        bidfiles::skipSpareByte(s);
        // Kept before the nodes are read, so a missing root is reported at the tree's start and
        // not at its end.
        const qint64 treeAt = s.position();
        bidfiles::readTreeNodes(s, *content.tree);
        if (!content.tree->Nodes().Item(program.rootKey))
            s.failAt(treeAt, u"找不到根节点“%1”"_s.arg(program.rootKey));
    });
    // A counter below a page's ID would give the next page an ID that is taken.
    content.kind->PageCounter = std::max(content.header.PageCount, content.kind->highestPageID());
    // With 3 in the header and a highest page ID of 5 the counter checked here is 5.
    bidfiles::checkPageCounterRoom(content.kind->PageCounter, path);
    return content;
}

} // namespace standaloneshell

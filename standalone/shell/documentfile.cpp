#include "standalone/shell/documentfile.h"

#include "standalone/shell/pagedkind.h"
#include "standalone/shell/programdescriptor.h"

#include "bid/document/treeicons.h"
#include "bid/files/fileframe.h"
#include "bid/files/solefile.h"
#include "bid/files/treesections.h"
#include "bid/model/nextid.h"

#include "platform/widgets/tree.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace standaloneshell {

namespace {

// The largest size a page font can have and still be laid out; above it the value can only be damage.
constexpr float largestFontSize = 1638;

void checkPositive(vb::Single value, float most, const QString &what, qint64 position)
{
    if (!std::isfinite(value) || value <= 0 || value > most)
        throw binfile::FormatError(binfile::ErrorNumber::InvalidFileFormat,
                                   u"%1 %2 不是有效的值"_s.arg(what).arg(double(value)), position);
}

} // namespace

std::unique_ptr<widgets::Tree> newPageTree(const ProgramDescriptor &program)
{
    const auto icons = biddocument::pageTreeImages();
    auto images = std::make_shared<widgets::ImageList>();
    for (const int index : {program.pageImage, program.selectedPageImage}) {
        const widgets::ImageList::ListImage *image = icons->ListImages(vb::Variant(vb::Long(index)));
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
        kind.writeSection(s);
        bidfiles::skipSpareByte(s);
        bidfiles::writeTreeNodes(s, tree);
    });
}

void checkDocumentHeader(const bidfiles::SoleFileHeader &header, const QString &path)
{
    // The header's sizes stand at bytes 206, 212 and 218, its zoom at 230.
    try {
        checkPositive(header.TitleFontSize, largestFontSize, u"标题字号"_s, 206);
        checkPositive(header.SubTitleFontSize, largestFontSize, u"副标题字号"_s, 212);
        checkPositive(header.MainFontSize, largestFontSize, u"正文字号"_s, 218);
        checkPositive(header.ZoomFactor, 4, u"缩放比例"_s, 230);
    } catch (const binfile::FormatError &error) {
        throw error.inFile(path);
    }
}

DocumentContent readDocumentFile(const QString &path, const ProgramDescriptor &program)
{
    DocumentContent content;
    content.kind = program.newKind();
    content.tree = newPageTree(program);
    content.header = bidfiles::loadSoleTableFile(path, program.fileKind, [&](binfile::Stream &s) {
        content.kind->readSection(s);
        bidfiles::skipSpareByte(s);
        const qint64 treeAt = s.position();
        bidfiles::readTreeNodes(s, *content.tree);
        if (!content.tree->Nodes().Item(program.rootKey))
            s.failAt(treeAt, u"找不到根节点“%1”"_s.arg(program.rootKey));
    });
    checkDocumentHeader(content.header, path);
    // A counter below a page's ID would give the next page an ID that is taken.
    content.kind->PageCounter = std::max(content.header.PageCount, content.kind->highestPageID());
    // A counter beyond the largest a program writes leaves no room for the next page: damage.
    if (content.kind->PageCounter > bidmodel::largestIDCount)
        throw binfile::FormatError(binfile::ErrorNumber::InvalidFileFormat,
                                   u"页计数 %1 已到上限，其后无法再添加页"_s.arg(content.kind->PageCounter),
                                   bidfiles::dataPosition, path);
    return content;
}

} // namespace standaloneshell

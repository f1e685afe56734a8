// The paged window's document: a new one, one read from its single-table file, one written to it.
#include "standalone/shell/documentfile.h"
#include "standalone/shell/fileprocedures.h"
#include "standalone/shell/frmchild.h"
#include "standalone/shell/frmmain.h"
#include "standalone/shell/programdescriptor.h"

#include "grid/view/qgrid2.h"

#include "platform/widgets/tree.h"
#include "platform/widgets/treeview.h"

using namespace Qt::StringLiterals;

namespace standaloneshell {

void frmChild::newDocument()
{
    addRootNode();
    QString path = templatePath(m_main.program());
    QG->LoadData(path);
    takeNewDocumentSettings();
    // The template's sub-title says "第一合同段" where the document has no section yet: the page shows what
    // the document holds and saves, as an open of the saved file would.
    RefreshPage();
    showControls();
}

bool frmChild::openDocument(const QString &path)
{
    const ProgramDescriptor &program = m_main.program();
    // Read whole into fresh objects first: a refused file leaves the window as it was made.
    DocumentContent content = readDocumentFile(path, program);
    const bidfiles::SoleFileHeader &header = content.header;
    takeKind(std::move(content.kind));
    Tr2->setTree(*content.tree);
    m_tree = std::move(content.tree);
    header.applyTo(PageSettings);
    QString templateFile = templatePath(program);
    QG->LoadDataNoPainting(templateFile);
    QG->TableID = 0;
    QG->PaintMe = false;
    QG->setZoomFactor(header.ZoomFactor);
    m_main.showZoom(QG->ZoomFactor());
    QG->PaintMe = true;
    RefreshPage();
    const auto root = m_tree->Nodes().Item(program.rootKey);
    if (m_kind->pageTotal() > 0 && root && root->Child()) {
        const auto first = root->Child();
        m_tree->setSelectedItem(first.get());
        ShowPage(first->Tag().isEmpty() ? 0 : first->Tag().toLong());
    }
    showControls();
    return true;
}

void frmChild::saveDocument(const QString &path)
{
    bidfiles::SoleFileHeader header = fileHeader();
    header.PageCount = m_kind->PageCounter;
    writeDocumentFile(path, m_main.program(), header, *m_kind, *m_tree);
}

} // namespace standaloneshell

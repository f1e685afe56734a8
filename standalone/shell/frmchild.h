#pragma once

#include "standalone/shell/gridwindow.h"
#include "standalone/shell/pagedkind.h"

#include "bid/document/windowparts.h"
#include "bid/libraries/librarydocument.h"

#include "platform/vb/numeric.h"

#include <memory>

namespace bidpages {
struct PageContext;
namespace pagedkind {
struct KindPages;
}
} // namespace bidpages
namespace standaloneshell {

// The document window of a paged-table program: one single-table file. On the left the page tree in a
// collapsible frame with a strip of three buttons under it; a splitter; the grid on the right, which shows one
// page at a time. The pages and their counter are the kind adapter's (pagedkind.h); the page tree is the
// window's, one root node and one node per page, keyed by the program's root key and the page ID.
// The page counter is the kind's, not the page settings'. The window is the library window's document
// (LibraryDocument) for the kinds whose library holds rows; its other members refuse.
class frmChild : public GridWindow, public bidlibraries::LibraryDocument
{
    Q_OBJECT

public:
    // An empty window: a fresh kind adapter and an empty page tree, no document yet. Hidden until the file
    // procedure that made it shows it.
    explicit frmChild(frmMain &main, QWidget *parent = nullptr);
    ~frmChild() override;

    // The ID of the page shown last by the page methods.
    vb::Long CurPageID = 0;
    // True while a tree click shows its page.
    bool HateClick = false;

    PagedKind &kind() { return *m_kind; }
    widgets::Tree &tree() { return *m_tree; }

    // The document: the root node alone and the empty template; a file's pages and tree, its first page shown;
    // the kind's section and the page tree written behind the header.
    void newDocument() override;
    bool openDocument(const QString &path) override;
    void saveDocument(const QString &path) override;

    // The key of page ID's node: the program's root key and the ID.
    QString pageKey(vb::Long ID) const;

    // The page methods. ShowPage fills the grid with page ID (an ID no page has shows nothing) and makes it the
    // current page.
    void ShowPage(vb::Long ID);
    // "增页": a page after the selected page node, or the last one under the root.
    void AddPage();
    // A page for the library window to fill: after the selected page node when AddToNext and one is selected,
    // else last under the root; selected, not shown, the document not marked. Returns its ID.
    vb::Long AddPageDir(bool AddToNext = false);
    // A page before the selected page node, shown, selected and marked; nothing while the tree is hidden or no
    // page node is selected.
    void InsertPage();
    // "删除": the selected page and its node; the page the tree selects next is shown, or the empty template.
    void DeletePage();
    // Every page and node but the root; the counter back to 0; the empty template.
    void DeleteAllPages();
    // What the page routines shared with the main program (bid/document/pagedkind.h) work on: the window's
    // grid, tree and flags, its pages shown through ShowPage (the empty template for -1). A page added with no
    // page selected leaves the document unmarked. kindPages: the kind's pages, their nodes with the tree's own
    // pictures.
    bidpages::PageContext pageContext();

    // The library exchange of the page commands.
    bool AddRowToModel(vb::Long iRow);
    void AddPageToModel(vb::Long ID);
    void AddAllToModel();

    // The library window's document.
    vb::Long CurClass() const override;
    void setIsDirty(bool dirty) override { IsDirty = dirty; }
    vb::Long CurrentRow() const override;
    // Shows the page and selects its node, as a click on the node does; the kind is the document's own.
    void ShowPage(vb::Long Kind, vb::Long ID) override;
    // A new person copied from R, its node last under the root, scrolled into view, not selected; the grid
    // keeps what it shows; the document is marked. Works with the tree rolled up. A kind without persons lacks
    // the member (438).
    void AddManWithRen(bidmodel::RenYuan &R) override;
    // The page shown when it is a machinery page, else -1.
    vb::Long CurMachinePageID() const override;
    std::shared_ptr<bidmodel::MachinePage> MachinePages(vb::Long ID) const override;
    std::shared_ptr<bidmodel::MachinePage> AddMachinePageDir(bool AddToNext) override;
    void ShowMachinePageDir(bidmodel::MachinePage &Page) override;
    // Refuses ("请选定机械表中的一行！", 警告) a grid row with no machinery row behind it.
    void RefreshRowWithmJ(vb::Long Row, bidmodel::cJiXie &J) override;
    // Instruments, as machinery; a grid row with no instrument row behind it takes nothing. A kind without
    // instrument pages lacks AddYiQiPageDir and ShowYiQiPageDir (438).
    vb::Long CurYiQiPageID() const override;
    std::shared_ptr<bidmodel::YiQiPage> YiQiPages(vb::Long ID) const override;
    std::shared_ptr<bidmodel::YiQiPage> AddYiQiPageDir(bool AddToNext) override;
    void ShowYiQiPageDir(bidmodel::YiQiPage &Page) override;
    void RefreshRowWithmJ(vb::Long Row, bidmodel::cYiQi &Y) override;

    // "Up" and "Down": the selected page node one place up or down among its siblings.
    void MoveNodeUp();
    void MoveNodeDown();

    // The window's events.
    void Form_Load() override;
    void Form_Resize();
    void Tr2_NodeClick(widgets::TreeNode &Node);
    void QG_CellTextChange(vb::Long iRow, vb::Long iCol, const QString &sText);

    // The controls.
    framix::OrvanXPFrame *Frame = nullptr;
    widgets::TreeView *Tr2 = nullptr;
    QWidget *Frame1 = nullptr; // the button strip
    framix::XPButton *cmdModel = nullptr, *cmdAdd = nullptr, *cmdDelete = nullptr;
    widgets::SplitterBar *VBar = nullptr;

    // The pane's width in twips, which the splitter follows.
    int paneWidth() const { return m_paneWidth; }

    // Makes the grid, the tree pane, the button strip and the splitter visible, in this order: a document is in
    // the window.
    void showControls();
    // Loads the program's empty page template into the grid and applies the page settings to it again.
    void loadTemplate();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyLayout();
    void VBar_Moved();
    void Frame_DownClick();
    void Frame_UpClick();
    void Frame_Resize();
    void cmdModel_Click();
    void Tr2_MouseUp(int Button);
    bidpages::pagedkind::KindPages kindPages();
    void addRootNode();
    // The kind's page selected in the tree and shown.
    void showAndSelect(vb::Long ID);
    // The kind taken over, its library the program's.
    void takeKind(std::unique_ptr<PagedKind> kind);
    bool isPageNode(const widgets::TreeNode &node) const;

    std::unique_ptr<PagedKind> m_kind;
    std::unique_ptr<widgets::Tree> m_tree;
    int m_paneWidth;
};

} // namespace standaloneshell

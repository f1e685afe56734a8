#pragma once

#include "standalone/shell/pagedkind.h"

#include "bid/model/pageback.h"

#include "platform/vb/numeric.h"

#include <QWidget>

#include <memory>

namespace framix {
class OrvanXPFrame;
class XPButton;
} // namespace framix
namespace widgets {
class SplitterBar;
class Tree;
class TreeNode;
class TreeView;
} // namespace widgets
namespace lattix {
class QGrid2;
}

namespace standaloneshell {

class frmMain;

// The document window of a paged-table program: one single-table file. On the left the page tree in a
// collapsible frame with a strip of three buttons under it; a splitter; the grid on the right, which shows one
// page at a time. The pages and their counter are the kind adapter's (pagedkind.h); the page tree is the
// window's, one root node and one node per page, keyed by the program's root key and the page ID.
//
// The page settings are the document's own: a new or opened document sets them, SetBackProperty changes them
// and RefreshPage applies them to the grid.
class frmChild : public QWidget
{
    Q_OBJECT

public:
    // A window holding the kind's pages and the tree (both taken over); its Form_Load run. Hidden until the
    // file procedure that made it shows it.
    frmChild(frmMain &main, std::unique_ptr<PagedKind> kind, std::unique_ptr<widgets::Tree> tree,
             QWidget *parent = nullptr);
    ~frmChild() override;

    // The page settings: fonts, offsets (twips) and the contract section. Its zoom and counter are not the
    // document's: the zoom is the grid's, the counter the kind's.
    bidmodel::PageBack PageSettings;
    // False while a file procedure works on the window: closing is then refused.
    bool CanUnlaodMe = false;
    bool IsDirty = false;
    // The ID of the page shown last by the page methods.
    vb::Long CurPageID = 0;
    // True while a tree click shows its page.
    bool HateClick = false;

    PagedKind &kind() { return *m_kind; }
    widgets::Tree &tree() { return *m_tree; }

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }

    // The page methods. ShowPage fills the grid with page ID (an ID no page has shows nothing) and makes it the
    // current page.
    void ShowPage(vb::Long ID);
    // "增页": a page after the selected page node, or the last one under the root.
    void AddPage();
    // A page before the selected page node; nothing while the root or no node is selected.
    void InsertPage();
    // A page for the library window to fill: after the selected node when AddToNext and a node is selected,
    // else last under the root; selected, not shown, the document not marked. Returns its ID.
    vb::Long AddPageDir(bool AddToNext = false);
    // "删除": the selected page and its node; the page the tree selects next is shown, or the empty template.
    void DeletePage();
    // Every page and node but the root; the counter back to 0; the empty template.
    void DeleteAllPages();
    // The page settings in the page dialog; accepted ones mark the document and are applied.
    void SetBackProperty();
    // Applies the page settings to the grid.
    void RefreshPage();
    // The library exchange of the page commands.
    bool AddRowToModel(vb::Long iRow);
    void AddPageToModel(vb::Long ID);
    void AddAllToModel();
    // "Up" and "Down": the selected page node one place up or down among its siblings.
    void MoveNodeUp();
    void MoveNodeDown();

    // The window's events.
    void Form_Load();
    void Form_Resize();
    // Cancel: set to refuse the close.
    void Form_QueryUnload(qint16 &Cancel);
    void Form_Unload();
    void Tr2_NodeClick(widgets::TreeNode &Node);
    void QG_CellTextChange(vb::Long iRow, vb::Long iCol, const QString &sText);

    // The controls.
    framix::OrvanXPFrame *Frame = nullptr;
    widgets::TreeView *Tr2 = nullptr;
    QWidget *Frame1 = nullptr; // the button strip
    framix::XPButton *cmdModel = nullptr;
    framix::XPButton *cmdAdd = nullptr;
    framix::XPButton *cmdDelete = nullptr;
    widgets::SplitterBar *VBar = nullptr;
    lattix::QGrid2 *QG = nullptr;

    // The pane's width in twips, which the splitter follows.
    int paneWidth() const { return m_paneWidth; }

    // Makes the grid, the tree pane, the button strip and the splitter visible, in this order: a document is in
    // the window.
    void showControls();
    // Loads the program's empty page template into the grid and applies the page settings to it again.
    void loadTemplate();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyLayout();
    void VBar_Moved();
    void Frame_DownClick();
    void Frame_UpClick();
    void Frame_Resize();
    void cmdModel_Click();
    void Tr2_MouseUp(int Button);
    void QG_MouseUp(qint16 Button);
    // A new page under the counter's next ID, its node placed after (before) the node keyed after, or last
    // under the root when after is empty.
    vb::Long addPageNode(const QString &after, bool before = false);
    QString pageKey(vb::Long ID) const;
    bool isPageNode(const widgets::TreeNode &node) const;

    frmMain &m_main;
    std::unique_ptr<PagedKind> m_kind;
    std::unique_ptr<widgets::Tree> m_tree;
    int m_paneWidth;
};

} // namespace standaloneshell

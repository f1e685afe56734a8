/*
 * Builds the two-pane document window of a paged program and keeps three things in step: the page
 * records in the kind adapter, the nodes of the page tree and the grid. A tree click goes through
 * Tr2_NodeClick to ShowPage, which has the adapter fill the grid; a cell edit comes back through
 * QG_CellTextChange into the adapter and on to the node's text. QG->TableID tells which page is on
 * show, 0 meaning none. The page commands hand pageContext() and kindPages() to shared routines,
 * which call back here to show a page.
 */
#include "standalone/shell/frmchild.h"

#include "standalone/shell/childlayout.h"
#include "standalone/shell/documentfile.h"
#include "standalone/shell/fileprocedures.h"
#include "standalone/shell/frmmain.h"
#include "standalone/shell/mainroutines.h"
#include "standalone/shell/programdescriptor.h"
#include "standalone/shell/programlibrary.h"

#include "bid/document/windowparts.h"
#include "bid/document/pagedkind.h"
#include "bid/model/tablekind.h"

#include "controls/frame/orvanxpframe.h"
#include "controls/frame/xpbutton.h"
#include "grid/view/qgrid2.h"

#include "platform/gdi/types.h"
#include "platform/toolbar/band.h"
#include "platform/toolbar/commandbars.h"
#include "platform/ui/eventedge.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"
#include "platform/widgets/splitterbar.h"
#include "platform/widgets/treeview.h"

#include <QMdiSubWindow>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace standaloneshell {

using biddocument::place;
using biddocument::setBackground;

namespace {

constexpr int twipsPerPixel = gdi::screenTwipsPerPixel;
const vb::Long paneColour = vb::rgb(99, 150, 198);

// A strip button in the programs' own face: 宋体, 9 points.
framix::XPButton *stripButton(QWidget *strip, const QString &name, const QString &caption)
{
    framix::XPButton *button = biddocument::stripButton(strip, name, caption);
    gdi::Font font = button->Font();
    font.name = u"宋体"_s;
    font.size = 9;
    button->setFont(font);
    return button;
}

// The page tree's own image list (newPageTree): the root's picture and the selected page's are one.
constexpr int rootImage = 1;
constexpr int pageImage = 1;
constexpr int selectedPageImage = 2;

vb::Long tagOf(const widgets::TreeNode &node)
{
    return node.Tag().isEmpty() ? 0 : node.Tag().toLong();
}

} // namespace

frmChild::frmChild(frmMain &main, QWidget *parent)
    : GridWindow(main, parent), m_tree(newPageTree(main.program())), m_paneWidth(childTwips::designPaneWidth)
{
    takeKind(main.program().newKind());
    const ProgramDescriptor &program = m_main.program();
    PageSettings.Key = program.rootKey;

    Frame = new framix::OrvanXPFrame(this);
    Frame->UserControl_InitProperties();
    Frame->setTitle(program.frameTitle);
    Frame->hide();
    connect(Frame, &framix::OrvanXPFrame::DownClick, this, [this] { Frame_DownClick(); });
    connect(Frame, &framix::OrvanXPFrame::UpClick, this, [this] { Frame_UpClick(); });
    connect(Frame, &framix::OrvanXPFrame::Resize, this, [this] { Frame_Resize(); });
    // The tree sits inside Frame, so hiding Frame hides it too, while its own hidden flag tells
    // whether the pane is rolled up; pageContext reads that flag.
    Tr2 = new widgets::TreeView(Frame);
    Tr2->setTree(*m_tree);
    connect(Tr2, &widgets::TreeView::NodeClick, this, [this](widgets::TreeNode *node) {
        if (node)
            Tr2_NodeClick(*node);
    });
    connect(Tr2, &widgets::TreeView::MouseUp, this, [this](int button, int, float, float) { Tr2_MouseUp(button); });

    Frame1 = new QWidget(this);
    Frame1->hide();
    cmdModel = stripButton(Frame1, u"cmdModel"_s, u"从模板…"_s);
    cmdAdd = stripButton(Frame1, u"cmdAdd"_s, u"增页"_s);
    cmdDelete = stripButton(Frame1, u"cmdDelete"_s, u"删除"_s);
    cmdModel->setVisible(bool(program.newLibraryWindow));
    connect(cmdModel, &framix::XPButton::Click, this, [this] { cmdModel_Click(); });
    connect(cmdAdd, &framix::XPButton::Click, this, [this] { AddPage(); });
    connect(cmdDelete, &framix::XPButton::Click, this, [this] { DeletePage(); });

    VBar = new widgets::SplitterBar(Qt::Vertical, this);
    VBar->hide();
    connect(VBar, &widgets::SplitterBar::Moved, this, [this] { VBar_Moved(); });

    // The grid is the base's, made first; the pane and the strip go above it.
    QG->lower();
    connect(QG, &lattix::QGrid2::CellTextChange, this,
            [this](qint32 iRow, qint32 iCol, const QString &sText) { QG_CellTextChange(iRow, iCol, sText); });
    biddocument::takeEditsOnlyOnRecords(*QG, [this] { return m_kind->hasPage(QG->TableID); });
}

// Qt deletes child widgets in the QWidget destructor, which runs after this class's members are
// gone. Without the explicit delete, Tr2 would outlive the tree that m_tree owns.
frmChild::~frmChild()
{
    // The view goes before the tree it shows.
    delete Tr2;
    Tr2 = nullptr;
}

// ---- creation, layout, closing

void frmChild::Form_Load()
{
    GridWindow::Form_Load();
    m_main.ABar->tool(u"Zoom"_s).setText(m_main.program().zoomBoxText);
    VBar->setBarColor(paneColour);
    setBackground(*Frame1, paneColour);
    setBackground(*this, paneColour);
}

void frmChild::resizeEvent(QResizeEvent *)
{
    ui::atEventEdge(u"frmChild Form_Resize"_s, [this] { Form_Resize(); });
}

void frmChild::Form_Resize()
{
    // Inside an MDI area it is the surrounding QMdiSubWindow that gets minimised, not this widget,
    // so both are asked. A layout for the minimised size would only squeeze the controls.
    const auto *subWindow = qobject_cast<const QMdiSubWindow *>(parentWidget());
    if (isMinimized() || (subWindow && subWindow->isMinimized()))
        return;
    applyLayout();
}

void frmChild::applyLayout()
{
    const ChildRects rects = childLayout(width() * twipsPerPixel, height() * twipsPerPixel, m_paneWidth);
    place(*Frame, rects.frame);
    place(*Frame1, rects.strip);
    place(*cmdModel, rects.buttons[ModelButton]);
    place(*cmdAdd, rects.buttons[AddButton]);
    place(*cmdDelete, rects.buttons[DeleteButton]);
    VBar->Move(rects.vBar.left, rects.vBar.top, rects.vBar.width, rects.vBar.height);
    place(*QG, rects.grid);
}

void frmChild::VBar_Moved()
{
    const ui::BusyPointer busy;
    // The bar's new place becomes a pane width and the whole layout is computed from it, the bar
    // included, so the bar may not stay exactly where it was dropped.
    m_paneWidth = paneWidthAfterDrag(VBar->Left());
    applyLayout();
}

void frmChild::Frame_DownClick()
{
    Tr2->setVisible(true);
}

void frmChild::Frame_UpClick()
{
    Tr2->setVisible(false);
}

void frmChild::Frame_Resize()
{
    Frame->AttachConrol(Tr2);
}

// ---- the page tree

QString frmChild::pageKey(vb::Long ID) const
{
    // With root key K, page 12 gets the key K12. isPageNode and the node lookup in
    // QG_CellTextChange rely on this form.
    return m_main.program().rootKey + QString::number(ID);
}

bool frmChild::isPageNode(const widgets::TreeNode &node) const
{
    const QString &root = m_main.program().rootKey;
    return node.Key().startsWith(root) && node.Key() != root;
}

void frmChild::Tr2_NodeClick(widgets::TreeNode &Node)
{
    // The page on show decides, not the node clicked last: pages shown by adding, deleting or the library
    // window change what the grid shows without a click.
    if (isPageNode(Node) && QG->TableID != 0 && tagOf(Node) == QG->TableID)
        return;
    // A click that arrives while an earlier one is still inside ShowPage is turned away with a
    // message, rather than starting a second page in the middle of the first.
    if (HateClick) {
        ui::messageBox(u"上一页尚未显示完毕，请稍候！"_s, ui::Icon::Information, ui::Buttons::Ok, u"消息"_s);
        return;
    }
    // The flag is put back on every way out, an exception included; otherwise one page that failed
    // to show would leave the tree refusing clicks. A click on the root gets this far and shows
    // nothing.
    const QScopedValueRollback busy(HateClick, true);
    if (isPageNode(Node))
        ShowPage(tagOf(Node));
}

void frmChild::Tr2_MouseUp(int Button)
{
    if (Button == 2)
        m_main.ABar->band(u"Popup"_s).popupMenu();
}

void frmChild::cmdModel_Click()
{
    showLibraryWindow(m_main, true);
}

// ---- pages

void frmChild::ShowPage(vb::Long ID)
{
    m_kind->showPage(*QG, ID);
    // An ID without a page leaves CurPageID alone: after page 3, ShowPage(7) with no page 7 keeps
    // 3 as the current page.
    if (m_kind->hasPage(ID))
        CurPageID = ID;
}

bidpages::PageContext frmChild::pageContext()
{
    // Made afresh for each command, because the tree's visibility is read here once; a context
    // kept for later would miss the pane being rolled up or down.
    bidpages::PageContext context{*QG, *m_tree, !Tr2->isHidden(), CurPageID, IsDirty,
                                  [this](vb::Long, vb::Long ID) {
                                      if (ID == -1)
                                          loadTemplate();
                                      else
                                          ShowPage(ID);
                                  }};
    context.lastAddMarks = false;
    return context;
}

bidpages::pagedkind::KindPages frmChild::kindPages()
{
    // The functions hold a reference to the adapter itself, so the result is good only while this
    // adapter is the window's; the page methods use it within a single call.
    PagedKind &kind = *m_kind;
    return {bidmodel::ClassOfNode(m_main.program().rootKey),
            pageImage,
            selectedPageImage,
            [&kind](vb::Long ID) { return kind.hasPage(ID); },
            [&kind](vb::Long ID) { kind.addPage(ID); },
            // A node whose page the file lacked goes alone.
            [&kind](vb::Long ID) {
                if (kind.hasPage(ID))
                    kind.removePage(ID);
            },
            [&kind](vb::Long ID) { return kind.nodeText(ID); }};
}

void frmChild::AddPage()
{
    bidpages::pagedkind::addShown(pageContext(), kindPages(), m_kind->PageCounter, bidpages::Placement::AfterSelected);
}

vb::Long frmChild::AddPageDir(bool AddToNext)
{
    // Unlike AddPage, this goes through addSelected, which leaves the grid as it is, so the
    // library window can fill the page before it is shown.
    return bidpages::pagedkind::addSelected(pageContext(), kindPages(), m_kind->PageCounter,
                                            AddToNext ? bidpages::Placement::AfterSelected
                                                      : bidpages::Placement::Last);
}

void frmChild::InsertPage()
{
    bidpages::pagedkind::addShown(pageContext(), kindPages(), m_kind->PageCounter,
                                  bidpages::Placement::BeforeSelected);
}

void frmChild::DeletePage()
{
    // deleteSelected shows the next page through the context; EmptyTemplate is its answer when the
    // template has to be loaded here instead.
    if (bidpages::pagedkind::deleteSelected(pageContext(), kindPages()) == bidpages::AfterDelete::EmptyTemplate)
        loadTemplate();
}

void frmChild::DeleteAllPages()
{
    m_kind->PageCounter = 0;
    m_kind->clearPages();
    m_tree->Nodes().Clear();
    addRootNode();
    // Marked before the template is loaded, so the emptied document counts as changed even if the
    // load throws.
    IsDirty = true;
    loadTemplate();
}

void frmChild::addRootNode()
{
    const ProgramDescriptor &program = m_main.program();
    m_tree->Nodes().Add(program.rootKey, program.rootText, rootImage, rootImage);
}

void frmChild::showControls()
{
    for (QWidget *control : std::initializer_list<QWidget *>{QG, Frame, Frame1, VBar})
        control->setVisible(true);
}

void frmChild::loadTemplate()
{
    // The template brings its own zoom and table ID: the document keeps its zoom, and no page is on show.
    const vb::Single zoom = QG->ZoomFactor();
    QString path = templatePath(m_main.program());
    QG->LoadData(path);
    // Zero makes QG_CellTextChange drop cell changes and keeps Tr2_NodeClick from taking a clicked
    // node for the page on show. It has to follow LoadData, which brings the template's own ID.
    QG->TableID = 0;
    QG->PaintMe = false;
    QG->setZoomFactor(zoom);
    QG->PaintMe = true;
    RefreshPage();
}

bool frmChild::AddRowToModel(vb::Long iRow)
{
    // Works on the page on show, not on the selected node; with the template loaded the adapter
    // gets ID 0.
    return m_kind->AddRowToModel(QG->TableID, iRow);
}

void frmChild::AddPageToModel(vb::Long ID)
{
    m_kind->AddPageToModel(ID);
}

void frmChild::AddAllToModel()
{
    m_kind->AddAllToModel();
}

void frmChild::MoveNodeUp()
{
    // The tree's order is what the file keeps: a move is a change to save.
    if (mainroutines::MoveNodeUp(*m_tree, m_tree->SelectedItem()))
        IsDirty = true;
}

void frmChild::MoveNodeDown()
{
    if (mainroutines::MoveNodeDown(*m_tree, m_tree->SelectedItem()))
        IsDirty = true;
}

// ---- the grid

void frmChild::QG_CellTextChange(vb::Long iRow, vb::Long iCol, const QString &sText)
{
    const vb::Long ID = QG->TableID;
    if (ID == 0 || !m_kind->hasPage(ID))
        return;
    // Stored first, because nodeText is asked afterwards: a changed name must be in the page
    // before the node's text is compared with it.
    m_kind->storeCell(ID, iRow, iCol, sText);
    // A node's text that follows its page (a person's name) follows the page on show, whichever node is
    // selected.
    if (const auto node = m_tree->Nodes().Item(pageKey(ID)); node && node->Text() != m_kind->nodeText(ID))
        node->setText(m_kind->nodeText(ID));
}

} // namespace standaloneshell

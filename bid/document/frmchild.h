#pragma once

#include "bid/document/biddocument.h"
#include "bid/document/pagecontext.h"
#include "bid/document/panelayout.h"
#include "bid/document/windowparts.h"
#include "bid/libraries/librarydocument.h"

#include "platform/automation/interface.h"
#include "platform/vb/numeric.h"

#include <QWidget>

#include <array>
#include <memory>

namespace slopix {
class XieLv;
}
namespace curvana {
class ManageCurve;
}
namespace barrago {
class HengDao;
}
namespace bidlibraries {
class LibraryWindows;
}

Q_DECLARE_METATYPE(bidmodel::RenYuans *)
Q_DECLARE_METATYPE(bidmodel::MachinePages *)
Q_DECLARE_METATYPE(bidmodel::YiQiPages *)
Q_DECLARE_METATYPE(bidmodel::YongKuanPages *)
Q_DECLARE_METATYPE(bidmodel::YongDiPages *)
Q_DECLARE_METATYPE(bidmodel::FenBaoPages *)
Q_DECLARE_METATYPE(bidmodel::JiQi *)
Q_DECLARE_METATYPE(bidmodel::XiShu *)
Q_DECLARE_METATYPE(bidmodel::ZhouQiPage *)
Q_DECLARE_METATYPE(bidmodel::PageBacks *)

namespace biddocument {

class DocumentHost;

// The document window of the main program: one bid, its two page trees in a pane on the left and one page
// control (the grid or one of the three charts) on the right. The main window shows it as an MDI child.
//
// The bid itself is a BidDocument the window owns; the members of the bid's data (counters, IsDirty, the
// collections, the one-page records, PageBacks) are reached through the window under their names, and a load
// hands a whole new document in with takeDocument. The window's own state (the page settings of the grid kind
// shown, the shown kind and ID, the closing switch) is public fields. Other windows reach the members by name
// through dispatchInterface(); a member not built yet is run-time error 438 there.
//
// Sizes are twips; the pane's layout is paneLayout() (panelayout.h), applied in pixels.
class frmChild : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool IsTr1 MEMBER IsTr1)
    Q_PROPERTY(float ZoomFactor MEMBER ZoomFactor)
    Q_PROPERTY(bool TitleFontBold MEMBER TitleFontBold)
    Q_PROPERTY(float TitleFontSize MEMBER TitleFontSize)
    Q_PROPERTY(bool SubTitleFontBold MEMBER SubTitleFontBold)
    Q_PROPERTY(float SubTitleFontSize MEMBER SubTitleFontSize)
    Q_PROPERTY(bool MainFontBold MEMBER MainFontBold)
    Q_PROPERTY(float MainFontSize MEMBER MainFontSize)
    Q_PROPERTY(float OffsetL MEMBER OffsetL)
    Q_PROPERTY(float OffsetT MEMBER OffsetT)
    Q_PROPERTY(QString HeTongDuan MEMBER HeTongDuan)
    Q_PROPERTY(qint32 RenYuanCount READ RenYuanCount WRITE setRenYuanCount)
    Q_PROPERTY(qint32 MachinePageCount READ MachinePageCount WRITE setMachinePageCount)
    Q_PROPERTY(qint32 YiQiPageCount READ YiQiPageCount WRITE setYiQiPageCount)
    Q_PROPERTY(qint32 YongKuanPageCount READ YongKuanPageCount WRITE setYongKuanPageCount)
    Q_PROPERTY(qint32 YongDiPageCount READ YongDiPageCount WRITE setYongDiPageCount)
    Q_PROPERTY(qint32 FenBaoPageCount READ FenBaoPageCount WRITE setFenBaoPageCount)
    Q_PROPERTY(qint32 TeShuFenBaoPageCount READ TeShuFenBaoPageCount WRITE setTeShuFenBaoPageCount)
    Q_PROPERTY(bool CanUnlaodMe MEMBER CanUnlaodMe)
    Q_PROPERTY(bool IsDirty READ IsDirty WRITE setIsDirty)
    Q_PROPERTY(bidmodel::RenYuans *RenYuans READ renYuansObject)
    Q_PROPERTY(bidmodel::MachinePages *MachinePages READ machinePagesObject)
    Q_PROPERTY(bidmodel::YiQiPages *YiQiPages READ yiQiPagesObject)
    Q_PROPERTY(bidmodel::YongKuanPages *YongKuanPages READ yongKuanPagesObject)
    Q_PROPERTY(bidmodel::YongDiPages *YongDiPages READ yongDiPagesObject)
    Q_PROPERTY(bidmodel::FenBaoPages *FenBaoPages READ fenBaoPagesObject)
    Q_PROPERTY(bidmodel::FenBaoPages *TeShuFenBaoPages READ teShuFenBaoPagesObject)
    Q_PROPERTY(bidmodel::JiQi *JiQi READ jiQiObject)
    Q_PROPERTY(bidmodel::XiShu *ZhaoBiaoXiShu READ zhaoBiaoXiShuObject)
    Q_PROPERTY(bidmodel::XiShu *TouBiaoXiShu READ touBiaoXiShuObject)
    Q_PROPERTY(bidmodel::ZhouQiPage *ZhouQiPage READ zhouQiPageObject)
    Q_PROPERTY(qint32 CurClass MEMBER CurClass)
    Q_PROPERTY(qint32 PreClass MEMBER PreClass)
    Q_PROPERTY(qint32 CurID MEMBER CurID)
    Q_PROPERTY(bidmodel::PageBacks *PageBacks READ pageBacksObject)
    Q_PROPERTY(QObject *cmdAdd READ cmdAddObject)
    Q_PROPERTY(QObject *cmdInsert READ cmdInsertObject)
    Q_PROPERTY(QObject *cmdDelete READ cmdDeleteObject)
    Q_PROPERTY(QObject *cmdModel READ cmdModelObject)
    Q_PROPERTY(QObject *Tr0 READ tr0Object)
    Q_PROPERTY(QObject *Tr1 READ tr1Object)
    Q_PROPERTY(QObject *QG READ qgObject)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Visible READ isVisible)

public:
    // The window with its controls and an empty bid; the host is the main window holding it (not owned).
    explicit frmChild(DocumentHost &host, QWidget *parent = nullptr);
    ~frmChild() override;

    // The window's members in interface order: the public fields, the public methods, then the controls the
    // main window and the command locking reach.
    static const automation::Interface &dispatchInterface();

    // Takes a whole bid in place of the one it holds (a new or loaded bid); the trees show the new one's.
    void takeDocument(std::unique_ptr<BidDocument> document);
    BidDocument &document() { return *m_document; }
    const BidDocument &document() const { return *m_document; }

    // Public state, in the window's order. The page settings of the grid kind shown (2 to 10, 13) are copied
    // in when a grid kind is loaded.
    bool IsTr1 = false;
    vb::Single ZoomFactor = 0;
    bool TitleFontBold = false;
    vb::Single TitleFontSize = 0;
    bool SubTitleFontBold = false;
    vb::Single SubTitleFontSize = 0;
    bool MainFontBold = false;
    vb::Single MainFontSize = 0;
    vb::Single OffsetL = 0; // twips
    vb::Single OffsetT = 0; // twips
    QString HeTongDuan;
    vb::Long RenYuanCount() const { return m_document->RenYuanCount; }
    void setRenYuanCount(vb::Long value) { m_document->RenYuanCount = value; }
    vb::Long MachinePageCount() const { return m_document->MachinePageCount; }
    void setMachinePageCount(vb::Long value) { m_document->MachinePageCount = value; }
    vb::Long YiQiPageCount() const { return m_document->YiQiPageCount; }
    void setYiQiPageCount(vb::Long value) { m_document->YiQiPageCount = value; }
    vb::Long YongKuanPageCount() const { return m_document->YongKuanPageCount; }
    void setYongKuanPageCount(vb::Long value) { m_document->YongKuanPageCount = value; }
    vb::Long YongDiPageCount() const { return m_document->YongDiPageCount; }
    void setYongDiPageCount(vb::Long value) { m_document->YongDiPageCount = value; }
    vb::Long FenBaoPageCount() const { return m_document->FenBaoPageCount; }
    void setFenBaoPageCount(vb::Long value) { m_document->FenBaoPageCount = value; }
    vb::Long TeShuFenBaoPageCount() const { return m_document->TeShuFenBaoPageCount; }
    void setTeShuFenBaoPageCount(vb::Long value) { m_document->TeShuFenBaoPageCount = value; }
    // False while a file operation runs on the window; closing is then refused. False until the builder that
    // made the window sets it.
    bool CanUnlaodMe = false;
    bool IsDirty() const { return m_document->IsDirty; }
    void setIsDirty(bool value) { m_document->IsDirty = value; }
    bidmodel::RenYuans &RenYuans() { return m_document->RenYuans; }
    bidmodel::MachinePages &MachinePages() { return m_document->MachinePages; }
    bidmodel::YiQiPages &YiQiPages() { return m_document->YiQiPages; }
    bidmodel::YongKuanPages &YongKuanPages() { return m_document->YongKuanPages; }
    bidmodel::YongDiPages &YongDiPages() { return m_document->YongDiPages; }
    bidmodel::FenBaoPages &FenBaoPages() { return m_document->FenBaoPages; }
    bidmodel::FenBaoPages &TeShuFenBaoPages() { return m_document->TeShuFenBaoPages; }
    bidmodel::JiQi &JiQi() { return m_document->JiQi; }
    bidmodel::XiShu &ZhaoBiaoXiShu() { return m_document->ZhaoBiaoXiShu; }
    bidmodel::XiShu &TouBiaoXiShu() { return m_document->TouBiaoXiShu; }
    bidmodel::ZhouQiPage &ZhouQiPage() { return m_document->ZhouQiPage; }
    vb::Long CurClass = 0; // kind of the node last clicked
    vb::Long PreClass = 0; // kind whose control and band are shown
    vb::Long CurID = 0;    // person's or page's ID of the node last clicked; -1 a kind's group node
    bidmodel::PageBacks &PageBacks() { return m_document->PageBacks; }

    // The caption: the bid's file path, or "新建文件" and a number for a bid without a file.
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }

    // Hides the tree pane ("HideList"), or shows it again at the width it had.
    Q_INVOKABLE void HideFrame();
    // Enables the four page buttons as the shown kind (CurClass) and ID (CurID) allow; any other kind leaves
    // them as they are.
    Q_INVOKABLE void CheckCmd();

    // ---- Page settings and page-kind switching (pagesettings.cpp, pagekinds.cpp)
    // The page-property dialog on the shown kind's settings (the top offset shown less its 14 mm base); on OK
    // they go back into the fields and, for a grid kind, its PageBack, the bid counts as changed and the page
    // is refreshed. Cancel changes nothing.
    Q_INVOKABLE void SetBackProperty();
    // Pushes the settings fields into the grid: zoom, the three fonts, the offsets, every body and sub-title
    // cell and range, and "第" + HeTongDuan + "合同段" in sub-title cell 2. ZoomFactor then holds the zoom the
    // grid took (it may cap a large one).
    Q_INVOKABLE void RefreshPage();
    // For a grid kind: its template loaded into the grid and its PageBack's settings taken over and applied.
    // For every kind "QGZoom" then shows ZoomFactor in percent.
    Q_INVOKABLE void LoadQG(vb::Long kind);
    // LoadQG's taking over alone: a grid kind's PageBack copied into the settings fields, nothing loaded or
    // pushed into the grid (a new or opened bid starts from the persons' settings this way).
    void takeKindSettings(vb::Long kind);
    // The node click's, outside the dispatch interface. SwitchPageKind hides the control and band of PreClass
    // and shows those of kind, the band beside the splitter; the kind already shown changes nothing, and
    // PreClass is left for the caller. HidePageKind hides one kind's control and band.
    void SwitchPageKind(vb::Long kind);
    void HidePageKind(vb::Long kind);
    // Every chart's line being drawn ended as its right click ends it (charts::ChartControl::EndDrawing):
    // what the save, the printing and the close of the bid do first. A chart page hidden ends its own.
    void EndChartDrawing();

    // ---- The person, machinery and instrument pages (the bidpages routines on QG and Tr0) and the trees.
    // A delete that leaves the group node selected shows the kind's empty page, as a click on that node does.
    Q_INVOKABLE void ShowRenYuan(vb::Long ID);
    Q_INVOKABLE void AddMan();
    Q_INVOKABLE void InsertMan();
    Q_INVOKABLE void DeleteMan();
    void AddManWithRen(bidmodel::RenYuan &R);
    Q_INVOKABLE void ShowMachinePage(vb::Long ID);
    void ShowMachinePageDir(bidmodel::MachinePage &Page);
    Q_INVOKABLE void AddMachinePage();
    std::shared_ptr<bidmodel::MachinePage> AddMachinePageDir(bool AfterSelected = false);
    Q_INVOKABLE void InsertMachinePage();
    Q_INVOKABLE void DeleteMachinePage();
    Q_INVOKABLE void ShowYiQiPage(vb::Long ID);
    void ShowYiQiPageDir(bidmodel::YiQiPage &Page);
    Q_INVOKABLE void AddYiQiPage();
    std::shared_ptr<bidmodel::YiQiPage> AddYiQiPageDir(bool AfterSelected = false);
    Q_INVOKABLE void InsertYiQiPage();
    Q_INVOKABLE void DeleteYiQiPage();
    // One click handler for both trees: shows the node's page, loading and switching to its kind first when
    // another kind is shown; refused while a page is still being shown. Failures pass to the caller (the
    // tree's event edge shows them), with IsShowingNode cleared.
    void NodeClick(widgets::TreeNode *Node);
    // The tree the page commands act on: Tr1 when it had the focus last, else Tr0.
    widgets::TreeView &currentTree() const { return IsTr1 ? *Tr1 : *Tr0; }
    // Page ID of a kind shown as a click on its node shows it (without the click's refusal while a page is
    // being shown): the kind's template loaded and the kind switched when another kind is on show, the page
    // buttons as that allows. The page commands show their result this way.
    void showNodePage(vb::Long kind, vb::Long ID);
    // The kind's empty page: its template and settings, no page of it shown (TableID and CurID -1), the
    // page buttons as that allows.
    void showEmptyPage(vb::Long kind);
    // What the page routines of a paged kind work on: the grid and the tree holding the kind.
    bidpages::PageContext tr0Context();
    bidpages::PageContext tr1Context();


    // The window's events, as the main window and Qt raise them.
    void Form_Load();
    // The window became the active document: the tools that depend on the kind of page on show (matchToolsToPage),
    // the band of the shown kind with its zoom, the other bands hidden. Opening or making a bid ends with it.
    Q_INVOKABLE void Form_Activate();
    // Cancel: set to refuse the close. A line being drawn on a chart is ended first, so a kept line counts as
    // a change to save. UnloadMode is not read.
    void Form_QueryUnload(qint16 &Cancel, qint16 UnloadMode);
    void Form_Unload();
    void Form_Resize();

    // ---- Pages of the fund-use, land-use and subcontractor kinds, the one-page kinds, settings for all kinds
    // (fundpages.cpp, onepagekinds.cpp, allpagesettings.cpp)
    // The page of that ID into the grid (TableID and CurID set to it); -1, a kind's root, sets TableID -1 and
    // writes nothing. An ID the kind lacks fails (91) and changes nothing.
    Q_INVOKABLE void ShowYongKuanPage(vb::Long ID);
    Q_INVOKABLE void ShowYongDiPage(vb::Long ID);
    Q_INVOKABLE void ShowFenBaoPage(vb::Long ID);
    Q_INVOKABLE void ShowTeShuFenBaoPage(vb::Long ID);
    // A given page into the grid, its node in Tr1 selected (no node click) and CurID set; a page without a node
    // fails (35601) and changes nothing.
    void ShowYongKuanPageDir(bidmodel::YongKuanPage &Page);
    void ShowYongDiPageDir(bidmodel::YongDiPage &Page);
    void ShowFenBaoPageDir(bidmodel::FenBaoPage &Page);
    void ShowTeShuFenBaoPageDir(bidmodel::FenBaoPage &Page);
    // On Tr1's selected node, nothing while Tr1 is hidden: Add puts a new page after the selected page node of
    // the kind, or last under the kind's root; Insert puts one before the selected page node; Delete removes it
    // and shows the page the tree then selects, or the kind's empty template. Each shows what it leaves
    // selected, marks the bid changed and sets the page buttons.
    Q_INVOKABLE void AddYongKuanPage();
    Q_INVOKABLE void InsertYongKuanPage();
    Q_INVOKABLE void DeleteYongKuanPage();
    Q_INVOKABLE void AddYongDiPage();
    Q_INVOKABLE void InsertYongDiPage();
    Q_INVOKABLE void DeleteYongDiPage();
    Q_INVOKABLE void AddFenBaoPage();
    Q_INVOKABLE void InsertFenBaoPage();
    Q_INVOKABLE void DeleteFenBaoPage();
    Q_INVOKABLE void AddTeShuFenBaoPage();
    Q_INVOKABLE void InsertTeShuFenBaoPage();
    Q_INVOKABLE void DeleteTeShuFenBaoPage();
    // The one-page kinds' records into the grid; TableID stays as the kind's template set it.
    Q_INVOKABLE void ShowXiShu();
    Q_INVOKABLE void ShowJiQi();
    Q_INVOKABLE void ShowZhouQi();
    // The page-settings dialog opened on the personnel kind's settings; OK gives them to all fourteen kinds,
    // repaints a grid page and marks the bid changed. Cancel changes nothing.
    Q_INVOKABLE void SetAllBackProperty();

    // ---- Transfers to and from the libraries (librarytransfers.cpp). Refusals and reports show their message
    // with the information icon under "添加机械" or "添加仪器"; failures pass to the caller.
    // A copy of the person with that ID, or of a person node's person, into the personnel library; nothing
    // for an ID no person has, the group node or a node of another kind.
    Q_INVOKABLE void AddIDToModel(vb::Long ID);
    void AddNodeToModel(const widgets::TreeNode *Node);
    // The row of the shown page that grid row Row shows (4 to 23; instruments 2 to 21), when it is not empty,
    // into the library; True when it was handed over.
    Q_INVOKABLE bool AddJiXieRowToModel(vb::Long Row);
    Q_INVOKABLE bool AddYiQiRowToModel(vb::Long Row);
    // The non-empty rows of the page with that ID; of every page (under the command lock).
    Q_INVOKABLE void AddJiXiePageToModel(vb::Long ID);
    Q_INVOKABLE void AddAllJiXieToModel();
    Q_INVOKABLE void AddYiQiPageToModel(vb::Long ID);
    Q_INVOKABLE void AddAllYiQiToModel();
    // A library entry into the row of the shown page that grid row Row shows, and into that grid row (cells
    // under a password refuse with the grid's message). Any row of the page is accepted; a row outside it is
    // "当前行无效！". Nothing is written unless a page of the entry's kind is shown. IsDirty is the caller's.
    void RefreshJiXieRowWithmJ(vb::Long Row, bidmodel::cJiXie &mJ);
    void RefreshYiQiRowWithmJ(vb::Long Row, bidmodel::cYiQi &mJ);
    // The ID of the machinery (instrument) page shown in the grid, -1 while a group node or another kind is.
    vb::Long CurMachinePageID() const;
    vb::Long CurYiQiPageID() const;
    // The bid as the library windows see it, and the program's library windows.
    bidlibraries::LibraryDocument &libraryDocument();
    bidlibraries::LibraryWindows &libraryWindows() const;

    // The controls, as the window's code and the main window reach them.
    std::array<framix::OrvanXPFrame *, 2> Frame{};
    widgets::TreeView *Tr0 = nullptr;
    widgets::TreeView *Tr1 = nullptr;
    lattix::QGrid2 *QG = nullptr;
    slopix::XieLv *XL = nullptr;
    curvana::ManageCurve *GL = nullptr;
    barrago::HengDao *ZT = nullptr;
    QWidget *Frame1 = nullptr; // the button strip
    framix::XPButton *cmdAdd = nullptr;
    framix::XPButton *cmdInsert = nullptr;
    framix::XPButton *cmdDelete = nullptr;
    framix::XPButton *cmdModel = nullptr;
    widgets::SplitterBar *VBar = nullptr;
    widgets::SplitterBar *HBar = nullptr;
    const std::shared_ptr<widgets::ImageList> &ImageList2() const { return m_document->Tr0.ImageList(); }

    // The layout as it stands (panelayout.h).
    const PaneState &paneState() const { return m_pane; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void VBar_Moved();
    void HBar_Moved();
    void Frame_DownClick(int Index);
    void Frame_UpClick(int Index);
    void Frame_Resize(int Index);
    void LayoutButtons();
    void applyLayout();
    void rolled(int Index, bool down);
    bool isMinimisedWindow() const;

    void cmdAdd_Click();
    void cmdInsert_Click();
    void cmdDelete_Click();
    void cmdModel_Click();
    void QG_CellTextChange(vb::Long iRow, vb::Long iCol, const QString &sText);
    void QG_MouseUp(qint16 Button, qint16 Shift, float X, float Y);

    // The chart controls' events (chartpages.cpp): the shared chart handlers with the main window's names.
    void connectChartPages();

    // False while the grid shows a paged kind's template for no person or page of it (a group node, a kind
    // emptied): a commit there would be stored nowhere.
    bool pageOnShowHasRecord() const;
    // The write-backs of the grid kinds, one per kind (cellwriteback.cpp).
    void StoreRenYuanCell(vb::Long iRow, vb::Long iCol, const QString &sText);
    void StoreJiXieCell(vb::Long iRow, vb::Long iCol, const QString &sText);
    void StoreYiQiCell(vb::Long iRow, vb::Long iCol, const QString &sText);
    void StoreYongKuanCell(vb::Long iRow, vb::Long iCol, const QString &sText);
    void StoreYongDiCell(vb::Long iRow, vb::Long iCol, const QString &sText);
    void StoreFenBaoCell(vb::Long iRow, vb::Long iCol, const QString &sText);
    void StoreTeShuCell(vb::Long iRow, vb::Long iCol, const QString &sText);
    void StoreXiShuCell(vb::Long iRow, vb::Long iCol, const QString &sText);
    void StoreJiQiCell(vb::Long iRow, vb::Long iCol, const QString &sText);
    void StoreZhouQiCell(vb::Long iRow, vb::Long iCol, const QString &sText);

    bidmodel::RenYuans *renYuansObject() { return &m_document->RenYuans; }
    bidmodel::MachinePages *machinePagesObject() { return &m_document->MachinePages; }
    bidmodel::YiQiPages *yiQiPagesObject() { return &m_document->YiQiPages; }
    bidmodel::YongKuanPages *yongKuanPagesObject() { return &m_document->YongKuanPages; }
    bidmodel::YongDiPages *yongDiPagesObject() { return &m_document->YongDiPages; }
    bidmodel::FenBaoPages *fenBaoPagesObject() { return &m_document->FenBaoPages; }
    bidmodel::FenBaoPages *teShuFenBaoPagesObject() { return &m_document->TeShuFenBaoPages; }
    bidmodel::JiQi *jiQiObject() { return &m_document->JiQi; }
    bidmodel::XiShu *zhaoBiaoXiShuObject() { return &m_document->ZhaoBiaoXiShu; }
    bidmodel::XiShu *touBiaoXiShuObject() { return &m_document->TouBiaoXiShu; }
    bidmodel::ZhouQiPage *zhouQiPageObject() { return &m_document->ZhouQiPage; }
    bidmodel::PageBacks *pageBacksObject() { return &m_document->PageBacks; }
    QObject *cmdAddObject() const;
    QObject *cmdInsertObject() const;
    QObject *cmdDeleteObject() const;
    QObject *cmdModelObject() const;
    QObject *tr0Object() const;
    QObject *tr1Object() const;
    QObject *qgObject() const;

    // The trees' events and the page routines' view of the window.
    void Tr0_MouseUp(int Button, int Shift, float X, float Y);
    void Tr1_MouseUp(int Button, int Shift, float X, float Y);
    void treeMouseUp(const widgets::TreeView &tree, vb::Long firstKind, vb::Long lastKind, int Button);
    void showKindPage(vb::Long pageKind, vb::Long ID);
    // The export is there only while a grid page is on show.
    void matchToolsToPage();
    void showPageOfKind(vb::Long pageKind, vb::Long ID);

    DocumentHost &m_host;
    std::unique_ptr<BidDocument> m_document;
    PaneState m_pane;
    // True from Form_Load until the end of the first Form_Resize.
    bool FirstResize = false;
    // The inner size at the last Form_Resize that was not skipped, twips.
    vb::Single LastScaleWidth = 0;
    vb::Single LastScaleHeight = 0;
    // A node's page is being shown.
    bool IsShowingNode = false;
    std::unique_ptr<bidlibraries::LibraryDocument> m_libraryDocument;
};

} // namespace biddocument

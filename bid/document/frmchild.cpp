/*
 * Builds the document window and runs its life: two page trees on the left, a strip of page
 * buttons, and a grid and three charts that take turns in the page area. The window owns the
 * document, while the tree views show trees that belong to it, so the views must be moved or
 * deleted before a document goes. Every change of size or splitter first updates the pane state
 * and then lays out all parts from it. Text committed in the grid is passed to the store routine
 * of the current page kind, and the menus, bands and saving are asked of the host.
 */
#include "bid/document/frmchild.h"

#include "bid/document/documenthost.h"
#include "bid/document/treecommands.h"
#include "bid/document/windowparts.h"
#include "bid/document/zoompercent.h"

#include "charts/barchart/hengdao.h"
#include "charts/curve/managecurve.h"
#include "charts/slope/xielv.h"
#include "controls/frame/orvanxpframe.h"
#include "controls/frame/xpbutton.h"
#include "grid/view/qgrid2.h"

#include "platform/ui/eventedge.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"
#include "platform/widgets/splitterbar.h"
#include "platform/widgets/treeview.h"

#include "bid/model/tablekind.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace biddocument {

namespace {

// The layout is reckoned in twips while Qt gives widths and heights in pixels; at 15 twips a
// pixel, a width of 800 becomes 12000.
constexpr int twipsPerPixel = gdi::screenTwipsPerPixel;

// A chart page stays hidden until its kind is shown, and showing a chart draws it whole: the title it starts
// with is drawn then, not at once on a page no one sees.
void setStartingTitle(charts::ChartControl &chart, const QString &title)
{
    // Painting is switched off first because setting the title would otherwise draw the chart.
    chart.PaintMe = false;
    // The guard switches painting on again on every way out, even when setTitle throws; without it
    // the chart would stay blank.
    const auto paintOn = qScopeGuard([&chart] { chart.PaintMe = true; });
    chart.setTitle(title);
}

} // namespace

// Makes all child controls hidden and connects their signals. The frames come before the trees,
// which are their children, and the document exists before both, as the trees are taken from it.
frmChild::frmChild(DocumentHost &host, QWidget *parent)
    : QWidget(parent), m_host(host), m_document(std::make_unique<BidDocument>())
{
    // Qt deletes the window once a close is accepted, so it must be created with new and not be
    // used after closing.
    setAttribute(Qt::WA_DeleteOnClose);

    // The first title stands over persons, machinery and instruments, the second over the other
    // commercial pages and the construction appendix tables; the order matches Tr0 and Tr1.
    const QStringList frameTitles{u"人员、机械、仪器"_s, u"其它商务、施组附表"_s};
    for (int index = 0; index < 2; ++index) {
        auto *frame = new framix::OrvanXPFrame(this);
        frame->UserControl_InitProperties();
        frame->setTitle(frameTitles[index]);
        frame->hide();
        // The index is captured by value, as the loop variable is gone by the time a click
        // arrives.
        connect(frame, &framix::OrvanXPFrame::DownClick, this, [this, index] { Frame_DownClick(index); });
        connect(frame, &framix::OrvanXPFrame::UpClick, this, [this, index] { Frame_UpClick(index); });
        connect(frame, &framix::OrvanXPFrame::Resize, this, [this, index] { Frame_Resize(index); });
        Frame[size_t(index)] = frame;
    }
    Tr0 = new widgets::TreeView(Frame[0]);
    Tr1 = new widgets::TreeView(Frame[1]);
    // The view only shows the tree; the document keeps it. Whoever replaces the document must
    // therefore give the views their new trees, as takeDocument does.
    Tr0->setTree(m_document->Tr0);
    Tr1->setTree(m_document->Tr1);
    for (widgets::TreeView *tree : {Tr0, Tr1})
        connect(tree, &widgets::TreeView::NodeClick, this, &frmChild::NodeClick);
    // IsTr1 follows the tree that last took the focus, so it keeps its value when the focus moves
    // on to the grid or a button.
    connect(Tr0, &widgets::TreeView::GotFocus, this, [this] { IsTr1 = false; });
    connect(Tr1, &widgets::TreeView::GotFocus, this, [this] { IsTr1 = true; });
    connect(Tr0, &widgets::TreeView::MouseUp, this, &frmChild::Tr0_MouseUp);
    connect(Tr1, &widgets::TreeView::MouseUp, this, &frmChild::Tr1_MouseUp);

    QG = new lattix::QGrid2(this);
    QG->UserControl_InitProperties();
    XL = new slopix::XieLv(this);
    XL->UserControl_InitProperties();
    GL = new curvana::ManageCurve(this);
    GL->UserControl_InitProperties();
    setStartingTitle(*GL, u"表3  Curvella"_s);
    ZT = new barrago::HengDao(this);
    ZT->UserControl_InitProperties();
    setStartingTitle(*ZT, u"表7  Planora"_s);
    for (QWidget *page : std::initializer_list<QWidget *>{QG, XL, GL, ZT})
        page->hide();
    connect(QG, &lattix::QGrid2::CellTextChange, this,
            [this](qint32 iRow, qint32 iCol, const QString &sText) { QG_CellTextChange(iRow, iCol, sText); });
    connect(QG, &lattix::QGrid2::MouseUp, this, &frmChild::QG_MouseUp);
    // A function is handed over and not a value, because the page on show changes long after the
    // window is built.
    takeEditsOnlyOnRecords(*QG, [this] { return pageOnShowHasRecord(); });
    connectChartPages();

    // The strip is the parent of the four page buttons, so hiding or moving it takes them along.
    Frame1 = new QWidget(this);
    Frame1->hide();
    cmdAdd = stripButton(Frame1, u"cmdAdd"_s, u"增页"_s);
    cmdInsert = stripButton(Frame1, u"cmdInsert"_s, u"插入"_s);
    cmdDelete = stripButton(Frame1, u"cmdDelete"_s, u"删除"_s);
    cmdModel = stripButton(Frame1, u"cmdModel"_s, u"从库…"_s);
    connect(cmdAdd, &framix::XPButton::Click, this, &frmChild::cmdAdd_Click);
    connect(cmdInsert, &framix::XPButton::Click, this, &frmChild::cmdInsert_Click);
    connect(cmdDelete, &framix::XPButton::Click, this, &frmChild::cmdDelete_Click);
    connect(cmdModel, &framix::XPButton::Click, this, &frmChild::cmdModel_Click);

    // VBar is the upright bar between the trees and the page area, HBar the level one between the
    // two tree frames. Each reports a move, and the handler then lays the window out again.
    VBar = new widgets::SplitterBar(Qt::Vertical, this);
    HBar = new widgets::SplitterBar(Qt::Horizontal, this);
    HBar->setFloor(paneTwips::hBarFloor);
    VBar->hide();
    HBar->hide();
    connect(VBar, &widgets::SplitterBar::Moved, this, &frmChild::VBar_Moved);
    connect(HBar, &widgets::SplitterBar::Moved, this, &frmChild::HBar_Moved);
}

// Qt would delete child widgets only in the QWidget destructor, which runs after this class's
// members are gone, the document among them. Deleting the two views here also takes them off their
// frames, so they are not deleted twice.
frmChild::~frmChild()
{
    // The views go before the document whose trees they show.
    delete Tr0;
    delete Tr1;
}

const automation::Interface &frmChild::dispatchInterface()
{
    using automation::methodMember;
    using automation::propertyMember;
    // The table is built once and shared by all windows. Properties run without a gap from
    // 0x40030000 to 0x40030022, methods from 0x60030000 to 0x60030037, and the form's own members
    // have a range of their own. A new member needs an unused number, and giving an old number to
    // another member would misdirect a caller that holds it.
    static const automation::Interface iface(u"_frmChild"_s, {
        propertyMember(u"IsTr1"_s, 0x40030000),
        propertyMember(u"ZoomFactor"_s, 0x40030001),
        propertyMember(u"TitleFontBold"_s, 0x40030002),
        propertyMember(u"TitleFontSize"_s, 0x40030003),
        propertyMember(u"SubTitleFontBold"_s, 0x40030004),
        propertyMember(u"SubTitleFontSize"_s, 0x40030005),
        propertyMember(u"MainFontBold"_s, 0x40030006),
        propertyMember(u"MainFontSize"_s, 0x40030007),
        propertyMember(u"OffsetL"_s, 0x40030008),
        propertyMember(u"OffsetT"_s, 0x40030009),
        propertyMember(u"HeTongDuan"_s, 0x4003000a),
        propertyMember(u"RenYuanCount"_s, 0x4003000b),
        propertyMember(u"MachinePageCount"_s, 0x4003000c),
        propertyMember(u"YiQiPageCount"_s, 0x4003000d),
        propertyMember(u"YongKuanPageCount"_s, 0x4003000e),
        propertyMember(u"YongDiPageCount"_s, 0x4003000f),
        propertyMember(u"FenBaoPageCount"_s, 0x40030010),
        propertyMember(u"TeShuFenBaoPageCount"_s, 0x40030011),
        propertyMember(u"CanUnlaodMe"_s, 0x40030012),
        propertyMember(u"IsDirty"_s, 0x40030013),
        propertyMember(u"RenYuans"_s, 0x40030014),
        propertyMember(u"MachinePages"_s, 0x40030015),
        propertyMember(u"YiQiPages"_s, 0x40030016),
        propertyMember(u"YongKuanPages"_s, 0x40030017),
        propertyMember(u"YongDiPages"_s, 0x40030018),
        propertyMember(u"FenBaoPages"_s, 0x40030019),
        propertyMember(u"TeShuFenBaoPages"_s, 0x4003001a),
        propertyMember(u"JiQi"_s, 0x4003001b),
        propertyMember(u"ZhaoBiaoXiShu"_s, 0x4003001c),
        propertyMember(u"TouBiaoXiShu"_s, 0x4003001d),
        propertyMember(u"ZhouQiPage"_s, 0x4003001e),
        propertyMember(u"CurClass"_s, 0x4003001f),
        propertyMember(u"PreClass"_s, 0x40030020),
        propertyMember(u"CurID"_s, 0x40030021),
        propertyMember(u"PageBacks"_s, 0x40030022),
        methodMember(u"LoadQG"_s, 0x60030000),
        methodMember(u"HideFrame"_s, 0x60030001),
        methodMember(u"ShowRenYuan"_s, 0x60030002),
        methodMember(u"AddMan"_s, 0x60030003),
        methodMember(u"InsertMan"_s, 0x60030004),
        methodMember(u"DeleteMan"_s, 0x60030005),
        methodMember(u"AddIDToModel"_s, 0x60030006),
        methodMember(u"AddNodeToModel"_s, 0x60030007),
        methodMember(u"AddManWithRen"_s, 0x60030008),
        methodMember(u"SetBackProperty"_s, 0x60030009),
        methodMember(u"RefreshPage"_s, 0x6003000a),
        methodMember(u"ShowMachinePage"_s, 0x6003000b),
        methodMember(u"ShowMachinePageDir"_s, 0x6003000c),
        methodMember(u"AddMachinePage"_s, 0x6003000d),
        methodMember(u"AddMachinePageDir"_s, 0x6003000e),
        methodMember(u"InsertMachinePage"_s, 0x6003000f),
        methodMember(u"DeleteMachinePage"_s, 0x60030010),
        methodMember(u"AddJiXieRowToModel"_s, 0x60030011),
        methodMember(u"AddJiXiePageToModel"_s, 0x60030012),
        methodMember(u"AddAllJiXieToModel"_s, 0x60030013),
        methodMember(u"RefreshJiXieRowWithmJ"_s, 0x60030014),
        methodMember(u"ShowYiQiPage"_s, 0x60030015),
        methodMember(u"ShowYiQiPageDir"_s, 0x60030016),
        methodMember(u"AddYiQiPage"_s, 0x60030017),
        methodMember(u"AddYiQiPageDir"_s, 0x60030018),
        methodMember(u"InsertYiQiPage"_s, 0x60030019),
        methodMember(u"DeleteYiQiPage"_s, 0x6003001a),
        methodMember(u"AddYiQiRowToModel"_s, 0x6003001b),
        methodMember(u"AddYiQiPageToModel"_s, 0x6003001c),
        methodMember(u"AddAllYiQiToModel"_s, 0x6003001d),
        methodMember(u"RefreshYiQiRowWithmJ"_s, 0x6003001e),
        methodMember(u"ShowYongKuanPage"_s, 0x6003001f),
        methodMember(u"ShowYongKuanPageDir"_s, 0x60030020),
        methodMember(u"AddYongKuanPage"_s, 0x60030021),
        methodMember(u"InsertYongKuanPage"_s, 0x60030022),
        methodMember(u"DeleteYongKuanPage"_s, 0x60030023),
        methodMember(u"ShowYongDiPage"_s, 0x60030024),
        methodMember(u"ShowYongDiPageDir"_s, 0x60030025),
        methodMember(u"AddYongDiPage"_s, 0x60030026),
        methodMember(u"InsertYongDiPage"_s, 0x60030027),
        methodMember(u"DeleteYongDiPage"_s, 0x60030028),
        methodMember(u"ShowFenBaoPage"_s, 0x60030029),
        methodMember(u"ShowFenBaoPageDir"_s, 0x6003002a),
        methodMember(u"AddFenBaoPage"_s, 0x6003002b),
        methodMember(u"InsertFenBaoPage"_s, 0x6003002c),
        methodMember(u"DeleteFenBaoPage"_s, 0x6003002d),
        methodMember(u"ShowTeShuFenBaoPage"_s, 0x6003002e),
        methodMember(u"ShowTeShuFenBaoPageDir"_s, 0x6003002f),
        methodMember(u"AddTeShuFenBaoPage"_s, 0x60030030),
        methodMember(u"InsertTeShuFenBaoPage"_s, 0x60030031),
        methodMember(u"DeleteTeShuFenBaoPage"_s, 0x60030032),
        methodMember(u"ShowXiShu"_s, 0x60030033),
        methodMember(u"ShowJiQi"_s, 0x60030034),
        methodMember(u"ShowZhouQi"_s, 0x60030035),
        methodMember(u"CheckCmd"_s, 0x60030036),
        methodMember(u"SetAllBackProperty"_s, 0x60030037),
        // The form's own members that other windows reach.
        propertyMember(u"Caption"_s, 0x68030000),
        propertyMember(u"Visible"_s, 0x68030001, 1),
        propertyMember(u"cmdAdd"_s, 0x68030002, 1),
        propertyMember(u"cmdInsert"_s, 0x68030003, 1),
        propertyMember(u"cmdDelete"_s, 0x68030004, 1),
        propertyMember(u"cmdModel"_s, 0x68030005, 1),
        propertyMember(u"Tr0"_s, 0x68030006, 1),
        propertyMember(u"Tr1"_s, 0x68030007, 1),
        propertyMember(u"QG"_s, 0x68030008, 1),
    });
    return iface;
}

// This accessor and the six after it lend out a child control as a plain QObject; the window keeps
// the ownership.
QObject *frmChild::cmdAddObject() const { return cmdAdd; }
QObject *frmChild::cmdInsertObject() const { return cmdInsert; }
QObject *frmChild::cmdDeleteObject() const { return cmdDelete; }
QObject *frmChild::cmdModelObject() const { return cmdModel; }
QObject *frmChild::tr0Object() const { return Tr0; }
QObject *frmChild::tr1Object() const { return Tr1; }
QObject *frmChild::qgObject() const { return QG; }

// Takes over a complete document in place of the present one. CurID, CurClass and the page on show
// are not touched here, so the caller has to bring them in line.
void frmChild::takeDocument(std::unique_ptr<BidDocument> document)
{
    // A null document changes nothing, so the window is never left without one.
    if (!document)
        return;
    Tr0->setTree(document->Tr0);
    Tr1->setTree(document->Tr1);
    // Swapping moves only the pointers, so the trees just given to the views stay where they are.
    // The parameter now holds the old document and frees it when the call ends.
    m_document.swap(document);
    // The old document (and its trees) goes now that no view shows it.
}

// ---- creation, activation, closing

void frmChild::Form_Load()
{
    m_host.registerChildMenu(*this, u"ChileMenu"_s);
    // Sets the kind counted as shown before, so the first switch of kind has a valid one to leave.
    PreClass = bidmodel::PageClasses::RenYuan; // the persons count as shown
    // No page is chosen yet; CheckCmd enables insert and delete only for an ID above 0.
    CurID = -1;
    QG->PaintMe = false;
    QG->PaintMe = true;
    // The grid starts at three quarters of its full size.
    QG->setZoomFactor(0.75f);
    VBar->setBarColor(vb::rgb(99, 117, 214));
    setBackground(*this, vb::rgb(99, 117, 214));
    setBackground(*Frame1, vb::rgb(99, 150, 198));
    HBar->setBarColor(vb::rgb(99, 150, 198));
    // Makes the next Form_Resize place and show the grid's band, which needs a layout that does
    // not exist yet.
    FirstResize = true;
}

// Brings the main window's shared bands in line with this window's page, as another document may
// have left them set for a different kind.
void frmChild::Form_Activate()
{
    matchToolsToPage();
    struct Bands
    {
        QString shown;
        QString zoomBox;
        vb::Single zoom;
        QStringList hidden;
    };
    // Each branch names the one band to show, its zoom box, the current zoom, and the four bands
    // to hide. For the slope diagram, barXL is shown and barQG, barTB, barGL and barZT are hidden.
    // A kind that fits no branch returns and leaves the bands as they are.
    Bands bands;
    if (bidmodel::isGridKind(CurClass))
        bands = {u"barQG"_s, u"QGZoom"_s, ZoomFactor, {u"barTB"_s, u"barXL"_s, u"barGL"_s, u"barZT"_s}};
    else if (CurClass == bidmodel::PageClasses::XieLv)
        bands = {u"barXL"_s, u"XLZoom"_s, XL->ZoomFactor(), {u"barQG"_s, u"barTB"_s, u"barGL"_s, u"barZT"_s}};
    else if (CurClass == bidmodel::PageClasses::QuXian)
        bands = {u"barGL"_s, u"GLZoom"_s, GL->ZoomFactor(), {u"barXL"_s, u"barQG"_s, u"barTB"_s, u"barZT"_s}};
    else if (CurClass == bidmodel::PageClasses::ZongTi)
        bands = {u"barZT"_s, u"ZTZoom"_s, ZT->ZoomFactor(), {u"barGL"_s, u"barXL"_s, u"barQG"_s, u"barTB"_s}};
    else
        return;
    m_host.setBandVisible(bands.shown, true);
    for (const QString &band : std::as_const(bands.hidden))
        m_host.setBandVisible(band, false);
    // The zoom box is shared by all documents, so it is given this window's own zoom again.
    m_host.setToolText(bands.zoomBox, zoomPercentText(bands.zoom));
}

// Decides whether the window may close. Cancel left at 0 lets it go, and 1 keeps it open.
void frmChild::Form_QueryUnload(qint16 &Cancel, qint16 /*UnloadMode*/)
{
    // This refusal comes before the host's switch is touched, so there is nothing to set back on
    // the way out.
    if (!CanUnlaodMe) {
        Cancel = 1;
        return;
    }
    // Keeps the main window from closing while the question or the save dialog is open.
    m_host.setCanBeUnloaded(false);
    // Drawing ends before the changed flag is read, so a change that a chart reports at that
    // moment is still asked about.
    EndChartDrawing();
    if (IsDirty()) {
        const QString text = u"文件："_s + u"\r\n\r\n"_s + Caption() + u"\r\n\r\n"_s + u"的内容已经被修改，是否保存？"_s;
        // Yes saves first, Cancel keeps the window open, and No matches neither branch below, so
        // Cancel stays 0 and the window closes with its changes dropped.
        const ui::Answer answer =
            ui::messageBox(text, ui::Icon::Information, ui::Buttons::YesNoCancel, u"文件修改存盘…"_s);
        if (answer == ui::Answer::Yes) {
            // The window closes only once the bid is written: a cancelled dialog or a failed save keeps it open
            // with its data, so nothing typed is lost without the user choosing so.
            bool saved = false;
            // A failed save is shown here and leaves saved at false, which counts the same as a
            // save the user cancelled.
            try {
                saved = m_host.FileSaveProc(Caption(), *this);
            } catch (const std::exception &error) {
                ui::showCommandError(u"FileSaveProc"_s, error);
            }
            if (!saved)
                Cancel = 1;
        } else if (answer == ui::Answer::Cancel) {
            Cancel = 1;
        }
    }
    // Undoes the False set above, whichever answer was given; left at False, the main window would
    // go on refusing to close.
    m_host.setCanBeUnloaded(true);
}

void frmChild::Form_Unload()
{
    // The window is hidden before the host restores the bands, so it is no longer visible when
    // that happens.
    hide();
    // A failure to forget the path is shown, and the bands are still restored for the window the user sees next.
    ui::atEventEdge(u"frmChild Form_Unload"_s, [this] { m_host.forgetOpenDocument(Caption()); });
    m_host.UpdateBars();
}

// Joins the two closing steps to Qt's close event: the query may refuse, and only when it does not
// is the window unloaded.
void frmChild::closeEvent(QCloseEvent *event)
{
    // Only an answer from the query can turn this to false, so it keeps its starting value when
    // the query ends in an exception.
    bool closing = true;
    ui::atEventEdge(u"frmChild Form_QueryUnload"_s, [&] {
        qint16 cancel = 0;
        Form_QueryUnload(cancel, 0);
        closing = cancel == 0;
    });
    if (!closing) {
        // An ignored event leaves the window open, and Form_Unload is not run.
        event->ignore();
        return;
    }
    ui::atEventEdge(u"frmChild Form_Unload"_s, [&] { Form_Unload(); });
    // Accepting comes last, since it leads to the deletion asked for in the constructor.
    event->accept();
}

// ---- layout

bool frmChild::isMinimisedWindow() const
{
    // Inside an MDI area it is the sub-window around this widget that gets minimised, so both are
    // asked.
    const auto *subWindow = qobject_cast<const QMdiSubWindow *>(parentWidget());
    return isMinimized() || (subWindow && subWindow->isMinimized());
}

void frmChild::resizeEvent(QResizeEvent *)
{
    ui::atEventEdge(u"frmChild Form_Resize"_s, [this] { Form_Resize(); });
}

void frmChild::Form_Resize()
{
    // A minimised window's size would squeeze the panes, and the arrangement the user had would be
    // lost on restoring.
    if (isMinimisedWindow())
        return;
    LastScaleWidth = vb::Single(width() * twipsPerPixel);
    LastScaleHeight = vb::Single(height() * twipsPerPixel);
    // The new pane state is worked out from the old one, so a splitter the user has moved is taken
    // into account.
    m_pane = resized(m_pane, int(LastScaleWidth), int(LastScaleHeight));
    applyLayout();
    if (FirstResize) {
        // Done once only, so a band the user has moved later is not pulled back. A window that
        // starts minimised returns above and gets its band at the first real size.
        const PaneRects rects = paneLayout(m_pane);
        m_host.setBandPosition(u"barQG"_s, rects.page.left + paneTwips::bandOffsetLeft, paneTwips::bandTop);
        m_host.setBandVisible(u"barQG"_s, true);
    }
    FirstResize = false;
}

// Places every part from m_pane alone and writes nothing back to it. A handler must therefore
// update m_pane first and call this afterwards, or its change will not show.
void frmChild::applyLayout()
{
    const PaneRects rects = paneLayout(m_pane);
    place(*Frame[0], rects.frame0);
    HBar->Move(rects.hBar.left, rects.hBar.top, rects.hBar.width, rects.hBar.height);
    place(*Frame[1], rects.frame1);
    place(*Frame1, rects.strip);
    LayoutButtons();
    VBar->Move(rects.vBar.left, rects.vBar.top, rects.vBar.width, rects.vBar.height);
    // The grid and the charts get the same rectangle, hidden ones too, so switching the page kind
    // needs no new layout.
    for (QWidget *page : std::initializer_list<QWidget *>{QG, XL, GL, ZT})
        place(*page, rects.page);
}

// Works out the rectangles again from m_pane, so it can also be called without applyLayout.
void frmChild::LayoutButtons()
{
    const PaneRects rects = paneLayout(m_pane);
    place(*cmdAdd, rects.buttons[AddButton]);
    place(*cmdInsert, rects.buttons[InsertButton]);
    place(*cmdDelete, rects.buttons[DeleteButton]);
    place(*cmdModel, rects.buttons[ModelButton]);
}

void frmChild::HideFrame()
{
    // The width is refreshed in twips before the toggle, so the new state is built on the window's
    // present size.
    m_pane.innerWidth = width() * twipsPerPixel;
    m_pane = paneToggled(m_pane);
    applyLayout();
}

void frmChild::VBar_Moved()
{
    // The busy pointer lasts until the end of the function and so covers the whole new layout.
    const ui::BusyPointer busy;
    // The bar's dropped position is only the input; applyLayout then puts the bar where the pane
    // state says.
    m_pane = vBarMoved(m_pane, VBar->Left());
    applyLayout();
}

void frmChild::HBar_Moved()
{
    m_pane = hBarMoved(m_pane, HBar->Top());
    // Dragging the bar sets the upper frame's height anew, so a frame that was rolled up is marked
    // as open and its tree is shown again.
    if (Frame[0]->IsDown()) {
        Frame[0]->setIsDown(false);
        Tr0->setVisible(true);
    }
    applyLayout();
}

// Here down means that the frame is rolled up and its tree hidden. The pane state takes the same
// flag, so that the layout gives the space to the other parts.
void frmChild::rolled(int Index, bool down)
{
    (Index == 0 ? Tr0 : Tr1)->setVisible(!down);
    m_pane = frameRolled(m_pane, Index, down);
    applyLayout();
}

// The button's name and the flag run opposite ways: a down click opens the frame (false), and an
// up click rolls it up (true).
void frmChild::Frame_DownClick(int Index)
{
    rolled(Index, false);
}

void frmChild::Frame_UpClick(int Index)
{
    rolled(Index, true);
}

// The tree is attached again at each resize, so that it follows the frame's new size.
void frmChild::Frame_Resize(int Index)
{
    Frame[size_t(Index)]->AttachConrol(Index == 0 ? Tr0 : Tr1);
}

// ---- page buttons

void frmChild::CheckCmd()
{
    namespace kind = bidmodel::PageClasses;
    // An unknown kind leaves all four buttons as they were.
    if (CurClass < kind::First || CurClass > kind::Last)
        return;
    // This relies on the numbers of the kinds: those from RenYuan to TeShu must stay together, as
    // they are the ones with numbered pages.
    const bool paged = CurClass >= kind::RenYuan && CurClass <= kind::TeShu;
    // With CurID at -1, as after loading, insert and delete are disabled because they need a page
    // to act on.
    const bool pageChosen = paged && CurID > 0;
    cmdModel->setEnabled(CurClass <= kind::YiQi); // the organisation chart, persons, machinery and instruments
    cmdDelete->setEnabled(pageChosen);
    cmdInsert->setEnabled(pageChosen);
    // Adding needs no chosen page, so the first page of an empty group can be made.
    cmdAdd->setEnabled(paged);
}

void frmChild::cmdAdd_Click()
{
    AddNodePage(*this);
}

void frmChild::cmdInsert_Click()
{
    InsertNodePage(*this);
}

void frmChild::cmdDelete_Click()
{
    DeleteNodePage(*this);
}

void frmChild::cmdModel_Click()
{
    ShowModelForNode(*this);
}

// ---- the grid's events

void frmChild::QG_CellTextChange(vb::Long iRow, vb::Long iCol, const QString &sText)
{
    namespace kind = bidmodel::PageClasses;
    // The current kind decides where the text goes, so CurClass must already match the page in the
    // grid when a cell is committed.
    switch (CurClass) {
    case kind::RenYuan:
        StoreRenYuanCell(iRow, iCol, sText);
        break;
    case kind::JiXie:
        StoreJiXieCell(iRow, iCol, sText);
        break;
    case kind::YiQi:
        StoreYiQiCell(iRow, iCol, sText);
        break;
    case kind::YongKuan:
        StoreYongKuanCell(iRow, iCol, sText);
        break;
    case kind::YongDi:
        StoreYongDiCell(iRow, iCol, sText);
        break;
    case kind::FenBao:
        StoreFenBaoCell(iRow, iCol, sText);
        break;
    case kind::TeShu:
        StoreTeShuCell(iRow, iCol, sText);
        break;
    // This kind and the two after it have a single record each, so their routines do not use
    // TableID.
    case kind::TiaoJia:
        StoreXiShuCell(iRow, iCol, sText);
        break;
    case kind::JiQi:
        StoreJiQiCell(iRow, iCol, sText);
        break;
    case kind::ZhouQi:
        StoreZhouQiCell(iRow, iCol, sText);
        break;
    // Other kinds, the charts among them, store nothing from the grid.
    default:
        break;
    }
    // A commit on a page with a TableID above 0 marks the bid as changed, even when the page map
    // has no place for that cell. At 0 or below, the flag stays as it is.
    if (QG->TableID > 0)
        setIsDirty(true);
}

void frmChild::QG_MouseUp(qint16, qint16, float, float)
{
    namespace kind = bidmodel::PageClasses;
    // For the kinds with numbered pages a menu makes sense only on a page; with TableID at -1 the
    // name stays empty and no menu opens.
    const bool pageShown = QG->TableID > 0;
    QString band;
    switch (CurClass) {
    case kind::RenYuan:
        band = pageShown ? u"QGPopupRenYuan"_s : QString();
        break;
    case kind::JiXie:
        band = pageShown ? u"QGPopupJiXie"_s : QString();
        break;
    case kind::YiQi:
        band = pageShown ? u"QGPopupYiQi"_s : QString();
        break;
    // These four share one menu, while persons, machinery and instruments have their own.
    case kind::YongKuan:
    case kind::YongDi:
    case kind::FenBao:
    case kind::TeShu:
        band = pageShown ? u"QGPopupOther"_s : QString();
        break;
    // The one-page kinds open the menu whatever TableID holds, since their page always exists.
    case kind::TiaoJia:
    case kind::JiQi:
    case kind::ZhouQi:
        band = u"QGPopupOther"_s;
        break;
    default:
        break;
    }
    // An empty name stands for no menu, so the host is not called at all.
    if (!band.isEmpty())
        m_host.popupBand(band);
}

} // namespace biddocument

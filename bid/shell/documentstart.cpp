/*
 * Holds the steps by which a document window is built hidden, filled and finally shown. FileOpen
 * holds the two scope guards first, fills the window through the helpers here, releases the
 * construction guard and then calls showFinishedWindow. An exception before the release makes the
 * guard's destructor discard the window, while the component is enabled again either way. The
 * helpers share no state of their own: they act on the window and on the tools of ABar.
 */
#include "bid/shell/documentstart.h"

#include "bid/shell/basepaths.h"
#include "bid/shell/commandlock.h"
#include "bid/shell/documentwindows.h"
#include "bid/shell/frmmain.h"

#include "bid/document/frmchild.h"
#include "bid/document/zoompercent.h"
#include "bid/model/tablekind.h"

#include "charts/barchart/hengdao.h"
#include "charts/curve/managecurve.h"
#include "charts/slope/xielv.h"
#include "controls/frame/orvanxpframe.h"
#include "grid/view/qgrid2.h"

#include "platform/toolbar/commandbars.h"
#include "platform/ui/eventedge.h"
#include "platform/vb/error.h"
#include "platform/widgets/splitterbar.h"
#include "platform/widgets/tree.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace Qt::StringLiterals;

namespace bidshell {

WindowUnderConstruction::WindowUnderConstruction(frmMain &main) : m_window(newDocumentWindow(main))
{
    // Refuses closing while the bid is incomplete; showFinishedWindow lifts this.
    m_window->CanUnlaodMe = false;
}

WindowUnderConstruction::~WindowUnderConstruction()
{
    // Null after release(), and also when the window was destroyed by other means, since a
    // QPointer clears itself.
    if (!m_window)
        return;
    // Never shown: the window goes with its sub-window, without the closing question or a change of bands.
    QWidget *subWindow = m_window->parentWidget();
    // The sub-window is the window's parent and deletes it as its child, so just one of the two
    // may be deleted here. Deleting the child alone would leave an empty frame in the MDI area.
    delete (subWindow ? subWindow : m_window.data());
}

ComponentDisabled::ComponentDisabled(frmMain &main) : m_main(main)
{
    m_main.ABar->setEnabled(false);
}

ComponentDisabled::~ComponentDisabled()
{
    // Enables outright instead of restoring an earlier state, so when two such scopes are nested,
    // the end of the inner one already enables the component.
    m_main.ABar->setEnabled(true);
}

void takePersonsSettings(frmMain &main, biddocument::frmChild &window)
{
    window.takeKindSettings(bidmodel::PageClasses::RenYuan);
    // Must follow takeKindSettings, so that the box shows the zoom just taken over.
    main.ABar->tool(u"QGZoom"_s).setText(biddocument::zoomPercentText(window.ZoomFactor));
}

void showTreePane(biddocument::frmChild &window)
{
    window.VBar->setVisible(true);
    window.HBar->setVisible(true);
    window.Frame[0]->setVisible(true);
    window.Frame[1]->setVisible(true);
}

void showPersonsKind(biddocument::frmChild &window)
{
    window.QG->setVisible(true);
    window.Frame1->setVisible(true);
    window.CurClass = bidmodel::PageClasses::RenYuan;
}

void loadPersonsTemplate(biddocument::frmChild &window)
{
    QString path = basePath(u"Staff.111"_s);
    window.QG->LoadData(path);
}

namespace {

// A missing group and a group without children both give null, so callers need one test only.
widgets::TreeNode::Pointer firstPerson(const biddocument::frmChild &window)
{
    const auto group = window.document().Tr0.Nodes().Item(bidmodel::PageKindKey(bidmodel::PageClasses::RenYuan));
    return group ? group->Child() : nullptr;
}

} // namespace

bool hasPersons(const biddocument::frmChild &window)
{
    return firstPerson(window) != nullptr;
}

void showFirstPerson(biddocument::frmChild &window)
{
    const auto first = firstPerson(window);
    if (!first)
        return;
    window.document().Tr0.setSelectedItem(first.get());
    // The node's tag carries the number that showNodePage needs, together with the kind, to find
    // the page.
    window.showNodePage(bidmodel::PageClasses::RenYuan, vb::Long(first->Tag().wholeValue()));
}

void showChartZooms(frmMain &main, biddocument::frmChild &window)
{
    main.ABar->tool(u"XLZoom"_s).setText(biddocument::zoomPercentText(window.XL->ZoomFactor()));
    main.ABar->tool(u"GLZoom"_s).setText(biddocument::zoomPercentText(window.GL->ZoomFactor()));
    main.ABar->tool(u"ZTZoom"_s).setText(biddocument::zoomPercentText(window.ZT->ZoomFactor()));
}

void showFinishedWindow(frmMain &main, biddocument::frmChild &window)
{
    window.CanUnlaodMe = true;
    // Inside the MDI area it is the sub-window that has to be maximised and activated; a window
    // without such a parent is simply shown.
    auto *subWindow = qobject_cast<QMdiSubWindow *>(window.parentWidget());
    if (subWindow) {
        subWindow->showMaximized();
        main.documents().setActiveSubWindow(subWindow);
    } else {
        window.show();
    }
    // The window stands whatever the bands do: a failure there is shown and the bid stays open.
    ui::atEventEdge(u"UpdateBars"_s, [&main] { UpdateBars(main); });
}

} // namespace bidshell

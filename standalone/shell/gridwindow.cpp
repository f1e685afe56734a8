/*
 * Joins one document's page settings to the grid that shows them. The settings routines pass
 * through mainroutines, while the zoom is read from and written to the grid alone.
 */
#include "standalone/shell/gridwindow.h"

#include "standalone/shell/frmmain.h"
#include "standalone/shell/mainroutines.h"
#include "standalone/shell/newdocumentsettings.h"
#include "standalone/shell/programdescriptor.h"

#include "bid/model/pagesettingfields.h"
#include "grid/view/qgrid2.h"

#include "platform/toolbar/band.h"
#include "platform/toolbar/commandbars.h"

using namespace Qt::StringLiterals;

namespace standaloneshell {

GridWindow::GridWindow(frmMain &main, QWidget *parent) : DocumentWindow(main, parent)
{
    QG = new lattix::QGrid2(this);
    QG->UserControl_InitProperties();
    QG->hide();
    // Connected only after UserControl_InitProperties, so a change signalled during that setup
    // cannot mark a new document as changed.
    connect(QG, &lattix::QGrid2::Changed, this, [this] { IsDirty = true; });
    connect(QG, &lattix::QGrid2::MouseUp, this, [this](qint16 button, qint16, float, float) {
        if (button == 2)
            m_main.ABar->band(u"Popup1"_s).popupMenu();
    });
}

void GridWindow::SetBackProperty()
{
    mainroutines::SetBackProperty(*this);
}

void GridWindow::RefreshPage()
{
    mainroutines::RefreshPage(*this);
}

void GridWindow::takeNewDocumentSettings()
{
    // Only the settings are copied here; the grid keeps its look until RefreshPage, which
    // frmChild::newDocument calls next.
    bidmodel::copyPageSettings(newDocumentSettings(m_main.program()), PageSettings);
}

bidfiles::SoleFileHeader GridWindow::fileHeader() const
{
    bidfiles::SoleFileHeader header = bidfiles::SoleFileHeader::of(PageSettings);
    // A placeholder that frmChild::saveDocument replaces with the kind's PageCounter.
    header.PageCount = 0;
    header.ZoomFactor = QG->ZoomFactor();
    return header;
}

float GridWindow::zoomFactor() const
{
    return QG->ZoomFactor();
}

void GridWindow::setZoomFactor(float factor)
{
    QG->setZoomFactor(factor);
}

} // namespace standaloneshell

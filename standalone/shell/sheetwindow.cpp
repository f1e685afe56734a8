#include "standalone/shell/sheetwindow.h"

#include "standalone/shell/fileprocedures.h"
#include "standalone/shell/frmmain.h"
#include "standalone/shell/programdescriptor.h"
#include "standalone/shell/sheetfile.h"

#include "bid/document/windowparts.h"
#include "grid/view/qgrid2.h"

#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"

#include <QMdiSubWindow>

using namespace Qt::StringLiterals;

namespace standaloneshell {

DocumentWindow *newSheetWindow(frmMain &main)
{
    return new SheetWindow(main, main.program().newSheet());
}

SheetWindow::SheetWindow(frmMain &main, std::unique_ptr<SheetKind> sheet, QWidget *parent)
    : GridWindow(main, parent), m_sheet(std::move(sheet))
{
    connect(QG, &lattix::QGrid2::CellTextChange, this, [this](qint32 iRow, qint32 iCol, const QString &sText) {
        QG_CellTextChange(iRow, iCol, sText);
    });
}

void SheetWindow::ShowSheet()
{
    m_sheet->showSheet(*QG);
}

void SheetWindow::newDocument()
{
    QString path = templatePath(m_main.program());
    QG->LoadData(path);
    takeNewDocumentSettings();
    // The sheet shows what the document holds and saves, as an open of the saved file would: its settings
    // (the template says "第一合同段" where the document has no section yet) and its records' presets.
    RefreshPage();
    ShowSheet();
    QG->show();
}

bool SheetWindow::openDocument(const QString &path)
{
    const ProgramDescriptor &program = m_main.program();
    // Read whole into fresh records first: a refused file leaves the window as it was made.
    SheetContent content = readSheetFile(path, program);
    m_sheet = std::move(content.sheet);
    content.header.applyTo(PageSettings);
    QString templateFile = templatePath(program);
    QG->PaintMe = false;
    QG->LoadDataNoPainting(templateFile);
    QG->setZoomFactor(content.header.ZoomFactor);
    m_main.showZoom(QG->ZoomFactor());
    QG->PaintMe = true;
    RefreshPage();
    ShowSheet();
    QG->show();
    return true;
}

void SheetWindow::saveDocument(const QString &path)
{
    writeSheetFile(path, m_main.program(), fileHeader(), *m_sheet);
}

void SheetWindow::Form_Load()
{
    GridWindow::Form_Load();
    m_main.ABar->tool(u"Zoom"_s).setText(m_main.program().zoomBoxText);
    biddocument::setBackground(*this, vb::rgb(99, 150, 198));
}

void SheetWindow::resizeEvent(QResizeEvent *)
{
    Form_Resize();
}

void SheetWindow::Form_Resize()
{
    const auto *subWindow = qobject_cast<const QMdiSubWindow *>(parentWidget());
    if (isMinimized() || (subWindow && subWindow->isMinimized()))
        return;
    QG->setGeometry(0, 0, width(), height());
}

void SheetWindow::QG_CellTextChange(vb::Long iRow, vb::Long iCol, const QString &sText)
{
    m_sheet->storeCell(iRow, iCol, sText);
}

} // namespace standaloneshell

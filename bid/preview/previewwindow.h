#pragma once

#include "bid/preview/previewlayout.h"

#include "platform/vb/numeric.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QScrollBar;

namespace charts {
class ChartControl;
}
namespace lattix {
class QGrid2;
struct GridPage;
}
namespace print {
class PictureBox;
}

namespace bidpreview {

class PrinterList;

// The page a preview shows, as its control offers it: the paper's size at zoom 1 (millimetres for a chart,
// twips for the grid) and PrintData, which draws the control's current page onto a picture box or the
// printer at a scale.
struct PreviewedPage
{
    std::function<vb::Single()> PageWidth;
    std::function<vb::Single()> PageHeight;
    std::function<void(QObject *Obj, vb::Single factor)> PrintData;
};
// The page of any of the three chart controls, or of the grid. The control must outlive the preview.
PreviewedPage chartPage(charts::ChartControl &chart);
PreviewedPage gridPage(lattix::QGrid2 &grid);
// A grid page without a control (lattix::printPage; no photo). The page must outlive the preview or the print.
PreviewedPage gridPage(const lattix::GridPage &page);

// The print preview "打印预览" of one page, one class for both kinds: frmGLPreview shows a chart page and
// works in pixels, frmQGPreview a grid page and works in twips (their distances in previewlayout.h). The
// window never draws the page itself: its surface picPage1 (a picture box) is wiped at every repaint and the
// control's PrintData draws the page at the zoom's scale, so every exposure, scroll and zoom renders it anew.
//
// The opener sets PagesCount and runs exec(), which loads the window and shows it maximised and modal; the
// first resize fits the page. The window changes nothing in the control or the document. "打印(&T)" opens
// the print dialog and prints the page Copies times on the printer chosen there.
class PreviewWindow : public QDialog
{
    Q_OBJECT
public:
    enum class Kind { Chart, Grid };

    // printers must outlive the window.
    PreviewWindow(Kind kind, PreviewedPage page, PrinterList &printers, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    vb::Long PagesCount = 0;
    vb::Long NaturalWidth = 0; // the window's unit
    vb::Long NaturalHeight = 0;
    vb::Long CurPage = 0;
    vb::Integer ZoomLevel = ZoomLevel::Fit;
    bool DrawEnabled = true; // while False, drawing leaves out PrintData

    // Form_Load, then the window maximised and modal.
    int exec() override;

    // The routines and handlers, public so that tests drive the window without showing it modally.
    void Form_Load();
    void Form_Resize();
    void SetZoom(vb::Integer Level);
    void RefreshPageLabel();
    void DrawPage();
    vb::Single GetZoomFactor() const;
    void btnPrint_Click();
    void btnNext_Click();
    void btnPrevious_Click();
    void btnZoomIn_Click();
    void btnZoomOut_Click();
    void btnClose_Click();
    // X and Y in the surface's pixels.
    void picPage1_MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, double X, double Y);
    void picPage1_Paint();
    void scrollH_Change();
    void scrollV_Change();

    // The window's unit in pixels: 1 for the chart window, 15 for the grid window.
    double unitsPerPixel() const;
    const PreviewMetrics &metrics() const;

    QWidget *Frame1 = nullptr;
    QPushButton *btnPrint = nullptr;
    QPushButton *btnNext = nullptr;
    QPushButton *btnPrevious = nullptr;
    QPushButton *btnZoomIn = nullptr;
    QPushButton *btnZoomOut = nullptr;
    QPushButton *btnClose = nullptr;
    QLabel *lblPage = nullptr;
    QWidget *picMain = nullptr;
    print::PictureBox *picPage1 = nullptr;
    QScrollBar *scrollV = nullptr;
    QScrollBar *scrollH = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The page surface's place and size in the window's unit (its widget holds them in whole pixels).
    void placeSurface(const QRectF &surface);
    void applyRange(QScrollBar &bar, const ScrollRange &range);
    QString label(const QString &handler) const;

    Kind m_kind;
    PreviewedPage m_page;
    PrinterList &m_printers;
    QRectF m_surface;
    // A failed rendering is reported once; the page is rendered again from the next DrawPage on.
    bool m_renderFailed = false;
};

// The paper of a previewed page in millimetres: a chart's sizes are millimetres already, the grid's twips.
QSizeF paperSizeMm(PreviewWindow::Kind kind, const PreviewedPage &page);

// The preview windows by their names: frmGLPreview for a chart control, frmQGPreview for the grid.
std::unique_ptr<PreviewWindow> frmGLPreview(charts::ChartControl &GL, QWidget *parent = nullptr);
std::unique_ptr<PreviewWindow> frmQGPreview(lattix::QGrid2 &QG, QWidget *parent = nullptr);

} // namespace bidpreview

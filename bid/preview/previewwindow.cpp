/*
 * Shows a page of a chart or grid in a resizable window with zoom, scrolling and printing. A
 * PreviewedPage supplies the size and one print routine that serves both the screen and the
 * printer. Form_Load fixes the natural size, Form_Resize has layOutPreview work out the geometry
 * and applies it, and DrawPage wipes picPage1 so that its repaint calls picPage1_Paint. m_surface
 * holds the page's place in the kind's own unit, pixels or twips, and is shared by layout,
 * scrolling and zooming.
 */
#include "bid/preview/previewwindow.h"

#include "bid/preview/printdialog.h"
#include "bid/preview/printpage.h"

#include "charts/common/chartcontrol.h"
#include "grid/view/pageprint.h"
#include "grid/view/qgrid2.h"
#include "grid/view/twips.h"
#include "platform/gdi/types.h"
#include "platform/print/picturebox.h"
#include "platform/print/printtarget.h"
#include "platform/ui/eventedge.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"

#include <QBitmap>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace bidpreview {

namespace {

// Chart pages give their size in millimetres, grid pages in twips; these two factors bring them to
// screen pixels and to paper millimetres.
constexpr double screenPixelsPerMm = gdi::screenDpi / 25.4;
constexpr double twipsPerMm = gdi::twipsPerInch / 25.4;
constexpr int barHeightTwips = 480;
constexpr int scrollBarTwips = 255;
// The vertical bar starts 15 twips above the lower edge of the button bar. Form_Resize keeps this
// y and changes only the bar's x and height.
constexpr int scrollVTopTwips = 465;
const QColor applicationWorkspace(171, 171, 171);

// What differs between the two kinds of preview. The metrics are in the same unit that
// unitsPerPixel converts from, so the two must be changed together.
struct KindTable
{
    QString name;
    PreviewMetrics metrics;
    double unitsPerPixel;
};

const KindTable &tableOf(PreviewWindow::Kind kind)
{
    static const KindTable chart{u"frmGLPreview"_s, chartPreviewPixels, 1};
    static const KindTable grid{u"frmQGPreview"_s, gridPreviewTwips, gdi::screenTwipsPerPixel};
    return kind == PreviewWindow::Kind::Chart ? chart : grid;
}

QPushButton *barButton(QWidget *bar, const QString &name, const QString &caption, int leftTwips, int widthTwips)
{
    auto *button = new QPushButton(caption, bar);
    button->setObjectName(name);
    button->setAutoDefault(false);
    lattix::moveTwips(*button, leftTwips, 45, widthTwips, 320);
    return button;
}

// A magnifying glass whose hot spot is the centre of its lens.
QCursor magnifier()
{
    constexpr int lens = 11;
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The wider white strokes go down first and leave a rim around the black ones, so the cursor
    // stays visible on dark parts of a page.
    painter.setPen(QPen(Qt::white, 4));
    painter.drawEllipse(QPointF(lens, lens), 7, 7);
    painter.drawLine(QPointF(lens + 5, lens + 5), QPointF(27, 27));
    painter.setPen(QPen(Qt::black, 2));
    painter.drawEllipse(QPointF(lens, lens), 7, 7);
    painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(lens + 5, lens + 5), QPointF(27, 27));
    // The painter has to let go of the pixmap before the cursor is made from it.
    painter.end();
    return QCursor(picture, lens, lens);
}

// Whole pixels; a length that is no number (a page of no size) is none.
int pixels(double units, double unitsPerPixel)
{
    const double value = units / unitsPerPixel;
    // lround has no defined result for NaN or infinity, hence the test before it.
    return std::isfinite(value) ? int(std::lround(value)) : 0;
}

} // namespace

// The lambdas hold a reference, so the chart must outlive the PreviewedPage and each window made
// from it. Sizes are asked for at each call, not stored here.
PreviewedPage chartPage(charts::ChartControl &chart)
{
    return {[&chart] { return chart.PageWidth(); }, [&chart] { return chart.PageHeight(); },
            [&chart](QObject *Obj, vb::Single factor) { chart.PrintData(Obj, factor); }};
}

PreviewedPage gridPage(lattix::QGrid2 &grid)
{
    return {[&grid] { return grid.PageWidth(); }, [&grid] { return grid.PageHeight(); },
            [&grid](QObject *Obj, vb::Single factor) { grid.PrintData(Obj, factor); }};
}

// Works on a bare page without a grid control, under the same lifetime rule as chartPage. An
// object that is no print target raises a type mismatch, which surfaces in picPage1_Paint or
// btnPrint_Click, whichever asked for the rendering.
PreviewedPage gridPage(const lattix::GridPage &page)
{
    return {[&page] { return page.m_pageWidth; }, [&page] { return page.m_pageHeight; },
            [&page](QObject *Obj, vb::Single factor) {
                const std::optional<print::Target> target = print::printTarget(Obj);
                if (!target)
                    throw vb::RuntimeError(vb::ErrorNumber::TypeMismatch);
                lattix::printPage(page, *target, factor);
            }};
}

PreviewWindow::PreviewWindow(Kind kind, PreviewedPage page, PrinterList &printers, QWidget *parent)
    : QDialog(parent), m_kind(kind), m_page(std::move(page)), m_printers(printers)
{
    setObjectName(tableOf(kind).name);
    setWindowTitle(u"打印预览"_s);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);
    QFont small = font();
    small.setPointSize(9);
    setFont(small);
    resize(lattix::twipsToPixels(10260), lattix::twipsToPixels(8100));

    picMain = new QWidget(this);
    picMain->setObjectName(u"picMain"_s);
    QPalette workspace = picMain->palette();
    workspace.setColor(QPalette::Window, applicationWorkspace);
    picMain->setPalette(workspace);
    picMain->setAutoFillBackground(true);
    picMain->setCursor(Qt::ArrowCursor);
    picMain->move(0, lattix::twipsToPixels(barHeightTwips));

    // Being a child of picMain, the page is clipped to the viewport, so scrolling only has to move
    // it. It stays hidden until the first DrawPage.
    picPage1 = new print::PictureBox(picMain);
    picPage1->setObjectName(u"picPage1"_s);
    picPage1->setBackColor(0xFFFFFF);
    picPage1->setCursor(magnifier());
    picPage1->hide();
    picPage1->installEventFilter(this);
    connect(picPage1, &print::PictureBox::Paint, this, [this] { picPage1_Paint(); });

    Frame1 = new QWidget(this);
    Frame1->setObjectName(u"Frame1"_s);
    lattix::moveTwips(*Frame1, 0, 0, 7065, barHeightTwips);
    btnPrint = barButton(Frame1, u"btnPrint"_s, u"打印(&T)"_s, 105, 1095);
    btnNext = barButton(Frame1, u"btnNext"_s, u"下一页(&N)"_s, 1260, 1095);
    btnPrevious = barButton(Frame1, u"btnPrevious"_s, u"上一页(&P)"_s, 2415, 1095);
    btnZoomIn = barButton(Frame1, u"btnZoomIn"_s, u"放大(&I)"_s, 3590, 1095);
    btnZoomOut = barButton(Frame1, u"btnZoomOut"_s, u"缩小(&O)"_s, 4750, 1095);
    btnClose = barButton(Frame1, u"btnClose"_s, u"关闭(&C)"_s, 5910, 975);
    lblPage = new QLabel(u"页码: x of n"_s, this);
    lblPage->setObjectName(u"lblPage"_s);
    lattix::moveTwips(*lblPage, 7320, 120, 1710, 225);

    scrollV = new QScrollBar(Qt::Vertical, this);
    scrollV->setObjectName(u"scrollV"_s);
    // Only the thickness of each bar counts here: Form_Resize reads it back as scrollVWidth and
    // scrollHHeight and sets the lengths itself.
    lattix::moveTwips(*scrollV, 0, scrollVTopTwips, scrollBarTwips, 0);
    scrollH = new QScrollBar(Qt::Horizontal, this);
    scrollH->setObjectName(u"scrollH"_s);
    lattix::moveTwips(*scrollH, 0, 0, 0, scrollBarTwips);
    // Qt gives a new scroll bar the range 0 to 99. It is emptied before the change handlers are
    // connected.
    for (QScrollBar *bar : {scrollV, scrollH})
        bar->setRange(0, 0);

    // Wraps a handler for its signal, so that whatever it throws reaches ui::atEventEdge under a
    // label such as "frmGLPreview btnNext_Click".
    const auto handle = [this](const QString &handler, void (PreviewWindow::*routine)()) {
        return [this, handler, routine] { ui::atEventEdge(label(handler), [&] { (this->*routine)(); }); };
    };
    connect(btnPrint, &QPushButton::clicked, this, handle(u"btnPrint_Click"_s, &PreviewWindow::btnPrint_Click));
    connect(btnNext, &QPushButton::clicked, this, handle(u"btnNext_Click"_s, &PreviewWindow::btnNext_Click));
    connect(btnPrevious, &QPushButton::clicked, this,
            handle(u"btnPrevious_Click"_s, &PreviewWindow::btnPrevious_Click));
    connect(btnZoomIn, &QPushButton::clicked, this, handle(u"btnZoomIn_Click"_s, &PreviewWindow::btnZoomIn_Click));
    connect(btnZoomOut, &QPushButton::clicked, this, handle(u"btnZoomOut_Click"_s, &PreviewWindow::btnZoomOut_Click));
    connect(btnClose, &QPushButton::clicked, this, handle(u"btnClose_Click"_s, &PreviewWindow::btnClose_Click));
    // A bar's change is raised inside the assignment of its value, as the layout and the click zoom rely on.
    connect(scrollH, &QScrollBar::valueChanged, this, handle(u"scrollH_Change"_s, &PreviewWindow::scrollH_Change));
    connect(scrollV, &QScrollBar::valueChanged, this, handle(u"scrollV_Change"_s, &PreviewWindow::scrollV_Change));
}

// picPage1 is deleted by the QWidget base after this body has run, so the filter is detached while
// the window is still whole.
PreviewWindow::~PreviewWindow()
{
    picPage1->removeEventFilter(this);
}

QString PreviewWindow::label(const QString &handler) const
{
    return objectName() + u' ' + handler;
}

double PreviewWindow::unitsPerPixel() const
{
    return tableOf(m_kind).unitsPerPixel;
}

const PreviewMetrics &PreviewWindow::metrics() const
{
    return tableOf(m_kind).metrics;
}

// Form_Load must come first: showing the window brings a resize, and Form_Resize needs the natural
// size and the zoom level.
int PreviewWindow::exec()
{
    Form_Load();
    setWindowState(Qt::WindowMaximized);
    return QDialog::exec();
}

// Both sizes become whole numbers in the unit of the kind. At 96 dots per inch a chart page 210 mm
// wide is 793.7 and so 794 pixels; a grid page is rounded in twips.
void PreviewWindow::Form_Load()
{
    const double width = m_page.PageWidth();
    const double height = m_page.PageHeight();
    if (m_kind == Kind::Chart) {
        NaturalWidth = vb::cLng(width * screenPixelsPerMm);
        NaturalHeight = vb::cLng(height * screenPixelsPerMm);
    } else {
        NaturalWidth = vb::cLng(width);
        NaturalHeight = vb::cLng(height);
    }
    // The member hides the namespace of the same name, but a name before :: is looked up only
    // among namespaces and types, so the right side is still the constant.
    ZoomLevel = ZoomLevel::Fit;
    CurPage = 1;
    DrawEnabled = true;
    // Comes last because it reads the level and the page number set above.
    RefreshPageLabel();
}

void PreviewWindow::resizeEvent(QResizeEvent *)
{
    ui::atEventEdge(label(u"Form_Resize"_s), [this] { Form_Resize(); });
}

// Converts the widgets' pixels to the kind's unit, runs the layout and converts back. The
// thickness of the bars and the height of Frame1 are read from the widgets, so these must have
// been sized before.
void PreviewWindow::Form_Resize()
{
    const double unit = unitsPerPixel();
    PreviewState state;
    state.inner = QSizeF(width() * unit, height() * unit);
    state.barHeight = Frame1->height() * unit;
    state.scrollVWidth = scrollV->width() * unit;
    state.scrollHHeight = scrollH->height() * unit;
    state.natural = QSizeF(NaturalWidth, NaturalHeight);
    state.zoomLevel = ZoomLevel;
    state.surface = m_surface.size();
    state.scrollHValue = scrollH->value();
    state.scrollVValue = scrollV->value();
    const PreviewLayout layout = layOutPreview(state, metrics());

    const int viewTop = Frame1->height();
    // Covers the whole area below the button bar for now; the later resize takes off what the
    // shown bars need.
    picMain->setGeometry(0, viewTop, pixels(state.inner.width(), unit),
                         pixels(std::max(state.inner.height() - state.barHeight, 0.0), unit));
    scrollV->setGeometry(pixels(layout.scrollVLeft, unit), scrollV->y(), scrollV->width(),
                         pixels(layout.scrollVHeight, unit));
    scrollH->setGeometry(0, pixels(layout.scrollHTop, unit), pixels(layout.scrollHWidth, unit), scrollH->height());
    // Lowering a maximum can lower the bar's value, which runs scrollV_Change or scrollH_Change at
    // once and moves the surface. That is why placeSurface comes after both ranges: the layout's
    // position has the last word, and it was computed with the lowered value.
    if (layout.scrollVRange)
        applyRange(*scrollV, *layout.scrollVRange);
    if (layout.scrollHRange)
        applyRange(*scrollH, *layout.scrollHRange);
    picMain->resize(pixels(layout.viewport.width(), unit), pixels(layout.viewport.height(), unit));
    scrollH->setVisible(layout.scrollHShown);
    scrollV->setVisible(layout.scrollVShown);
    placeSurface(layout.surface);
    // Set only at fit. When zoomed, SetZoom and the scroll handlers do the drawing.
    if (layout.draws)
        DrawPage();
}

// A step rounded to 0 would leave the arrows or the track dead: a max of 2 gives a small step of
// 0.4, so 0, which is raised to 1.
void PreviewWindow::applyRange(QScrollBar &bar, const ScrollRange &range)
{
    bar.setMaximum(std::max(range.max, 0));
    bar.setPageStep(std::max(range.largeChange, 1));
    bar.setSingleStep(std::max(range.smallChange, 1));
}

// m_surface keeps the exact lengths and only the widget gets whole pixels, so rounding does not
// build up over repeated moves and the zoom factor at fit is taken from the unrounded height.
void PreviewWindow::placeSurface(const QRectF &surface)
{
    m_surface = surface;
    const double unit = unitsPerPixel();
    picPage1->setGeometry(pixels(surface.left(), unit), pixels(surface.top(), unit), pixels(surface.width(), unit),
                          pixels(surface.height(), unit));
}

// Buttons are disabled at both ends, so wrapping is reached by clicks on the page: zooming in from
// level 3 asks for 4 and gets fit, zooming out from fit asks for -1 and gets 3.
void PreviewWindow::SetZoom(vb::Integer Level)
{
    const std::optional<qint16> level = wrappedZoomLevel(Level);
    if (!level)
        return;
    ZoomLevel = *level;
    if (ZoomLevel != ZoomLevel::Fit) {
        const double unit = unitsPerPixel();
        const ZoomedSurface next = zoomedSurface(ZoomLevel, QSizeF(NaturalWidth, NaturalHeight),
                                                 QSizeF(picMain->width() * unit, picMain->height() * unit), metrics());
        // Form_Resize passes the size in m_surface on to the layout, which does not scale it at a
        // fixed level, so the new size has to be stored before that call.
        placeSurface(QRectF(m_surface.topLeft(), next.surface));
        // A bar's range starts at 0: a page that fits leaves none to scroll.
        scrollV->setMaximum(int(std::clamp<qint64>(next.scrollVMax, 0, std::numeric_limits<int>::max())));
        // The bars get provisional maxima measured against the viewport of the previous layout;
        // Form_Resize then replaces them on each axis where the page overruns.
        scrollH->setMaximum(int(std::clamp<qint64>(next.scrollHMax, 0, std::numeric_limits<int>::max())));
    }
    RefreshPageLabel();
    Form_Resize();
    DrawPage();
}

// The paint handler calls this at each repaint, so at fit the scale follows the surface of the
// latest layout: a height of 600 for a natural 1000 gives 0.6.
vb::Single PreviewWindow::GetZoomFactor() const
{
    return vb::Single(zoomFactor(ZoomLevel, m_surface.height(), NaturalHeight));
}

// The page handlers step CurPage without a test of their own and rely on the buttons being
// disabled here at the first and last page, so this must run after each change of CurPage,
// PagesCount or ZoomLevel.
void PreviewWindow::RefreshPageLabel()
{
    btnNext->setEnabled(CurPage < PagesCount);
    btnPrevious->setEnabled(CurPage > 1);
    btnZoomIn->setEnabled(ZoomLevel < ZoomLevel::Largest);
    btnZoomOut->setEnabled(ZoomLevel > ZoomLevel::Fit);
    lblPage->setText(u"第 "_s + QString::number(CurPage) + u" 页共 "_s + QString::number(PagesCount) + u" 页"_s);
}

// Clearing m_renderFailed gives a page whose rendering failed one more try at each explicit draw.
void PreviewWindow::DrawPage()
{
    // The wiped surface is rendered by its repaint, which this schedules; with drawing off it stays blank.
    m_renderFailed = false;
    picPage1->Cls();
    picPage1->show();
}

// Runs inside the repaint of picPage1. After a failure further repaints do nothing until DrawPage
// clears the flag, so one error does not come back with every repaint.
void PreviewWindow::picPage1_Paint()
{
    if (!DrawEnabled || m_renderFailed)
        return;
    try {
        m_page.PrintData(picPage1, GetZoomFactor());
    } catch (...) {
        // Reported after the repaint, once: a box inside a paint would be painted over and raised again.
        m_renderFailed = true;
        // The exception is carried out of the paint event and thrown again inside atEventEdge once
        // the event loop turns. With this as the context object, the timer's call is dropped if
        // the window is gone by then.
        QTimer::singleShot(0, this, [this, failure = std::current_exception()] {
            ui::atEventEdge(label(u"picPage1_Paint"_s), [&] { std::rethrow_exception(failure); });
        });
    }
}

// The shift is the wanted left edge less the present one, so the result depends only on the bar:
// with inset 5, value 100 and the edge at -45, the surface moves by -50 to -95, which is 5 - 100.
void PreviewWindow::scrollH_Change()
{
    placeSurface(m_surface.translated(metrics().inset - scrollH->value() - m_surface.left(), 0));
    DrawPage();
}

void PreviewWindow::scrollV_Change()
{
    placeSurface(m_surface.translated(0, metrics().inset - scrollV->value() - m_surface.top()));
    DrawPage();
}

void PreviewWindow::btnNext_Click()
{
    ++CurPage;
    RefreshPageLabel();
    DrawPage();
}

void PreviewWindow::btnPrevious_Click()
{
    --CurPage;
    RefreshPageLabel();
    DrawPage();
}

void PreviewWindow::btnZoomIn_Click()
{
    SetZoom(vb::Integer(ZoomLevel + 1));
}

void PreviewWindow::btnZoomOut_Click()
{
    SetZoom(vb::Integer(ZoomLevel - 1));
}

void PreviewWindow::btnClose_Click()
{
    close();
}

// The job goes straight to the page's print routine and does not touch the zoom or the surface on
// screen. Leaving the dialog without OK prints nothing.
void PreviewWindow::btnPrint_Click()
{
    frmPrint dialog(m_printers, this);
    dialog.NumbersPerPage = PagesCount;
    dialog.exec();
    if (!dialog.OK)
        return;
    try {
        printCopies(m_page.PrintData, paperSizeMm(m_kind, m_page), dialog.Copies);
    } catch (const std::exception &error) {
        // The job was abandoned; the preview stays as it is.
        ui::showCommandError(u"btnPrint_Click"_s, error, objectName());
    }
}

// Scrolls towards the clicked spot first, using the surface and maxima of the old level, and
// changes the level afterwards. X and Y are pixels within picPage1, so they are converted to the
// unit of m_surface.
void PreviewWindow::picPage1_MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, double X, double Y)
{
    const int step = clickZoomStep(Button, Shift);
    if (step == 0)
        return;
    const double unit = unitsPerPixel();
    // Setting a bar's value runs its change handler at once, which would draw the page at the old
    // scale. With drawing off those steps render nothing, and SetZoom draws after it is on again.
    DrawEnabled = false;
    if (ZoomLevel > ZoomLevel::Fit) {
        const double x = X * unit;
        const double y = Y * unit;
        if (const auto value = clickScrollValue(x, m_surface.width(), scrollH->maximum()))
            scrollH->setValue(*value);
        if (const auto value = clickScrollValue(y, m_surface.height(), scrollV->maximum()))
            scrollV->setValue(*value);
    }
    DrawEnabled = true;
    SetZoom(vb::Integer(ZoomLevel + step));
}

// Watches picPage1 for button releases, whose position is relative to that widget. Returning true
// ends the event here, so picPage1 itself does not see it.
bool PreviewWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == picPage1 && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const Qt::MouseButton button = mouse->button();
        const Qt::KeyboardModifiers modifiers = mouse->modifiers();
        const QPointF at = mouse->position();
        ui::atEventEdge(label(u"picPage1_MouseUp"_s),
                        [&] { picPage1_MouseUp(button, modifiers, at.x(), at.y()); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The caller owns the window through the pointer and must drop it before the parent is destroyed,
// as a Qt parent deletes its children too. The chart has to live as long as the window.
std::unique_ptr<PreviewWindow> frmGLPreview(charts::ChartControl &GL, QWidget *parent)
{
    return std::make_unique<PreviewWindow>(PreviewWindow::Kind::Chart, chartPage(GL), systemPrinters(), parent);
}

// Charts already measure in millimetres. Grid sizes are divided by 1440 / 25.4, about 56.69 twips
// per millimetre, so 11906 twips come out as about 210 mm.
QSizeF paperSizeMm(PreviewWindow::Kind kind, const PreviewedPage &page)
{
    const QSizeF size(page.PageWidth(), page.PageHeight());
    return kind == PreviewWindow::Kind::Chart ? size : size / twipsPerMm;
}

std::unique_ptr<PreviewWindow> frmQGPreview(lattix::QGrid2 &QG, QWidget *parent)
{
    return std::make_unique<PreviewWindow>(PreviewWindow::Kind::Grid, gridPage(QG), systemPrinters(), parent);
}

} // namespace bidpreview

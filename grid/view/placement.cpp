// The repaint entry and what keeps the page in place afterwards: UserControl_Paint places the page surface
// Back1 in the control (centred, or scrolled with fitted scroll bars), the rulers with it, runs the layout
// pass when it is stale, paints, and puts the open editor and the focus rectangle back over what has the
// focus. The resize and scroll handlers only move child widgets; Back1 keeps its painted image.
#include "grid/view/qgrid2.h"

#include "grid/view/back.h"
#include "grid/view/boxshape.h"
#include "grid/view/lineshape.h"
#include "grid/view/pageplacement.h"
#include "grid/view/rulerstrip.h"
#include "grid/view/twips.h"
#include "platform/gdi/types.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>

#include <cmath>

namespace lattix {

namespace {

constexpr double minimumSideTwips = 1888;

// A repaint step that fails is skipped; the entry carries on with the next one and shows nothing.
template <typename Step>
void skipOnFailure(Step &&step)
{
    try {
        step();
    } catch (const std::exception &) {
    }
}

// Gives a shown bar its range; a change step below 1 is refused by the bar, which keeps its previous one.
void fitScrollBar(QScrollBar &bar, const placement::BarFit &fit)
{
    bar.setMaximum(fit.maximum);
    const qint32 large = placement::largeChange(bar.maximum());
    const qint32 small = placement::smallChange(bar.maximum());
    if (large >= 1)
        bar.setPageStep(large);
    if (small >= 1)
        bar.setSingleStep(small);
}

void moveTwips(QWidget &widget, const QRectF &twips)
{
    lattix::moveTwips(widget, twips.x(), twips.y(), twips.width(), twips.height());
}

} // namespace

void QGrid2::UserControl_Paint()
{
    ++m_paintCount;
    const vb::Single Z = m_zoomFactor;
    const vb::Single W = vb::Single(double(m_pageWidth) * Z);
    const vb::Single H = vb::Single(double(m_pageHeight) * Z);

    skipOnFailure([&] {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, gdi::toQColor(m_backColorBk));
        setPalette(colours);
        setAutoFillBackground(true);
    });
    HScrollScale = 1;
    VScrollScale = 1;
    for (QWidget *outline : {static_cast<QWidget *>(Line1), static_cast<QWidget *>(L1), static_cast<QWidget *>(L2),
                             static_cast<QWidget *>(L3), static_cast<QWidget *>(ShapeRect),
                             static_cast<QWidget *>(ShapeCircle)})
        outline->hide();

    placement::Input input;
    input.pageWidth = W;
    input.pageHeight = H;
    input.innerWidth = vb::Single(widthTwips(*this));
    input.innerHeight = vb::Single(heightTwips(*this));
    input.hValue = HBar->value();
    input.vValue = VBar->value();
    const placement::Result place = placement::place(input);

    // Bars and their ranges; a bar is moved before it is shown, HBar completely before VBar.
    if (place.hBarShown) {
        skipOnFailure([&] {
            moveTwips(*HBar, place.hBar);
            HBar->show();
            HScrollScale = place.hFit.scale;
            fitScrollBar(*HBar, place.hFit);
        });
    } else {
        HBar->hide();
        skipOnFailure([&] { moveTwips(*rH, place.rulerH); });
    }
    if (place.vBarShown) {
        skipOnFailure([&] {
            moveTwips(*VBar, place.vBar);
            VBar->show();
            VScrollScale = place.vFit.scale;
            fitScrollBar(*VBar, place.vFit);
        });
    } else {
        VBar->hide();
    }
    PageLeft = place.hBarShown ? placement::scrolledEdge(HBar->value(), HScrollScale) : place.pageLeft;
    PageTop = place.vBarShown ? placement::scrolledEdge(VBar->value(), VScrollScale) : place.pageTop;

    if (LayoutDirty)
        skipOnFailure([&] { ChangeRc(); });

    skipOnFailure([&] { lattix::moveTwips(*Back1, PageLeft, PageTop, W, H); });
    LV->setY1(0);
    LV->setY2(H);
    LH->setX1(0);
    LH->setX2(W);
    skipOnFailure([&] {
        if (place.hBarShown)
            moveTwips(*rH, QRectF(double(PageLeft) - placement::scrolledPageOffset, 0, place.rulerH.width(),
                                  place.rulerH.height()));
        if (place.vBarShown)
            moveTwips(*rV, QRectF(0, double(PageTop) - placement::scrolledPageOffset, place.rulerV.width(),
                                  place.rulerV.height()));
        else
            moveTwips(*rV, place.rulerV);
    });
    RulerOriginX = place.hBarShown ? placement::scrolledPageOffset : PageLeft;
    RulerOriginY = place.vBarShown ? placement::scrolledPageOffset : PageTop;

    if (!Resizing)
        skipOnFailure([&] { DrawRect(); });
    else if (DrawingRuler)
        skipOnFailure([&] { DrawRuler(); });
    // The keyboard handler divides by these whenever it scrolls a shown bar, so every case refreshes them.
    SavedHScrollScale = HScrollScale;
    SavedVScrollScale = VScrollScale;

    if (place.cornerShown) {
        skipOnFailure([&] {
            const QRectF hBar = geometryTwips(*HBar);
            const QRectF vBar = geometryTwips(*VBar);
            lattix::moveTwips(*Label1, hBar.width(), vBar.height(), placement::barThickness,
                              placement::barThickness);
            Label1->show();
        });
    } else {
        Label1->hide();
    }

    if (PaintMe) {
        placeEditor();
        placeFocusRect();
    }
}

void QGrid2::UserControl_Resize()
{
    struct ResizingScope
    {
        bool &flag;
        explicit ResizingScope(bool &f) : flag(f) { flag = true; }
        ~ResizingScope() { flag = false; }
    } resizing(Resizing);

    const int minimumPixels = int(std::ceil(minimumSideTwips / gdi::screenTwipsPerPixel));
    if (widthTwips(*this) < minimumSideTwips)
        resize(minimumPixels, height());
    if (heightTwips(*this) < minimumSideTwips)
        resize(width(), minimumPixels);
    lattix::moveTwips(*HBar, 0, heightTwips(*this) - placement::barThickness);
    lattix::moveTwips(*VBar, widthTwips(*this) - placement::barThickness, 0);
    LH1->setX1(0);
    LH1->setX2(vb::Single(widthTwips(*this)));
    LV1->setY1(0);
    LV1->setY2(vb::Single(heightTwips(*this)));
    UserControl_Paint();
}

void QGrid2::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    UserControl_Resize();
}

// The control's own paint: when it is shown the page is placed and painted; while it stays on screen the
// page surface keeps its image and only the repaint entry redraws it.
void QGrid2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        UserControl_Paint();
}

void QGrid2::Back1_Resize()
{
    const QRectF surface = geometryTwips(*Back1);
    for (QWidget *centred : {static_cast<QWidget *>(imgLock), static_cast<QWidget *>(lblEmpty)}) {
        const QRectF own = geometryTwips(*centred);
        lattix::moveTwips(*centred, (surface.width() - own.width()) / 2, (surface.height() - own.height()) / 2);
    }
}

void QGrid2::HBar_Change()
{
    const vb::Integer value = vb::Integer(HBar->value());
    if (value != LastHValue) {
        PageLeft = placement::scrolledEdge(value, HScrollScale);
        lattix::moveTwips(*Back1, PageLeft, PageTop, double(m_pageWidth) * m_zoomFactor,
                          double(m_pageHeight) * m_zoomFactor);
        lattix::moveTwips(*rH, double(PageLeft) - RulerOriginX, 0);
    }
    LastHValue = value;
}

void QGrid2::VBar_Change()
{
    const vb::Integer value = vb::Integer(VBar->value());
    if (value != LastVValue) {
        PageTop = placement::scrolledEdge(value, VScrollScale);
        lattix::moveTwips(*Back1, PageLeft, PageTop, double(m_pageWidth) * m_zoomFactor,
                          double(m_pageHeight) * m_zoomFactor);
        lattix::moveTwips(*rV, 0, double(PageTop) - RulerOriginY);
    }
    LastVValue = value;
}

void QGrid2::Refresh() { update(); }

} // namespace lattix

// The page view of the chart framework: the constituents and their initial state, the paper placement with
// its scroll bars, scrolling by bar and wheel, the fit zooms and the repaint entries.
#include "charts/common/chartcontrol.h"

#include "charts/common/pageplacement.h"
#include "controls/background/commonback.h"
#include "controls/hook/hookwinmsg.h"
#include "controls/hook/windowmessage.h"
#include "platform/ui/eventedge.h"
#include "platform/ui/service.h"
#include "platform/ui/windowhandle.h"
#include "platform/vb/error.h"

#include <QResizeEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>

#include <cmath>

using namespace Qt::StringLiterals;

namespace charts {

namespace {

constexpr double millimetresPerInch = 25.4;
// A length in twips, so the smallest control keeps its physical size whatever the screen
// resolution; minimumSidePixels() turns it into pixels.
constexpr double minimumSideTwips = 1888;
constexpr gdi::Color buttonFace = 0xF0F0F0;

// Rounds up so that the side never falls below the minimum: at 15 twips per pixel, 1888 / 15 is
// 125.87 and gives 126.
int minimumSidePixels()
{
    return int(std::ceil(minimumSideTwips / gdi::screenTwipsPerPixel));
}

// The paper placement goes on past a step that fails and shows nothing.
template <typename Step> void skipOnFailure(Step &&step)
{
    // Only exceptions derived from std::exception are swallowed; anything else still leaves the
    // caller.
    try {
        step();
    } catch (const std::exception &) {
    }
}

// A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int nearestPixel(double value)
{
    return int(vb::roundHalfEven(value));
}

// Moves and sizes a child in whole pixels; a negative size is refused and the child stays where it was.
void moveWidget(QWidget &widget, const QRectF &place)
{
    if (place.width() < 0 || place.height() < 0) return;
    widget.setGeometry(nearestPixel(place.x()), nearestPixel(place.y()), nearestPixel(place.width()),
                       nearestPixel(place.height()));
}

void setWindowColor(QWidget &widget, gdi::Color color)
{
    QPalette colours = widget.palette();
    colours.setColor(QPalette::Window, gdi::toQColor(color));
    widget.setPalette(colours);
    // Without this flag Qt does not fill a plain child widget with its own Window colour, and the
    // parent's background would show through.
    widget.setAutoFillBackground(true);
}

} // namespace

ChartControl::ChartControl(const ChartKind &kind, tapestra::CommonBack *paper, QWidget *parent)
    : QWidget(parent), Back1(paper), m_kind(kind)
{
    // The subclass creates the panel without a parent; from here on the control owns it and
    // deletes it with its other children.
    Back1->setParent(this);
    Back1->setBackColorBK(buttonFace);
    Back1->setScaleMode(3);
    HBar = new QScrollBar(Qt::Horizontal, this);
    VBar = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar *bar : {HBar, VBar}) {
        bar->setRange(0, 0);
        bar->hide();
    }
    // Dragging a bar, a wheel step and a lowered maximum that cuts the value all arrive through
    // valueChanged, so each of them moves the paper the same way.
    connect(HBar, &QScrollBar::valueChanged, this, [this] { ui::atEventEdge(u"HBar_Change"_s, [this] { HBar_Change(); }); });
    connect(VBar, &QScrollBar::valueChanged, this, [this] { ui::atEventEdge(u"VBar_Change"_s, [this] { VBar_Change(); }); });
    Label1 = new QWidget(this);
    setWindowColor(*Label1, buttonFace);
    moveWidget(*Label1, QRectF(0, 0, placement::barThickness, placement::barThickness));
    Label1->hide();
    HookWinMsg1 = new snarel::HookWinMsg(this);
    HookWinMsg1->hide();
    setMinimumSize(minimumSidePixels(), minimumSidePixels());
    setFocusPolicy(Qt::ClickFocus); // wheel messages reach the window that has the focus

    PaintMe = true;
    // Pixels per millimetre at zoom 1: 96 dpi gives 96 / 25.4, about 3.78.
    m_pixPerMMX = vb::Single(gdi::screenDpi / millimetresPerInch);
    m_pixPerMMY = vb::Single(gdi::screenDpi / millimetresPerInch);
    CurID = -1;
    m_zoomFactor = 0.75f;
    m_titleFont = new gdi::StdFont(this);
    m_subFont = new gdi::StdFont(this);
    m_mainFont = new gdi::StdFont(this);
    for (gdi::StdFont *font : {m_titleFont, m_subFont, m_mainFont})
        connect(font, &gdi::StdFont::FontChanged, this, [this] { fontChanged(); });
    // The page width and height stay 0 here; they get their values from UserControl_InitProperties
    // or UserControl_ReadProperties.
    m_mainWidth = kind.createdMainWidth;
    m_mainHeight = kind.createdMainHeight;
    m_gongQi = 25;
    Back1->setMousePointer(99);
    PaintMe = true;

    HookWinMsg1->setUMsg(snarel::WindowMessage::MouseWheel);
    HookWinMsg1->setBegin(true);
    HookWinMsg1->setHW(ui::windowHandle(this));
    connect(HookWinMsg1, &snarel::HookWinMsg::WinMsg, this, &ChartControl::HookWinMsg1_WinMsg);
}

ChartControl::~ChartControl() = default;

void ChartControl::HookWinMsg1_WinMsg(qint32, qint32 uMsg, qint32 wParam, qint32)
{
    if (uMsg != snarel::WindowMessage::MouseWheel) return;
    try {
        // The wheel distance is the signed high word of wParam, so the sign of the whole number is
        // the direction: a distance of -120 makes wParam 0xFF880000, which is negative and gives
        // 1. It needs a variable because MouseWheel takes its argument by reference.
        qint16 flag = wParam < 0 ? 1 : -1; // a turn towards the user scrolls down
        MouseWheel(flag);
    } catch (const std::exception &error) {
        ui::showControlError(u"HookWinMsg1_WinMsg"_s, error);
    }
}

// Change is raised even while PaintMe is off; only the redraw is held back. The redraw goes
// through ForceRefresh, so a font change also ends the selection.
void ChartControl::fontChanged()
{
    if (PaintMe) ForceRefresh();
    Q_EMIT Change();
}

void ChartControl::assignFont(gdi::StdFont &own, const gdi::StdFont *font)
{
    if (!font) throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
    if (font == &own) return;
    {
        // Blocked signals keep the six setters from each causing a redraw and a Change; the single
        // fontChanged() call below stands for all of them. The blocker also lifts itself if a
        // setter throws.
        const QSignalBlocker quiet(own);
        own.setName(font->Name());
        own.setSize(font->Size());
        own.setBold(font->Bold());
        own.setItalic(font->Italic());
        own.setStrikethrough(font->Strikethrough());
        own.setUnderline(font->Underline());
    }
    fontChanged();
}

void ChartControl::DrawBackBK()
{
    Back1->setBackColor(m_backColor);
    Back1->setBackColorBK(m_backColorBK);
    Back1->setShadeColor(m_shadeColor);
    Back1->setBorderColor(m_borderColor);
    Back1->Paint();
}

// The order is the stacking order: the paper's background first, then the frame, then the lines
// over it. CurID is left alone, unlike in ForceRefresh.
void ChartControl::DrawMe()
{
    DrawBackBK();
    DrawBack(*Back1, m_pixPerMMX, m_pixPerMMY, m_zoomFactor);
    DrawAllLines(*Back1, m_pixPerMMX, m_pixPerMMY, m_zoomFactor);
    pageRedrawn();
}

void ChartControl::ForceRefresh()
{
    Back1->setDrawMode(13);
    DrawMe();
    // The selection is dropped only after the redraw, so DrawMe and pageRedrawn still run with the
    // old CurID.
    CurID = -1;
    clearSelection();
    // Repaints are on afterwards whatever they were before: a caller that set PaintMe to false
    // must set it again after this call.
    PaintMe = true;
    Back1->Refresh();
}

void ChartControl::showBar(QScrollBar &bar, const QRectF &place, const placement::BarFit &fit,
                           vb::Single &factor)
{
    skipOnFailure([&] { moveWidget(bar, place); });
    bar.show();
    // The factor is in force before the new maximum can move the bar's value, and with it the paper.
    factor = fit.factor;
    bar.setMaximum(fit.maximum);
    if (fit.largeChange >= 1) // the bar refuses a change step below 1 and keeps its previous one
        bar.setPageStep(fit.largeChange);
    if (fit.smallChange >= 1) bar.setSingleStep(fit.smallChange);
}

void ChartControl::UserControl_Paint()
{
    // The zoomed paper in pixels: 297 mm at zoom 0.75 and 96 dpi is about 842.
    const vb::Single PW = m_pageWidth * m_zoomFactor * m_pixPerMMX;
    const vb::Single PH = m_pageHeight * m_zoomFactor * m_pixPerMMY;
    skipOnFailure([&] { setWindowColor(*this, m_backColorBK); });
    // An axis that ends up without a bar keeps the factor 1; showBar overwrites it for an axis
    // that has one.
    m_hScrollFactor = 1;
    m_vScrollFactor = 1;

    placement::Input input;
    input.paperWidth = PW;
    input.paperHeight = PH;
    input.innerWidth = vb::Single(width());
    input.innerHeight = vb::Single(height());
    input.pixPerMMX = m_pixPerMMX;
    input.pixPerMMY = m_pixPerMMY;
    input.hValue = HBar->value();
    input.vValue = VBar->value();
    const placement::Result place = placement::place(input);

    if (!place.cornerShown)
        Label1->hide();
    else
        Label1->show();
    if (place.hBarShown) {
        showBar(*HBar, place.hBar, place.hFit, m_hScrollFactor);
        // The value is read again instead of taken from input, because the new maximum in showBar
        // may have cut it.
        m_paperLeft = placement::scrolledEdge(m_pixPerMMX, HBar->value(), m_hScrollFactor);
    } else {
        HBar->hide();
        m_paperLeft = place.paperLeft;
    }
    if (place.vBarShown) {
        showBar(*VBar, place.vBar, place.vFit, m_vScrollFactor);
        m_paperTop = placement::scrolledEdge(m_pixPerMMY, VBar->value(), m_vScrollFactor);
    } else {
        VBar->hide();
        m_paperTop = place.paperTop;
    }
    moveWidget(*Back1, QRectF(m_paperLeft, m_paperTop, PW, PH));
    // The paper's pixel size depends on the page and the zoom, not on the window, so a resize
    // moves the panel without drawing the page again.
    if (!m_inResize) skipOnFailure([&] { DrawMe(); });
    // Comes last because it uses the bar sizes that showBar has just set.
    if (place.cornerShown)
        moveWidget(*Label1,
                   QRectF(HBar->width(), VBar->height(), placement::barThickness, placement::barThickness));
}

void ChartControl::UserControl_Resize()
{
    m_inResize = true;
    // The guard clears the flag even when the placement throws; left set, it would keep later
    // calls of UserControl_Paint from drawing the page.
    const auto resized = qScopeGuard([this] { m_inResize = false; });
    if (width() < minimumSidePixels()) resize(minimumSidePixels(), height());
    if (height() < minimumSidePixels()) resize(width(), minimumSidePixels());
    UserControl_Paint();
}

void ChartControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ui::atEventEdge(u"UserControl_Resize"_s, [this] { UserControl_Resize(); });
}

void ChartControl::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored, and do not start a new placement.
    if (!event->spontaneous()) ui::atEventEdge(u"UserControl_Paint"_s, [this] { UserControl_Paint(); });
}

void ChartControl::movePaper()
{
    moveWidget(*Back1, QRectF(m_paperLeft, m_paperTop, m_pageWidth * m_zoomFactor * m_pixPerMMX,
                              m_pageHeight * m_zoomFactor * m_pixPerMMY));
}

void ChartControl::HBar_Change()
{
    const vb::Integer value = vb::Integer(HBar->value());
    // A repeated value needs no work: when only the scroll factor changes, UserControl_Paint
    // computes the paper's edge itself.
    if (value != m_lastHValue) {
        m_paperLeft = placement::scrolledEdge(m_pixPerMMX, value, m_hScrollFactor);
        movePaper();
    }
    m_lastHValue = value;
}

void ChartControl::VBar_Change()
{
    const vb::Integer value = vb::Integer(VBar->value());
    if (value != m_lastVValue) {
        m_paperTop = placement::scrolledEdge(m_pixPerMMY, value, m_vScrollFactor);
        movePaper();
    }
    m_lastVValue = value;
}

void ChartControl::MouseWheel(qint16 &Flag)
{
    // isHidden() asks whether the bar itself was hidden; isVisible() would also be false while a
    // parent window is not shown. Setting the value moves the paper through the bar's change
    // handler, and with both bars hidden the wheel does nothing.
    if (!VBar->isHidden())
        VBar->setValue(placement::wheelValue(m_pixPerMMY, m_vScrollFactor, Flag, VBar->value(),
                                             VBar->minimum(), VBar->maximum()));
    else if (!HBar->isHidden())
        HBar->setValue(placement::wheelValue(m_pixPerMMX, m_hScrollFactor, Flag, HBar->value(),
                                             HBar->minimum(), HBar->maximum()));
}

void ChartControl::MoveFitHeight()
{
    setZoomFactor(placement::fitZoom(vb::Single(height()), m_pixPerMMY, m_pageHeight));
}

void ChartControl::MoveFitWidth()
{
    setZoomFactor(placement::fitZoom(vb::Single(width()), m_pixPerMMX, m_pageWidth));
}

void ChartControl::MoveFitPage()
{
    // Both fits are worked out before the zoom is set, so the page is rezoomed once. The smaller
    // one keeps both sides inside the window: 0.9 across and 0.6 down give 0.6.
    const vb::Single down = placement::fitZoom(vb::Single(height()), m_pixPerMMY, m_pageHeight);
    const vb::Single across = placement::fitZoom(vb::Single(width()), m_pixPerMMX, m_pageWidth);
    setZoomFactor(across < down ? across : down);
}

} // namespace charts

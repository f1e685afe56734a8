/*
 * Draws a push button into an off-screen picture and turns Qt's mouse, key, focus and shortcut
 * events into the button's own events. RedrawButton paints the picture from shared state
 * (PressedButton, HoverOn, HasFocus) and renews the mask, while paintEvent just copies the
 * picture, so state has to be changed before the redraw that should show it. PressedButton
 * outlives the release and decides whether a click counts; Space, Enter and the access key set it
 * to 1 themselves. A mouse move starts the hover look, and HoverTimer ends it by polling the
 * pointer.
 */
#include "controls/frame/xpbutton.h"

#include "controls/frame/accesskey.h"
#include "controls/frame/bagvalue.h"
#include "platform/ui/eventedge.h"
#include "controls/frame/xpbuttonpaint.h"
#include "platform/gdi/paintercontext.h"
#include "platform/ui/input.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcutEvent>

#include <utility>

using namespace Qt::StringLiterals;

namespace framix {

namespace {

// Compared with the results of ui::keyCode, so these follow its numbering and not Qt::Key.
constexpr qint16 keySpace = 32;
constexpr qint16 keyEnter = 13;
constexpr qint16 keyLeft = 37;
constexpr qint16 keyUp = 38;
constexpr qint16 keyRight = 39;
constexpr qint16 keyDown = 40;

} // namespace

XPButton::XPButton(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Hovering starts from a move with no button held, which Qt delivers only with tracking on.
    setMouseTracking(true);
    // Stays off until UserControl_MouseMove starts the hover look.
    HoverTimer.setEnabled(false);
    HoverTimer.setInterval(1);
    connect(&HoverTimer, &ui::Timer::elapsed, this,
            [this] { ui::atEventEdge(u"XPButton HoverTimer_Timer"_s, [this] { HoverTimer_Timer(); }); });
}

XPButton::~XPButton() = default;

const automation::Interface &XPButton::dispatchInterface()
{
    using automation::MemberKind;
    // clang-format off
    static const automation::Interface iface(u"_XPButton"_s, {
        {u"Enabled"_s, 0x68030004, MemberKind::Property},
        {u"Font"_s, 0x68030003, MemberKind::Property},
        {u"Caption"_s, 0x68030002, MemberKind::Property},
        {u"ForeColor"_s, 0x68030001, MemberKind::Property},
        {u"ForeHover"_s, 0x68030000, MemberKind::Property},
    });
    // clang-format on
    return iface;
}

const automation::Interface &XPButton::eventInterface()
{
    using automation::MemberKind;
    // clang-format off
    static const automation::Interface iface(u"__XPButton"_s, {
        {u"Click"_s, 1, MemberKind::Event},
        {u"MouseDown"_s, 2, MemberKind::Event},
        {u"MouseMove"_s, 3, MemberKind::Event},
        {u"MouseUp"_s, 4, MemberKind::Event},
        {u"KeyPress"_s, 5, MemberKind::Event},
        {u"KeyDown"_s, 6, MemberKind::Event},
        {u"KeyUp"_s, 7, MemberKind::Event},
        {u"MouseOver"_s, 8, MemberKind::Event},
        {u"MouseOut"_s, 9, MemberKind::Event},
    });
    // clang-format on
    return iface;
}

// ---- properties

void XPButton::setEnabled(bool value)
{
    // The drawing code goes by this flag and not by Qt's own state, which also turns false when a
    // parent is disabled.
    m_enabled = value;
    Q_EMIT propertyChanged(u"Enabled"_s);
    QWidget::setEnabled(value);
    RedrawButton(false);
}

void XPButton::setFont(const gdi::Font &font)
{
    m_font = font;
    RedrawButton(false);
    Q_EMIT propertyChanged(u"Font"_s);
}

void XPButton::setCaption(const QString &caption)
{
    m_caption = caption;
    RedrawButton(false);
    // The access key comes from the caption, so it has to be renewed with it.
    UpdateAccessKey();
    Q_EMIT propertyChanged(u"Caption"_s);
}

void XPButton::setForeColor(gdi::Color color)
{
    m_foreColor = color;
    RedrawButton(false);
    Q_EMIT propertyChanged(u"ForeColor"_s);
}

void XPButton::setForeHover(gdi::Color color)
{
    // No redraw here: the colour is used only while HoverOn is set, and a button already hovered
    // takes it at its next redraw.
    m_foreHover = color;
    Q_EMIT propertyChanged(u"ForeHover"_s);
}

Ambient XPButton::ambient() const
{
    return ambientOf(*this);
}

// ---- design-time settings

void XPButton::UserControl_InitProperties()
{
    const Ambient host = ambient();
    m_font = host.font;
    // Characters from the 14th of the instance's name on follow "Command".
    m_caption = u"Command"_s + host.displayName.mid(13);
    m_enabled = true;
}

void XPButton::UserControl_ReadProperties(const automation::PropertyBag &propBag)
{
    const Ambient host = ambient();
    const bool enabled = bagValue<bool>(propBag.ReadProperty(u"Enabled"_s, true));
    const gdi::Font font =
        bagValue<gdi::Font>(propBag.ReadProperty(u"Font"_s, QVariant::fromValue(host.font)));
    const QString caption = bagValue<QString>(propBag.ReadProperty(u"Caption"_s, host.displayName));
    const gdi::Color foreColor = bagValue<gdi::Color>(propBag.ReadProperty(u"ForeColor"_s, host.foreColor));
    // Falls back on the ForeColor just read, so a bag without ForeHover gives a caption that keeps
    // its colour under the pointer.
    const gdi::Color foreHover = bagValue<gdi::Color>(propBag.ReadProperty(u"ForeHover"_s, foreColor));

    // Nothing is stored until all five values have been converted, so a failing one leaves the
    // button unchanged. The fields are set without the setters, which means that loading raises no
    // propertyChanged and draws nothing; showEvent redraws later.
    m_enabled = enabled;
    m_font = font;
    m_caption = caption;
    m_foreColor = foreColor;
    m_foreHover = foreHover;
    QWidget::setEnabled(m_enabled);
    UpdateAccessKey();
}

void XPButton::UserControl_WriteProperties(automation::PropertyBag &propBag) const
{
    const Ambient host = ambient();
    propBag.WriteProperty(u"Enabled"_s, m_enabled, true);
    propBag.WriteProperty(u"Font"_s, QVariant::fromValue(m_font), QVariant::fromValue(host.font));
    propBag.WriteProperty(u"Caption"_s, m_caption, host.displayName);
    propBag.WriteProperty(u"ForeColor"_s, m_foreColor);
    propBag.WriteProperty(u"ForeHover"_s, m_foreHover, host.foreColor);
}

// ---- painting

void XPButton::RedrawButton(bool Pressed)
{
    using namespace xpbuttonpaint;
    const int W = m_clientWidth;
    const int H = m_clientHeight;
    // The picture is replaced only when the size has changed. With no width or height it becomes
    // null, and painting is skipped, but the mask below is still renewed.
    if (m_picture.size() != QSize(W, H))
        m_picture = W > 0 && H > 0 ? QImage(W, H, QImage::Format_RGB32) : QImage();
    if (!m_picture.isNull()) {
        QPainter painter(&m_picture);
        gdi::PainterContext dc(painter);
        const gdi::Color back = resolveColor(SystemColor::ButtonFace);
        // Disabled wins over pressed, and pressed over hover and focus. Pressed alone is not
        // enough for the pressed face: focusInEvent passes true, yet after a right click
        // (PressedButton 2) focus arriving by Tab draws the normal face with the focus ring.
        if (!m_enabled) {
            PaintDisabledFace(dc, W, H, back);
        } else if (Pressed && PressedButton == 1) {
            PaintPressedFace(dc, W, H, back);
            PaintBorder(dc, W, H);
        } else {
            PaintNormalFace(dc, W, H, back);
            if (HoverOn)
                PaintHoverRing(dc, W, H);
            else if (HasFocus)
                PaintFocusRing(dc, W, H);
            // Drawn after the hover or focus ring, so the border stays on top where they meet.
            PaintBorder(dc, W, H);
        }
        const gdi::Color text =
            !m_enabled ? gdi::rgb(161, 161, 146) : resolveColor(HoverOn ? m_foreHover : m_foreColor);
        PaintCaption(dc, m_caption, m_font, text, width(), height(), width(), height());
    }
    ApplyRegion();
}

void XPButton::ApplyRegion()
{
    const int W = m_clientWidth;
    const int H = m_clientHeight;
    // Takes one pixel off each corner. A 2 x 2 button loses all four of its pixels this way and
    // ends in the empty case below.
    QRegion region(0, 0, W, H);
    region -= QRegion(0, 0, 1, 1);
    region -= QRegion(0, H - 1, 1, 1);
    region -= QRegion(W - 1, 0, 1, 1);
    region -= QRegion(W - 1, H - 1, 1, 1);
    // Qt reads an empty mask as none at all; a region wholly outside the widget shows nothing, as an empty
    // window region does.
    if (region.isEmpty()) region = QRegion(-1, -1, 1, 1);
    setMask(region);
    update();
}

void XPButton::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

void XPButton::resizeEvent(QResizeEvent *)
{
    m_clientWidth = width();
    m_clientHeight = height();
    RedrawButton(false);
}

void XPButton::showEvent(QShowEvent *)
{
    // Takes in whatever changed without a redraw, such as properties loaded from a bag.
    RedrawButton(false);
}

// ---- pointer

QPoint XPButton::pointerPosition() const
{
    return QCursor::pos();
}

bool XPButton::CursorOverMe() const
{
    // Asks for the topmost widget at that point, so the answer is also false when something else
    // covers the button.
    return QApplication::widgetAt(pointerPosition()) == this;
}

void XPButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // A new press starts afresh, also when the release of an earlier double click never came here.
    m_releaseEndsDoubleClick = false;
    // The press that makes a double click is the double click's own (see mouseDoubleClickEvent).
    if (event->flags().testFlag(Qt::MouseEventCreatedDoubleClick)) return;
    const QPointF at = event->position();
    ui::atEventEdge(u"XPButton UserControl_MouseDown"_s, [&] {
        UserControl_MouseDown(ui::mouseButton(event->button()), ui::shiftState(event->modifiers()),
                              float(at.x()), float(at.y()));
    });
}

void XPButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    // Qt sends the release to the button that took the press, even from outside it, so the
    // position has to be tested. An empty mask stands for no mask.
    const bool over = rect().contains(at) && (mask().isEmpty() || mask().contains(at));
    // Reads and clears the flag in one step, so it affects this release only.
    const bool endsDoubleClick = std::exchange(m_releaseEndsDoubleClick, false);
    // A MouseUp handler may delete the button; the guard is tested before the click that follows.
    QPointer<XPButton> self(this);
    ui::atEventEdge(u"XPButton UserControl_MouseUp"_s, [&] {
        UserControl_MouseUp(ui::mouseButton(event->button()), ui::shiftState(event->modifiers()),
                            float(event->position().x()), float(event->position().y()));
        // A click is a release over the button; the release that ends a double click makes none.
        if (self && over && !endsDoubleClick) UserControl_Click();
    });
}

void XPButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    // Set after mousePressEvent has cleared it for the same press. A left double click thus gives
    // MouseDown, MouseUp, Click, MouseDown, MouseUp, with a single Click.
    m_releaseEndsDoubleClick = true;
    ui::atEventEdge(u"XPButton UserControl_DblClick"_s, [&] { UserControl_DblClick(); });
}

void XPButton::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const QPointF at = event->position();
    ui::atEventEdge(u"XPButton UserControl_MouseMove"_s, [&] {
        UserControl_MouseMove(ui::mouseButtons(event->buttons()), ui::shiftState(event->modifiers()),
                              float(at.x()), float(at.y()));
    });
}

void XPButton::UserControl_MouseDown(qint16 Button, qint16 Shift, float X, float Y)
{
    if (!m_enabled) return;
    // Must precede the redraw, which shows the pressed face only for button 1.
    PressedButton = Button;
    update();
    if (Button != 2) RedrawButton(true);
    Q_EMIT MouseDown(Button, Shift, X, Y);
}

void XPButton::UserControl_MouseUp(qint16 Button, qint16 Shift, float X, float Y)
{
    // PressedButton is left as it is, because UserControl_Click, called next by mouseReleaseEvent,
    // still has to test it.
    RedrawButton(false);
    update();
    // A press dragged out and back in after the hover timer had stopped leaves the latch set with no timer
    // to clear it; clear it here so the next move over the button shows the hover look again.
    if (!HoverTimer.isEnabled()) MoveLatch = 0;
    Q_EMIT MouseUp(Button, Shift, X, Y);
}

void XPButton::UserControl_Click()
{
    // Lets only the left button click; releasing the right one over the button ends here.
    if (PressedButton != 1) return;
    RedrawButton(false);
    update();
    Q_EMIT Click();
}

void XPButton::UserControl_DblClick()
{
    // The second press was skipped in mousePressEvent, so this is still the button of the press
    // before it. The MouseDown raised below carries no shift state and position 0, 0.
    if (PressedButton != 1) return;
    // Qt keeps the mouse with this button until the release, as a capture would.
    UserControl_MouseDown(1, 0, 0, 0);
}

void XPButton::UserControl_MouseMove(qint16 Button, qint16 Shift, float X, float Y)
{
    // With a button other than the left held, moves are passed on and leave the hover state alone.
    if (Button >= 2) {
        Q_EMIT MouseMove(Button, Shift, X, Y);
        return;
    }
    if (!CursorOverMe()) {
        // Outside the button, moves are reported only while the latch is set, that is, after the
        // pointer has been over it.
        if (MoveLatch == 0) return;
        RedrawButton(false);
        Q_EMIT MouseMove(Button, Shift, X, Y);
        return;
    }
    // Holds back repeated moves over the button. In a plain hover the first move raises MouseOver
    // and MouseMove and resets the latch, the second raises MouseMove and leaves it set, and later
    // ones stop here until the latch is cleared.
    if (MoveLatch == 1) return;
    MoveLatch = 1;
    if (Button == 0 && !HoverOn) {
        HoverTimer.setEnabled(true);
        HoverOn = true;
        MoveLatch = 0;
        RedrawButton(false);
        QPointer<XPButton> self(this);
        Q_EMIT MouseOver();
        if (!self) return;
    } else if (Button == 1) {
        // HoverOn is set for this one redraw, so that the pressed face shows its caption in
        // ForeHover.
        HoverOn = true;
        RedrawButton(true);
        HoverOn = false;
    }
    Q_EMIT MouseMove(Button, Shift, X, Y);
}

void XPButton::HoverTimer_Timer()
{
    // Polling is needed because Qt sends the button no more moves once the pointer has left it.
    // The timer runs on while the pointer stays over it.
    if (CursorOverMe()) return;
    HoverTimer.setEnabled(false);
    HoverOn = false;
    // Cleared before MouseOut is raised, so the next move over the button can start a new hover.
    MoveLatch = 0;
    RedrawButton(false);
    Q_EMIT MouseOut();
}

// ---- keyboard and focus

void XPButton::keyPressEvent(QKeyEvent *event)
{
    const qint16 code = ui::keyCode(event->key(), event->modifiers());
    const qint16 shift = ui::shiftState(event->modifiers());
    const QString text = event->text();
    // The KeyDown handler may delete the button, and KeyPress must then not be raised. KeyPress
    // follows KeyDown and is limited to a single character with a code from 1 to 255, so an arrow
    // key, which has no text, raises none.
    QPointer<XPButton> self(this);
    ui::atEventEdge(u"XPButton UserControl_KeyDown"_s, [&] {
        UserControl_KeyDown(code, shift);
        if (self && text.size() == 1 && text.at(0).unicode() > 0 && text.at(0).unicode() < 256)
            Q_EMIT KeyPress(qint16(text.at(0).unicode()));
    });
    // Keys the button does not act on go on to the host (Escape to a dialog, for one).
    const bool used = code == keySpace || code == keyEnter || code == keyLeft || code == keyUp ||
                      code == keyRight || code == keyDown;
    event->setAccepted(used);
}

void XPButton::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
    // A held key repeats its key down only.
    if (event->isAutoRepeat()) return;
    const qint16 code = ui::keyCode(event->key(), event->modifiers());
    ui::atEventEdge(u"XPButton UserControl_KeyUp"_s,
                    [&] { UserControl_KeyUp(code, ui::shiftState(event->modifiers())); });
}

void XPButton::UserControl_KeyDown(qint16 KeyCode, qint16 Shift)
{
    // Remembered so that UserControl_KeyUp can match the release with its press.
    LastKeyCode = KeyCode;
    if (KeyCode == keySpace || KeyCode == keyEnter) RedrawButton(true);
    QPointer<XPButton> self(this);
    Q_EMIT KeyDown(KeyCode, Shift);
    // The focus moves as a Tab (Shift+Tab) keystroke would move it, within this window, once the key's own
    // event has been raised.
    if (!self) return;
    if (KeyCode == keyLeft || KeyCode == keyRight)
        focusNextPrevChild(true);
    else if (KeyCode == keyDown || KeyCode == keyUp)
        focusNextPrevChild(false);
}

void XPButton::UserControl_KeyUp(qint16 KeyCode, qint16 Shift)
{
    // A click needs both halves of the keystroke here. If Enter was pressed in another window and
    // is released over this one, LastKeyCode does not match unless Enter was also the last key
    // pressed here, and only KeyUp is raised.
    if ((KeyCode == keySpace && LastKeyCode == keySpace) ||
        (KeyCode == keyEnter && LastKeyCode == keyEnter)) {
        RedrawButton(false);
        // Makes the keystroke count as a left press for later redraws. Click is raised directly
        // and comes before KeyUp.
        PressedButton = 1;
        update();
        QPointer<XPButton> self(this);
        Q_EMIT Click();
        if (!self) return;
    }
    Q_EMIT KeyUp(KeyCode, Shift);
}

void XPButton::UpdateAccessKey()
{
    // The old shortcut must go first, or the former letter would still trigger the button. An id
    // of 0 means that none is held.
    if (m_accessKeyId != 0) {
        releaseShortcut(m_accessKeyId);
        m_accessKeyId = 0;
    }
    m_accessKey = accessKeyOf(m_caption);
    if (m_accessKey.isNull()) return;
    // For the letter S this is Alt+S. The sequence can be empty where the platform does not use
    // mnemonics, and then nothing is grabbed.
    const QKeySequence sequence = QKeySequence::mnemonic(u"&"_s + m_accessKey);
    if (!sequence.isEmpty()) m_accessKeyId = grabShortcut(sequence, Qt::WindowShortcut);
}

void XPButton::UserControl_AccessKeyPress()
{
    // Needed to pass the test in UserControl_Click, which would drop the click if the last press
    // had been a right one.
    PressedButton = 1;
    UserControl_Click();
}

bool XPButton::event(QEvent *event)
{
    // The id is compared so that only the button's own access key is consumed; other shortcut
    // events go on to QWidget.
    if (event->type() == QEvent::Shortcut && m_accessKeyId != 0 &&
        static_cast<QShortcutEvent *>(event)->shortcutId() == m_accessKeyId) {
        ui::atEventEdge(u"XPButton UserControl_AccessKeyPress"_s, [this] { UserControl_AccessKeyPress(); });
        return true;
    }
    return QWidget::event(event);
}

void XPButton::focusInEvent(QFocusEvent *)
{
    HasFocus = true;
    RedrawButton(true);
}

void XPButton::focusOutEvent(QFocusEvent *)
{
    // Cleared before the redraw, which would otherwise draw the focus ring again. The redraw also
    // ends the pressed look of a key still held down.
    HasFocus = false;
    RedrawButton(false);
}

} // namespace framix

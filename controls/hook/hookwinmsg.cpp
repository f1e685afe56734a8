/*
 * Reports selected events of another widget as numbered window messages. StartHook enters the
 * widget in a table shared by all controls and installs this object as its event filter;
 * eventFilter then translates each event, tests it against the stored filters, emits WinMsg and
 * decides whether the widget still gets the event. StopHook and windowDestroyed are the two ways
 * out, and both have to clear the table entry. While m_window is set, m_begin is true, but m_begin
 * can also be true with no window.
 */
#include "controls/hook/hookwinmsg.h"

#include "controls/hook/windowmessage.h"
#include "platform/automation/interface.h"
#include "platform/automation/propertybag.h"
#include "platform/gdi/types.h"
#include "platform/ui/service.h"
#include "platform/ui/windowhandle.h"

#include <QHash>
#include <QInputMethodEvent>
#include <QPainter>

#include <optional>

using namespace Qt::StringLiterals;

namespace snarel {

namespace {

using automation::Member;
using automation::MemberKind;

// Which control watches which window: a window appears here at most once.
QHash<const QObject *, HookWinMsg *> &watchedWindows()
{
    // The entries are plain pointers that own nothing, so each has to be removed before its
    // control or its window is gone for good.
    static QHash<const QObject *, HookWinMsg *> windows;
    return windows;
}

constexpr int sizeTwips = 480;
constexpr int sizePixels = sizeTwips / gdi::screenTwipsPerPixel;

} // namespace

const automation::Interface &HookWinMsg::dispatchInterface()
{
    static const automation::Interface iface(u"_HookWinMsg"_s,
                                             {
                                                 {u"hW"_s, 0x68030006, MemberKind::Property},
                                                 {u"uMsg"_s, 0x68030005, MemberKind::Property},
                                                 {u"wParam"_s, 0x68030004, MemberKind::Property},
                                                 {u"lParam"_s, 0x68030003, MemberKind::Property},
                                                 {u"defWinPro"_s, 0x68030002, MemberKind::Property},
                                                 {u"Begin"_s, 0x68030001, MemberKind::Property},
                                             });
    return iface;
}

const automation::Interface &HookWinMsg::eventInterface()
{
    static const automation::Interface iface(u"__HookWinMsg"_s, {{u"WinMsg"_s, 1, MemberKind::Event}});
    return iface;
}

HookWinMsg::HookWinMsg(QWidget *parent) : QWidget(parent)
{
    setFixedSize(sizePixels, sizePixels);
    hide();
}

HookWinMsg::~HookWinMsg()
{
    // The table and the window's filter list refer to this object. With no window hooked, StopHook
    // returns at once.
    if (m_begin)
        StopHook();
}

void HookWinMsg::setHW(qint32 handle)
{
    // StopHook clears m_begin when it releases a window, so it is set again here. StartHook leaves
    // it alone if another control has the new window, and this control then stays on without one.
    // Assigning the handle it already has does not hook again.
    if (m_begin && handle != m_hW) {
        StopHook();
        m_hW = handle;
        m_begin = true;
        StartHook();
    } else {
        m_hW = handle;
    }
    Q_EMIT propertyChanged(u"hW"_s);
}

void HookWinMsg::setUMsg(qint32 filter)
{
    m_uMsg = filter;
    Q_EMIT propertyChanged(u"uMsg"_s);
}

void HookWinMsg::setWParam(qint32 filter)
{
    m_wParam = filter;
    Q_EMIT propertyChanged(u"wParam"_s);
}

void HookWinMsg::setLParam(qint32 filter)
{
    m_lParam = filter;
    Q_EMIT propertyChanged(u"lParam"_s);
}

void HookWinMsg::setDefWinPro(bool passOn)
{
    m_defWinPro = passOn;
    Q_EMIT propertyChanged(u"defWinPro"_s);
}

void HookWinMsg::setBegin(bool on)
{
    if (on != m_begin) {
        if (on) {
            // StartHook sets m_begin itself. If another control watches the window, Begin stays
            // false, although propertyChanged is still emitted below.
            StartHook();
        } else {
            StopHook();
            m_begin = false; // also when no window was hooked: the control is then simply off
        }
    }
    Q_EMIT propertyChanged(u"Begin"_s);
}

void HookWinMsg::StartHook()
{
    QWidget *window = ui::windowFromHandle(m_hW);
    // This test comes before any change of state, so a refused start leaves the control as it was.
    if (window && watchedWindows().contains(window))
        return; // another control watches it
    m_begin = true;
    if (!window)
        return; // no window yet: on, waiting for hW
    watchedWindows().insert(window, this);
    m_window = window;
    window->installEventFilter(this);
    // A window can be destroyed while it is hooked; this connection is what clears its table entry
    // then.
    connect(window, &QObject::destroyed, this, &HookWinMsg::windowDestroyed);
}

void HookWinMsg::StopHook()
{
    // Without a window m_begin is left as it is, which is why setBegin clears it on its own.
    if (!m_window)
        return;
    m_begin = false;
    QWidget *window = m_window;
    m_window = nullptr;
    window->removeEventFilter(this);
    disconnect(window, &QObject::destroyed, this, &HookWinMsg::windowDestroyed);
    watchedWindows().remove(window);
}

void HookWinMsg::windowDestroyed(QObject *window)
{
    // The window went first: nothing is left to restore, the control stays on without a window.
    watchedWindows().remove(window);
    m_window = nullptr;
}

bool HookWinMsg::passes(qint32 hWnd, qint32 message, qint32 first, qint32 second) const
{
    // The handle has no wildcard, unlike the filters. With m_uMsg = 522 and the other two at -1,
    // each wheel message of the window passes. A filter cannot ask for the value -1 itself.
    return hWnd == m_hW && (m_uMsg == -1 || m_uMsg == message) && (m_wParam == -1 || m_wParam == first)
           && (m_lParam == -1 || m_lParam == second);
}

bool HookWinMsg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window.data())
        return false;
    Message message;
    if (!toMessage(*event, message))
        return false;
    const qint32 hWnd = ui::windowHandle(m_window);
    if (!passes(hWnd, message.uMsg, message.wParam, message.lParam))
        return false;

    // The handler may delete this control, so members may be touched after the signal only once
    // self has been checked.
    const QPointer<HookWinMsg> self(this);
    try {
        // The scope ends with the try block, by return or by exception, so the text is readable
        // only while the handlers run.
        std::optional<ImeResultScope> ime;
        // The cast holds because toMessage gives this number to InputMethod events only.
        if (message.uMsg == WindowMessage::ImeComposition)
            ime.emplace(hWnd, static_cast<const QInputMethodEvent *>(event)->commitString());
        Q_EMIT WinMsg(hWnd, message.uMsg, message.wParam, message.lParam);
    } catch (const std::exception &error) {
        // A failing handler must not unwind through the event loop; the message still goes on.
        ui::showControlError(u"WinMsg"_s, error);
        return false;
    }
    if (!self)
        return false; // the handler destroyed the control: the window is no longer watched
    // Returning true from an event filter stops the event, hence the negation.
    return !m_defWinPro;
}

void HookWinMsg::paintEvent(QPaintEvent *)
{
    // The face: a framed 24 x 24 picture with a hook in it.
    QPainter painter(this);
    const QRect face((width() - 24) / 2, (height() - 24) / 2, 24, 24);
    painter.fillRect(face, QColor(255, 255, 225));
    painter.setPen(Qt::black);
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height,
    // so it is shrunk to stay within 24 x 24.
    painter.drawRect(face.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::darkBlue, 2));
    painter.drawLine(face.left() + 14, face.top() + 4, face.left() + 14, face.top() + 16);
    // Angles are in sixteenths of a degree: from 180 degrees, half a turn counter-clockwise, which
    // is the lower half of the circle and meets the foot of the shaft.
    painter.drawArc(QRect(face.left() + 6, face.top() + 11, 8, 8), 180 * 16, 180 * 16);
}

void HookWinMsg::UserControl_WriteProperties(automation::PropertyBag &bag) const
{
    // The last argument is the default; UserControl_ReadProperties repeats the same values, so the
    // two lists have to change together.
    bag.WriteProperty(u"hW"_s, m_hW, 0);
    bag.WriteProperty(u"uMsg"_s, m_uMsg, -1);
    bag.WriteProperty(u"wParam"_s, m_wParam, -1);
    bag.WriteProperty(u"lParam"_s, m_lParam, -1);
    bag.WriteProperty(u"defWinPro"_s, m_defWinPro, true);
}

void HookWinMsg::UserControl_ReadProperties(const automation::PropertyBag &bag)
{
    // Each value is converted before its setter runs. If a conversion throws, the keys read before
    // it stay applied.
    setHW(automation::toLong(bag.ReadProperty(u"hW"_s, 0)));
    setUMsg(automation::toLong(bag.ReadProperty(u"uMsg"_s, -1)));
    setWParam(automation::toLong(bag.ReadProperty(u"wParam"_s, -1)));
    setLParam(automation::toLong(bag.ReadProperty(u"lParam"_s, -1)));
    setDefWinPro(automation::toBoolean(bag.ReadProperty(u"defWinPro"_s, true)));
}

} // namespace snarel

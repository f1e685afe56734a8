/*
 * Turns wheel and input-method events into message numbers with packed parameters, and holds the
 * committed text of the message being reported. That text is shared by the whole program:
 * ImeResultScope sets it and restores the former one, and imeResultString reads it in between.
 */
#include "controls/hook/windowmessage.h"

#include <QInputMethodEvent>
#include <QWheelEvent>

#include <limits>

namespace snarel {

namespace {

qint32 currentImeWindow = 0;
QString currentImeText;

// Key-state flags of a mouse message.
qint32 keyState(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    qint32 state = 0;
    if (buttons & Qt::LeftButton)
        state |= 0x1;
    if (buttons & Qt::RightButton)
        state |= 0x2;
    if (modifiers & Qt::ShiftModifier)
        state |= 0x4;
    if (modifiers & Qt::ControlModifier)
        state |= 0x8;
    if (buttons & Qt::MiddleButton)
        state |= 0x10;
    return state;
}

qint32 makeLong(int low, int high)
{
    // Each half is cut to 16 bits without its sign, so a negative low part cannot spill into the
    // high one: low 8 and high -120 give 0xFF880008.
    return qint32((quint32(quint16(qint16(high))) << 16) | quint32(quint16(qint16(low))));
}

} // namespace

bool toMessage(const QEvent &event, Message &message)
{
    switch (event.type()) {
    case QEvent::Wheel: {
        const auto &wheel = static_cast<const QWheelEvent &>(event);
        const int delta = wheel.angleDelta().y();
        if (delta == 0)
            return false;
        // Without the clamp a delta of 40000 would wrap to -25536 and reverse the direction.
        const int clamped = qBound(int(std::numeric_limits<qint16>::min()), delta,
                                   int(std::numeric_limits<qint16>::max()));
        const QPoint screen = wheel.globalPosition().toPoint();
        message = {WindowMessage::MouseWheel, makeLong(keyState(wheel.buttons(), wheel.modifiers()), clamped),
                   makeLong(screen.x(), screen.y())};
        return true;
    }
    case QEvent::InputMethod: {
        const auto &input = static_cast<const QInputMethodEvent &>(event);
        if (input.commitString().isEmpty())
            return false;
        message = {WindowMessage::ImeComposition, 0, ResultString};
        return true;
    }
    default:
        return false;
    }
}

QString imeResultString(qint32 hWnd)
{
    // Handle 0 marks that no message is being reported, so it never matches.
    return hWnd != 0 && hWnd == currentImeWindow ? currentImeText : QString();
}

ImeResultScope::ImeResultScope(qint32 hWnd, const QString &text)
    : m_previousWindow(currentImeWindow), m_previousText(currentImeText)
{
    // The initialisers above have already saved the outer values, which lets scopes nest.
    currentImeWindow = hWnd;
    currentImeText = text;
}

ImeResultScope::~ImeResultScope()
{
    currentImeWindow = m_previousWindow;
    currentImeText = m_previousText;
}

} // namespace snarel

#pragma once

#include <QString>
#include <QtGlobal>

class QEvent;

// The window messages a hooked window reports, as the hosts number them, and how events of this platform
// become them.
namespace snarel {

namespace WindowMessage {
constexpr qint32 ImeComposition = 271; // finished input-method text; lParam carries ResultString
constexpr qint32 MouseWheel = 522;     // wheel turn: delta in the high word of wParam, key state in the low word
} // namespace WindowMessage

// lParam flag of an input-method message that holds a finished text.
constexpr qint32 ResultString = 0x800;

struct Message
{
    qint32 uMsg = 0;
    qint32 wParam = 0;
    qint32 lParam = 0;
};

// The message an event stands for, if any: a vertical wheel turn (wParam = delta << 16 | key state, lParam =
// screen y << 16 | screen x) or an input-method event that commits text (wParam 0, lParam ResultString).
bool toMessage(const QEvent &event, Message &message);

// The finished input-method text of the message being reported for that window; empty at any other time.
// A WinMsg handler of message 271 reads the text through it.
QString imeResultString(qint32 hWnd);

// Makes a finished text readable through imeResultString for the length of a scope (scopes nest).
class ImeResultScope
{
public:
    ImeResultScope(qint32 hWnd, const QString &text);
    ~ImeResultScope();
    ImeResultScope(const ImeResultScope &) = delete;
    ImeResultScope &operator=(const ImeResultScope &) = delete;

private:
    qint32 m_previousWindow;
    QString m_previousText;
};

} // namespace snarel

/*
 * Translates Qt's mouse and keyboard values into the small integers of the controls' events, and
 * pointer numbers into Qt cursors. The functions keep no state. Key handling is split three ways:
 * keyCode() identifies the key, keyAscii() gives an ASCII code, and isPrintableText() judges text
 * in any script. Pointer numbers go through one table, cursorShape(), used both to check a number
 * and to apply it.
 */
#include "platform/ui/input.h"

#include "platform/vb/error.h"

#include <QCursor>
#include <QPixmap>
#include <QWidget>

namespace ui {

qint16 mouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// Adds up the bits of the held buttons: left and middle together give 1 + 4 = 5.
qint16 mouseButtons(Qt::MouseButtons buttons)
{
    qint16 result = 0;
    if (buttons & Qt::LeftButton)
        result |= 1;
    if (buttons & Qt::RightButton)
        result |= 2;
    if (buttons & Qt::MiddleButton)
        result |= 4;
    return result;
}

qint16 shiftState(Qt::KeyboardModifiers modifiers)
{
    qint16 result = 0;
    if (modifiers & Qt::ShiftModifier)
        result |= 1;
    if (modifiers & Qt::ControlModifier)
        result |= 2;
    if (modifiers & Qt::AltModifier)
        result |= 4;
    return result;
}

qint16 keyAscii(int qtKey, const QString &text, Qt::KeyboardModifiers modifiers)
{
    // This test comes first, so Ctrl+Enter gives 0 too and not 13.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) return 0;
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    // A character that takes two UTF-16 units is turned away here, as is a key without text.
    if (text.size() != 1) return 0;
    const char16_t c = text.at(0).unicode();
    return c >= 32 && c <= 126 ? qint16(c) : 0;
}

bool isPrintableText(const QString &text)
{
    if (text.isEmpty()) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text.at(i).unicode();
        // A valid pair is joined and judged as one character, and the extra ++i steps over its
        // second half. A lone surrogate is judged by itself and fails isPrint().
        if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        const QChar::Category category = QChar::category(code);
        // isPrint() accepts the line and paragraph separators, so they are refused by category.
        if (!QChar::isPrint(code) || category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            return false;
    }
    return true;
}

qint16 keyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Qt gives a keypad digit the same key value as its twin on the main block, so the modifier
    // has to be looked at first: 5 gives 96 + 5 = 101 on the keypad and 53 above the letters.
    // Keypad keys not listed here, such as Enter, go on to the common tables below.
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return qint16(96 + (qtKey - Qt::Key_0));
        switch (qtKey) {
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            return 107;
        case Qt::Key_Minus:
            return 109;
        case Qt::Key_Period:
            return 110;
        case Qt::Key_Slash:
            return 111;
        default:
            break;
        }
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qint16(qtKey); // the same numbers as the virtual keys
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return qint16(112 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key value of its own, though it is the same physical key.
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Clear:
        return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Print:
        return 44;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    // Qt names the symbol typed, so from here on the plain and shifted symbols of one US-layout
    // key share a number; Shift itself is reported by shiftState().
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return 222;
    default:
        return 0;
    }
}

namespace {

// Returns false and leaves shape unset for numbers without a fixed shape, 0 and 99 among them, so
// the result must be tested before shape is read.
bool cursorShape(int pointer, Qt::CursorShape &shape)
{
    switch (pointer) {
    case 1:
    case 4:
        shape = Qt::ArrowCursor;
        return true;
    case 2:
        shape = Qt::CrossCursor;
        return true;
    case 3:
        shape = Qt::IBeamCursor;
        return true;
    case 5:
    case 15:
        shape = Qt::SizeAllCursor;
        return true;
    case 6:
        shape = Qt::SizeBDiagCursor;
        return true;
    case 7:
        shape = Qt::SizeVerCursor;
        return true;
    case 8:
        shape = Qt::SizeFDiagCursor;
        return true;
    case 9:
        shape = Qt::SizeHorCursor;
        return true;
    case 10:
        shape = Qt::UpArrowCursor;
        return true;
    case 11:
        shape = Qt::WaitCursor;
        return true;
    case 12:
        shape = Qt::ForbiddenCursor;
        return true;
    case 13:
        shape = Qt::BusyCursor;
        return true;
    case 14:
        shape = Qt::WhatsThisCursor;
        return true;
    default:
        return false;
    }
}

} // namespace

bool isMousePointer(int pointer)
{
    Qt::CursorShape shape;
    return pointer == 0 || pointer == 99 || cursorShape(pointer, shape);
}

void applyMousePointer(QWidget &widget, int pointer, const QPixmap &picture)
{
    // Checked before the widget is touched, so a refused number leaves its pointer as it was.
    if (!isMousePointer(pointer))
        throw vb::RuntimeError(vb::ErrorNumber::InvalidPropertyValue);
    Qt::CursorShape shape;
    // 99 with a null picture has no entry in cursorShape() either, so it ends in unsetCursor()
    // like 0.
    if (pointer == 99 && !picture.isNull())
        widget.setCursor(QCursor(picture));
    else if (cursorShape(pointer, shape))
        widget.setCursor(shape);
    else
        widget.unsetCursor();
}

} // namespace ui

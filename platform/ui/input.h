#pragma once

#include <QtCore/qnamespace.h>
#include <QString>
#include <QtGlobal>

class QPixmap;
class QWidget;

// Mouse and key arguments as the controls' events carry them, and the pointer shapes they set.
namespace ui {

// Button: 1 left, 2 right, 4 middle. A press or release names one button; a move names all held buttons.
qint16 mouseButton(Qt::MouseButton button);
qint16 mouseButtons(Qt::MouseButtons buttons);
// Shift: 1 Shift, 2 Ctrl, 4 Alt.
qint16 shiftState(Qt::KeyboardModifiers modifiers);
// KeyCode: the virtual-key number of a Qt key (65 for A, 37 to 40 for the arrows, 13 for Enter); 0 when the
// key has none.
qint16 keyCode(int qtKey, Qt::KeyboardModifiers modifiers = {});

// KeyAscii: the character a key press types, as a key-press event carries it: 13 for Enter, 27 for Esc, 8 for
// Backspace, the character's code for a typed ASCII character (32 to 126); 0 for a key that types none, for
// other characters (they come through the input method) and while Ctrl or Alt is held.
qint16 keyAscii(int qtKey, const QString &text, Qt::KeyboardModifiers modifiers);
// Whether a key's text is something typed to be shown, in any script: not empty, and no control, format,
// private-use, unassigned or line-breaking character nor a broken surrogate pair in it.
bool isPrintableText(const QString &text);
// MousePointer: 0 default, 1 arrow, 2 cross, 3 I-beam, 4 icon, 5 size, 6 size NE-SW, 7 size N-S, 8 size NW-SE,
// 9 size W-E, 10 up arrow, 11 hourglass, 12 no drop, 13 arrow and hourglass, 14 arrow and question mark,
// 15 size all, 99 custom (the pointer picture; the default pointer while there is none).
bool isMousePointer(int pointer);
// Gives the widget the pointer; an unknown number is run-time error 380.
void applyMousePointer(QWidget &widget, int pointer, const QPixmap &picture);

} // namespace ui

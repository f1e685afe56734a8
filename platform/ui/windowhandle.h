#pragma once

#include <QtGlobal>

class QWidget;

// Window handles: hosts and controls pass windows around as 32-bit numbers (a control's hwnd, the window a
// hook watches). A widget gets its handle when first asked and keeps it for life; the number is never 0 and
// is not given to another widget afterwards.
namespace ui {

qint32 windowHandle(QWidget *widget); // 0 for no widget
QWidget *windowFromHandle(qint32 handle); // nullptr when no living widget has that handle

} // namespace ui

#pragma once

#include "bid/document/panelayout.h"

#include "platform/vb/numeric.h"

#include <QString>

class QWidget;
namespace framix {
class XPButton;
}

// The small steps with which the document windows (the main program's and the standalone programs') dress and
// place their controls.
namespace biddocument {

// Fills the widget's background with a colour given as RGB() gives it (0x00BBGGRR).
void setBackground(QWidget &widget, vb::Long rgb);
// Places the widget at a rectangle in twips (widgets::screenRectFromTwips).
void place(QWidget &widget, const TwipsRect &rect);
// A button of a window's button strip, named and captioned, with the strip's font.
framix::XPButton *stripButton(QWidget *strip, const QString &name, const QString &caption);

} // namespace biddocument

#pragma once

#include "bid/document/panelayout.h"

#include "platform/vb/numeric.h"

#include <QString>

#include <functional>

// The controls the document windows are built of, for their headers.
class QWidget;
namespace framix {
class OrvanXPFrame;
class XPButton;
} // namespace framix
namespace lattix {
class QGrid2;
}
namespace widgets {
class SplitterBar;
class Tree;
class TreeNode;
class TreeView;
} // namespace widgets

// The small steps with which the document windows (the main program's and the standalone programs') dress and
// place their controls.
namespace biddocument {

// Fills the widget's background with a colour given as RGB() gives it (0x00BBGGRR).
void setBackground(QWidget &widget, vb::Long rgb);
// Places the widget at a rectangle in twips (widgets::screenRectFromTwips).
void place(QWidget &widget, const TwipsRect &rect);
// A button of a window's button strip, named and captioned, with the strip's font.
framix::XPButton *stripButton(QWidget *strip, const QString &name, const QString &caption);
// The grid of a paged window takes the user's edits of its main body only while the page on show stands for a
// record (pageHasRecord); on the template alone a try shows "请先增页。" and changes nothing, since the text would
// be stored nowhere.
void takeEditsOnlyOnRecords(lattix::QGrid2 &grid, std::function<bool()> pageHasRecord);

} // namespace biddocument

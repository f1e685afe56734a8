#pragma once

#include "platform/toolbar/layout.h"

#include <QList>

namespace bidshell {

// Every band and tool of the main window, in order: the toolbars, the main window's menu and the menu the
// document windows register, and the popup menus of the grid, the page trees and the chart pages.
const QList<toolbar::BandLayout> &mainWindowBands();

} // namespace bidshell

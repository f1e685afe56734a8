#pragma once

#include "platform/toolbar/layout.h"

#include <QList>

namespace standaloneshell {

// The bands and tools of the single-sheet programs' main window, one layout for all three: the file, print,
// view, window and help commands, and no page, library or move commands.
QList<toolbar::BandLayout> sheetProgramBands();

} // namespace standaloneshell

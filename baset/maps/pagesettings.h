#pragma once

#include "baset/maps/pagemaps.h"

// The page settings each grid page kind starts with: the zoom and offsets its template is laid out at, and the
// fonts a new bid gives it. One table for the template generator, a new bid and the standalone programs.
namespace pagemaps {

struct PageSettings
{
    float zoomFactor = 0.9f;
    float offsetTTwips = 0;
    float offsetLTwips = 0;
    float titleFontSize = 16; // points
    float subTitleFontSize = 12;
    float mainFontSize = 10;
};

// The settings of one of the ten grid page kinds (pageKinds()); nullptr for a number that names none of them.
const PageSettings *defaultPageSettings(PageKind kind);

} // namespace pagemaps

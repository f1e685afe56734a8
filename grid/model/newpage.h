#pragma once

#include "grid/model/gridpage.h"

namespace lattix {

// The page a new grid control holds before any property is put: empty regions and lists, the default fonts,
// grey band shades printed, zoom 1, portrait, no lock, and the placeholder photo. The page a table file is
// read over when no control takes it (its fonts, colours and registries come from here).
GridPage newControlPage();

// The picture a new control shows until it is given one: a pale frame of 100 x 120 pixels.
QImage placeholderPhoto();

} // namespace lattix

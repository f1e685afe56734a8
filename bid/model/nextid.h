#pragma once

#include "platform/vb/error.h"
#include "platform/vb/numeric.h"

#include <limits>

namespace bidmodel {

// The largest counter of handed-out IDs a file may hold (of a library, a document's pages): beyond it no ID
// could follow, so a file holding more is damage.
constexpr vb::Long largestIDCount = std::numeric_limits<vb::Long>::max() - 1;

// The ID a new person, page or library entry takes after the counter of IDs handed out. The largest Long is
// never handed out, so that every counter the programs write is one their readers take; at largestIDCount the
// add raises overflow (6), before anything changes.
inline vb::Long nextID(vb::Long counter)
{
    if (counter >= largestIDCount)
        throw vb::RuntimeError(vb::ErrorNumber::Overflow);
    return counter + 1;
}

} // namespace bidmodel

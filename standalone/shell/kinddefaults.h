#pragma once

#include "standalone/shell/programdescriptor.h"

#include "baset/maps/pagemaps.h"

namespace standaloneshell {

// Takes a bid page kind's own values into the program: its page nodes' pictures (the bid's page trees) and a
// new document's font sizes and offsets (the page settings each kind starts with), so no program types them
// again.
void takeKindDefaults(ProgramDescriptor &program, pagemaps::PageKind kind);

} // namespace standaloneshell

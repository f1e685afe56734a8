#pragma once

#include "standalone/shell/programdescriptor.h"

// Fundara, the fund-use estimate program: the shell with the fund-use kind.
namespace fundara {

const standaloneshell::ProgramDescriptor &descriptor();

} // namespace fundara

#pragma once

#include "platform/vb/numeric.h"

#include <QString>

namespace biddocument {

// The file of a grid kind's empty page in the Baset folder beside the program ("Mach.111"); empty for any
// other kind.
QString gridTemplateFile(vb::Long pageKind);

} // namespace biddocument

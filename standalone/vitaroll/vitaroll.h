#pragma once

#include "standalone/shell/programdescriptor.h"

namespace widgets {
class TreeNode;
}
namespace standaloneshell {
class frmChild;
}

// Vitaroll, the personnel-resume program: the shell with the person kind.
namespace vitaroll {

// The program's values: its row of the paged programs' table with its library's commands and window.
const standaloneshell::ProgramDescriptor &descriptor();

// The person of a person node into the personnel library; the root or any other node hands over nothing.
void AddNodeToModel(standaloneshell::frmChild &window, const widgets::TreeNode &Node);

} // namespace vitaroll

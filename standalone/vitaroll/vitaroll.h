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

// The program's values: base files, ini file, file kind and dialogs, tree, new-document settings, bands and
// its own commands.
const standaloneshell::ProgramDescriptor &descriptor();

// Every band and tool of the main window.
QList<toolbar::BandLayout> bands();

// The person of a person node into the personnel library; the root or any other node hands over nothing.
void AddNodeToModel(standaloneshell::frmChild &window, const widgets::TreeNode &Node);

} // namespace vitaroll

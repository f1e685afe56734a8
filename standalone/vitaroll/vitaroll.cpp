/*
 * Extends the shared paged-program descriptor with the person kind, the commands for the personnel
 * library and the library's window. Both copying commands pass tree nodes through AddNodeToModel,
 * which lets only person nodes by and hands the window the ID kept in the node's tag.
 */
#include "standalone/vitaroll/vitaroll.h"

#include "standalone/vitaroll/personkind.h"
#include "standalone/shell/frmchild.h"
#include "standalone/shell/pagedprograms.h"
#include "standalone/shell/programlibrary.h"
#include "standalone/shell/toolcommands.h"

#include "platform/widgets/tree.h"

using namespace Qt::StringLiterals;

namespace vitaroll {

namespace {

using standaloneshell::frmChild;
using standaloneshell::onActiveWindow;

// Both the root node's own key and the prefix that a person node's key must carry.
const QString rootKey = u"RenYuan"_s;

// Every person node in the order of the tree's node collection, each into the library.
void addAllNodesToModel(frmChild &window)
{
    // The nodes are copied first, so the adding walks a list of its own and not the tree's
    // collection.
    QList<widgets::TreeNode::Pointer> nodes;
    for (const auto &node : window.tree().Nodes())
        nodes << node;
    for (const auto &node : nodes) {
        if (node->Key() != rootKey)
            AddNodeToModel(window, *node);
    }
}

standaloneshell::ProgramDescriptor makeDescriptor()
{
    standaloneshell::ProgramDescriptor program = standaloneshell::pagedProgramDescriptor(
        standaloneshell::PagedProgram::Vitaroll, [] { return std::make_unique<PersonKind>(); });
    program.commands << onActiveWindow(u"AddToModel"_s,
                                       [](frmChild &window) {
                                           if (const auto node = window.tree().SelectedItem())
                                               AddNodeToModel(window, *node);
                                       })
                     << onActiveWindow(u"AddAllToModel"_s, addAllNodesToModel)
                     << standaloneshell::manageLibraryCommand();
    program.newLibraryWindow = standaloneshell::libraryWindowMaker<bidlibraries::PersonLibraryKind>(u"Staff"_s);
    return program;
}

} // namespace

const standaloneshell::ProgramDescriptor &descriptor()
{
    static const standaloneshell::ProgramDescriptor program = makeDescriptor();
    return program;
}

void AddNodeToModel(frmChild &window, const widgets::TreeNode &Node)
{
    // The key must be longer than the prefix: "RenYuan5" passes, while "RenYuan" alone is the
    // root.
    if (!Node.Key().startsWith(rootKey) || Node.Key() == rootKey)
        return;
    // An empty tag becomes ID 0, which the person kind takes as no person.
    window.AddPageToModel(Node.Tag().isEmpty() ? 0 : Node.Tag().toLong());
}

} // namespace vitaroll

#pragma once

#include "platform/binfile/stream.h"
#include "platform/widgets/tree.h"

#include <QString>

// The page-tree sections: a Long count and that many tree-node records. They chain with the other sections
// under the same rules (start position given, next position returned, one spare byte between sections).
namespace bidfiles {

// Every node of the tree, a chain of siblings at a time and every parent before its children. A node's image is
// stored as its index in the tree's image list (also when it was given by key), its selected image as that index
// plus 1. A node whose image is not in the tree's image list fails (35601) before anything is written.
vb::Long SaveTreeNodes(const widgets::Tree &Tree, const QString &FileName, vb::Long Position);
// Replaces every node of the tree with those of the section, restoring order, texts, tags with their type,
// images and expansion. The whole section is read and checked first (counts, parents named before their
// children, unique keys, images in the tree's image list when it has one); a damaged one fails with a FormatError
// naming the position and the tree stays as it was.
vb::Long LoadTreeNodes(widgets::Tree &Tree, const QString &FileName, vb::Long Position);
// The branch of a paged kind: its group node (images 1 and 1) and the group's direct children (images 1 and 2),
// whatever images they show; grandchildren are not stored.
vb::Long SaveNodeBranch(const widgets::TreeNode &Node, const QString &FileName, vb::Long Position);

// The same on an open stream at its current position.
void writeTreeNodes(binfile::Stream &stream, const widgets::Tree &tree);
void readTreeNodes(binfile::Stream &stream, widgets::Tree &tree);
void writeNodeBranch(binfile::Stream &stream, const widgets::TreeNode &group);

} // namespace bidfiles

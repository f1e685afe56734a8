/*
 * Stores page trees as a count followed by flat records that name their parent by key. Both
 * directions go through a list of records: writing gathers them all before the first byte, and
 * reading checks them all before the tree is cleared. Parents must come before their children,
 * since the tree is rebuilt by adding the records in order. A branch is written more simply,
 * straight from the group node and with fixed images. The functions taking a file name wrap the
 * stream ones through runSection.
 */
#include "bid/files/treesections.h"

#include "bid/files/records.h"
#include "bid/files/sectionfile.h"

#include "platform/vb/error.h"

#include <QSet>

#include <vector>

using namespace Qt::StringLiterals;

namespace bidfiles {

using binfile::Stream;

namespace {

constexpr qint64 minTreeNodeBytes = 14;

// An empty parentKey marks a top-level node. The values are given by position, so they must follow
// the field order of TreeNodeRecord.
TreeNodeRecord recordOf(const widgets::TreeNode &node, QString parentKey, vb::Integer image,
                        vb::Integer selectedImage)
{
    return {node.Text(), node.Tag(), node.Key(), node.Expanded(), std::move(parentKey), image, selectedImage};
}

// Looks the image up in the list, so an image given by key is stored as a number too: index 3
// gives 3 and 4. A tree without an image list fails here at its first node.
TreeNodeRecord recordOf(const widgets::TreeNode &node, const widgets::ImageList *images)
{
    const widgets::ImageList::ListImage *image = images ? images->ListImages(node.Image()) : nullptr;
    if (!image)
        throw vb::RuntimeError(widgets::ErrorNumber::ElementNotFound,
                               u"节点“%1”的图标不在树的图像列表中"_s.arg(node.Key()), {});
    const auto parent = node.Parent();
    return recordOf(node, parent ? parent->Key() : QString(), vb::toInteger(image->Index),
                    vb::toInteger(image->Index + 1));
}

} // namespace

void writeTreeNodes(Stream &s, const widgets::Tree &tree)
{
    // Gather first, so a node that cannot be stored fails before anything is written. A chain of siblings is
    // written when its first member is met and marked by its parent (nullptr for the top level), which also holds
    // for nodes without a key; every node is visited a fixed number of times.
    std::vector<TreeNodeRecord> records;
    records.reserve(size_t(tree.Nodes().Count()));
    QSet<const widgets::TreeNode *> chainsWritten;
    // Say A and B are top-level, C is a child of A, and the nodes are met as A, C, B. A writes the
    // chain A, B; C writes its own chain; B is skipped because the top level is already marked.
    // The records are A, B, C.
    for (const auto &node : tree.Nodes()) {
        const auto parent = node->Parent();
        if (chainsWritten.contains(parent.get()))
            continue;
        chainsWritten.insert(parent.get());
        for (const widgets::TreeNode *sibling : parent ? parent->childNodes() : tree.Nodes().roots())
            records.push_back(recordOf(*sibling, tree.ImageList().get()));
    }
    s.putLong(vb::Long(records.size()));
    for (const TreeNodeRecord &record : records)
        writeRecord(s, record);
}

void readTreeNodes(Stream &s, widgets::Tree &tree)
{
    const vb::Long count =
        detail::getItemCount(s, minTreeNodeBytes, detail::limits::treeNodes, u"节点数"_s);
    std::vector<TreeNodeRecord> records;
    QSet<QString> keys; // case-folded, as the tree compares them
    const widgets::ImageList *images = tree.ImageList().get();
    for (vb::Long i = 0; i < count; ++i) {
        // The record's start, taken before reading, so that the errors below point at the record
        // at fault and not at the byte after it.
        const qint64 at = s.position();
        auto record = readRecord<TreeNodeRecord>(s);
        // A node must show an image of the list, or the tree could not be saved again.
        if (images && !images->ListImages(record.Image))
            s.failAt(at, u"节点“%1”的图标 %2 不在图像列表中"_s.arg(record.Key).arg(record.Image));
        // The set holds only the keys of earlier records, and a record's own key is added further
        // down, so a node naming itself or a later node as parent is refused.
        if (!record.ParentKey.isEmpty() && !keys.contains(record.ParentKey.toCaseFolded()))
            s.failAt(at, u"节点“%1”的父节点“%2”不在它之前"_s.arg(record.Key, record.ParentKey));
        // Nodes without a key are exempt from the uniqueness rule, so several may occur.
        if (!record.Key.isEmpty()) {
            if (keys.contains(record.Key.toCaseFolded()))
                s.failAt(at, u"节点关键字“%1”重复"_s.arg(record.Key));
            keys.insert(record.Key.toCaseFolded());
        }
        records.push_back(std::move(record));
    }

    widgets::TreeNodes &nodes = tree.Nodes();
    // The first change to the tree; every record has passed by now, and an earlier failure leaves
    // the old nodes in place.
    nodes.Clear();
    for (const TreeNodeRecord &r : records) {
        const vb::Variant image(r.Image);
        const vb::Variant selectedImage(r.SelectedImage);
        const auto node = r.ParentKey.isEmpty()
                              ? nodes.Add(r.Key, r.Text, image, selectedImage)
                              : nodes.Add(r.ParentKey, widgets::Relationship::Child, r.Key, r.Text, image,
                                          selectedImage);
        node->setExpanded(r.Expanded);
        node->setTag(r.Tag);
    }
}

void writeNodeBranch(Stream &s, const widgets::TreeNode &group)
{
    // The group counts as well: with three children the count is 4, and the loop below must write
    // exactly that many records.
    s.putLong(group.Children() + 1);
    // The image numbers are passed in, so a branch needs no image list and cannot fail for an icon
    // missing from one.
    writeRecord(s, recordOf(group, QString(), 1, 1));
    for (auto child = group.Child(); child; child = child->Next())
        writeRecord(s, recordOf(*child, group.Key(), 1, 2));
}

vb::Long SaveTreeNodes(const widgets::Tree &Tree, const QString &FileName, vb::Long Position)
{
    return detail::runSection(FileName, Position, true, [&](Stream &s) { writeTreeNodes(s, Tree); });
}

// The false flag marks a load; both saving functions pass true.
vb::Long LoadTreeNodes(widgets::Tree &Tree, const QString &FileName, vb::Long Position)
{
    return detail::runSection(FileName, Position, false, [&](Stream &s) { readTreeNodes(s, Tree); });
}

vb::Long SaveNodeBranch(const widgets::TreeNode &Node, const QString &FileName, vb::Long Position)
{
    return detail::runSection(FileName, Position, true, [&](Stream &s) { writeNodeBranch(s, Node); });
}

} // namespace bidfiles

/*
 * Checks how a tree of nodes is stored as a file section and read back: a count, then one record
 * per node, with siblings together and parents ahead of their children. The fixture gives each
 * test a fresh four-node tree and a path in its own temporary directory; a test saves at position
 * 333, then inspects the raw records or loads them into a tree. Hand-built sections, some of them
 * damaged, test what the reader accepts and refuses. Positions count from 1, and a save or load
 * returns the position one spare byte past the section's end.
 */
#include "bid/files/treesections.h"

#include "bid/files/records.h"

#include "tests/support/bytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace bidfiles;
using namespace widgets;
using testbytes::hex;

namespace {

// Counted from 1, so the section's first byte has the file offset 332.
constexpr vb::Long start = 333;

std::shared_ptr<ImageList> imagesOneTo(int count)
{
    auto images = std::make_shared<ImageList>();
    // Image 16 alone gets a key, so with 16 or more images a node can name that image by number or
    // as "machine".
    for (int i = 1; i <= count; ++i)
        images->Add(i == 16 ? u"machine"_s : QString());
    return images;
}

QStringList keysInAddingOrder(const Tree &tree)
{
    // Follows the node collection, not the parent and sibling links: the fixture's tree gives
    // JiXie, JiXie1, TiaoJia, JiXie2, though JiXie2 stands right after JiXie1.
    QStringList keys;
    for (const auto &node : tree.Nodes())
        keys << node->Key();
    return keys;
}

// The records of a section, read back for inspection.
std::vector<TreeNodeRecord> recordsIn(const QByteArray &section)
{
    std::vector<TreeNodeRecord> records;
    testbytes::readFrom(section, [&](binfile::Stream &s) {
        const vb::Long count = s.getLong();
        for (vb::Long i = 0; i < count; ++i)
            records.push_back(readRecord<TreeNodeRecord>(s));
        // Bytes left over would mean that the stored count and the records disagree, so callers
        // must pass exactly one section.
        EXPECT_TRUE(s.atEnd());
    });
    return records;
}

class TreeSection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tree.setImageList(imagesOneTo(27));
        // A machinery group as a new bid has it, then a second page added later and a one-page kind.
        auto group = tree.Nodes().Add(u"JiXie"_s, u"表3"_s, vb::Integer(12), vb::Integer(12));
        group->setTag(vb::Integer(-1));
        group->setExpanded(true);
        tree.Nodes().Add(u"JiXie"_s, Relationship::Child, u"JiXie1"_s, u"机械页1"_s, vb::Integer(16),
                         vb::Integer(17))->setTag(vb::Integer(1));
        tree.Nodes().Add(u"TiaoJia"_s, u"表9"_s, vb::Integer(5), vb::Integer(5))->setTag(vb::Integer(-1));
        // Added last but placed right after JiXie1, so adding order and sibling order differ. Its
        // image goes by key and its tag is a Long, where the other nodes use numbers and Integers.
        tree.Nodes().Add(u"JiXie1"_s, Relationship::Next, u"JiXie2"_s, u"机械页2"_s, u"machine"_s,
                         vb::Integer(17))->setTag(vb::Long(2));
    }

    QString path() const { return dir.filePath(u"bid.bdx"_s); }
    QByteArray contents() const
    {
        QFile file(path());
        // Not an ASSERT, which can only be used in a function returning void.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    void setContents(const QByteArray &bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // Leaves out the spare byte. With one 19-byte record the section has 4 + 19 = 23 bytes and
    // next is 333 + 23 + 1 = 357; the length taken is 357 - 1 - 333 = 23.
    QByteArray section(vb::Long next) const { return contents().mid(start - 1, next - 1 - start); }

    QTemporaryDir dir;
    Tree tree;
};

TEST_F(TreeSection, SiblingChainsStandTogetherParentsFirst)
{
    const vb::Long next = SaveTreeNodes(tree, path(), start);
    const auto records = recordsIn(section(next));
    // Stops the test on a wrong size, since the lines below index up to record 3.
    ASSERT_EQ(records.size(), 4u);
    const QString order[] = {u"JiXie"_s, u"TiaoJia"_s, u"JiXie1"_s, u"JiXie2"_s};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(records[i].Key, order[i]);
    EXPECT_TRUE(records[0].ParentKey.isEmpty());
    EXPECT_EQ(records[2].ParentKey, u"JiXie"_s);
    EXPECT_EQ(records[3].Image, 16) << "an image given by key is stored as its index";
    EXPECT_EQ(records[3].SelectedImage, 17);
    EXPECT_EQ(records[0].SelectedImage, 13) << "the selected image is always the image plus 1";
    EXPECT_EQ(records[3].Tag, vb::Variant(vb::Long(2)));
    EXPECT_TRUE(records[0].Expanded);
}

TEST_F(TreeSection, ARoundTripRestoresTheTree)
{
    const vb::Long next = SaveTreeNodes(tree, path(), start);
    Tree read;
    read.setImageList(tree.ImageList());
    // A node from before the load, to show that loading replaces the tree's contents and does not
    // add to them.
    read.Nodes().Add(u"Old"_s, u"旧"_s);
    ASSERT_EQ(LoadTreeNodes(read, path(), start), next);

    // A loaded tree has its nodes added in stored order, so TiaoJia now comes before JiXie1.
    EXPECT_EQ(keysInAddingOrder(read), (QStringList{u"JiXie"_s, u"TiaoJia"_s, u"JiXie1"_s, u"JiXie2"_s}));
    EXPECT_EQ(read.Nodes().Item(u"Old"_s), nullptr);
    const auto group = read.Nodes().Item(u"JiXie"_s);
    EXPECT_EQ(group->Text(), u"表3"_s);
    EXPECT_TRUE(group->Expanded());
    EXPECT_EQ(group->Tag(), vb::Variant(vb::Integer(-1)));
    EXPECT_EQ(group->Image(), vb::Variant(vb::Integer(12)));
    EXPECT_EQ(group->SelectedImage(), vb::Variant(vb::Integer(13)));
    EXPECT_EQ(group->Child()->Key(), u"JiXie1"_s);
    EXPECT_EQ(group->Child()->Next()->Key(), u"JiXie2"_s);
    const auto page = read.Nodes().Item(u"JiXie2"_s);
    EXPECT_EQ(page->Text(), u"机械页2"_s);
    EXPECT_EQ(page->Tag(), vb::Variant(vb::Long(2)));
    EXPECT_EQ(page->Image(), vb::Variant(vb::Integer(16)));
    EXPECT_EQ(read.Nodes().Item(u"JiXie1"_s)->Tag(), vb::Variant(vb::Integer(1)));
    EXPECT_EQ(read.Nodes().Item(u"TiaoJia"_s)->Parent(), nullptr);
    EXPECT_FALSE(read.Nodes().Item(u"TiaoJia"_s)->Expanded());

    // Written again, the restored tree gives the same section.
    EXPECT_EQ(SaveTreeNodes(read, path(), next), next + (next - start));
    // Reads to the end of the file, so it also shows that nothing is written after the last
    // record.
    EXPECT_EQ(contents().mid(next - 1), section(next));
}

TEST_F(TreeSection, AMovedNodeKeepsItsNewPlace)
{
    // Moving page 2 up: removed and added again before page 1, so it is the last node added.
    tree.Nodes().Remove(u"JiXie2"_s);
    tree.Nodes().Add(u"JiXie1"_s, Relationship::Previous, u"JiXie2"_s, u"机械页2"_s, vb::Integer(16),
                     vb::Integer(17));
    SaveTreeNodes(tree, path(), start);
    Tree read;
    LoadTreeNodes(read, path(), start);
    EXPECT_EQ(read.Nodes().Item(u"JiXie"_s)->Child()->Key(), u"JiXie2"_s);
}

TEST_F(TreeSection, OneTopLevelNode)
{
    Tree single;
    single.setImageList(imagesOneTo(10));
    single.Nodes().Add(u"ZongTi"_s, u"施组 表7"_s, vb::Integer(10), vb::Integer(10))->setTag(vb::Integer(-1));
    const vb::Long next = SaveTreeNodes(single, path(), start);
    // Compares whole bytes: the count 1 as a little-endian Long, then the record. Image 10 is the
    // last in the list, so the stored selected image 11 lies outside it and the save still
    // succeeds.
    EXPECT_EQ(section(next), hex("01000000") + testbytes::written([](binfile::Stream &s) {
                                 writeRecord(s, TreeNodeRecord{u"施组 表7"_s, vb::Integer(-1), u"ZongTi"_s, false,
                                                               {}, 10, 11});
                             }));
}

TEST_F(TreeSection, ANodeWithoutAListedImageFailsBeforeWriting)
{
    // 400 bytes reach past position 333, so a partly written section would show as changed bytes.
    setContents(QByteArray(400, 'x'));
    tree.Nodes().Add(u"Odd"_s, u"无图"_s, vb::Integer(40), vb::Integer(40));
    try {
        SaveTreeNodes(tree, path(), start);
        FAIL() << "an image outside the list must fail";
    } catch (const vb::RuntimeError &e) {
        EXPECT_EQ(e.number(), ErrorNumber::ElementNotFound);
    }
    EXPECT_EQ(contents(), QByteArray(400, 'x'));
}

TEST_F(TreeSection, TheBranchOfAKind)
{
    // A grandchild of the group, which the branch must leave out.
    tree.Nodes().Add(u"JiXie1"_s, Relationship::Child, u"JiXie1a"_s, u"孙"_s, vb::Integer(16), vb::Integer(17));
    const vb::Long next = SaveNodeBranch(*tree.Nodes().Item(u"JiXie"_s), path(), start);
    const auto records = recordsIn(section(next));
    ASSERT_EQ(records.size(), 3u) << "the group and its two direct children";
    EXPECT_EQ(records[0].Key, u"JiXie"_s);
    EXPECT_TRUE(records[0].ParentKey.isEmpty());
    // A branch stores fixed images, 1 and 1 for the group and 1 and 2 for its children, whatever
    // the tree's own nodes show (12 and 16 here).
    EXPECT_EQ(records[0].Image, 1);
    EXPECT_EQ(records[0].SelectedImage, 1);
    EXPECT_EQ(records[0].Tag, vb::Variant(vb::Integer(-1)));
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(records[i].ParentKey, u"JiXie"_s);
        EXPECT_EQ(records[i].Image, 1);
        EXPECT_EQ(records[i].SelectedImage, 2);
    }
    EXPECT_EQ(records[2].Key, u"JiXie2"_s);

    // The tree-node reader reads a branch unchanged.
    Tree read;
    EXPECT_EQ(LoadTreeNodes(read, path(), start), next);
    EXPECT_EQ(read.Nodes().Item(u"JiXie"_s)->Children(), 2);

    const auto empty = tree.Nodes().Item(u"TiaoJia"_s);
    const vb::Long alone = SaveNodeBranch(*empty, path(), start);
    // This save reuses the file of the longer branch; cutting at the returned position keeps any
    // bytes after the shorter section out of the read.
    EXPECT_EQ(recordsIn(section(alone)).size(), 1u);
}

struct TreeDamage
{
    const char *what;
    QByteArray section;
    qint64 failsAt; // within the section, counted from 1
};

// The count is given apart from the records so that a section can declare more nodes than it
// stores.
QByteArray treeSection(vb::Long count, std::initializer_list<TreeNodeRecord> records)
{
    return testbytes::written([&](binfile::Stream &s) {
        s.putLong(count);
        for (const TreeNodeRecord &record : records)
            writeRecord(s, record);
    });
}

TEST_F(TreeSection, DamagedSectionsFailAtTheirPositionAndLeaveTheTree)
{
    // Text takes 4 bytes, Tag 4, Key 3, Expanded 2, ParentKey 2 and the two images 2 each. After
    // the 4-byte count a second record therefore starts at byte 4 + 19 + 1 = 24.
    const TreeNodeRecord a{u"甲"_s, vb::Integer(-1), u"A"_s, true, {}, 1, 2};   // 19 bytes
    const TreeNodeRecord orphan{u"孤"_s, vb::Long(1), u"A1"_s, false, u"B"_s, 16, 17};
    // Differs from the first key only in case, which still counts as the same key.
    const TreeNodeRecord again{u"重"_s, vb::Long(1), u"a"_s, false, {}, 1, 2};
    // The fixture's list ends at image 27.
    const TreeNodeRecord unlisted{u"图"_s, vb::Long(1), u"C"_s, false, {}, 28, 29};
    QByteArray unknownTag = treeSection(1, {a});
    unknownTag.replace(4 + 4, 2, hex("0D00")); // the Tag's type code
    // A bad parent, key or image is reported at the start of its record, a bad tag at its type
    // code and an impossible count at byte 1. The 50001 zero-filled records of 14 bytes give that
    // count enough data, so the limit on nodes is what refuses it. Cutting at 20 bytes leaves one
    // of the two bytes of Image, which starts at byte 20.
    const TreeDamage cases[] = {
        {"a parent not stored before", treeSection(2, {a, orphan}), 24},
        {"a key given twice", treeSection(2, {a, again}), 24},
        {"an image outside the list", treeSection(2, {a, unlisted}), 24},
        {"an unknown tag type", unknownTag, 9},
        {"more nodes than the file holds", treeSection(3, {a}), 1},
        {"more nodes than a tree holds", treeSection(50001, {}) + QByteArray(50001 * 14, '\0'), 1},
        {"truncated", treeSection(1, {a}).left(20), 20}, // inside Image
    };
    for (const TreeDamage &c : cases) {
        setContents(QByteArray(start - 1, '\0') + c.section);
        try {
            LoadTreeNodes(tree, path(), start);
            ADD_FAILURE() << c.what << " must be refused";
        } catch (const binfile::FormatError &e) {
            // Turns the place within the section into a file position: 24 becomes 332 + 24 = 356.
            EXPECT_EQ(e.position(), start - 1 + c.failsAt) << c.what;
            EXPECT_EQ(e.fileName(), path());
        }
        // The target keeps its original adding order after each refusal, so the same tree serves
        // the next case.
        EXPECT_EQ(keysInAddingOrder(tree), (QStringList{u"JiXie"_s, u"JiXie1"_s, u"TiaoJia"_s, u"JiXie2"_s}))
            << c.what;
    }
}

} // namespace

namespace {

TEST_F(TreeSection, ACountOfZeroOrLessReadsAsAnEmptyTree)
{
    setContents(QByteArray(start - 1, '\0') + treeSection(-1, {}));
    // Four bytes of count and the spare byte make 5. The fixture's four nodes are gone afterwards,
    // so a count below zero still clears the tree.
    EXPECT_EQ(LoadTreeNodes(tree, path(), start), start + 5);
    EXPECT_EQ(tree.Nodes().Count(), 0);
}

// Siblings added before, after and among each other, and removed, keep their places for the walk of a save.
TEST_F(TreeSection, SiblingsInsertedAndRemovedAreStoredInTheirOrder)
{
    // The children go from 1, 2 to 1, 3, 2, then 0, 1, 3, 2, and removing page 1 leaves 0, 3, 2.
    // Page 1 must stay until page 0 has been placed before it, and its removal has to join 0 and 3
    // in both directions.
    tree.Nodes().Add(u"JiXie2"_s, Relationship::Previous, u"JiXie3"_s, u"机械页3"_s, vb::Integer(16), vb::Integer(17));
    tree.Nodes().Add(u"JiXie1"_s, Relationship::Previous, u"JiXie0"_s, u"机械页0"_s, vb::Integer(16), vb::Integer(17));
    tree.Nodes().Remove(u"JiXie1"_s);
    SaveTreeNodes(tree, path(), start);
    QStringList keys;
    // The file holds just this section, so everything from its start can be read without the
    // returned position.
    for (const TreeNodeRecord &record : recordsIn(contents().mid(start - 1)))
        keys << record.Key;
    EXPECT_EQ(keys, (QStringList{u"JiXie"_s, u"TiaoJia"_s, u"JiXie0"_s, u"JiXie3"_s, u"JiXie2"_s}));
    EXPECT_EQ(tree.Nodes().Item(u"JiXie3"_s)->Next()->Key(), u"JiXie2"_s);
    EXPECT_EQ(tree.Nodes().Item(u"JiXie3"_s)->Previous()->Key(), u"JiXie0"_s);
}

} // namespace

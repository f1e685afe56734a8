// Gearoll's document file, against hand-built bytes: the frame, the header, the machinery section and the
// whole page tree, and the refusals of files it cannot take.
#include "standalone/gearoll/gearoll.h"
#include "standalone/gearoll/machinerykind.h"
#include "standalone/shell/documentfile.h"

#include "bid/files/fileframe.h"

#include "platform/binfile/file.h"
#include "platform/widgets/tree.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

const standaloneshell::ProgramDescriptor &program()
{
    return gearoll::descriptor();
}

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text));
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A document as a new window holds it: the root alone, the new-document settings, the grid's zoom 0.9.
struct Document
{
    bidfiles::SoleFileHeader header;
    std::unique_ptr<gearoll::MachineryKind> kind = std::make_unique<gearoll::MachineryKind>();
    std::unique_ptr<widgets::Tree> tree = standaloneshell::newPageTree(program());

    Document()
    {
        header.TitleFontSize = 16;
        header.SubTitleFontSize = 12;
        header.MainFontSize = 10;
        header.OffsetL = 1332.45f;
        header.OffsetT = 2466.45f;
        header.ZoomFactor = 0.9f;
        tree->Nodes().Add(u"JiXie"_s, u"表3 拟投入本合同工程的Gearoll表"_s, 1, 1);
    }
    // A page as the window adds it: the next ID, its node last under the root.
    bidmodel::MachinePage &addPage(vb::Long ID)
    {
        kind->PageCounter = ID;
        tree->Nodes()
            .Add(u"JiXie"_s, widgets::Relationship::Child, u"JiXie"_s + QString::number(ID),
                 kind->nodeText(ID), 1, 2)
            ->setTag(vb::Variant(ID));
        return *kind->MachinePages.Add(ID);
    }
    void save(const QString &path) const
    {
        bidfiles::SoleFileHeader h = header;
        h.PageCount = kind->PageCounter;
        standaloneshell::writeDocumentFile(path, program(), h, *kind, *tree);
    }
};

class DocumentFile : public testing::Test
{
protected:
    QString path(const QString &name = u"doc.QJX"_s) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// The root record as Gearoll writes it: its text, an empty tag, its key, not expanded, no parent, image 1 and
// selected image 2.
const QByteArray rootRecord = hex("1f00"
                                  "b1ed3320c4e2cdb6c8ebb1bebacfcdacb9a4b3ccb5c4476561726f6c6cb1ed"
                                  "0000"
                                  "0500") +
                              QByteArray("JiXie") + hex("0000" "0000" "0100" "0200");

TEST_F(DocumentFile, ANewDocumentSavedAtOnceIsTheFrameTheHeaderAnEmptySectionAndTheRoot)
{
    Document().save(path());
    QByteArray expected(167, '\0');
    expected += hex("e68f0d00");
    expected += QByteArray(28, '\0');
    // The header at 200: no pages issued, the three fonts not bold at 16, 12 and 10, the offsets, the zoom,
    // an empty contract section.
    expected += hex("00000000" "0000" "00008041" "0000" "00004041" "0000" "00002041" "668ea644" "33271a45" "6666663f"
                    "0000");
    expected += '\0'; // the spare byte at 236
    expected += hex("00000000");
    expected += '\0'; // the spare byte at 241
    expected += hex("01000000") + rootRecord;
    const QByteArray bytes = readAll(path());
    EXPECT_EQ(bytes.size(), 295);
    EXPECT_EQ(bytes.toHex(), expected.toHex());
}

TEST_F(DocumentFile, WithOneEmptyPageTheTreeStartsAt810)
{
    Document document;
    document.addPage(1);
    document.save(path());
    const QByteArray bytes = readAll(path());
    // The machinery section at 237: one page, its ID 1, 20 rows of 28 bytes each (IDs and Index 1 to 20).
    EXPECT_EQ(bytes.mid(236, 12).toHex(), hex("01000000" "01000000" "14000000").toHex());
    EXPECT_EQ(bytes.mid(248, 8).toHex(), hex("01000000" "01000000").toHex());
    EXPECT_EQ(bytes.at(808), '\0'); // the spare byte at 809
    EXPECT_EQ(bytes.mid(809, 4).toHex(), hex("02000000").toHex());
    EXPECT_EQ(bytes.mid(813, rootRecord.size()).toHex(), rootRecord.toHex());
    // The page's node: its text, a Long tag 1, its key, its parent, images 1 and 2.
    const QByteArray page = hex("0700" "bbfad0b5d2b331" "0300" "01000000" "0600") + QByteArray("JiXie1") +
                            hex("0000" "0500") + QByteArray("JiXie") + hex("0100" "0200");
    EXPECT_EQ(bytes.mid(813 + rootRecord.size()).toHex(), page.toHex());
}

TEST_F(DocumentFile, SavedOpenedAndSavedAgainTheBytesAreTheSame)
{
    Document document;
    document.header.HeTongDuan = u"三"_s;
    document.header.TitleFontBold = true;
    bidmodel::MachinePage &first = document.addPage(1);
    first.cJiXies.Item(1)->MC = u"挖掘机"_s;
    first.cJiXies.Item(20)->JinChangShiJian = u"2026年3月"_s;
    document.addPage(2);
    document.addPage(3).cJiXies.Item(5)->ShuLiang = u"4"_s;
    document.kind->MachinePages.Remove(2);
    document.tree->Nodes().Remove(u"JiXie2"_s);
    document.tree->Nodes().Item(u"JiXie"_s)->setExpanded(true);
    document.save(path(u"a.QJX"_s));

    standaloneshell::DocumentContent content = standaloneshell::readDocumentFile(path(u"a.QJX"_s), program());
    EXPECT_EQ(content.header.HeTongDuan, u"三"_s);
    EXPECT_TRUE(content.header.TitleFontBold);
    EXPECT_EQ(content.kind->PageCounter, 3); // the next page gets 4
    EXPECT_EQ(content.kind->pageTotal(), 2);
    const auto root = content.tree->Nodes().Item(u"JiXie"_s);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->SelectedImage().toLong(), 2);
    EXPECT_TRUE(root->Expanded());
    EXPECT_EQ(root->Child()->Key(), u"JiXie1"_s);
    EXPECT_EQ(root->Child()->Tag().toLong(), 1);
    auto &pages = static_cast<gearoll::MachineryKind &>(*content.kind).MachinePages;
    EXPECT_EQ(pages.Item(1)->cJiXies.Item(20)->JinChangShiJian, u"2026年3月"_s);
    EXPECT_EQ(pages.Item(3)->cJiXies.Item(5)->ShuLiang, u"4"_s);

    bidfiles::SoleFileHeader header = content.header;
    standaloneshell::writeDocumentFile(path(u"b.QJX"_s), program(), header, *content.kind, *content.tree);
    EXPECT_EQ(readAll(path(u"b.QJX"_s)).toHex(), readAll(path(u"a.QJX"_s)).toHex());
}

TEST_F(DocumentFile, TheCounterIsAtLeastTheHighestPageID)
{
    struct Case
    {
        vb::Long storedCounter;
        QList<vb::Long> pages;
        vb::Long counter;
    };
    const Case cases[] = {{1, {1, 3}, 3}, {7, {2}, 7}, {0, {}, 0}, {-4, {5}, 5}};
    for (const Case &c : cases) {
        Document document;
        for (const vb::Long ID : c.pages)
            document.addPage(ID);
        document.kind->PageCounter = c.storedCounter;
        document.save(path());
        EXPECT_EQ(standaloneshell::readDocumentFile(path(), program()).kind->PageCounter, c.counter)
            << c.storedCounter;
    }
}

enum class Reading { Read, Foreign, Damaged };

// What a file gives when read: another kind's file is refused before anything of it is read, a damaged one as
// a format error naming the file.
Reading reading(const QString &path)
{
    try {
        standaloneshell::readDocumentFile(path, program());
        return Reading::Read;
    } catch (const bidfiles::ForeignFileKind &error) {
        EXPECT_EQ(error.problem(), u"不可识别的文件格式！"_s);
        return Reading::Foreign;
    } catch (const binfile::FormatError &error) {
        EXPECT_EQ(error.fileName(), path);
        return Reading::Damaged;
    }
}

TEST_F(DocumentFile, FilesItCannotTakeAreRefused)
{
    Document document;
    document.addPage(1);
    document.addPage(2);
    document.save(path(u"good.QJX"_s));
    const QByteArray good = readAll(path(u"good.QJX"_s));
    const auto patched = [&](qsizetype at, const QByteArray &bytes) {
        QByteArray copy = good;
        copy.replace(at, bytes.size(), bytes);
        return copy;
    };
    const auto single = [](float value) {
        QByteArray bytes(4, '\0');
        std::memcpy(bytes.data(), &value, 4);
        return bytes;
    };
    struct Case
    {
        const char *what;
        QByteArray bytes;
        Reading reading;
    };
    const Case cases[] = {
        {"the persons' kind", patched(167, hex("e58f0d00")), Reading::Foreign},
        {"a project file", patched(167, hex("e08f0d00")), Reading::Foreign},
        {"too short to hold a kind", good.left(170), Reading::Foreign},
        {"a zoom of 0", patched(229, single(0)), Reading::Damaged},
        {"a negative title size", patched(205, single(-12)), Reading::Damaged},
        {"a main size that is no number", patched(217, single(NAN)), Reading::Damaged},
        {"a repeated page ID", patched(236 + 4 + 568, hex("01000000")), Reading::Damaged},
        {"more rows than a page has", patched(236 + 8, hex("15000000")), Reading::Damaged},
        {"a tree without the root", patched(813 + 37, QByteArray("Jixxx")), Reading::Damaged},
    };
    for (const Case &c : cases) {
        writeAll(path(u"bad.QJX"_s), c.bytes);
        EXPECT_EQ(reading(path(u"bad.QJX"_s)), c.reading) << c.what;
    }
    // Cut anywhere past the frame: refused, never read as a shorter document.
    for (qsizetype size = 172; size < good.size(); size += 7) {
        writeAll(path(u"cut.QJX"_s), good.left(size));
        EXPECT_EQ(reading(path(u"cut.QJX"_s)), Reading::Damaged) << size;
    }
}

} // namespace

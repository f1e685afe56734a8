// The single-sheet programs' document files against hand-built bytes: what a new document stores, what a
// saved one brings back, and the files they refuse.
#include "sheetfixture.h"

#include "standalone/cyclora/periodsheet.h"
#include "standalone/indexa/indexsheet.h"
#include "standalone/shell/newdocumentsettings.h"
#include "standalone/shell/sheetfile.h"
#include "standalone/weightra/weightsheet.h"

#include "bid/files/fileframe.h"

#include <QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;
using namespace sheetfixture;

namespace {

// The settings of a new document of the program, at its template's zoom.
bidfiles::SoleFileHeader newHeader(const standaloneshell::ProgramDescriptor &program, float zoom)
{
    // The settings come from the program's own defaults and the zoom from the caller, since it
    // differs between templates: 0.75 for Cyclora and 0.9 for the other two.
    bidfiles::SoleFileHeader header = bidfiles::SoleFileHeader::of(standaloneshell::newDocumentSettings(program));
    header.ZoomFactor = zoom;
    return header;
}

class SheetFile : public testing::Test
{
protected:
    QString path(const QString &name = u"doc.sheet"_s) const { return m_dir.filePath(name); }

    // Each test gets a fresh directory, which is removed together with its files when the fixture
    // is destroyed.
    QTemporaryDir m_dir;
};

// Fixes the file format byte by byte, so a changed field order or width shows up here even if
// writer and reader still agree with each other. The bytes are compared as hex so that a failure
// prints readable text.
TEST_F(SheetFile, ANewDocumentSavedAtOnceIsTheFrameTheHeaderAndThePresetRecords)
{
    struct Case
    {
        const standaloneshell::ProgramDescriptor &program;
        float zoom;
        QByteArray expected;
    };
    const Case cases[] = {{cyclora::descriptor(), 0.75f, newCycloraFile()},
                          {weightra::descriptor(), 0.9f, newWeightraFile()},
                          {indexa::descriptor(), 0.9f, newIndexaFile()}};
    for (const Case &c : cases) {
        // The new sheet is a temporary that lives until the call ends, which is long enough for it
        // to be written.
        standaloneshell::writeSheetFile(path(), c.program, newHeader(c.program, c.zoom), *c.program.newSheet());
        EXPECT_EQ(readAll(path()).toHex(), c.expected.toHex()) << c.program.name.toStdString();
    }
}

TEST_F(SheetFile, ThePageCountIsAlwaysZero)
{
    bidfiles::SoleFileHeader header = newHeader(weightra::descriptor(), 0.9f);
    // The 7 must not reach the file: the expected bytes are those of a new document, written with
    // the header's default count.
    header.PageCount = 7;
    standaloneshell::writeSheetFile(path(), weightra::descriptor(), header, *weightra::descriptor().newSheet());
    EXPECT_EQ(readAll(path()).toHex(), newWeightraFile().toHex());
}

// Every field of every record typed, saved and read back; a second save gives the same bytes.
TEST_F(SheetFile, SavedAndOpenedEveryRecordFieldComesBack)
{
    cyclora::PeriodSheet period;
    for (const auto &item : period.ZhouQiPage.ZhouQis) {
        // Every item gets values made from its ID, so swapped items would be noticed. Item 3 gets
        // 3.5, 第3项 and a Tag of 9.
        item->ShuLiang = u"%1.5"_s.arg(item->ID);
        item->Total = u"第%1项"_s.arg(item->ID);
        item->Tag = vb::Variant(vb::Long(item->ID * 3));
    }
    // A preset text is emptied on purpose: it has to come back empty, not as the preset a new
    // sheet starts with.
    period.ZhouQiPage.ZhouQis.Item(10)->XiangMu.clear();
    period.ZhouQiPage.ID = 4;
    weightra::WeightSheet weights;
    weights.ZhaoBiaoXiShu.GuDing = u"0.15"_s;
    // The weights are kept as text, so words that are no numbers must survive the file as they
    // are.
    weights.TouBiaoXiShu.HeJi = u"九十九"_s;
    weights.TouBiaoXiShu.RanLiao = u"abc"_s;
    indexa::IndexSheet index;
    index.JiQi.LaiYuan = u"省造价站"_s;
    index.JiQi.RiQi = u"2026年6月"_s;
    index.JiQi.HeJi.clear();

    bidfiles::SoleFileHeader header = newHeader(cyclora::descriptor(), 1.25f);
    header.HeTongDuan = u"十二"_s;
    header.MainFontBold = true;
    // The pairs hold references, so the three sheets are neither copied nor cut down to their base
    // class; they must outlive the loop.
    const std::pair<const standaloneshell::ProgramDescriptor &, const standaloneshell::SheetKind &> documents[] = {
        {cyclora::descriptor(), period}, {weightra::descriptor(), weights}, {indexa::descriptor(), index}};
    for (const auto &[program, sheet] : documents) {
        standaloneshell::writeSheetFile(path(u"a"_s), program, header, sheet);
        standaloneshell::SheetContent content = standaloneshell::readSheetFile(path(u"a"_s), program);
        EXPECT_EQ(content.header.HeTongDuan, u"十二"_s);
        EXPECT_TRUE(content.header.MainFontBold);
        EXPECT_EQ(content.header.ZoomFactor, 1.25f);
        // The second file is written from what was read, not from the original sheet. Equal bytes
        // then show that nothing stored was lost or altered in reading, without naming each field.
        standaloneshell::writeSheetFile(path(u"b"_s), program, content.header, *content.sheet);
        EXPECT_EQ(readAll(path(u"b"_s)).toHex(), readAll(path(u"a"_s)).toHex()) << program.name.toStdString();
    }

    // The last file written is Indexa's.
    const auto indexRead = standaloneshell::readSheetFile(path(u"a"_s), indexa::descriptor());
    // The cast relies on the file having been read with Indexa's descriptor. The reference points
    // into indexRead, which therefore has to stay alive while it is used.
    const bidmodel::JiQi &readIndex = static_cast<const indexa::IndexSheet &>(*indexRead.sheet).JiQi;
    EXPECT_EQ(readIndex.LaiYuan, u"省造价站"_s);
    EXPECT_EQ(readIndex.RiQi, u"2026年6月"_s);
    EXPECT_EQ(readIndex.HeJi, QString());

    // Written afresh, because the later programs in the loop have overwritten the Cyclora file at
    // the other path.
    standaloneshell::writeSheetFile(path(), cyclora::descriptor(), header, period);
    const auto readPeriod = standaloneshell::readSheetFile(path(), cyclora::descriptor());
    const bidmodel::ZhouQiPage &page = static_cast<const cyclora::PeriodSheet &>(*readPeriod.sheet).ZhouQiPage;
    EXPECT_EQ(page.ID, 4);
    EXPECT_EQ(page.ZhouQis.Item(3)->ShuLiang, u"3.5"_s);
    EXPECT_EQ(page.ZhouQis.Item(3)->Tag.toLong(), 9);
    EXPECT_EQ(page.ZhouQis.Item(10)->XiangMu, QString());
    EXPECT_EQ(page.ZhouQis.Item(10)->Total, u"第10项"_s);
}

// A section of two items overwrites the first two; the other eight keep their presets.
TEST_F(SheetFile, APeriodSectionWithFewerItemsKeepsTheOtherPresets)
{
    // The first item carries an ID of 7 and a few texts, the second an ID of 8 and empty texts
    // only. IDs unlike the presets' 1 and 2 show that a stored item replaces the whole preset, ID
    // included.
    const QByteArray items = hex("07000000" "0100" "41" "0200" "d6d0" "0000" "0100" "35" "0000" "0000" "0000" "0000"
                                 "0000") +
                             hex("08000000" "0000" "0000" "0000" "0000" "0000" "0000" "0000" "0000" "0000");
    // The section's count is 2, while a new sheet holds ten items, so the reader has to stop after
    // two and leave the rest.
    writeAll(path(), frameAndHeader("ee8f0d00", "7673a844", "754b1d45", "0000403f") + hex("00000000" "02000000") +
                         items);
    const auto content = standaloneshell::readSheetFile(path(), cyclora::descriptor());
    const bidmodel::ZhouQiPage &page = static_cast<const cyclora::PeriodSheet &>(*content.sheet).ZhouQiPage;
    // Checked with an assertion because the lines below reach for item 10.
    ASSERT_EQ(page.ZhouQis.Count(), 10);
    EXPECT_EQ(page.ZhouQis.Item(1)->ID, 7);
    EXPECT_EQ(page.ZhouQis.Item(1)->XuHao, u"A"_s);
    EXPECT_EQ(page.ZhouQis.Item(1)->XiangMu, u"中"_s);
    EXPECT_EQ(page.ZhouQis.Item(1)->DanWei, QString());
    EXPECT_EQ(page.ZhouQis.Item(1)->ShuLiang, u"5"_s);
    // An empty text in the file is a value too: it replaces the preset and does not let it show
    // through.
    EXPECT_EQ(page.ZhouQis.Item(2)->XiangMu, QString());
    // The first item that the file does not cover still has its own ID and text.
    EXPECT_EQ(page.ZhouQis.Item(3)->ID, 3);
    EXPECT_EQ(page.ZhouQis.Item(3)->XiangMu, u"路面基层"_s);
    EXPECT_EQ(page.ZhouQis.Item(10)->DanWei, u"片"_s);
}

// Foreign means the file is not of this program's kind; Damaged means the kind fits but the
// content cannot be taken.
enum class Reading { Read, Foreign, Damaged };

// Turns the outcome of a read into a value that a table can hold, and checks the message on the
// way: a foreign file is called unrecognised, a damaged one is named by its path. An exception of
// another type is not caught and fails the test.
Reading reading(const QString &path, const standaloneshell::ProgramDescriptor &program)
{
    try {
        standaloneshell::readSheetFile(path, program);
        return Reading::Read;
    } catch (const bidfiles::ForeignFileKind &error) {
        EXPECT_TRUE(error.description().contains(u"不可识别的文件格式！"_s)) << error.description().toStdString();
        return Reading::Foreign;
    } catch (const binfile::FormatError &error) {
        EXPECT_TRUE(error.description().contains(path)) << error.description().toStdString();
        return Reading::Damaged;
    }
}

TEST_F(SheetFile, FilesASheetCannotTakeAreRefused)
{
    QByteArray badZoom = newIndexaFile();
    // Overwrites the four bytes of the zoom with zeros and keeps the length, so every field after
    // it stays where it was.
    badZoom.replace(229, 4, hex("00000000"));
    QByteArray cut = newWeightraFile();
    // Three bytes off the end leave the frame and header whole, so the kind is recognised and the
    // reading fails later, in the last record.
    cut.chop(3);
    struct Case
    {
        const char *what;
        QByteArray bytes;
        const standaloneshell::ProgramDescriptor &program;
        Reading reading;
    };
    // The kind is judged before the content, so an empty file and one of 170 bytes are foreign,
    // not damaged. Eleven items are refused because the sheet has ten, though fewer are accepted.
    // The last case is a good file, which shows that the helper does not simply report every file
    // as refused.
    const Case cases[] = {
        {"a Weightra file in Cyclora", newWeightraFile(), cyclora::descriptor(), Reading::Foreign},
        {"a Cyclora file in Indexa", newCycloraFile(), indexa::descriptor(), Reading::Foreign},
        {"an empty file", {}, weightra::descriptor(), Reading::Foreign},
        {"too short for the kind", QByteArray(169, '\0') + hex("ec"), weightra::descriptor(), Reading::Foreign},
        {"eleven work items",
         frameAndHeader("ee8f0d00", "7673a844", "754b1d45", "0000403f") + hex("00000000" "0b000000") +
             presetPeriodItems(11),
         cyclora::descriptor(), Reading::Damaged},
        {"a zoom of 0", badZoom, indexa::descriptor(), Reading::Damaged},
        {"the bidder's weights cut", cut, weightra::descriptor(), Reading::Damaged},
        {"a new Cyclora file", newCycloraFile(), cyclora::descriptor(), Reading::Read},
    };
    for (const Case &c : cases) {
        // All cases use the same path, so each file has to be written just before it is read.
        writeAll(path(), c.bytes);
        EXPECT_EQ(reading(path(), c.program), c.reading) << c.what;
    }
}

} // namespace

// Gaugery as a user meets it: start-up and its base files, new documents, its bands and commands, and its
// documents saved and opened again.
#include "gaugeryfixture.h"

#include "bid/files/sections.h"
#include "tests/support/bytes.h"

#include "platform/binfile/filelock.h"

using namespace Qt::StringLiterals;

namespace {

// Follows the program from start-up through its menus to its files. The first tests check which
// base files it needs, what a new document holds and which tools the bands offer. The last one
// builds and reorders pages, saves them, compares bytes at fixed offsets, opens the file again and
// compares tree, collection and grid. Altered copies of that file then show what is refused.
TEST_F(GaugeryProgram, StartUpNeedsTheTemplateAndTheEditorTemplateButNeverTheLibrary)
{
    EXPECT_FALSE(startsWithout({u"YiQi.333"_s}));
    EXPECT_FALSE(startsWithout({u"YiQi.111"_s, u"YiQi.333"_s})); // one message
    EXPECT_TRUE(startsWithout({})); // no YiQi.000
}

TEST_F(GaugeryProgram, ANewDocumentIsTheRootAloneWithTheInstrumentPagesSettings)
{
    ASSERT_TRUE(start());
    EXPECT_TRUE(main().windowTitle().startsWith(u"Gaugery"_s));
    EXPECT_TRUE(window().Caption().startsWith(u"无标题文件"_s));
    EXPECT_EQ(nodes().Count(), 1);
    EXPECT_EQ(nodes().Item(u"YiQi"_s)->Text(), u"表4 拟配备本合同工程主要的材料试验、测量、质检仪器设备表"_s);
    EXPECT_EQ(window().PageSettings.OffsetT, 2565.673f);
    EXPECT_EQ(window().PageSettings.OffsetL, 1162.35f);
    EXPECT_EQ(window().PageSettings.TitleFontSize, 16.0f);
    EXPECT_FALSE(window().IsDirty);
}

TEST_F(GaugeryProgram, TheBandsAreTheTableOfThePagedProgramsWithGaugerysPopups)
{
    // The bands can be read before start(); only the commands checked at the end need the running
    // program.
    EXPECT_EQ(toolNames(u"Popup"_s),
              (QStringList{u"AddPageToModel"_s, u"AddAllToModel"_s, u"ManageModel"_s, u"—"_s, u"Delete"_s,
                           u"DeleteAllPage"_s, u"—"_s, u"Up"_s, u"Down"_s, u"—"_s, u"PrintAll"_s}));
    EXPECT_EQ(toolNames(u"Popup1"_s), (QStringList{u"AddSoleToModel"_s, u"AddPageToModel"_s, u"—"_s, u"Refresh"_s,
                                                   u"—"_s, u"SetBackProperty"_s}));
    const std::pair<QString, QString> captions[] = {
        {u"AddPageToModel"_s, u"添加本页至仪器库(&P)"_s}, {u"AddAllToModel"_s, u"全部添加到仪器库(&T)"_s},
        {u"ManageModel"_s, u"仪器库管理(&M)"_s},          {u"DeleteAllPage"_s, u"全部删除(&E)"_s},
        {u"PrintAll"_s, u"打印全部(&R)"_s},
    };
    for (const auto &[tool, caption] : captions)
        EXPECT_EQ(captionOn(u"Popup"_s, tool), caption) << tool.toStdString();
    EXPECT_EQ(captionOn(u"Popup1"_s, u"AddSoleToModel"_s), u"添加至仪器库(&A)"_s);
    EXPECT_EQ(captionOn(u"Popup1"_s, u"SetBackProperty"_s), u"页面属性(&T)"_s);
    EXPECT_EQ(captionOn(u"ChildmnuFile"_s, u"PrintAll"_s), u"打印全部(&R)"_s);

    ASSERT_TRUE(start());
    expectEveryToolHasACommand();
    EXPECT_FALSE(commandNames().contains(u"DeleteAllMan"_s));
}

TEST_F(GaugeryProgram, PagesSavedAndOpenedAgainAreTheSameAndTheFirstNodeIsShown)
{
    ASSERT_TRUE(start());
    const QString empty = saveAs(u"empty.QYQ"_s);
    EXPECT_EQ(m_picker.filesShown()[0].filter, u"Gaugery文件(*.QYQ)|*.QYQ"_s);
    const QByteArray bytes = testbytes::fileBytes(empty);
    // Offsets count from 0 and numbers are stored low byte first: 888807 is hex 0d8fe7, hence e7
    // 8f 0d 00.
    EXPECT_EQ(bytes.mid(167, 4).toHex(), QByteArray("e78f0d00"));         // 888807
    EXPECT_EQ(bytes.mid(221, 8).toHex(), QByteArray("334b9144c55a2045")); // OffsetL, OffsetT
    // No pages in the section, then at 241 a tree of one node, the root.
    EXPECT_EQ(bytes.mid(236, 4).toHex(), QByteArray("00000000"));
    EXPECT_EQ(bytes.mid(241, 4).toHex(), QByteArray("01000000"));
    EXPECT_EQ(bytes.right(4).toHex(), QByteArray("01000200"));

    addPages(3);
    bidmodel::cYiQi &row = *pages().Item(2)->cYiQis.Item(20);
    row.Index = u"40"_s;
    row.MC = u"压力试验机"_s;
    row.BeiZhu = u"租赁"_s;
    // The tree order runs 1, 2, 3, then 4, 1, 2, 3 after the insert and 4, 1, 2 after the
    // deletion; two moves up bring page 2 to the front.
    select(u"YiQi1"_s);
    window().InsertPage(); // page 4 before page 1, last in the collection
    select(u"YiQi3"_s);
    window().DeletePage();
    select(u"YiQi2"_s);
    click(u"Up"_s);
    click(u"Up"_s); // 2, 4, 1
    const QString saved = saveAs(u"pages.QYQ"_s);
    // The same section written alone from position 1. The returned position is two more than the
    // section's length, so end - 2 bytes are compared.
    const vb::Long end = bidfiles::SaveYiQiPages(pages(), path(u"section.bin"_s), 1);
    EXPECT_EQ(testbytes::fileBytes(saved).mid(236, end - 2).toHex(), testbytes::fileBytes(path(u"section.bin"_s)).toHex());

    reopen(saved);
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(childKeys(), (QStringList{u"YiQi2"_s, u"YiQi4"_s, u"YiQi1"_s}));
    QList<vb::Long> order;
    for (const auto &page : pages())
        order << page->ID;
    // The collection keeps the order in which pages were made, while the tree keeps the order they
    // were moved into; both must survive the file.
    EXPECT_EQ(order, (QList<vb::Long>{1, 2, 4}));
    // Page 2 is shown because its node comes first, not because of its ID.
    EXPECT_EQ(window().QG->TableID, 2);
    EXPECT_EQ(cellText(21, 1), u"40"_s);
    EXPECT_EQ(cellText(21, 2), u"压力试验机"_s);
    EXPECT_EQ(cellText(21, 6), u"租赁"_s);
    EXPECT_EQ(window().kind().PageCounter, 4);

    // Another program's file is not recognised.
    QByteArray persons = testbytes::fileBytes(saved);
    // Only the kind number changes, to 888805, so that alone must cause the refusal.
    persons.replace(167, 4, QByteArray::fromHex("e58f0d00"));
    testbytes::writeFileBytes(path(u"persons.QYQ"_s), persons);
    EXPECT_FALSE(opens(path(u"persons.QYQ"_s), true));
    // Held by another program: refused at the open.
    {
        // The lock is held to the end of this block, so the open runs while the file is taken.
        const binfile::FileLock elsewhere(saved);
        EXPECT_FALSE(opens(saved));
        EXPECT_TRUE(m_ui.boxes().last().title.endsWith(u"( FileOpen )"_s));
    }
    // More rows than a page has: refused, no window.
    QByteArray rows = testbytes::fileBytes(saved);
    // The row count of the first page follows the page count and the page's ID, 4 bytes each. Hex
    // 15 is 21, one more than the 20 rows allowed.
    rows.replace(236 + 8, 4, QByteArray::fromHex("15000000"));
    testbytes::writeFileBytes(path(u"rows.QYQ"_s), rows);
    EXPECT_FALSE(opens(path(u"rows.QYQ"_s)));
}

} // namespace

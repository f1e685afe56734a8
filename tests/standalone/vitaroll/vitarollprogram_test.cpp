// Vitaroll as a user meets it: start-up and its base files, new documents, its bands and commands, and its
// documents saved and opened again.
#include "vitarollfixture.h"

#include "bid/files/sections.h"
#include "tests/support/bytes.h"

#include <QMainWindow>

using namespace Qt::StringLiterals;

namespace {

// The program is run from start-up to exit, and both its windows and the bytes it writes are
// checked. Documents go out through saveAs() and come back through reopen() or opens(), at times
// with bytes changed in between to see what the reader accepts. The byte positions in these tests
// count from 0 and rest on the same layout: the kind at 167, the person counter at 199 and the
// persons' section at 236. Tests that need a running program call start() first, and whatever
// start-up reads must be in place before that.
TEST_F(VitarollProgram, StartUpTestsTheRequiredFilesInOrderAndNeverTheLibrary)
{
    EXPECT_FALSE(startsWithout({u"Staff.222"_s}));
    EXPECT_FALSE(startsWithout({u"Staff.111"_s, u"Staff.333"_s})); // one message, for the first
    EXPECT_FALSE(startsWithout({u"Staff.333"_s}));
    EXPECT_TRUE(startsWithout({})); // no Staff.000 either
}

TEST_F(VitarollProgram, NewDocumentsAreNumberedForTheWholeRunAndStartOnTheBareTemplate)
{
    ASSERT_TRUE(start());
    EXPECT_TRUE(main().windowTitle().startsWith(u"Vitaroll表"_s));
    const QString first = window().Caption();
    ASSERT_TRUE(first.startsWith(u"无标题文件"_s));
    // "无标题文件" is five characters long, so the number begins at index 5. It is read rather than
    // assumed to be 1, because numbering runs on through the whole process and other tests may
    // have made documents before.
    const int number = first.mid(5).toInt();
    EXPECT_EQ(nodes().Count(), 1);
    EXPECT_EQ(nodes().Item(u"RenYuan"_s)->Text(), u"表2 拟在本合同工程任职的Vitaroll表"_s);
    EXPECT_EQ(window().kind().pageTotal(), 0);
    EXPECT_EQ(window().kind().PageCounter, 0);
    const bidmodel::PageBack &settings = window().PageSettings;
    EXPECT_EQ(settings.OffsetT, 2664.9f);
    EXPECT_EQ(settings.OffsetL, 1353.459f);
    EXPECT_EQ(settings.TitleFontSize, 16.0f);
    EXPECT_EQ(settings.SubTitleFontSize, 12.0f);
    EXPECT_EQ(settings.MainFontSize, 10.0f);
    EXPECT_FALSE(window().IsDirty);
    click(u"New"_s);
    EXPECT_EQ(window().Caption(), u"无标题文件"_s + QString::number(number + 1));
    window().parentWidget()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    click(u"New"_s);
    // The closed document doesn't give its number back: after n and n + 1 the next is n + 2,
    // although just one window was open in between.
    EXPECT_EQ(window().Caption(), u"无标题文件"_s + QString::number(number + 2));
}

// A dash in these lists is a separator, so order and grouping are checked along with the names.
// Captions belong to a tool on its band, not to the name alone: SetBackProperty reads 页面属性 on
// Popup1 and 表格属性 on barStandard.
TEST_F(VitarollProgram, TheBandsAreTheTableOfThePagedProgramsWithVitarollsPopups)
{
    EXPECT_EQ(toolNames(u"Popup"_s),
              (QStringList{u"AddToModel"_s, u"AddAllToModel"_s, u"ManageModel"_s, u"—"_s, u"Delete"_s,
                           u"DeleteAllMan"_s, u"—"_s, u"PrintAll"_s, u"—"_s, u"Up"_s, u"Down"_s}));
    EXPECT_EQ(toolNames(u"Popup1"_s), (QStringList{u"Refresh"_s, u"—"_s, u"SetBackProperty"_s}));
    EXPECT_EQ(toolNames(u"ChildmnuFile"_s),
              (QStringList{u"New"_s, u"Open"_s, u"Save"_s, u"SaveAs"_s, u"—"_s, u"Print"_s, u"Preview"_s,
                           u"PrintAll"_s, u"—"_s, u"Recent1"_s, u"Recent2"_s, u"Recent3"_s, u"Recent4"_s,
                           u"Recent5"_s, u"Recent6"_s, u"—"_s, u"Exit"_s}));
    EXPECT_EQ(toolNames(u"MainmnuFile"_s), (QStringList{u"New"_s, u"Open"_s, u"—"_s, u"Exit"_s}));
    EXPECT_EQ(toolNames(u"barStandard"_s),
              (QStringList{u"New"_s, u"Open"_s, u"Save"_s, u"—"_s, u"PrintDir"_s, u"Preview"_s, u"—"_s,
                           u"Refresh"_s, u"SetBackProperty"_s, u"Zoom"_s}));
    EXPECT_EQ(toolNames(u"mnuWindow"_s), (QStringList{u"TileH"_s, u"TileV"_s, u"TileCascade"_s, u"WindowList"_s}));
    EXPECT_EQ(toolNames(u"mnuHelp"_s), (QStringList{u"HelpAbout"_s, u"HelpContent"_s}));
    const std::pair<QString, QString> captions[] = {
        {u"AddToModel"_s, u"添加到人员库(&A)"_s}, {u"AddAllToModel"_s, u"全部添加至人员库(&T)"_s},
        {u"ManageModel"_s, u"人员库管理(&M)"_s},  {u"DeleteAllMan"_s, u"全部删除(&E)"_s},
        {u"PrintAll"_s, u"打印全部(&T)"_s},       {u"Delete"_s, u"删除(&D)"_s},
        {u"Up"_s, u"向上移(&U)"_s},               {u"Down"_s, u"向下移(&D)"_s},
    };
    for (const auto &[tool, caption] : captions)
        EXPECT_EQ(captionOn(u"Popup"_s, tool), caption) << tool.toStdString();
    EXPECT_EQ(captionOn(u"ChildmnuFile"_s, u"PrintAll"_s), u"打印全部(&T)"_s);
    EXPECT_EQ(captionOn(u"Popup1"_s, u"SetBackProperty"_s), u"页面属性(&T)"_s);
    EXPECT_EQ(captionOn(u"barStandard"_s, u"SetBackProperty"_s), u"表格属性(&T)"_s);
}

TEST_F(VitarollProgram, EveryToolReachesACommandAndANameInOtherLetterCaseNone)
{
    ASSERT_TRUE(start());
    expectEveryToolHasACommand();
    // One person is needed so that a wrongly matched deleteallman would be noticed: the total
    // checked below would fall from 1 to 0.
    window().AddPage();
    QMainWindow other;
    // The program's own bands have no tools spelt like this, so a second set of bars supplies
    // them. If names were compared without regard to case, the first would delete the person and
    // the second would open another window.
    toolbar::CommandBars bars(other, {{u"b"_s, {}, toolbar::BandKind::Popup,
                                       {{u"deleteallman"_s, u"x"_s}, {u"NEW"_s, u"y"_s}}}});
    const auto count = windows().size();
    main().OnToolCommand(bars.tool(u"deleteallman"_s));
    main().OnToolCommand(bars.tool(u"NEW"_s));
    EXPECT_EQ(window().kind().pageTotal(), 1);
    EXPECT_EQ(windows().size(), count);
    // With only the root, handing every person to the library hands nothing.
    click(u"DeleteAllMan"_s);
    click(u"AddAllToModel"_s);
    click(u"AddToModel"_s);
}

TEST_F(VitarollProgram, ANewDocumentSavedAtOnceIsTheKindTheHeaderAFourByteSectionAndTheRoot)
{
    ASSERT_TRUE(start());
    const QString saved = saveAs(u"empty.QRY"_s);
    ASSERT_EQ(m_picker.filesShown().size(), 1);
    EXPECT_EQ(m_picker.filesShown()[0].filter, u"Vitaroll文件(*.QRY)|*.QRY"_s);
    EXPECT_EQ(m_picker.filesShown()[0].defaultExt, u"QRY"_s);
    const QByteArray bytes = testbytes::fileBytes(saved);
    // 888805 is 0x0D8FE5, written low byte first as e5 8f 0d 00.
    EXPECT_EQ(bytes.mid(167, 4).toHex(), QByteArray("e58f0d00"));         // 888805
    EXPECT_EQ(bytes.mid(199, 4).toHex(), QByteArray("00000000"));         // no person issued
    // Two four-byte floats with the left offset first: 1353.459 is b0 2e a9 44 and 2664.9 is 66 8e
    // 26 45. Swapping them would still give a readable file, but with the page offsets exchanged.
    EXPECT_EQ(bytes.mid(221, 8).toHex(), QByteArray("b02ea944668e2645")); // OffsetL, OffsetT
    EXPECT_EQ(bytes.mid(236, 4).toHex(), QByteArray("00000000"));         // the persons' section
    EXPECT_EQ(bytes.mid(241, 4).toHex(), QByteArray("01000000"));         // one node, the root
    // These are two 16-bit numbers, 1 and 2, each with the low byte first.
    EXPECT_EQ(bytes.right(4).toHex(), QByteArray("01000200"));            // its images 1 and 2
    // Reopened: the bare template and nothing selected.
    reopen(saved);
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(window().kind().pageTotal(), 0);
    // With no person in the file there is no first person node to select, and the root isn't
    // selected in its place.
    EXPECT_FALSE(window().tree().SelectedItem());
    EXPECT_EQ(cellText(1, 2), QString());
}

TEST_F(VitarollProgram, PersonsSavedAndOpenedAgainAreTheSameAndTheFirstNodeIsShown)
{
    ASSERT_TRUE(start());
    addPersons(3);
    window().QG_CellTextChange(1, 2, u"王五"_s); // person 3 on show
    bidmodel::RenYuan &third = *persons().Item(3);
    third.IsFirst = false;
    third.GraduateMonth = u"7"_s;
    third.JingLis.Item(16)->ProjectPost = u"总工"_s;
    select(u"RenYuan3"_s);
    // Each Up moves person 3 by one place: 1, 2, 3 becomes 1, 3, 2 and then 3, 1, 2. Saving an
    // order that differs from the IDs shows that the tree's order is kept and not rebuilt from
    // them.
    click(u"Up"_s);
    click(u"Up"_s); // 3, 1, 2
    select(u"RenYuan1"_s);
    // Persons 3 and 2 remain while the counter stays at 3. After reopening, the next person must
    // be 4; a counter taken from the number of persons would give 3, which is in use.
    window().DeletePage(); // the counter stays at 3
    // An eighth is 12.5 per cent, which the zoom box shows as 13 after reopening. The factor is
    // set on the grid itself, so it must travel through the file to get there.
    window().QG->setZoomFactor(0.125f);
    const QString saved = saveAs(u"persons.QRY"_s);

    // The section is the main program's for the same persons.
    const QString section = path(u"section.bin"_s);
    // Written from offset 1, the section ends at its length plus 2: one because offsets count from
    // 1, one for a byte left between sections. A section without persons has 4 bytes, and so the
    // node count of an empty document stands at 241, not 240. That is why the length compared
    // below is end - 2.
    const vb::Long end = bidfiles::SaveRenYuans(persons(), section, 1);
    EXPECT_EQ(testbytes::fileBytes(saved).mid(236, end - 2).toHex(), testbytes::fileBytes(section).toHex());

    reopen(saved);
    ASSERT_EQ(windows().size(), 1);
    EXPECT_FALSE(window().IsDirty);
    EXPECT_EQ(childKeys(), (QStringList{u"RenYuan3"_s, u"RenYuan2"_s}));
    EXPECT_EQ(nodes().Item(u"RenYuan3"_s)->Text(), u"王五"_s);
    EXPECT_TRUE(nodes().Item(u"RenYuan3"_s)->Selected());
    EXPECT_EQ(window().QG->TableID, 3);
    EXPECT_EQ(cellText(1, 2), u"王五"_s);
    EXPECT_EQ(cellText(3, 4), u"7"_s);
    EXPECT_EQ(cellText(21, 8), u"总工"_s);
    EXPECT_EQ(subCellText(1), u"续上页"_s);
    EXPECT_EQ(main().ABar->tool(u"Zoom"_s).text(), u"13"_s);
    EXPECT_FALSE(persons().Item(3)->IsFirst);
    EXPECT_TRUE(persons().Item(2)->IsFirst);
    select(u"RenYuan2"_s);
    window().AddPage();
    EXPECT_TRUE(nodes().Item(u"RenYuan4"_s));
}

// One good file is saved and then altered at places worked out from its own size. Seventeen lines
// or a repeated ID make the whole file fail, while fewer than sixteen lines are accepted and the
// rest stay empty.
TEST_F(VitarollProgram, FilesItCannotTakeAreRefusedAndAShortPersonKeepsItsOtherLinesEmpty)
{
    ASSERT_TRUE(start());
    addPersons(2);
    // Both persons alike but for the ID, so their records are as long.
    for (const vb::Long ID : {1, 2}) {
        persons().Item(ID)->JingLis.Item(1)->BeginEndYear = u"2001"_s;
        persons().Item(ID)->JingLis.Item(2)->ProjectName = u"G1"_s;
    }
    const QByteArray good = testbytes::fileBytes(saveAs(u"good.QRY"_s));
    // The section as the main program writes it: the count, then each person: record, line count, lines.
    const vb::Long end = bidfiles::SaveRenYuans(persons(), path(u"section.bin"_s), 1);
    window().parentWidget()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QByteArray section = good.mid(236, end - 2);
    // The section is a four-byte count and two records of equal length, so half of what follows
    // the count is one person. This holds only while the loop above gives both persons texts of
    // the same length.
    const qsizetype person = (section.size() - 4) / 2;
    // Each text takes two bytes of length and then its characters, so four empty ones take 8.
    const qsizetype emptyLine = 8;                      // four empty texts
    // The line with "2001" takes 2 + 4 bytes and three empty texts of 2, which is 12; the one with
    // "G1" takes 2 + 2 + 6 = 10. With fourteen empty lines of 8 bytes the sum is 134.
    const qsizetype lines = 12 + 10 + 14 * emptyLine;   // "2001", "G1", then fourteen empty lines
    // The first person ends at 4 + person. Going back over the 134 bytes of lines and the four
    // bytes of the count itself gives the place where that count starts.
    const qsizetype lineCount = 4 + person - lines - 4; // the first person's, after its record
    // The cut behind the section is measured on the good section, not on the replacement, so a
    // shorter one still gets the whole remainder of the file, separating byte included.
    const auto withSection = [&](const QByteArray &replaced) {
        return good.left(236) + replaced + good.mid(236 + section.size());
    };
    // The first person alone, with two lines.
    QByteArray shortPerson = section.left(4 + person - 14 * emptyLine);
    shortPerson.replace(lineCount, 4, QByteArray::fromHex("02000000"));
    shortPerson.replace(0, 4, QByteArray::fromHex("01000000"));
    QByteArray seventeen = section;
    // 0x11 is 17, one more than the sixteen lines a person has room for.
    seventeen.replace(lineCount, 4, QByteArray::fromHex("11000000"));
    QByteArray repeated = section;
    // A record begins with the ID, so these four bytes belong to the second person and turn its 2
    // into a second 1.
    repeated.replace(4 + person, 4, QByteArray::fromHex("01000000"));

    testbytes::writeFileBytes(path(u"seventeen.QRY"_s), withSection(seventeen));
    EXPECT_FALSE(opens(path(u"seventeen.QRY"_s)));
    testbytes::writeFileBytes(path(u"repeated.QRY"_s), withSection(repeated));
    EXPECT_FALSE(opens(path(u"repeated.QRY"_s)));
    testbytes::writeFileBytes(path(u"short.QRY"_s), withSection(shortPerson));
    ASSERT_TRUE(opens(path(u"short.QRY"_s)));
    const bidmodel::RenYuan &kept = *persons().Item(1);
    EXPECT_EQ(kept.JingLis.Count(), 16);
    EXPECT_EQ(kept.JingLis.Item(1)->BeginEndYear, u"2001"_s);
    EXPECT_EQ(kept.JingLis.Item(2)->ProjectName, u"G1"_s);
    EXPECT_EQ(kept.JingLis.Item(3)->BeginEndYear, QString());
    EXPECT_EQ(cellText(6, 1), u"2001"_s);

    // Another program's file, a project file, a file too short to hold the kind: not recognised.
    QByteArray instruments = good;
    // Only the kind differs from the good file: 0x0D8FE7 is 888807 and 0x0D8FE0 is 888800, against
    // this program's 888805.
    instruments.replace(167, 4, QByteArray::fromHex("e78f0d00"));
    QByteArray project = good;
    project.replace(167, 4, QByteArray::fromHex("e08f0d00"));
    // The kind takes bytes 167 to 170, so a file must have at least 171 bytes to hold it. Cut to
    // 170, it has three of the four.
    for (const QByteArray &bytes : {instruments, project, good.left(170)}) {
        testbytes::writeFileBytes(path(u"foreign.QRY"_s), bytes);
        EXPECT_FALSE(opens(path(u"foreign.QRY"_s), true));
    }
}

TEST_F(VitarollProgram, ThreeRecentFilesAreWrittenAsKeys1To3AndTheOthersKeepTheirs)
{
    placeBaset(m_program.requiredBaseFiles);
    // The path is set before anything is saved, so the entries written here and the ones written
    // at exit go to the same file in the test's folder.
    bidshell::IniFilePath = path(u"Ini222.ini"_s);
    bidshell::SaveRecentFile(u"RecentFile4"_s, u"/d.QRY"_s);
    bidshell::SaveRecentFile(u"RecentFile6"_s, u"/f.QRY"_s);
    ASSERT_TRUE(start());
    // The list is emptied after the start, so that it holds exactly the three names added next and
    // nothing taken over from the ini file.
    bidshell::RecentFileList.Clear();
    // The name added last comes first in the list, so adding c, b, a gives a as key 1 and c as key
    // 3.
    for (const QString &name : {u"/c.QRY"_s, u"/b.QRY"_s, u"/a.QRY"_s})
        bidshell::RecentFileList.Add(name);
    main().close();
    EXPECT_EQ(bidshell::GetRecentFile(u"RecentFile1"_s), u"/a.QRY"_s);
    EXPECT_EQ(bidshell::GetRecentFile(u"RecentFile2"_s), u"/b.QRY"_s);
    EXPECT_EQ(bidshell::GetRecentFile(u"RecentFile3"_s), u"/c.QRY"_s);
    // Three entries write three keys. Keys 4 and 6 keep the values from before the start, as the
    // exit doesn't clear the places it has no name for.
    EXPECT_EQ(bidshell::GetRecentFile(u"RecentFile4"_s), u"/d.QRY"_s);
    EXPECT_EQ(bidshell::GetRecentFile(u"RecentFile6"_s), u"/f.QRY"_s);
}

} // namespace

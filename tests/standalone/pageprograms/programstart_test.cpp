// The four programs' start-up, new documents, closing and command sets, and the six variants of the paged
// programs' bands.
#include "pageprograms.h"

#include "standalone/shell/pagedprograms.h"
#include "standalone/shell/toolcommands.h"

#include "bid/shell/inifile.h"

#include "platform/toolbar/layout.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

using standaloneshell::PagedProgram;

// Compared together with the icon, buttons and title, so the whole box has to match.
const QString fatal = u"系统运行所需文件已被移走或删除，系统无法正常运行！"_s;

// Each program is run twice: first with its template alone in place, then with other files but not
// that one. The first run shows that one file is enough, the second that nothing else can stand in
// for it.
TEST(PageProgramStart, EachStartsOnItsOneTemplateAndWithoutItShowsTheFatalMessageAlone)
{
    struct Case
    {
        const standaloneshell::ProgramDescriptor &(*descriptor)();
        QString file;
        QString ini;
    };
    // Each program has its own template and its own ini file. Subrana and Subrix share a page
    // type, yet their templates differ: FenBaoT.111 and FenBao.111.
    const Case cases[] = {{&fundara::descriptor, u"YongKuan.111"_s, u"Ini555.ini"_s},
                          {&plotara::descriptor, u"YongDi.111"_s, u"Ini666.ini"_s},
                          {&subrana::descriptor, u"FenBaoT.111"_s, u"Ini888.ini"_s},
                          {&subrix::descriptor, u"FenBao.111"_s, u"Ini777.ini"_s}};
    for (const Case &c : cases) {
        {
            // The inner block ends this fixture before the second one is built, so the failed
            // start below is not met by a main form left from the good one.
            testsupport::StandaloneProgram p(c.descriptor());
            p.placeBaset({c.file});
            ASSERT_TRUE(standaloneshell::Main(c.descriptor(), p.m_dir.path(), {}));
            EXPECT_TRUE(p.m_ui.boxes().isEmpty()) << p.boxTexts().join(u'|').toStdString();
            // IniFilePath is shared by the whole process, so this also shows that each start
            // replaces the path left by the program before it.
            EXPECT_EQ(bidshell::IniFilePath, p.path(c.ini));
            EXPECT_EQ(p.windows().size(), 1);
        }
        testsupport::StandaloneProgram p(c.descriptor());
        // The directory is given files, though not the program's own, so the refusal comes from
        // the missing template and not from an empty directory.
        p.placeBaset({u"Staff.111"_s, u"Mach.111"_s, u"YiQi.111"_s});
        EXPECT_FALSE(standaloneshell::Main(c.descriptor(), p.m_dir.path(), {}));
        // An assertion and not an expectation, because the next line reads the first box and needs
        // it to exist.
        ASSERT_EQ(p.m_ui.boxes().size(), 1);
        EXPECT_EQ(p.m_ui.boxes()[0], (ui::MessageBox{fatal, ui::Icon::Critical, ui::Buttons::Ok, u"致命错误"_s}));
        // A refused start must leave no main form behind, or the next case would begin with one.
        EXPECT_EQ(standaloneshell::mainForm(), nullptr);
    }
}

using PageProgramRun = PageProgram;

TEST_P(PageProgramRun, NewDocumentsAreNumberedOnEvenAfterOneIsClosed)
{
    // 无标题文件 is five characters long, so mid(5) leaves the number. It is read from the caption and
    // not assumed to be 1, so the test does not depend on how many documents were opened earlier.
    const int first = window().Caption().mid(5).toInt();
    p.click(u"New"_s);
    ASSERT_EQ(p.windows().size(), 2);
    EXPECT_EQ(p.windows()[1]->Caption(), u"无标题文件%1"_s.arg(first + 1));
    // The close and the sending of deferred deletes together destroy the window, so the next New
    // runs when the document is really gone.
    p.windows()[1]->parentWidget()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    p.click(u"New"_s);
    // With a first number of 1, the closed document was 2 and this one is 3: the number comes from
    // a running count, not from the windows still open.
    EXPECT_EQ(p.windows().last()->Caption(), u"无标题文件%1"_s.arg(first + 2));
}

// The list holds three paths, so closing may write keys 1 to 3. Keys 4 to 6 are given values
// beforehand to show that entries past the end of the list are neither cleared nor overwritten.
TEST_P(PageProgramRun, ClosingWritesTheRecentFilesUnderTheirKeysAndLeavesTheOthers)
{
    for (int key = 4; key <= 6; ++key)
        bidshell::SaveRecentFile(u"RecentFile%1"_s.arg(key), u"/old/%1"_s.arg(key));
    // The list is shared by the process, so whatever an earlier start or test put there has to go
    // before the order is checked.
    bidshell::RecentFileList.Clear();
    for (const QString &path : {u"/c"_s, u"/b"_s, u"/a"_s})
        bidshell::RecentFileList.Add(path); // newest first: /a, /b, /c
    // Cleared so that the close is that of an unchanged document.
    window().IsDirty = false;
    p.main().close();
    EXPECT_EQ(bidshell::GetRecentFile(u"RecentFile1"_s), u"/a"_s);
    EXPECT_EQ(bidshell::GetRecentFile(u"RecentFile2"_s), u"/b"_s);
    EXPECT_EQ(bidshell::GetRecentFile(u"RecentFile3"_s), u"/c"_s);
    for (int key = 4; key <= 6; ++key)
        EXPECT_EQ(bidshell::GetRecentFile(u"RecentFile%1"_s.arg(key)), u"/old/%1"_s.arg(key));
    // Closing also empties the shared list, so the next program in the same process does not
    // inherit these paths.
    EXPECT_EQ(bidshell::RecentFileList.Count(), 0);
}

// A tool finds its command by name, so a button whose name is in neither list would do nothing
// when clicked. The search is by exact letter case, which is QStringList's default.
TEST_P(PageProgramRun, EveryToolOfTheBandsReachesACommandAndNamesCompareWithCase)
{
    QStringList commands;
    for (const auto &command : standaloneshell::sharedToolCommands())
        commands << command.name;
    for (const auto &command : p.m_program.commands)
        commands << command.name;
    // The program adds a single command of its own; everything else its buttons name has to come
    // from the shared ones.
    EXPECT_EQ(p.m_program.commands.size(), 1);
    for (const toolbar::BandLayout &band : p.m_program.bands) {
        for (const toolbar::ToolLayout &tool : band.tools) {
            // Separators have nothing to run, and tools of other kinds than buttons are not held
            // to this rule.
            if (tool.isSeparator() || tool.kind != toolbar::ToolKind::Button)
                continue;
            EXPECT_TRUE(commands.contains(tool.name)) << tool.name.toStdString() << " in " << band.name.toStdString();
        }
    }
}

TEST(PageProgramCommands, ANameDifferingOnlyInLetterCaseRunsNoCommand)
{
    // Fundara with two more tools on a band of its own, named as commands but for their letter case.
    standaloneshell::ProgramDescriptor program = fundara::descriptor();
    // The descriptor was copied into a local variable, so the extra band does not reach the other
    // tests that use Fundara. The tools must exist, as otherwise a click would prove nothing about
    // how names are compared.
    program.bands.append({u"Extra"_s, {}, toolbar::BandKind::Popup,
                          {{u"deleteallpage"_s, u"x"_s}, {u"DELETE"_s, u"y"_s}, {u"new"_s, u"z"_s}}});
    testsupport::StandaloneProgram p(program);
    ASSERT_TRUE(p.start());
    // A page is needed here: without one, a delete run by mistake would leave the page count as it
    // was.
    p.active()->AddPage();
    p.active()->IsDirty = false;
    // Zoom is a tool of the standard bar and is spelled as it is there; clicking it must leave the
    // same three values alone.
    for (const QString &name : {u"deleteallpage"_s, u"DELETE"_s, u"new"_s, u"Zoom"_s})
        p.click(name);
    // Each value watches for a wrong match: new would open a second window, either delete would
    // lower the page count, and a change to the document would set the flag.
    EXPECT_EQ(p.windows().size(), 1);
    EXPECT_EQ(p.active()->kind().pageTotal(), 1);
    EXPECT_FALSE(p.active()->IsDirty);
    // The exact name does run the command, so the clicks above did reach the tools and failed on
    // letter case alone.
    p.click(u"DeleteAllPage"_s);
    EXPECT_EQ(p.active()->kind().pageTotal(), 0);
}

INSTANTIATE_TEST_SUITE_P(FourPrograms, PageProgramRun, testing::ValuesIn(pageProgramCases), programName);

// ---- the six variants of the bands

QStringList toolNames(const QList<toolbar::BandLayout> &bands, const QString &band)
{
    // Lists the tools of the first band with the given name, in order, with each separator written
    // as a dash so that its place is compared too.
    for (const toolbar::BandLayout &layout : bands) {
        if (layout.name != band)
            continue;
        QStringList names;
        for (const toolbar::ToolLayout &tool : layout.tools)
            names << (tool.isSeparator() ? u"-"_s : tool.name);
        return names;
    }
    // An unknown band gives a list that says so, not an empty one, which a band without tools
    // would also give.
    return {u"no band "_s + band};
}

QString captionOf(const QList<toolbar::BandLayout> &bands, const QString &band, const QString &name)
{
    // Both the band and the tool name must match, since the same tool stands in several bands with
    // captions of its own. An unknown pair gives an empty string, which differs from every caption
    // expected below.
    for (const toolbar::BandLayout &layout : bands) {
        for (const toolbar::ToolLayout &tool : layout.tools) {
            if (layout.name == band && tool.name == name)
                return tool.caption;
        }
    }
    return {};
}

// The popups and a few captions vary by program and come from the table; the menus and the
// standard bar are the same for all six and are written out once in the loop.
TEST(PagedProgramBands, EachVariantHasItsPopupsAndCaptions)
{
    struct Case
    {
        PagedProgram program;
        QStringList popup;
        QStringList popup1;
        QString gridPageSettings;
        QString printAll;
    };
    // Shared by every variant except Gaugery, whose grid popup starts with two commands for its
    // library.
    const QStringList plainPopup1{u"Refresh"_s, u"-"_s, u"SetBackProperty"_s};
    // This list and the next hold the same commands in a different order: PrintAll stands last for
    // Fundara and Plotara and first for Subrana and Subrix.
    const QStringList fundLand{u"Delete"_s, u"DeleteAllPage"_s, u"-"_s, u"Up"_s, u"Down"_s, u"-"_s, u"PrintAll"_s};
    const QStringList subcontractors{u"PrintAll"_s, u"-"_s, u"Delete"_s, u"DeleteAllPage"_s, u"-"_s, u"Up"_s,
                                     u"Down"_s};
    const Case cases[] = {
        {PagedProgram::Vitaroll,
         {u"AddToModel"_s, u"AddAllToModel"_s, u"ManageModel"_s, u"-"_s, u"Delete"_s, u"DeleteAllMan"_s, u"-"_s,
          u"PrintAll"_s, u"-"_s, u"Up"_s, u"Down"_s},
         plainPopup1, u"页面属性(&T)"_s, u"打印全部(&T)"_s},
        {PagedProgram::Gaugery,
         {u"AddPageToModel"_s, u"AddAllToModel"_s, u"ManageModel"_s, u"-"_s, u"Delete"_s, u"DeleteAllPage"_s, u"-"_s,
          u"Up"_s, u"Down"_s, u"-"_s, u"PrintAll"_s},
         {u"AddSoleToModel"_s, u"AddPageToModel"_s, u"-"_s, u"Refresh"_s, u"-"_s, u"SetBackProperty"_s},
         u"页面属性(&T)"_s, u"打印全部(&R)"_s},
        {PagedProgram::Fundara, fundLand, plainPopup1, u"表格属性(&T)"_s, u"打印全部(&R)"_s},
        {PagedProgram::Plotara, fundLand, plainPopup1, u"表格属性(&T)"_s, u"打印全部(&R)"_s},
        {PagedProgram::Subrana, subcontractors, plainPopup1, u"表格属性(&T)"_s, u"打印全部(&R)"_s},
        {PagedProgram::Subrix, subcontractors, plainPopup1, u"表格属性(&T)"_s, u"打印全部(&R)"_s},
    };
    for (const Case &c : cases) {
        const QList<toolbar::BandLayout> bands = standaloneshell::pagedProgramBands(c.program);
        // The number of the variant is added to each check, as the loop would otherwise not tell
        // which program failed.
        const int which = int(c.program);
        EXPECT_EQ(toolNames(bands, u"Popup"_s), c.popup) << which;
        EXPECT_EQ(toolNames(bands, u"Popup1"_s), c.popup1) << which;
        // One tool, two captions: in the grid's popup it varies by program, while on the standard
        // bar it reads the same everywhere.
        EXPECT_EQ(captionOf(bands, u"Popup1"_s, u"SetBackProperty"_s), c.gridPageSettings) << which;
        EXPECT_EQ(captionOf(bands, u"barStandard"_s, u"SetBackProperty"_s), u"表格属性(&T)"_s) << which;
        EXPECT_EQ(captionOf(bands, u"ChildmnuFile"_s, u"PrintAll"_s), c.printAll) << which;
        EXPECT_EQ(toolNames(bands, u"MainmnuFile"_s), (QStringList{u"New"_s, u"Open"_s, u"-"_s, u"Exit"_s})) << which;
        EXPECT_EQ(toolNames(bands, u"ChildmnuFile"_s),
                  (QStringList{u"New"_s, u"Open"_s, u"Save"_s, u"SaveAs"_s, u"-"_s, u"Print"_s, u"Preview"_s,
                               u"PrintAll"_s, u"-"_s, u"Recent1"_s, u"Recent2"_s, u"Recent3"_s, u"Recent4"_s,
                               u"Recent5"_s, u"Recent6"_s, u"-"_s, u"Exit"_s}))
            << which;
        EXPECT_EQ(toolNames(bands, u"barStandard"_s),
                  (QStringList{u"New"_s, u"Open"_s, u"Save"_s, u"-"_s, u"PrintDir"_s, u"Preview"_s, u"-"_s,
                               u"Refresh"_s, u"SetBackProperty"_s, u"Zoom"_s}))
            << which;
        EXPECT_EQ(toolNames(bands, u"mnuWindow"_s),
                  (QStringList{u"TileH"_s, u"TileV"_s, u"TileCascade"_s, u"WindowList"_s}))
            << which;
        EXPECT_EQ(toolNames(bands, u"mnuHelp"_s), (QStringList{u"HelpAbout"_s, u"HelpContent"_s})) << which;
    }
    // These two variants alone have library commands in the popup, and the captions name different
    // libraries. The wording differs too, 添加到 here and 添加至 for Vitaroll, so one cannot be built
    // from the other by changing the noun.
    const auto gaugery = standaloneshell::pagedProgramBands(PagedProgram::Gaugery);
    EXPECT_EQ(captionOf(gaugery, u"Popup"_s, u"AddAllToModel"_s), u"全部添加到仪器库(&T)"_s);
    EXPECT_EQ(captionOf(gaugery, u"Popup"_s, u"ManageModel"_s), u"仪器库管理(&M)"_s);
    const auto vitaroll = standaloneshell::pagedProgramBands(PagedProgram::Vitaroll);
    EXPECT_EQ(captionOf(vitaroll, u"Popup"_s, u"AddAllToModel"_s), u"全部添加至人员库(&T)"_s);
    EXPECT_EQ(captionOf(vitaroll, u"Popup"_s, u"ManageModel"_s), u"人员库管理(&M)"_s);
}

} // namespace

// The main window's library commands on a bid in a program folder of its own, whose libraries are written at
// the end.
#include "bid/shell/librarycommands.h"

#include "bid/shell/basepaths.h"
#include "bid/shell/documentwindows.h"
#include "bid/shell/frmmain.h"
#include "bid/shell/inifile.h"
#include "bid/shell/libraryforms.h"
#include "tests/bid/shell/activebid.h"

#include "bid/document/frmchild.h"
#include "bid/files/newbid.h"
#include "bid/libraries/libraryfile.h"
#include "bid/libraries/librarywindows.h"
#include "controls/frame/orvanxpframe.h"
#include "grid/view/qgrid2.h"
#include "platform/toolbar/commandbars.h"
#include "platform/ui/scriptedservice.h"
#include "platform/widgets/treeview.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace bidshell;

namespace {

// Runs the library commands against a real main window with one open bid. Tests pick a node in the
// bid's tree with click(), send a tool with run(), then look at the library windows and at the
// message boxes that the scripted service collected. Programs, templates and libraries live in a
// temporary folder, so the order in SetUp matters: templates and base paths first, then the
// library windows, then the bid.
class LibraryCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The build's templates beside the program, and no library yet.
        ASSERT_TRUE(QDir(m_program.path()).mkdir(u"Baset"_s));
        QDirIterator templates(QStringLiteral(QUENDA_BASET_DIR), QDir::Files);
        while (templates.hasNext()) {
            // next() moves on to the entry and fileName() then names that same entry, so it must
            // be called after next().
            const QString file = templates.next();
            ASSERT_TRUE(QFile::copy(file, m_program.filePath(u"Baset/"_s + templates.fileName())));
        }
        // The base paths are set before the library windows are loaded, so that the libraries are
        // looked for and later written in the temporary folder.
        setBasePaths(m_program.path());
        main.resize(1000, 700);
        main.show();
        LoadLibraryWindows(main);
        window = openActiveBid(main);
        window->LoadQG(2);
    }
    void TearDown() override
    {
        // The tests edit the bid; clearing the mark lets it go without unsaved changes. The
        // pointer is null where a test has closed the bid itself.
        if (window)
            window->setIsDirty(false);
        UnloadLibraryWindows();
    }

    void run(const QString &tool) { main.OnToolCommand(main.ABar->tool(tool)); }
    void click(const QString &key)
    {
        const auto node = window->Tr0->Nodes().Item(key);
        // Marks the first tree as the one in use, which the copy commands depend on. A test that
        // wants the second tree has to set IsTr1 after calling click().
        window->IsTr1 = false;
        window->Tr0->tree().setSelectedItem(node.get());
        window->NodeClick(node.get());
    }
    bidlibraries::LibraryWindows &libraries() { return LibraryForms(main); }
    QString libraryFile(const QString &name) const { return m_program.filePath(u"Baset/"_s + name); }
    // What a command that locks the program must have undone by its end: toolbar enabled, busy
    // count back at 0 and the bid free to close.
    void expectReleased() const
    {
        EXPECT_TRUE(main.ABar->isEnabled());
        EXPECT_EQ(service.busyDepth(), 0);
        EXPECT_TRUE(window->CanUnlaodMe);
    }
    // Expects exactly one box since the last clearBoxes(), so a test that checks a second message
    // has to clear the first.
    void expectBox(const QString &text, const QString &title)
    {
        ASSERT_EQ(service.boxes().size(), 1);
        EXPECT_EQ(service.boxes().front().text, text);
        EXPECT_EQ(service.boxes().front().title, title);
        EXPECT_EQ(service.boxes().front().icon, ui::Icon::Information);
    }

    // Members are destroyed in reverse order: the main window goes first, while the service and
    // the folder still exist. The bid pointer owns nothing.
    QTemporaryDir m_program;
    ui::ScriptedService service;
    frmMain main;
    biddocument::frmChild *window = nullptr;
};

} // namespace

TEST_F(LibraryCommands, FromAndManageShowTheWindowWithOrWithoutTheButtonsThatTakeEntries)
{
    struct Case
    {
        QString tool;
        bidlibraries::LibraryWindow &(*window)(bidlibraries::LibraryWindows &);
        bool taking;
    };
    // The return type is spelled out as the base class so that three different windows fit the one
    // function pointer in Case.
    const auto persons = [](bidlibraries::LibraryWindows &w) -> bidlibraries::LibraryWindow & {
        return w.RenYuanModel();
    };
    const auto machinery = [](bidlibraries::LibraryWindows &w) -> bidlibraries::LibraryWindow & {
        return w.JiXieModel();
    };
    const auto instruments = [](bidlibraries::LibraryWindows &w) -> bidlibraries::LibraryWindow & {
        return w.YiQiModel();
    };
    // Instruments run Manage before From, the other two the other way round. The windows are
    // reused, so this covers hiding the buttons after they were shown as well as showing them
    // after they were hidden.
    const Case cases[] = {
        {u"FromRenYuan"_s, persons, true},    {u"ManageRenYuan"_s, persons, false},
        {u"FromJiXie"_s, machinery, true},    {u"ManageJiXie"_s, machinery, false},
        {u"ManageYiQi"_s, instruments, false}, {u"FromYiQi"_s, instruments, true},
    };
    EXPECT_FALSE(libraries().hasYiQiModel());
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.tool));
        run(c.tool);
        bidlibraries::LibraryWindow &shown = c.window(libraries());
        EXPECT_TRUE(shown.isVisible());
        for (const QString &name : shown.takingButtons())
            EXPECT_EQ(shown.button(name)->isHidden(), !c.taking) << qPrintable(name);
        EXPECT_FALSE(shown.button(u"cmdAdd"_s)->isHidden());
        // Cancel hides the window, so the next case has to show it afresh.
        shown.click(u"cmdCancel"_s);
        EXPECT_FALSE(shown.isVisible());
    }
    EXPECT_EQ(libraries().RenYuanModel().takingButtons(),
              (QStringList{u"cmdOK"_s, u"cmdSelectAll"_s, u"cmdReverse"_s}));
    EXPECT_EQ(libraries().YiQiModel().takingButtons().size(), 5);
    EXPECT_TRUE(service.boxes().isEmpty());
}

TEST_F(LibraryCommands, ToRenYuanCopiesTheSelectedPersonOfTheFirstTreeOnly)
{
    window->RenYuans().Item(1)->Name = u"赵六"_s;
    bidlibraries::frmRenYuanModel &persons = libraries().RenYuanModel();
    click(u"RenYuan1"_s);
    // The person is still selected in the first tree; the flag alone must stop the copy.
    window->IsTr1 = true; // the second tree had the focus last
    run(u"ToRenYuan"_s);
    EXPECT_EQ(persons.RenYuans().Count(), 0);
    // Neither a machinery page nor the group node above the persons is a person, so both leave the
    // library empty without a message.
    click(u"JiXie1"_s);
    run(u"ToRenYuan"_s);
    click(u"RenYuan"_s);
    run(u"ToRenYuan"_s);
    EXPECT_EQ(persons.RenYuans().Count(), 0);
    click(u"RenYuan1"_s);
    run(u"ToRenYuan"_s);
    ASSERT_EQ(persons.RenYuans().Count(), 1);
    EXPECT_EQ(persons.RenYuans().Item(1)->Name, u"赵六"_s);
    EXPECT_TRUE(service.boxes().isEmpty());
}

TEST_F(LibraryCommands, AllToRenYuanCopiesEveryPersonUnderTheLockAndSaysSo)
{
    window->AddMan();
    window->RenYuans().Item(2)->Name = u"钱七"_s;
    run(u"AllToRenYuan"_s);
    expectBox(u"已将全部人员添加到人员库！"_s, u"添加人员"_s);
    expectReleased();
    // The reference stays on the library's own list, so the count further down also shows that an
    // empty bid removes nothing from it.
    const bidmodel::RenYuans &persons = libraries().RenYuanModel().RenYuans();
    ASSERT_EQ(persons.Count(), 2);
    EXPECT_EQ(persons.Item(2)->Name, u"钱七"_s);

    window->RenYuans().Clear();
    service.clearBoxes();
    run(u"AllToRenYuan"_s);
    expectBox(u"未发现可供添加的人员！"_s, u"添加人员"_s);
    EXPECT_EQ(persons.Count(), 2);
}

TEST_F(LibraryCommands, RowAndPageCopiesNeedAPageOfTheirKindShown)
{
    window->MachinePages().Item(1)->cJiXies.Item(2)->MC = u"推土机"_s;
    window->YiQiPages().Item(1)->cYiQis.Item(3)->MC = u"水准仪"_s;
    // A person page shown: no machinery or instrument command copies anything.
    click(u"RenYuan1"_s);
    // A row is set here as well, so that the commands are turned away for the kind of page and not
    // for want of a row.
    window->QG->setCurrentRow(5);
    for (const QString &tool : {u"ToJiXie"_s, u"PageToJiXie"_s, u"ToYiQi"_s, u"PageToYiQi"_s})
        run(tool);
    // The group node: no page.
    click(u"JiXie"_s);
    run(u"PageToJiXie"_s);
    EXPECT_EQ(libraries().JiXieModel().cJiXies().Count(), 0);
    EXPECT_TRUE(service.boxes().isEmpty());

    click(u"JiXie1"_s);
    // The row is chosen after click(), because showing another page refills the grid.
    window->QG->setCurrentRow(5);
    run(u"ToJiXie"_s);
    EXPECT_TRUE(service.boxes().isEmpty());
    run(u"PageToJiXie"_s);
    expectBox(u"已完成添加（页中的空行不会被添加）！"_s, u"添加机械"_s);
    // One entry from the row command and one from the page command, whose blank rows are skipped.
    // Copying the same machine again adds a second entry.
    EXPECT_EQ(libraries().JiXieModel().cJiXies().Count(), 2);

    click(u"YiQi1"_s);
    window->QG->setCurrentRow(4);
    service.clearBoxes();
    run(u"ToYiQi"_s);
    EXPECT_TRUE(service.boxes().isEmpty());
    run(u"PageToYiQi"_s);
    expectBox(u"已完成添加（页中的空行不会被添加）！"_s, u"添加仪器"_s);
    EXPECT_EQ(libraries().YiQiModel().cYiQis().Count(), 2);
}

TEST_F(LibraryCommands, EntriesCopiedFromABidAreWrittenAtTheEnd)
{
    window->RenYuans().Item(1)->Name = u"孙八"_s;
    window->MachinePages().Item(1)->cJiXies.Item(1)->MC = u"推土机"_s;
    // The instrument stands in place 20 with blank ones before it, yet it is read back below as
    // Item(1), since blanks are not copied.
    window->YiQiPages().Item(1)->cYiQis.Item(20)->MC = u"全站仪"_s;
    for (const QString &tool : {u"AllToRenYuan"_s, u"AllToJiXie"_s, u"AllToYiQi"_s})
        run(tool);
    QStringList texts;
    for (const ui::MessageBox &box : service.boxes())
        texts << box.text;
    EXPECT_EQ(texts, (QStringList{u"已将全部人员添加到人员库！"_s, u"机械添加完成！"_s, u"仪器添加完成！"_s}));
    expectReleased();

    // The main window's unload, as the program's end runs it.
    IniFilePath = m_program.filePath(u"Ini000.ini"_s);
    qint16 cancel = 0;
    main.MDIForm_Unload(cancel);
    // Fresh lists filled from disk: what is checked below went through the written files and not
    // through the open windows.
    bidmodel::RenYuans persons;
    bidmodel::cJiXies machinery;
    bidmodel::cYiQis instruments;
    vb::Long IDCount = 0;
    bidlibraries::loadLibrary(libraryFile(u"Staff.000"_s), persons, IDCount);
    EXPECT_EQ(persons.Item(1)->Name, u"孙八"_s);
    bidlibraries::loadLibrary(libraryFile(u"Mach.000"_s), machinery, IDCount);
    EXPECT_EQ(machinery.Item(1)->MC, u"推土机"_s);
    bidlibraries::loadLibrary(libraryFile(u"YiQi.000"_s), instruments, IDCount);
    EXPECT_EQ(instruments.Item(1)->MC, u"全站仪"_s);
    // The three loads share this variable. It is 1 after three libraries of one entry each, so a
    // load sets it anew and does not add to it.
    EXPECT_EQ(IDCount, 1);
}

TEST_F(LibraryCommands, WithoutABidTheCopiesDoNothingAndTheWindowsStillOpen)
{
    window->setIsDirty(false);
    // The bid sits inside an MDI subwindow, and it is that frame which has to be closed.
    window->parentWidget()->close();
    // TearDown must not touch the closed bid through the old pointer.
    window = nullptr;
    for (const QString &tool : {u"ToRenYuan"_s, u"AllToRenYuan"_s, u"ToJiXie"_s, u"PageToJiXie"_s, u"AllToJiXie"_s,
                                u"ToYiQi"_s, u"PageToYiQi"_s, u"AllToYiQi"_s})
        run(tool);
    EXPECT_TRUE(service.boxes().isEmpty());
    run(u"FromJiXie"_s);
    bidlibraries::frmJiXieModel &machinery = libraries().JiXieModel();
    EXPECT_TRUE(machinery.isVisible());
    // The library window opens without a bid, but adding a page needs one to add to; the button
    // answers with a single message instead.
    machinery.click(u"cmdAddNewPage"_s);
    ASSERT_EQ(service.boxes().size(), 1);
    EXPECT_EQ(service.boxes().front().text, u"当前没有打开的标书，不能添加！"_s);
}

/*
 * Drives the insert, move and delete tools for pages in a main window with one active bid, and
 * checks the tree nodes and the command lock they leave behind. A test selects a node in the upper
 * tree and sends a tool through OnToolCommand, or calls the page command itself. Both tests end by
 * checking that the lock is released, after success and after an exception alike.
 */
#include "bid/shell/pagecommands.h"

#include "bid/shell/commandlock.h"
#include "tests/bid/shell/activebid.h"
#include "bid/shell/documentwindows.h"
#include "bid/shell/frmmain.h"

#include "bid/document/frmchild.h"
#include "bid/files/newbid.h"
#include "controls/frame/orvanxpframe.h"
#include "platform/toolbar/commandbars.h"
#include "platform/ui/scriptedservice.h"
#include "platform/vb/error.h"
#include "platform/widgets/treeview.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace bidshell;

namespace {

class PageCommandsOfTheMainWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        main.resize(1000, 700);
        main.show();
        window = openActiveBid(main);
    }
    // The commands mark the bid as changed; clearing that leaves nothing unsaved when the main
    // window is destroyed afterwards.
    void TearDown() override { window->setIsDirty(false); }

    void select(const QString &key)
    {
        window->IsTr1 = false;
        window->Tr0->tree().setSelectedItem(window->Tr0->Nodes().Item(key).get());
    }
    vb::Long children(const QString &group) const { return window->Tr0->Nodes().Item(group)->Children(); }
    void expectReleased() const
    {
        EXPECT_TRUE(main.ABar->isEnabled());
        EXPECT_EQ(service.busyDepth(), 0);
        EXPECT_TRUE(window->CanUnlaodMe);
    }

    ui::ScriptedService service;
    frmMain main;
    biddocument::frmChild *window = nullptr;
};

TEST_F(PageCommandsOfTheMainWindow, TheToolsReachTheirCommands)
{
    select(u"RenYuan1"_s);
    main.OnToolCommand(main.ABar->tool(u"Insert"_s));
    EXPECT_EQ(children(u"RenYuan"_s), 2);
    EXPECT_EQ(window->Tr0->SelectedItem()->Key(), u"RenYuan2"_s);
    // Child() is the group's first node: after Down it is RenYuan1, and after Up the still
    // selected RenYuan2 has passed it.
    main.OnToolCommand(main.ABar->tool(u"Down"_s));
    EXPECT_EQ(window->Tr0->Nodes().Item(u"RenYuan"_s)->Child()->Key(), u"RenYuan1"_s);
    main.OnToolCommand(main.ABar->tool(u"Up"_s));
    EXPECT_EQ(window->Tr0->Nodes().Item(u"RenYuan"_s)->Child()->Key(), u"RenYuan2"_s);
    main.OnToolCommand(main.ABar->tool(u"Delete"_s));
    EXPECT_EQ(children(u"RenYuan"_s), 1);
    window->CurClass = 13; // another kind shown: the group goes without a load
    main.OnToolCommand(main.ABar->tool(u"DeleteGroup"_s));
    EXPECT_EQ(children(u"RenYuan"_s), 0);
    EXPECT_TRUE(window->IsDirty());
    expectReleased();
}

TEST_F(PageCommandsOfTheMainWindow, TheGroupDeleteGivesTheLockBackWhenItFails)
{
    window->CurClass = 3;
    window->PageBacks().Clear(); // the shown kind's settings are missing: showing its empty page fails
    select(u"JiXie1"_s);
    // Called directly rather than through the tool, so that the error reaches the test from the
    // command itself.
    EXPECT_THROW(DeleteGroupPages(main), vb::RuntimeError);
    expectReleased();
}

} // namespace

// What a bidder types always lands in the page on screen: the page commands show their page as a node click
// does, and a kind's template shown for no person or page takes no typing.
#include "bid/shell/basepaths.h"
#include "bid/shell/filecommands.h"
#include "bid/shell/frmmain.h"

#include "bid/document/frmchild.h"
#include "bid/model/tablekind.h"
#include "controls/frame/xpbutton.h"
#include "grid/view/qgrid2.h"
#include "platform/toolbar/commandbars.h"
#include "platform/ui/scriptedservice.h"
#include "platform/widgets/treeview.h"
#include "tests/support/gridtyping.h"

#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace bidshell;
using biddocument::frmChild;

namespace {

namespace kind = bidmodel::PageClasses;

class PageOnShow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setBasePaths(QFileInfo(QStringLiteral(QUENDA_BASET_DIR)).path());
        main.resize(1000, 700);
        main.show();
        newBid();
    }
    void TearDown() override { window->setIsDirty(false); }

    void newBid()
    {
        FileNewProc(main);
        window = qobject_cast<frmChild *>(main.documents().activeSubWindow()->widget());
        ASSERT_TRUE(window);
    }
    widgets::TreeView &treeOf(const QString &key) const
    {
        return bidmodel::ClassOfNode(key) <= kind::YiQi ? *window->Tr0 : *window->Tr1;
    }
    // The tree takes the focus, as a press of either button on it gives it.
    static void focus(widgets::TreeView &tree)
    {
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(&tree, &in);
    }
    void click(const QString &key)
    {
        widgets::TreeView &tree = treeOf(key);
        focus(tree);
        const auto node = tree.Nodes().Item(key);
        ASSERT_TRUE(node) << key.toStdString();
        tree.tree().setSelectedItem(node.get());
        window->NodeClick(node.get());
    }
    QString shown(int row, int col) const
    {
        lattix::QGrid2 &grid = *window->QG;
        const auto cell = grid.Cell(row, col);
        return cell->Merged ? grid.MergedRanges->Item(cell->MergedRangeID)->Text() : cell->Text();
    }
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const ui::MessageBox &box : service.boxes())
            texts << box.text;
        return texts;
    }

    ui::ScriptedService service;
    frmMain main;
    frmChild *window = nullptr;
};

// Fund-use page 2 and machinery page 2 made, the fund-use page 1 on show, the machinery page 1 still selected in
// the upper tree, which then takes the focus without a node click.
struct PageCommand
{
    const char *name;
    std::function<void(frmMain &, frmChild &)> run;
};

const PageCommand commandsOnTheUpperTree[] = {
    {"Delete", [](frmMain &main, frmChild &) { main.OnToolCommand(main.ABar->tool(u"Delete"_s)); }},
    {"Insert", [](frmMain &main, frmChild &) { main.OnToolCommand(main.ABar->tool(u"Insert"_s)); }},
    {"添加", [](frmMain &, frmChild &window) { Q_EMIT window.cmdAdd->Click(); }},
    {"插入", [](frmMain &, frmChild &window) { Q_EMIT window.cmdInsert->Click(); }},
    {"删除", [](frmMain &, frmChild &window) { Q_EMIT window.cmdDelete->Click(); }},
};

TEST_F(PageOnShow, APageCommandOnAnotherKindsNodeShowsItsPageAndTypingGoesThere)
{
    for (const PageCommand &command : commandsOnTheUpperTree) {
        SCOPED_TRACE(command.name);
        click(u"YongKuan1"_s);
        window->AddYongKuanPage();
        click(u"JiXie1"_s);
        window->AddMachinePage();
        click(u"JiXie1"_s);
        click(u"YongKuan1"_s);
        focus(*window->Tr0);
        command.run(main, *window);

        const auto selected = window->Tr0->SelectedItem();
        ASSERT_TRUE(selected);
        ASSERT_EQ(bidmodel::ClassOfNode(selected->Key()), kind::JiXie);
        const vb::Long page = selected->Tag().toLong();
        EXPECT_EQ(window->CurClass, kind::JiXie);
        EXPECT_EQ(window->PreClass, kind::JiXie);
        EXPECT_EQ(window->QG->TableID, page);
        EXPECT_EQ(window->CurID, page);

        ASSERT_TRUE(testsupport::typeIntoCell(*window->QG, 4, 1, u"款项甲"_s));
        click(u"YongKuan2"_s);
        EXPECT_NE(shown(4, 1), u"款项甲"_s);
        click(u"YongKuan1"_s);
        EXPECT_NE(shown(4, 1), u"款项甲"_s);
        click(selected->Key());
        EXPECT_EQ(shown(4, 1), u"款项甲"_s) << "the machinery page on screen took it";
        EXPECT_TRUE(boxTexts().isEmpty());
        window->setIsDirty(false);
        newBid();
    }
}

TEST_F(PageOnShow, AKindsTemplateWithoutAPageTakesNoTypingOrPasting)
{
    click(u"JiXie1"_s);
    main.OnToolCommand(main.ABar->tool(u"Delete"_s)); // the kind's last page
    ASSERT_EQ(window->QG->TableID, -1);
    window->setIsDirty(false);
    const QString before = shown(4, 1);

    EXPECT_FALSE(testsupport::typeIntoCell(*window->QG, 4, 1, u"泵车"_s));
    EXPECT_EQ(boxTexts(), QStringList{u"请先增页。"_s});
    window->QG->CopyCell();
    window->QG->PasteCell();
    EXPECT_EQ(boxTexts(), (QStringList{u"请先增页。"_s, u"请先增页。"_s})) << "one box a try";
    EXPECT_EQ(shown(4, 1), before);
    EXPECT_FALSE(window->IsDirty());

    // A group node shows its kind's template for no page either.
    click(u"RenYuan"_s);
    EXPECT_FALSE(testsupport::typeIntoCell(*window->QG, 1, 2, u"张工"_s));
    EXPECT_EQ(boxTexts().size(), 3);

    // With a page again, typing is the page's.
    click(u"JiXie"_s);
    Q_EMIT window->cmdAdd->Click();
    EXPECT_TRUE(testsupport::typeIntoCell(*window->QG, 4, 1, u"泵车"_s));
    EXPECT_EQ(boxTexts().size(), 3);
    EXPECT_TRUE(window->IsDirty());
}

} // namespace

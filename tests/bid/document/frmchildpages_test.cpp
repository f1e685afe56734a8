/*
 * Drives a document window's two page trees as a user would and checks what follows in the grid,
 * the host's bands and tools, the message boxes and the bid's dirty flag. The fixture finds a node
 * by key in either tree, selects it, and hands it to NodeClick or to one of the page commands,
 * which act on the selection. Results are read from what the host and message service recorded and
 * from CurClass, CurID and the grid's TableID. Those records pile up, so a test clears them just
 * before the step it measures.
 */
#include "bid/document/treecommands.h"

#include "tests/bid/document/pagewindow.h"

#include "charts/slope/xielv.h"
#include "controls/frame/xpbutton.h"
#include "platform/automation/dispatch.h"
#include "platform/vb/error.h"
#include "platform/widgets/treeview.h"

#include <QEvent>

#include <functional>

using namespace Qt::StringLiterals;
using namespace biddocument;

namespace {

// Notes what a probe reads each time a widget is shown.
class ShowWatch : public QObject
{
public:
    // The widget does not own the watch. Qt drops an event filter whose object is destroyed, so
    // the watch may sit on a test's stack and notes shows until the end of its scope.
    ShowWatch(QWidget &widget, std::function<QString()> probe) : m_probe(std::move(probe))
    {
        widget.installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A filter sees the event before the widget does, so the probe reads the state at the
        // moment of showing, not what is put right afterwards.
        if (event->type() == QEvent::Show)
            seen << m_probe();
        // Passes the event on; returning true would swallow it and the widget would miss its own
        // show handling.
        return false;
    }
    QStringList seen;

private:
    std::function<QString()> m_probe;
};

class PagesWindow : public PageWindow
{
protected:
    void SetUp() override
    {
        PageWindow::SetUp();
        // As a bid's reader leaves it: the person page's layout loaded and the first person shown.
        child->LoadQG(2);
        // Starts the list of requested templates afresh, so the exact lists compared in the tests
        // hold only loads caused by their own steps.
        host.basePathsAsked.clear();
    }

    // Looks in Tr0 first and takes Tr1 for the rest, so a key that neither tree holds also gives
    // Tr1.
    widgets::TreeView &treeOf(const QString &key) const
    {
        return child->Tr0->Nodes().Item(key) ? *child->Tr0 : *child->Tr1;
    }
    widgets::TreeNode::Pointer node(const QString &key) const { return treeOf(key).Nodes().Item(key); }
    void select(const QString &key)
    {
        widgets::TreeView &tree = treeOf(key);
        // Set by hand because selecting in code is not focusing a tree: GotFocus sets this flag
        // otherwise, and the page commands would go on working on the other tree.
        child->IsTr1 = &tree == child->Tr1;
        tree.tree().setSelectedItem(node(key).get());
    }
    // A click on the node, as the tree view raises it: the node is selected first.
    void click(const QString &key)
    {
        select(key);
        child->NodeClick(node(key).get());
    }
    // The order is add, insert, delete, from library. On a group node {true, false, false, true}
    // is expected: insert and delete need a page, the other two do not.
    QList<bool> pageButtons() const
    {
        return {child->cmdAdd->Enabled(), child->cmdInsert->Enabled(), child->cmdDelete->Enabled(),
                child->cmdModel->Enabled()};
    }
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const ui::MessageBox &box : service.boxes())
            texts << box.text;
        return texts;
    }
    // The keys come in tree order, so comparing the list checks where a page was put as well as
    // that it exists.
    QStringList children(const QString &group) const
    {
        QStringList keys;
        for (const widgets::TreeNode *child : node(group)->childNodes())
            keys << child->Key();
        return keys;
    }
};

// ---- the node click

TEST_F(PagesWindow, APersonToAMachineryPageLoadsFillsThenShowsTheGrid)
{
    // Written into the record, not the grid, so the text can reach a cell only when the page is
    // filled from its record.
    child->MachinePages().Item(1)->cJiXies.Item(1)->MC = u"推土机"_s;
    child->PageBacks().Item(u"JiXie"_s)->ZoomFactor = 0.8f;
    click(u"RenYuan1"_s);
    EXPECT_TRUE(host.basePathsAsked.isEmpty()) << "the persons were shown: no load";
    // Drops what the person click recorded; the band order checked below must come from the change
    // of kind.
    host.calls.clear();

    // The grid is filled before it is shown again.
    ShowWatch shown(*child->QG, [&] { return cell(4, 1); });
    click(u"JiXie1"_s);
    // One entry means one show, and its text means the filling came first. A second show would add
    // an entry, an early one would note another text.
    EXPECT_EQ(shown.seen, QStringList{u"推土机"_s});
    EXPECT_EQ(host.basePathsAsked, QStringList{u"Mach.111"_s});
    // Machinery record n stands in grid row n + 3: record 1 in row 4, record 20 in row 23.
    EXPECT_EQ(cell(4, 1), u"推土机"_s);
    EXPECT_FLOAT_EQ(child->ZoomFactor, 0.8f);
    EXPECT_EQ(child->QG->TableID, 1);
    EXPECT_EQ(child->CurClass, 3);
    EXPECT_EQ(child->PreClass, 3);
    EXPECT_EQ(child->CurID, 1);
    EXPECT_TRUE(host.toolEnabled[u"FileExport"_s]);
    const qsizetype hidden = host.calls.indexOf(u"hide barQG"_s);
    // indexOf gives -1 when the call is missing, and the next check would then accept any show;
    // this one makes sure there was a hide.
    EXPECT_GE(hidden, 0);
    EXPECT_GT(host.calls.lastIndexOf(u"show barQG"_s), hidden);
    EXPECT_EQ(pageButtons(), (QList<bool>{true, true, true, true}));
}

TEST_F(PagesWindow, AMachineryPageToAFundUsePageLoadsTheFundUseLayout)
{
    click(u"JiXie1"_s);
    host.basePathsAsked.clear();
    click(u"YongKuan1"_s);
    EXPECT_EQ(host.basePathsAsked, QStringList{u"YongKuan.111"_s});
    EXPECT_EQ(child->CurClass, 5);
    EXPECT_EQ(child->QG->TableID, 1);
    EXPECT_FALSE(child->QG->isHidden());
    EXPECT_TRUE(host.bandVisible[u"barQG"_s]);

    // The page commands reach the second tree's kinds too.
    AddNodePage(*child);
    // The click set IsTr1, so the command finds the selected node in the second tree. The new page
    // goes after page 1.
    EXPECT_EQ(children(u"YongKuan"_s), (QStringList{u"YongKuan1"_s, u"YongKuan2"_s}));
}

TEST_F(PagesWindow, OneMachineryPageToAnotherOnlyFillsIt)
{
    click(u"JiXie1"_s);
    // Adding moves the selection to page 2, so the click below really changes the page while the
    // kind stays the same.
    child->AddMachinePage();
    child->MachinePages().Item(1)->cJiXies.Item(20)->ZuLin = u"2"_s;
    host.basePathsAsked.clear();
    host.calls.clear();
    click(u"JiXie1"_s);
    EXPECT_TRUE(host.basePathsAsked.isEmpty());
    // No band shown, hidden or laid out again: only the page's tools are set.
    for (const QString &call : std::as_const(host.calls))
        EXPECT_TRUE(call.startsWith(u"enable "_s) || call.startsWith(u"disable "_s)) << call.toStdString();
    // Record 20 is in row 23, so the page's last row is filled too, though no template was loaded.
    EXPECT_EQ(cell(23, 8), u"2"_s);
    EXPECT_EQ(child->QG->TableID, 1);
}

TEST_F(PagesWindow, TheSlopeDiagramHidesTheGridAndItsCommands)
{
    click(u"JiXie1"_s);
    click(u"XieLv"_s);
    EXPECT_FALSE(host.toolEnabled[u"FileExport"_s]);
    EXPECT_TRUE(child->QG->isHidden());
    EXPECT_FALSE(child->XL->isHidden());
    EXPECT_FALSE(host.bandVisible[u"barQG"_s]);
    EXPECT_TRUE(host.bandVisible[u"barXL"_s]);
    EXPECT_EQ(pageButtons(), (QList<bool>{false, false, false, false}));
    EXPECT_EQ(child->CurClass, 11);
    // The diagram has no page number, and -1 stands for that, as it does on a group node.
    EXPECT_EQ(child->CurID, -1);
}

TEST_F(PagesWindow, AClickWhileATemplateLoadsIsRefusedAndChangesNothing)
{
    // Only the first load injects a click. The later click on YiQi1 loads a template too, and
    // without the count it would click again in the middle of itself.
    int injected = 0;
    QObject::connect(child->QG, &lattix::QGrid2::BeginLoadData, child, [&] {
        if (injected++ == 0)
            child->NodeClick(node(u"YiQi1"_s).get()); // the message loop runs during the load
    });
    click(u"JiXie1"_s);
    // Stops the test when no box came, since first() on an empty list is not allowed.
    ASSERT_EQ(service.boxes().size(), 1);
    const ui::MessageBox box = service.boxes().first();
    EXPECT_EQ(box.text, u"上一节点内容尚未显示完毕！"_s);
    EXPECT_EQ(box.icon, ui::Icon::Critical);
    EXPECT_EQ(box.title, u"警告"_s);
    // All four values belong to JiXie1: the refused click neither took over the state nor broke
    // off the load it interrupted.
    EXPECT_EQ(child->CurClass, 3);
    EXPECT_EQ(child->PreClass, 3);
    EXPECT_EQ(child->CurID, 1);
    EXPECT_EQ(child->QG->TableID, 1);

    // The first click is over: the next is shown.
    click(u"YiQi1"_s);
    EXPECT_EQ(child->CurClass, 4);
    // Still the one box from before, so the busy state ended with the first click.
    EXPECT_EQ(service.boxes().size(), 1);
}

TEST_F(PagesWindow, AFailingShowLeavesLaterClicksWorking)
{
    child->PageBacks().Remove(u"YiQi"_s); // the kind's settings are missing: its load fails
    // Selected apart from the call, so that only the handler itself can satisfy the expected
    // throw.
    select(u"YiQi1"_s);
    EXPECT_THROW(child->NodeClick(node(u"YiQi1"_s).get()), vb::RuntimeError);
    click(u"JiXie1"_s);
    // Had the failed show left the window busy, this click would have been refused with a box.
    EXPECT_TRUE(service.boxes().isEmpty());
    EXPECT_EQ(child->CurClass, 3);
    EXPECT_EQ(child->QG->TableID, 1);
}

TEST_F(PagesWindow, TheGroupNodeOfTheShownKindShowsItsEmptyPage)
{
    // Gives page 1 a visible text, so the empty cell below proves that the page's contents were
    // replaced.
    child->MachinePages().Item(1)->cJiXies.Item(1)->MC = u"推土机"_s;
    click(u"JiXie1"_s);
    host.basePathsAsked.clear();
    click(u"JiXie"_s);
    // The kind does not change, yet its template is loaded again: that is how the filled page
    // gives way to an empty one.
    EXPECT_EQ(host.basePathsAsked, QStringList{u"Mach.111"_s});
    EXPECT_EQ(cell(4, 1), QString());
    EXPECT_EQ(child->QG->TableID, -1);
    EXPECT_EQ(child->CurID, -1);
    EXPECT_EQ(pageButtons(), (QList<bool>{true, false, false, true}));
}

TEST_F(PagesWindow, FocusChoosesTheTreeOfThePageCommands)
{
    // Second tree first, then back, so the flag is seen to change in both directions.
    Q_EMIT child->Tr1->GotFocus();
    EXPECT_TRUE(child->IsTr1);
    EXPECT_EQ(&child->currentTree(), child->Tr1);
    Q_EMIT child->Tr0->GotFocus();
    EXPECT_FALSE(child->IsTr1);
}

TEST_F(PagesWindow, TheRightButtonsPopupByTheSelectedNode)
{
    struct Case
    {
        QString key;
        QString popup;
    };
    // Group nodes and one-page nodes have a menu each. Pages of persons, machinery and instruments
    // have one per kind, while pages of the second tree's four kinds share PopupOther. The menu
    // names do not always follow the key, as XieLv and InPopupXL show.
    const Case cases[] = {
        {u"RenYuan"_s, u"InPopupRenYuan"_s}, {u"RenYuan1"_s, u"PopupRenYuan"_s}, {u"JiXie"_s, u"InPopupJiXie"_s},
        {u"JiXie1"_s, u"PopupJiXie"_s},     {u"YiQi"_s, u"InPopupYiQi"_s},       {u"YiQi1"_s, u"PopupYiQi"_s},
        {u"YongKuan"_s, u"InPopupYongKuan"_s}, {u"YongKuan1"_s, u"PopupOther"_s}, {u"YongDi"_s, u"InPopupYongDi"_s},
        {u"YongDi1"_s, u"PopupOther"_s},     {u"FenBao"_s, u"InPopupFenBao"_s},   {u"FenBao1"_s, u"PopupOther"_s},
        {u"TeShu"_s, u"InPopupTeShu"_s},     {u"TeShu1"_s, u"PopupOther"_s},      {u"TiaoJia"_s, u"InPopupTiaoJia"_s},
        {u"JiQi"_s, u"InPopupJiQi"_s},       {u"XieLv"_s, u"InPopupXL"_s},        {u"QuXian"_s, u"InPopupGL"_s},
        {u"ZhouQi"_s, u"InPopupZhouQi"_s},   {u"ZongTi"_s, u"InPopupZT"_s},
    };
    for (const Case &c : cases) {
        select(c.key);
        widgets::TreeView &tree = treeOf(c.key);
        host.popups.clear();
        // Button 1 is the left one and 2 the right. The left release is sent first, while the list
        // is empty, so a menu wrongly raised by it cannot hide behind the right one's.
        Q_EMIT tree.MouseUp(1, 0, 10, 10);
        EXPECT_TRUE(host.popups.isEmpty()) << "left release on " << c.key.toStdString();
        Q_EMIT tree.MouseUp(2, 0, 10, 10);
        EXPECT_EQ(host.popups, QStringList{c.popup}) << c.key.toStdString();
    }
    host.popups.clear();
    // With no node selected there is no kind to choose a menu by, so even the right button raises
    // none.
    child->Tr1->tree().setSelectedItem(nullptr);
    Q_EMIT child->Tr1->MouseUp(2, 0, 10, 10);
    EXPECT_TRUE(host.popups.isEmpty());
}

// ---- the page commands

TEST_F(PagesWindow, RefusalsByKind)
{
    struct Case
    {
        QString key;
        void (*command)(frmChild &);
        QString refusal;
    };
    // Two nodes for each command. Adding is refused on one-page nodes, inserting and deleting on
    // nodes that are not pages, and the library on kinds that have none.
    const Case cases[] = {
        {u"TiaoJia"_s, &AddNodePage, u"不能添加"_s},        {u"XieLv"_s, &AddNodePage, u"不能添加"_s},
        {u"JiXie"_s, &InsertNodePage, u"不能插入！"_s},      {u"ZhouQi"_s, &InsertNodePage, u"不能插入！"_s},
        {u"RenYuan"_s, &DeleteNodePage, u"不能删除该节点！"_s}, {u"JiQi"_s, &DeleteNodePage, u"不能删除该节点！"_s},
        {u"YongKuan1"_s, &ShowModelForNode, u"无可用模板！"_s}, {u"ZongTi"_s, &ShowModelForNode, u"无可用模板！"_s},
    };
    for (const Case &c : cases) {
        service.clearBoxes();
        // Selected without a click: the commands go by the selected node, whatever page is on
        // show.
        select(c.key);
        c.command(*child);
        ASSERT_EQ(service.boxes().size(), 1) << c.key.toStdString();
        EXPECT_EQ(service.boxes().first().text, c.refusal);
        EXPECT_EQ(service.boxes().first().icon, ui::Icon::Critical);
        EXPECT_EQ(service.boxes().first().title, u"警告"_s);
    }
    // Checked once after the loop, as the flag would stay set if one of the refused commands had
    // marked the bid.
    EXPECT_FALSE(child->IsDirty());
}

TEST_F(PagesWindow, ThePageButtonsWorkOnTheSelectedNode)
{
    click(u"JiXie1"_s);
    Q_EMIT child->cmdAdd->Click();
    EXPECT_EQ(children(u"JiXie"_s), (QStringList{u"JiXie1"_s, u"JiXie2"_s}));
    Q_EMIT child->cmdInsert->Click();
    // The page added before is selected, so the new one goes in front of it. Its number comes from
    // the counter, not from its place, which gives 1, 3, 2.
    EXPECT_EQ(children(u"JiXie"_s), (QStringList{u"JiXie1"_s, u"JiXie3"_s, u"JiXie2"_s}));
    Q_EMIT child->cmdDelete->Click();
    // The inserted page 3 was selected and goes; page 2, which followed it, is shown next.
    EXPECT_EQ(children(u"JiXie"_s), (QStringList{u"JiXie1"_s, u"JiXie2"_s}));
    EXPECT_EQ(child->QG->TableID, 2);
    EXPECT_TRUE(child->IsDirty());
}

TEST_F(PagesWindow, DeletingTheLastPersonShowsTheEmptyPersonPage)
{
    click(u"RenYuan1"_s);
    // Typed into the grid so that the empty cell below can only come from a freshly loaded person
    // template.
    child->QG->setCellText(1, 2, u"张三"_s);
    child->DeleteMan();
    EXPECT_TRUE(children(u"RenYuan"_s).isEmpty());
    // The person layout was already loaded, so this one request comes from the deletion.
    EXPECT_EQ(host.basePathsAsked, QStringList{u"Staff.111"_s});
    EXPECT_EQ(cell(1, 2), QString());
    EXPECT_EQ(child->QG->TableID, -1);
    EXPECT_EQ(child->CurID, -1);
    EXPECT_EQ(pageButtons(), (QList<bool>{true, false, false, true}));
    EXPECT_TRUE(child->IsDirty());
}

TEST_F(PagesWindow, EmptyingTheShownKindsGroup)
{
    click(u"JiXie1"_s);
    child->AddMachinePage();
    EmptyNodeGroup(*child); // JiXie2 selected: its group goes
    EXPECT_TRUE(children(u"JiXie"_s).isEmpty());
    EXPECT_EQ(child->MachinePages().Count(), 0);
    // Emptying a group also sets its counter back to 0, so the page added at the end is JiXie1
    // again and not JiXie3.
    EXPECT_EQ(child->MachinePageCount(), 0);
    EXPECT_EQ(child->CurID, -1);
    EXPECT_EQ(child->QG->TableID, -1);
    EXPECT_EQ(pageButtons(), (QList<bool>{true, false, false, true}));
    EXPECT_TRUE(child->IsDirty());
    // The neighbouring group of the same tree keeps its page.
    EXPECT_EQ(children(u"YiQi"_s), QStringList{u"YiQi1"_s});

    AddNodePage(*child);
    EXPECT_EQ(children(u"JiXie"_s), QStringList{u"JiXie1"_s});
}

TEST_F(PagesWindow, EmptyingAOnePageNodeOnlyMarksTheBid)
{
    select(u"TiaoJia"_s);
    EmptyNodeGroup(*child);
    EXPECT_TRUE(child->IsDirty());
    // The second tree holds 14 nodes in a new bid, so none was removed.
    EXPECT_EQ(child->Tr1->Nodes().Count(), 14);
}

TEST_F(PagesWindow, UpAndDownMarkTheBidOnlyWhenTheyMove)
{
    click(u"JiXie1"_s);
    child->AddMachinePage();
    // Adding the page marked the bid, so the flag is lowered before the moves are judged.
    child->setIsDirty(false);
    // Page 2 is selected and already last: nothing moves, and nothing may be marked.
    MoveNodeDown(*child); // the last one
    EXPECT_FALSE(child->IsDirty());
    MoveNodeUp(*child);
    EXPECT_EQ(children(u"JiXie"_s), (QStringList{u"JiXie2"_s, u"JiXie1"_s}));
    EXPECT_TRUE(child->IsDirty());
}

TEST_F(PagesWindow, OtherWindowsReachThePageMembersByName)
{
    const automation::Interface &iface = frmChild::dispatchInterface();
    click(u"JiXie1"_s);
    automation::callMethod(*child, iface, u"AddMachinePage"_s);
    EXPECT_EQ(children(u"JiXie"_s), (QStringList{u"JiXie1"_s, u"JiXie2"_s}));
    automation::callMethod(*child, iface, u"ShowMachinePage"_s, {1});
    EXPECT_EQ(child->QG->TableID, 1);
    // Moves only the selection; the machinery page stays on show. InsertMan goes by the selected
    // person and puts RenYuan2 before RenYuan1.
    select(u"RenYuan1"_s);
    automation::callMethod(*child, iface, u"InsertMan"_s);
    EXPECT_EQ(children(u"RenYuan"_s), (QStringList{u"RenYuan2"_s, u"RenYuan1"_s}));
}

} // namespace

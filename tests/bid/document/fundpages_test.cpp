/*
 * Checks how a document window adds, inserts, deletes and shows the numbered pages of the
 * fund-use, land and subcontract kinds, and how edited cells reach the records. The fixture starts
 * on the fund-use template; a test selects a node in the second tree, runs a command, then
 * compares the tree, the page collection, the counter and the grid. A page's ID ties these
 * together: it ends the node's key and caption, finds the page in its collection and is the grid's
 * TableID while the page is shown. Edits are imitated by raising the grid's CellTextChange, which
 * CurClass and TableID direct to a record. The last test saves pictures of the window.
 */
#include "tests/bid/document/pagewindow.h"
#include "tests/support/errorof.h"
#include "tests/support/testpaths.h"

#include "controls/frame/xpbutton.h"
#include "grid/model/cells.h"
#include "grid/model/mergedranges.h"
#include "grid/view/qgrid2.h"

#include "platform/widgets/treeview.h"

#include <QApplication>

using namespace Qt::StringLiterals;
using namespace biddocument;
using testsupport::errorOf;

namespace {

namespace k = bidmodel::PageClasses;

// How often a signal was raised from now on.
template <typename Sender, typename Signal>
std::shared_ptr<int> counted(Sender *sender, Signal signal)
{
    // Shared between the test and the connection, which holds a copy, so the number stays valid
    // whichever of the two ends first.
    auto count = std::make_shared<int>(0);
    QObject::connect(sender, signal, sender, [count] { ++*count; });
    return count;
}

// A window holding a new bid, its grid on the fund-use template with that kind's settings.
class FundPages : public PageWindow
{
protected:
    void SetUp() override
    {
        PageWindow::SetUp();
        load(k::YongKuan);
    }

    widgets::Tree &tree() { return child->Tr1->tree(); }
    widgets::TreeNode::Pointer node(const QString &key) { return tree().Nodes().Item(key); }
    // An empty key clears the selection, the counterpart of selectedKey(), which gives an empty
    // string when nothing is selected.
    void select(const QString &key) { tree().setSelectedItem(key.isEmpty() ? nullptr : node(key).get()); }
    // The captions come in tree order, so the comparisons check the place of a page as well.
    QStringList textsUnder(const QString &root)
    {
        QStringList texts;
        for (const widgets::TreeNode *child : node(root)->childNodes())
            texts << child->Text();
        return texts;
    }
    QString selectedKey() { return tree().SelectedItem() ? tree().SelectedItem()->Key() : QString(); }
    // The text a main-body cell shows: its own, or its merged range's.
    QString cell(int row, int col)
    {
        const auto found = child->QG->Cell(row, col);
        // A cell that does not exist reads differently from an empty one, so a wrong row or column
        // cannot pass as an empty text.
        if (!found)
            return u"<none>"_s;
        // A merged cell's visible text belongs to its range, so it is fetched there by the range's
        // ID.
        return found->Merged ? child->QG->MergedRanges->Item(found->MergedRangeID)->Text() : found->Text();
    }
};

TEST_F(FundPages, AddUnderTheRootAppendsShowsAndMarksTheBidChanged)
{
    select(u"YongKuan"_s);
    const auto clicks = counted(child->Tr1, &widgets::TreeView::NodeClick);
    child->AddYongKuanPage();
    EXPECT_EQ(textsUnder(u"YongKuan"_s), (QStringList{u"用款估算页1"_s, u"用款估算页2"_s}));
    const auto added = node(u"YongKuan2"_s);
    ASSERT_TRUE(added);
    // The node carries its page ID as a Long, so the type is checked along with the number.
    EXPECT_EQ(added->Tag().type(), vb::VarType::Long);
    EXPECT_EQ(added->Tag().toLong(), 2);
    EXPECT_EQ(added->Image().toLong(), 20);
    // The picture of a selected node is the one after its normal picture, 20 and 21 here; the
    // other kinds keep the same step.
    EXPECT_EQ(added->SelectedImage().toLong(), 21);
    EXPECT_TRUE(added->Selected());
    EXPECT_EQ(*clicks, 0) << "selected without a node click";
    EXPECT_EQ(child->YongKuanPageCount(), 2);
    EXPECT_TRUE(child->YongKuanPages().Item(2));
    // Grid and window must agree on the page: an edit finds its record through the grid's TableID.
    EXPECT_EQ(child->QG->TableID, 2);
    EXPECT_EQ(child->CurID, 2);
    EXPECT_EQ(cell(4, 1), u"第一次开工预付款"_s);
    // Mended: a page added under the root is a change as much as one added beside a page.
    EXPECT_TRUE(child->IsDirty());
    EXPECT_TRUE(child->cmdDelete->Enabled());
}

TEST_F(FundPages, AddBesideAPageAndInsertBeforeOne)
{
    child->AddYongKuanPage(); // nothing selected: page 2 last
    select(u"YongKuan1"_s);
    // The first add has marked the bid already; without this the check below would pass whatever
    // the second add did.
    child->setIsDirty(false);
    child->AddYongKuanPage();
    // The new page stands right after the selected page 1, not at the end, and takes the counter's
    // next number, 3.
    EXPECT_EQ(textsUnder(u"YongKuan"_s), (QStringList{u"用款估算页1"_s, u"用款估算页3"_s, u"用款估算页2"_s}));
    EXPECT_TRUE(child->IsDirty());
    EXPECT_EQ(selectedKey(), u"YongKuan3"_s);

    select(u"YongKuan1"_s);
    child->setIsDirty(false);
    child->InsertYongKuanPage();
    EXPECT_EQ(textsUnder(u"YongKuan"_s),
              (QStringList{u"用款估算页4"_s, u"用款估算页1"_s, u"用款估算页3"_s, u"用款估算页2"_s}));
    // The inserted page becomes the selected and shown one, just as an added page does.
    EXPECT_EQ(selectedKey(), u"YongKuan4"_s);
    EXPECT_EQ(child->QG->TableID, 4);
    EXPECT_EQ(child->CurID, 4);
    EXPECT_TRUE(child->IsDirty());
}

TEST_F(FundPages, InsertWithTheCounterAtTwoReadsThreeOneTwo)
{
    child->AddYongKuanPage();
    select(u"YongKuan1"_s);
    child->InsertYongKuanPage();
    // The captions carry the page ID, not the position, so an insertion renumbers nothing.
    EXPECT_EQ(textsUnder(u"YongKuan"_s), (QStringList{u"用款估算页3"_s, u"用款估算页1"_s, u"用款估算页2"_s}));
}

TEST_F(FundPages, NothingHappensOnTheRootAHiddenTreeOrAnotherKindsNode)
{
    struct Case
    {
        const char *what;
        QString selected;
        bool hidden;
        std::function<void(frmChild &)> command;
    };
    // Three reasons for doing nothing: no page is selected, the tree is hidden, or the selected
    // page is of another kind. Adding has one row only, as it works on the root and, elsewhere in
    // these tests, with nothing or another kind's page selected.
    const Case cases[] = {
        {"insert on the root", u"YongKuan"_s, false, [](frmChild &w) { w.InsertYongKuanPage(); }},
        {"delete on the root", u"YongKuan"_s, false, [](frmChild &w) { w.DeleteYongKuanPage(); }},
        {"insert with nothing selected", {}, false, [](frmChild &w) { w.InsertYongKuanPage(); }},
        {"insert, tree hidden", u"YongKuan1"_s, true, [](frmChild &w) { w.InsertYongKuanPage(); }},
        {"delete with nothing selected", {}, false, [](frmChild &w) { w.DeleteYongKuanPage(); }},
        {"delete, tree hidden", u"YongKuan1"_s, true, [](frmChild &w) { w.DeleteYongKuanPage(); }},
        {"add, tree hidden", u"YongKuan"_s, true, [](frmChild &w) { w.AddYongKuanPage(); }},
        {"delete on another kind's page", u"YongDi1"_s, false, [](frmChild &w) { w.DeleteYongKuanPage(); }},
        {"insert on another kind's page", u"YongDi1"_s, false, [](frmChild &w) { w.InsertYongKuanPage(); }},
    };
    // All cases use the same window, so each must leave it with one page of each kind and a clean
    // flag for the next.
    for (const Case &c : cases) {
        select(c.selected);
        child->Tr1->setVisible(!c.hidden);
        // Known values, so that a command which shows a page after all is noticed by the changed
        // numbers.
        child->QG->TableID = 1;
        child->CurID = 1;
        c.command(*child);
        EXPECT_EQ(child->YongKuanPageCount(), 1) << c.what;
        EXPECT_EQ(child->YongKuanPages().Count(), 1) << c.what;
        EXPECT_EQ(tree().Nodes().Count(), 14) << c.what;
        EXPECT_EQ(child->YongDiPages().Count(), 1) << c.what;
        // The selection must stay as well, even where it was empty.
        EXPECT_EQ(selectedKey(), c.selected) << c.what;
        EXPECT_EQ(child->QG->TableID, 1) << c.what;
        EXPECT_FALSE(child->IsDirty()) << c.what;
    }
}

TEST_F(FundPages, AddWithAnotherKindsNodeSelectedGoesUnderItsOwnRoot)
{
    select(u"YongDi1"_s);
    child->AddYongKuanPage();
    // The selected node decides the place only if it is of the same kind; otherwise the page goes
    // under the fund-use root.
    EXPECT_EQ(node(u"YongKuan2"_s)->Parent(), node(u"YongKuan"_s));
    EXPECT_EQ(node(u"YongDi"_s)->Children(), 1);
}

TEST_F(FundPages, DeletingShowsTheNeighbourOrTheEmptyTemplate)
{
    child->AddYongKuanPage();
    child->AddYongKuanPage(); // 1, 2, 3
    // Gives page 2 a text of its own, which tells below whether that page or the empty template is
    // on show.
    child->YongKuanPages().Item(2)->Tips = u"第二页"_s;
    select(u"YongKuan1"_s);
    child->setIsDirty(false);
    child->DeleteYongKuanPage();
    EXPECT_FALSE(node(u"YongKuan1"_s));
    EXPECT_FALSE(child->YongKuanPages().Item(1));
    // The page after the deleted one takes over: page 1 goes, page 2 is selected and shown.
    EXPECT_EQ(selectedKey(), u"YongKuan2"_s);
    EXPECT_EQ(child->QG->TableID, 2);
    EXPECT_EQ(child->CurID, 2);
    EXPECT_EQ(cell(26, 2), u"第二页"_s);
    EXPECT_TRUE(child->IsDirty());

    // The last page goes: the tree selects the root, and the kind's empty template is shown though page 2 is
    // left, with no page ID, as a click on the root shows it.
    select(u"YongKuan3"_s);
    host.basePathsAsked.clear();
    child->DeleteYongKuanPage();
    EXPECT_EQ(selectedKey(), u"YongKuan"_s);
    EXPECT_EQ(host.basePathsAsked, QStringList{u"YongKuan.111"_s});
    // Page 2 still has its text, so an empty cell here means that the template is shown and not
    // page 2.
    EXPECT_EQ(cell(26, 2), QString());
    EXPECT_EQ(child->QG->TableID, -1);
    EXPECT_EQ(child->CurID, -1);
    EXPECT_FALSE(child->cmdDelete->Enabled());
    EXPECT_EQ(child->YongKuanPageCount(), 3) << "never lowered";
}

TEST_F(FundPages, AfterDeletingTheOnlyPageTheNextAddTakesTheNextID)
{
    select(u"YongKuan1"_s);
    child->DeleteYongKuanPage();
    // The root itself stays, so the next add has a place to go.
    EXPECT_EQ(node(u"YongKuan"_s)->Children(), 0);
    EXPECT_EQ(child->YongKuanPages().Count(), 0);
    EXPECT_EQ(child->QG->TableID, -1);
    EXPECT_EQ(child->CurID, -1);
    child->AddYongKuanPage();
    // The counter still stood at 1 after the deletion, so the new page is number 2 and no ID is
    // used twice.
    EXPECT_TRUE(node(u"YongKuan2"_s));
    EXPECT_EQ(child->QG->TableID, 2);
}

TEST_F(FundPages, ATakenIDOrKeyAddsNeitherPageNorNode)
{
    // Makes the next ID 1, which the bid's first page holds, so the add must collide.
    child->setYongKuanPageCount(0); // page 1 exists
    select(u"YongKuan"_s);
    // Error 457 is Visual Basic's for a key that a collection already holds.
    EXPECT_EQ(errorOf([&] { child->AddYongKuanPage(); }), 457);
    // The counter does not keep the failed number, so no ID is lost by the attempt.
    EXPECT_EQ(child->YongKuanPageCount(), 0);
    EXPECT_EQ(node(u"YongKuan"_s)->Children(), 1);
    EXPECT_FALSE(child->IsDirty());
}

TEST_F(FundPages, EveryKindHasItsOwnRootCounterCollectionAndImages)
{
    struct Kind
    {
        vb::Long kind;
        QString key;
        QString text;
        int image;
        std::function<void(frmChild &)> add;
        std::function<vb::Long(frmChild &)> counter;
        std::function<bool(frmChild &, vb::Long)> held;
    };
    // Each kind starts with page 1 and a counter of 1, so every add must give page 2 with that
    // kind's key, caption and pictures.
    const Kind kinds[] = {
        {k::YongDi, u"YongDi"_s, u"临时用地页2"_s, 22, [](frmChild &w) { w.AddYongDiPage(); },
         [](frmChild &w) { return w.YongDiPageCount(); },
         [](frmChild &w, vb::Long id) { return bool(w.YongDiPages().Item(id)); }},
        {k::FenBao, u"FenBao"_s, u"分包页2"_s, 24, [](frmChild &w) { w.AddFenBaoPage(); },
         [](frmChild &w) { return w.FenBaoPageCount(); },
         [](frmChild &w, vb::Long id) { return bool(w.FenBaoPages().Item(id)); }},
        {k::TeShu, u"TeShu"_s, u"特殊分包页2"_s, 26, [](frmChild &w) { w.AddTeShuFenBaoPage(); },
         [](frmChild &w) { return w.TeShuFenBaoPageCount(); },
         [](frmChild &w, vb::Long id) { return bool(w.TeShuFenBaoPages().Item(id)); }},
    };
    for (const Kind &c : kinds) {
        // The add also shows the new page, so the kind's own template is loaded first.
        load(c.kind);
        select(c.key);
        c.add(*child);
        const auto added = node(c.key + u"2"_s);
        ASSERT_TRUE(added) << c.kind;
        EXPECT_EQ(added->Text(), c.text);
        EXPECT_EQ(added->Image().toLong(), c.image);
        EXPECT_EQ(added->SelectedImage().toLong(), c.image + 1);
        EXPECT_EQ(c.counter(*child), 2);
        EXPECT_TRUE(c.held(*child, 2));
        EXPECT_EQ(child->QG->TableID, 2);
    }
    // Three adds for other kinds have left the fund-use counter and collection alone.
    EXPECT_EQ(child->YongKuanPageCount(), 1);
    EXPECT_EQ(child->YongKuanPages().Count(), 1);
    EXPECT_FALSE(child->FenBaoPages().Item(2) && child->TeShuFenBaoPages().Item(3));
    // The grid still has the template of the last kind in the loop.
    EXPECT_EQ(cell(33, 1), u"分包值合计"_s);

    // Insert and delete reach each kind's own pages.
    select(u"FenBao2"_s);
    child->InsertFenBaoPage();
    EXPECT_TRUE(node(u"FenBao3"_s));
    select(u"TeShu1"_s);
    child->DeleteTeShuFenBaoPage();
    EXPECT_FALSE(child->TeShuFenBaoPages().Item(1));
    // The loop and the insertion made subcontract pages 1, 2 and 3. Deleting special page 1 takes
    // none of them, though both kinds number their pages alike.
    EXPECT_EQ(child->FenBaoPages().Count(), 3);
    select(u"YongDi2"_s);
    child->InsertYongDiPage();
    // The insertion selected its new page 3, so that one is deleted, and pages 1 and 2 remain.
    child->DeleteYongDiPage();
    EXPECT_EQ(child->YongDiPages().Count(), 2);
}

// ---- showing

TEST_F(FundPages, ShowingWritesTheValueCellsAndNeverRaisesCellTextChange)
{
    // This signal is the way an edit gets into a record. If showing raised it, merely looking at a
    // page would write into the bid and mark it.
    const auto commits = counted(child->QG, &lattix::QGrid2::CellTextChange);
    child->AddYongKuanPage();
    auto page2 = child->YongKuanPages().Item(2);
    // Fund-use record n stands in row n + 3, so record 7 is read from row 10 below.
    page2->YongKuans.Item(7)->FenQiJinE = u"1,000"_s;
    page2->TouBiaoJia = u"5,000,000"_s;
    // Page 1 has a text where page 2 has none, so showing page 2 must clear the cell and not just
    // skip an empty value.
    child->YongKuanPages().Item(1)->Tips = u"第一页"_s;

    child->ShowYongKuanPage(1);
    // Stands for whatever was on the grid before: its survival shows that a page change writes the
    // value cells and does not load the template again.
    child->QG->setCellText(3, 5, u"手写"_s); // a header cell no routine keeps
    child->setIsDirty(false);
    child->ShowYongKuanPage(2);
    EXPECT_EQ(cell(10, 4), u"1,000"_s);
    EXPECT_EQ(cell(25, 3), u"5,000,000"_s);
    EXPECT_EQ(cell(26, 2), QString());
    EXPECT_EQ(cell(3, 5), u"手写"_s);
    EXPECT_EQ(child->QG->TableID, 2);
    EXPECT_EQ(child->CurID, 2);
    EXPECT_EQ(*commits, 0);
    EXPECT_FALSE(child->IsDirty());

    child->CurID = 7;
    // With -1 the routine only takes the page ID off the grid; the cells keep their texts, as row
    // 10 shows below.
    child->ShowYongKuanPage(-1);
    EXPECT_EQ(child->QG->TableID, -1);
    EXPECT_EQ(child->CurID, 7) << "the root leaves CurID to the caller";
    EXPECT_EQ(cell(10, 4), u"1,000"_s);

    child->QG->TableID = 2;
    // Error 91 is Visual Basic's for using an object that is not set, here the missing page 9. It
    // must come before TableID or CurID changes, or the grid would name a page it does not show.
    EXPECT_EQ(errorOf([&] { child->ShowYongKuanPage(9); }), 91);
    EXPECT_EQ(child->QG->TableID, 2);
    EXPECT_EQ(child->CurID, 7);
}

TEST_F(FundPages, AnEditOfAShownPageIsKeptAndMarksTheBidChanged)
{
    child->ShowYongKuanPage(1);
    // The spaces around the number must arrive unchanged: the text is stored as typed, not trimmed
    // or converted.
    Q_EMIT child->QG->CellTextChange(25, 3, u" 12 "_s);
    EXPECT_EQ(child->YongKuanPages().Item(1)->TouBiaoJia, u" 12 "_s);
    EXPECT_TRUE(child->IsDirty());
}

TEST_F(FundPages, DirShowsAGivenPageAndSelectsItsNode)
{
    load(k::FenBao);
    child->AddFenBaoPage();
    // Page 1 is selected so that the call itself has to move the selection to page 2.
    select(u"FenBao1"_s);
    const auto clicks = counted(child->Tr1, &widgets::TreeView::NodeClick);
    auto page2 = child->FenBaoPages().Item(2);
    page2->Title = u"第二家"_s;
    page2->FenBaos.Item(1)->NeiRong = u"桥梁"_s;
    // Takes the page itself and not its ID, fills the grid from it and selects its node without
    // raising a node click.
    child->ShowFenBaoPageDir(*page2);
    EXPECT_EQ(cell(1, 2), u"第二家"_s);
    EXPECT_EQ(cell(4, 1), u"桥梁"_s);
    EXPECT_EQ(selectedKey(), u"FenBao2"_s);
    EXPECT_EQ(*clicks, 0);
    EXPECT_EQ(child->QG->TableID, 2);
    EXPECT_EQ(child->CurID, 2);

    // A page without a node changes nothing.
    bidmodel::FenBaoPage stray;
    stray.ID = 9;
    stray.Title = u"无节点"_s;
    // The node is looked up before anything is written. The other way round, the stray page's
    // title would stand on the grid while the tree still named page 2.
    EXPECT_EQ(errorOf([&] { child->ShowFenBaoPageDir(stray); }), 35601);
    EXPECT_EQ(cell(1, 2), u"第二家"_s);
    EXPECT_EQ(child->QG->TableID, 2);
    EXPECT_EQ(selectedKey(), u"FenBao2"_s);
}

// ---- the written-back cells by kind

TEST_F(FundPages, APersonsNewNameRenamesThatPersonsNode)
{
    // Set by hand, since no person page is loaded. The edit is directed by the shown kind and page
    // ID, not by the template on the grid.
    child->CurClass = k::RenYuan;
    child->QG->TableID = 1;
    // Another kind's node is selected on purpose: a rename that went by the selection would change
    // the machinery page's caption.
    child->Tr0->tree().setSelectedItem(child->Tr0->Nodes().Item(u"JiXie1"_s).get());
    Q_EMIT child->QG->CellTextChange(1, 2, u"张三"_s);
    EXPECT_EQ(child->RenYuans().Item(1)->Name, u"张三"_s);
    EXPECT_EQ(child->Tr0->Nodes().Item(u"RenYuan1"_s)->Text(), u"张三"_s);
    EXPECT_EQ(child->Tr0->Nodes().Item(u"JiXie1"_s)->Text(), u"机械页1"_s);

    Q_EMIT child->QG->CellTextChange(1, 7, u"45"_s);
    EXPECT_EQ(child->Tr0->Nodes().Item(u"RenYuan1"_s)->Text(), u"张三"_s) << "only the name renames";
}

TEST_F(FundPages, EachKindWritesIntoItsOwnRecords)
{
    struct Case
    {
        vb::Long kind;
        int row, col;
        std::function<QString(frmChild &)> field;
    };
    // The rows are offset differently by kind: machinery row 4 is record 1, instrument row 21 is
    // record 20, land row 19 is record 17 and cycle row 11 is record 10. For TiaoJia the column
    // chooses between two records, 3 for one and 6 for the other.
    const Case cases[] = {
        {k::JiXie, 4, 1, [](frmChild &w) { return w.MachinePages().Item(1)->cJiXies.Item(1)->MC; }},
        {k::YiQi, 21, 6, [](frmChild &w) { return w.YiQiPages().Item(1)->cYiQis.Item(20)->BeiZhu; }},
        {k::YongDi, 19, 9, [](frmChild &w) { return w.YongDiPages().Item(1)->YongDis.Item(17)->YouCe; }},
        {k::FenBao, 4, 4, [](frmChild &w) { return w.FenBaoPages().Item(1)->Tips; }},
        {k::TeShu, 4, 4, [](frmChild &w) { return w.TeShuFenBaoPages().Item(1)->Tips; }},
        {k::TiaoJia, 10, 3, [](frmChild &w) { return w.ZhaoBiaoXiShu().HeJi; }},
        {k::TiaoJia, 10, 6, [](frmChild &w) { return w.TouBiaoXiShu().HeJi; }},
        {k::JiQi, 2, 3, [](frmChild &w) { return w.JiQi().RiQi; }},
        {k::ZhouQi, 11, 8, [](frmChild &w) { return w.ZhouQiPage().ZhouQis.Item(10)->Total; }},
    };
    for (const Case &c : cases) {
        child->CurClass = c.kind;
        child->QG->TableID = 1;
        // The kind's number makes the text differ from kind to kind, so a value written into
        // another kind's record is not mistaken for the right one.
        const QString typed = u"值"_s + QString::number(c.kind);
        Q_EMIT child->QG->CellTextChange(c.row, c.col, typed);
        EXPECT_EQ(c.field(*child), typed) << c.kind;
    }
    // Both kinds use cell (4, 4) and page 1, so only the kind keeps their texts apart.
    EXPECT_TRUE(child->FenBaoPages().Item(1)->Tips != child->TeShuFenBaoPages().Item(1)->Tips);
}

TEST_F(FundPages, TheOnePageKindsShowTheirRecords)
{
    load(k::TiaoJia);
    child->QG->TableID = 3;
    // Changed in one of the two records only, and read back from that record's column, 6.
    child->TouBiaoXiShu().GangCai = u"0.25"_s;
    const auto commits = counted(child->QG, &lattix::QGrid2::CellTextChange);
    child->ShowXiShu();
    // Row 10 has the totals of both records, which are 100 in a new bid. Changing one share does
    // not recalculate them.
    EXPECT_EQ(cell(10, 3), u"100"_s);
    EXPECT_EQ(cell(10, 6), u"100"_s);
    EXPECT_EQ(cell(5, 6), u"0.25"_s);
    EXPECT_EQ(child->QG->TableID, 3) << "the template's own";
    EXPECT_EQ(*commits, 0);
}

} // namespace

// ---- left as images to look at (scripts/document-window-shots.sh takes them under Xvfb)

using DocumentWindowShotsFundPages = FundPages;

// The alias gives the picture test a suite name of its own, so it can be picked out by name while
// using the same fixture.
TEST_F(DocumentWindowShotsFundPages, AddedInsertedAndDeleted)
{
    // Pending layout and paint events are handled before the window is grabbed, or the picture
    // could show an earlier state. A file that cannot be saved fails the test.
    const auto shoot = [&](const QString &name) {
        QApplication::processEvents();
        EXPECT_TRUE(child->grab().save(testpaths::outputFile(name)));
    };
    child->Tr1->tree().Nodes().Item(u"YongKuan"_s)->EnsureVisible();
    select(u"YongKuan1"_s);
    child->ShowYongKuanPage(1);
    // Typed as a user types: each commit goes into the page shown.
    Q_EMIT child->QG->CellTextChange(5, 4, u"1,200,000"_s);
    Q_EMIT child->QG->CellTextChange(25, 3, u"36,000,000"_s);
    child->AddYongKuanPage(); // page 2 after page 1
    // The add has put page 2 on the grid, so the same cell now belongs to page 2's record and page
    // 1 keeps its 1,200,000.
    Q_EMIT child->QG->CellTextChange(5, 4, u"2,400,000"_s);
    select(u"YongKuan1"_s);
    child->InsertYongKuanPage(); // page 3 before page 1
    Q_EMIT child->QG->CellTextChange(26, 2, u"第三页：插入在第一页之前"_s);
    shoot(u"documentwindow-fundpages-inserted.png"_s);

    child->DeleteYongKuanPage(); // page 3 goes; the tree selects page 1
    EXPECT_EQ(selectedKey(), u"YongKuan1"_s);
    // Page 1's amount comes back from its record, not page 2's 2,400,000, though both were typed
    // into this cell.
    EXPECT_EQ(cell(5, 4), u"1,200,000"_s);
    shoot(u"documentwindow-fundpages-deleted.png"_s);
}

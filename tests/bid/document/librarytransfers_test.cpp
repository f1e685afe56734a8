// The document window and the libraries: copies into the library windows, row refills from them, the library
// windows' transfers into a real bid, and the from-library button.
#include "bid/document/treecommands.h"

#include "tests/bid/document/pagewindow.h"

#include "bid/libraries/librarywindow.h"
#include "bid/libraries/librarywindows.h"
#include "controls/frame/xpbutton.h"
#include "platform/automation/dispatch.h"
#include "platform/widgets/treeview.h"

#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace biddocument;
using bidlibraries::LibraryWindows;

namespace {

// Joins a document window to real library windows in both directions: the window reaches them
// through the host, and they reach the bid through a callback.
class TransfersWindow : public PageWindow
{
protected:
    void SetUp() override
    {
        PageWindow::SetUp();
        child->LoadQG(2);
        // The library files lie in a temporary folder, so each test starts with empty libraries
        // and saves nothing among the shared templates. Only the three editor templates are taken
        // from the template folder.
        LibraryWindows::Paths paths = LibraryWindows::Paths::inFolder(m_libraryDir.path());
        const LibraryWindows::Paths templates = LibraryWindows::Paths::inFolder(QStringLiteral(QUENDA_BASET_DIR));
        paths.staffEditor = templates.staffEditor;
        paths.machEditor = templates.machEditor;
        paths.yiQiEditor = templates.yiQiEditor;
        // Asked for the bid when a transfer needs it, so a test can take the bid away later by
        // setting hasBid to false.
        libraries = std::make_unique<LibraryWindows>(paths, [this]() -> bidlibraries::LibraryDocument * {
            return hasBid ? &child->libraryDocument() : nullptr;
        });
        // The host gets a plain pointer; the fixture stays the owner.
        host.libraries = libraries.get();
    }
    void TearDown() override
    {
        // The library windows go first, because their callback refers to the document window.
        libraries.reset();
        PageWindow::TearDown();
    }

    void click(const QString &key)
    {
        const auto node = child->Tr0->Nodes().Item(key);
        // The keys clicked here are all in the first tree, so the page commands are pointed at
        // that tree.
        child->IsTr1 = false;
        child->Tr0->tree().setSelectedItem(node.get());
        child->NodeClick(node.get());
    }
    // Fills the record only. The grid shows the name once the page is shown again, so tests fill
    // first and click afterwards.
    void fillMachinery(vb::Long pageID, int row, const QString &name)
    {
        child->MachinePages().Item(pageID)->cJiXies.Item(row)->MC = name;
    }
    void fillInstrument(vb::Long pageID, int row, const QString &name)
    {
        child->YiQiPages().Item(pageID)->cYiQis.Item(row)->MC = name;
    }
    // The names come in the library's own order, which lets tests check the order of copying too.
    QStringList machineryLibrary()
    {
        QStringList names;
        for (const auto &entry : libraries->JiXieModel().cJiXies())
            names << entry->MC;
        return names;
    }
    QStringList instrumentLibrary()
    {
        QStringList names;
        for (const auto &entry : libraries->YiQiModel().cYiQis())
            names << entry->MC;
        return names;
    }
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const ui::MessageBox &box : service.boxes())
            texts << box.text;
        return texts;
    }
    void expectBox(const QString &text, const QString &title)
    {
        // Exactly one box is demanded, so a test must clear earlier ones. On a failure this leaves
        // only the helper; the calling test goes on.
        ASSERT_EQ(service.boxes().size(), 1) << qPrintable(boxTexts().join(u"|"_s));
        EXPECT_EQ(service.boxes().front().text, text);
        EXPECT_EQ(service.boxes().front().title, title);
        EXPECT_EQ(service.boxes().front().icon, ui::Icon::Information);
    }
    // count machinery entries named 机械1, 机械2 ... in the library, all ticked.
    void fillLibrary(int count)
    {
        bidlibraries::frmJiXieModel &window = libraries->JiXieModel();
        for (int i = 1; i <= count; ++i) {
            bidmodel::cJiXie entry;
            entry.MC = u"机械%1"_s.arg(i);
            window.AddJiXie(entry);
        }
        // Ticked through the window's own button, as the transfers take the ticked entries.
        window.click(u"cmdSelectAll"_s);
    }

    QTemporaryDir m_libraryDir;
    std::unique_ptr<LibraryWindows> libraries;
    // Lowered by a test to act as if no bid were open.
    bool hasBid = true;
};

} // namespace

// ---- copies into the libraries

TEST_F(TransfersWindow, APersonNodeCopiesItsPersonAndNoOtherNodeDoes)
{
    child->AddMan();
    // Three persons now, and only the third gets a name, so the copy has to find its person by the
    // node and not take the first.
    child->AddMan();
    child->RenYuans().Item(3)->Name = u"张三"_s;
    child->setIsDirty(false);
    bidlibraries::frmRenYuanModel &persons = libraries->RenYuanModel();
    // A group node, another kind's nodes, no node and an unknown ID must all be passed over
    // without a message or a change in the library.
    for (const QString &key : {u"RenYuan"_s, u"JiXie1"_s, u"JiXie"_s})
        child->AddNodeToModel(child->Tr0->Nodes().Item(key).get());
    child->AddNodeToModel(nullptr);
    child->AddIDToModel(99);
    EXPECT_EQ(persons.RenYuans().Count(), 0);
    EXPECT_FALSE(persons.IsDirty);

    child->AddNodeToModel(child->Tr0->Nodes().Item(u"RenYuan3"_s).get());
    ASSERT_EQ(persons.RenYuans().Count(), 1);
    // The first entry of the library, though the person was number 3 in the bid.
    EXPECT_EQ(persons.RenYuans().Item(1)->Name, u"张三"_s);
    EXPECT_TRUE(persons.IsDirty) << "the copy must reach the file";
    EXPECT_TRUE(service.boxes().isEmpty());
    EXPECT_FALSE(child->IsDirty()) << "the bid keeps its own persons";
}

TEST_F(TransfersWindow, ARowCopyTakesTheRowUnderTheCursorOfTheShownPage)
{
    // Only the first and last record of each page have names, which are the edges of the valid
    // rows.
    fillMachinery(1, 1, u"推土机"_s);
    fillMachinery(1, 20, u"压路机"_s);
    fillInstrument(1, 1, u"水准仪"_s);
    fillInstrument(1, 20, u"全站仪"_s);
    struct Case
    {
        QString node;
        vb::Long row;
        bool copied;
        QString box; // empty: none
        QString title;
    };
    const QString invalidMachine = u"未选中有效的机械名称，不能添加！"_s;
    const QString invalidInstrument = u"未选中有效的仪器名称，不能添加！"_s;
    // Machinery records 1 to 20 are grid rows 4 to 23, instrument records 1 to 20 are rows 2 to
    // 21. The rows just outside, 3 and 24 or 1 and 22, are refused, and so is an empty row inside
    // the range.
    const Case cases[] = {
        {u"JiXie1"_s, 3, false, invalidMachine, u"添加机械"_s},
        {u"JiXie1"_s, 24, false, invalidMachine, u"添加机械"_s},
        {u"JiXie1"_s, 5, false, u"未选中有效的机械名称，当前行为空，不能添加！"_s, u"添加机械"_s},
        {u"JiXie1"_s, 4, true, {}, {}},
        {u"JiXie1"_s, 23, true, {}, {}},
        {u"YiQi1"_s, 1, false, invalidInstrument, u"添加仪器"_s},
        {u"YiQi1"_s, 22, false, invalidInstrument, u"添加仪器"_s},
        {u"YiQi1"_s, 3, false, invalidInstrument, u"添加仪器"_s}, // an empty row: the same text
        {u"YiQi1"_s, 2, true, {}, {}},
        {u"YiQi1"_s, 21, true, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.node + u" row "_s + QString::number(c.row)));
        click(c.node);
        // Cleared after the click, so the box counted below can only come from the copy.
        service.clearBoxes();
        // Only the row is passed; the page is the one on show, which is why the node is clicked
        // first.
        const bool copied = c.node.startsWith(u"JiXie"_s) ? child->AddJiXieRowToModel(c.row)
                                                           : child->AddYiQiRowToModel(c.row);
        EXPECT_EQ(copied, c.copied);
        if (c.box.isEmpty())
            EXPECT_TRUE(service.boxes().isEmpty());
        else
            expectBox(c.box, c.title);
    }
    // Just the four successful cases have added something; a refused row leaves no empty entry
    // behind.
    EXPECT_EQ(machineryLibrary(), (QStringList{u"推土机"_s, u"压路机"_s}));
    EXPECT_EQ(instrumentLibrary(), (QStringList{u"水准仪"_s, u"全站仪"_s}));
    EXPECT_TRUE(libraries->JiXieModel().IsDirty);
    EXPECT_TRUE(libraries->YiQiModel().IsDirty);

    // No page of that ID: nothing, without a message.
    child->QG->TableID = 7;
    service.clearBoxes();
    EXPECT_FALSE(child->AddYiQiRowToModel(2));
    EXPECT_TRUE(service.boxes().isEmpty());
}

TEST_F(TransfersWindow, APageCopySkipsEmptyRowsAndSaysSoEvenWhenAllAreEmpty)
{
    fillMachinery(1, 2, u"挖掘机"_s);
    fillMachinery(1, 9, u"装载机"_s);
    child->MachinePages().Item(1)->cJiXies.Item(5)->ShuLiang = u" "_s; // a blank is content
    child->AddJiXiePageToModel(1);
    expectBox(u"已完成添加（页中的空行不会被添加）！"_s, u"添加机械"_s);
    // The nameless entry in the middle is row 5, kept for its blank quantity. The rows without any
    // content are left out, and the order is that of the page.
    EXPECT_EQ(machineryLibrary(), (QStringList{u"挖掘机"_s, QString(), u"装载机"_s}));

    service.clearBoxes();
    child->AddYiQiPageToModel(1); // twenty empty rows
    expectBox(u"已完成添加（页中的空行不会被添加）！"_s, u"添加仪器"_s);
    EXPECT_TRUE(instrumentLibrary().isEmpty());

    service.clearBoxes();
    // Neither 0 nor 5 is a page of this bid. Unlike a page full of empty rows, a missing page is
    // not reported as done.
    child->AddJiXiePageToModel(0);
    child->AddJiXiePageToModel(5);
    EXPECT_TRUE(service.boxes().isEmpty()) << "no page: no message";
    EXPECT_EQ(machineryLibrary().size(), 3);
}

TEST_F(TransfersWindow, CopyingEveryPageRunsUnderTheLockAndReportsOnce)
{
    EXPECT_FALSE(libraries->hasYiQiModel());
    // Without any page there is nothing to copy, and the window must say so before it locks the
    // commands.
    child->MachinePages().Clear();
    child->AddAllJiXieToModel();
    expectBox(u"未发现可供添加的机械名称！"_s, u"添加机械"_s);
    EXPECT_FALSE(host.calls.contains(u"lock"_s)) << "the commands stay as they are";

    service.clearBoxes();
    child->YiQiPages().Clear();
    child->AddAllYiQiToModel();
    expectBox(u"未发现可供添加的仪器名称！"_s, u"添加仪器"_s);

    child->MachinePages().Add(1);
    child->MachinePages().Add(2);
    // Filled out of order on purpose: the result must follow page and row, so page 1's rows 3 and
    // 20 come before page 2's row 1.
    fillMachinery(2, 1, u"甲"_s);
    fillMachinery(1, 20, u"乙"_s);
    fillMachinery(1, 3, u"丙"_s);
    service.clearBoxes();
    host.calls.clear();
    child->AddAllJiXieToModel();
    expectBox(u"机械添加完成！"_s, u"添加机械"_s);
    EXPECT_EQ(machineryLibrary(), (QStringList{u"丙"_s, u"乙"_s, u"甲"_s})) << "pages in the collection's order";
    // The lock is taken once for all pages and given back at the end; without the second call the
    // commands would stay locked.
    EXPECT_EQ(host.calls, (QStringList{u"lock"_s, u"unlock"_s}));

    child->YiQiPages().Add(1);
    fillInstrument(1, 4, u"经纬仪"_s);
    service.clearBoxes();
    child->AddAllYiQiToModel();
    expectBox(u"仪器添加完成！"_s, u"添加仪器"_s);
    EXPECT_EQ(instrumentLibrary(), QStringList{u"经纬仪"_s});
}

TEST_F(TransfersWindow, TheCopiesAreReachedByName)
{
    fillMachinery(1, 1, u"推土机"_s);
    click(u"JiXie1"_s);
    const automation::Interface &iface = frmChild::dispatchInterface();
    // Calling by name passes the arguments as variants, and the result comes back the same way.
    // Row 4 is the page's first record.
    EXPECT_EQ(automation::callMethod(*child, iface, u"AddJiXieRowToModel"_s, {QVariant(4)}).toBool(), true);
    automation::callMethod(*child, iface, u"AddAllYiQiToModel"_s, {});
    EXPECT_EQ(machineryLibrary(), QStringList{u"推土机"_s});
    // The successful row copy says nothing. The one box is from the instruments, whose only page
    // is empty but still counts as a page.
    EXPECT_EQ(boxTexts(), QStringList{u"仪器添加完成！"_s});
}

// ---- row refills

TEST_F(TransfersWindow, ARowRefillWritesTheEntryIntoTheRecordAndItsGridRow)
{
    click(u"JiXie1"_s);
    bidmodel::cJiXie entry;
    entry.MC = u"摊铺机"_s;
    entry.XingHao = u"ABG423"_s;
    entry.JinChangShiJian = u"开工前"_s;
    // A foreign ID, to show that a refill copies the entry's contents without the number that
    // belongs to the row.
    entry.ID = 77;
    const auto page = child->MachinePages().Item(1);
    // The first and last machinery rows, which are records 1 and 20.
    for (const vb::Long row : {4, 23}) {
        child->RefreshJiXieRowWithmJ(row, entry);
        const auto record = page->cJiXies.Item(int(row - 3));
        EXPECT_EQ(record->MC, u"摊铺机"_s);
        EXPECT_EQ(record->ID, row - 3) << "the row keeps its ID";
        EXPECT_EQ(cell(int(row), 1), u"摊铺机"_s);
        EXPECT_EQ(cell(int(row), 2), u"ABG423"_s);
        EXPECT_EQ(cell(int(row), 10), u"开工前"_s);
    }
    EXPECT_TRUE(service.boxes().isEmpty());
    EXPECT_FALSE(child->IsDirty()) << "the library window marks the bid";

    // The rows just above and below the records: each gives one message.
    for (const vb::Long row : {3, 24}) {
        service.clearBoxes();
        child->RefreshJiXieRowWithmJ(row, entry);
        expectBox(u"当前行无效！"_s, u"添加机械"_s);
    }

    // A cell under a password keeps its text with the grid's refusal; the row's other cells are written.
    child->QG->Cell(5, 1)->setAlreadyEncrypt(true);
    service.clearBoxes();
    child->RefreshJiXieRowWithmJ(5, entry);
    ASSERT_EQ(service.boxes().size(), 1);
    EXPECT_EQ(service.boxes().front().text, u"单元格已加密，拒绝操作！"_s);
    // The record's new name does not show here, so a refused cell and its record may differ after
    // a refill.
    EXPECT_EQ(cell(5, 1), QString());
    EXPECT_EQ(cell(5, 2), u"ABG423"_s);

    click(u"YiQi1"_s);
    // Kept for comparison, as the first column of an instrument row has the serial number and the
    // name only follows in column 2.
    const QString serial = cell(2, 1);
    bidmodel::cYiQi instrument;
    instrument.MC = u"水准仪"_s;
    instrument.BeiZhu = u"自有"_s;
    instrument.Index = u"99"_s;
    for (const vb::Long row : {2, 21}) {
        service.clearBoxes();
        child->RefreshYiQiRowWithmJ(row, instrument);
        EXPECT_TRUE(service.boxes().isEmpty());
        // Instrument rows lie one below their record number, so rows 2 and 21 are records 1 and
        // 20.
        EXPECT_EQ(child->YiQiPages().Item(1)->cYiQis.Item(int(row - 1))->MC, u"水准仪"_s);
        EXPECT_EQ(cell(int(row), 2), u"水准仪"_s);
        EXPECT_EQ(cell(int(row), 6), u"自有"_s);
    }
    EXPECT_EQ(cell(2, 1), serial) << "the serial number is not written";
    // The entry's Index stays out of the record as well, or the page's numbering would be broken.
    EXPECT_NE(child->YiQiPages().Item(1)->cYiQis.Item(1)->Index, u"99"_s);
    for (const vb::Long row : {1, 22}) {
        service.clearBoxes();
        child->RefreshYiQiRowWithmJ(row, instrument);
        expectBox(u"当前行无效！"_s, u"添加仪器"_s);
    }
}

TEST_F(TransfersWindow, ARowRefillWritesOnlyIntoAShownPageOfItsKind)
{
    bidmodel::cJiXie entry;
    entry.MC = u"摊铺机"_s;
    // A person page shown whose ID is a machinery page's; then the machinery group node; then an instrument page.
    for (const QString &node : {u"RenYuan1"_s, u"JiXie"_s, u"YiQi1"_s}) {
        SCOPED_TRACE(qPrintable(node));
        click(node);
        const QString before = cell(4, 1);
        // Gives -1 unless a machinery page is on show, and the refill then stops. The grid's page
        // ID alone is not enough, as pages of different kinds share numbers.
        EXPECT_EQ(child->CurMachinePageID(), -1);
        child->RefreshJiXieRowWithmJ(4, entry);
        EXPECT_TRUE(child->MachinePages().Item(1)->cJiXies.Item(1)->IsEmpty());
        EXPECT_EQ(cell(4, 1), before);
        // A page of the wrong kind is passed over in silence, unlike a wrong row on the right
        // page, which gets a message.
        EXPECT_TRUE(service.boxes().isEmpty());
    }
    click(u"JiXie1"_s);
    EXPECT_EQ(child->CurMachinePageID(), 1);
    EXPECT_EQ(child->CurYiQiPageID(), -1);
}

// ---- the library windows' transfers into the bid

TEST_F(TransfersWindow, NewPagesFromTheLibraryAreAddedAndTheLastIsShown)
{
    // 45 entries at 20 to a page need three new pages: 20, 20 and 5.
    fillLibrary(45);
    click(u"RenYuan1"_s); // another kind on show: the page comes through the page switch
    bidlibraries::frmJiXieModel &window = libraries->JiXieModel();
    window.showWithButtons(window.takingButtons(), true);
    window.click(u"cmdAddNewPage"_s);
    ASSERT_EQ(child->MachinePages().Count(), 4);
    // The index is one past the last filled row, so 21 means a full page and 6 means five rows.
    // Page 1 was there before, so the new pages are 2 to 4.
    EXPECT_EQ(child->MachinePages().Item(2)->LastEmptyIndex(), 21);
    EXPECT_EQ(child->MachinePages().Item(3)->LastEmptyIndex(), 21);
    EXPECT_EQ(child->MachinePages().Item(4)->LastEmptyIndex(), 6);
    EXPECT_EQ(child->CurClass, 3);
    EXPECT_EQ(child->CurID, 4);
    EXPECT_EQ(child->Tr0->SelectedItem()->Key(), u"JiXie4"_s);
    // Page 4 starts after forty entries, so number 41 is in its first grid row, 4, and number 45
    // in row 8.
    EXPECT_EQ(cell(4, 1), u"机械41"_s) << "the machinery layout, filled";
    EXPECT_EQ(cell(8, 1), u"机械45"_s);
    EXPECT_TRUE(child->IsDirty());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(TransfersWindow, AppendingFollowsTheLastFilledRowOfTheShownPage)
{
    fillLibrary(25);
    // Leaves rows 4 to 6 empty before a filled row 7. Appending must go on at record 8, grid row
    // 11, and not fill the gap.
    for (const int row : {1, 2, 3, 7})
        fillMachinery(1, row, u"已有"_s);
    click(u"JiXie1"_s);
    bidlibraries::frmJiXieModel &window = libraries->JiXieModel();
    // All entries were ticked, so reversing unticks them and the next line leaves number 2 as the
    // only one.
    window.click(u"cmdReverse"_s);
    window.LV().ListItems().Item(2)->setChecked(true);
    window.click(u"cmdAddToEnd"_s);
    EXPECT_EQ(child->MachinePages().Item(1)->cJiXies.Item(8)->MC, u"机械2"_s);
    EXPECT_EQ(cell(11, 1), u"机械2"_s);
    EXPECT_EQ(child->MachinePages().Count(), 1);

    // 25 on an empty page: 20 there, 5 on a page inserted after it, which is shown.
    child->AddMachinePage();
    click(u"JiXie1"_s);
    child->MachinePages().Item(1)->cJiXies.Item(1)->MC.clear();
    // Copying a blank entry over each record empties the page without removing its rows.
    for (const auto &row : child->MachinePages().Item(1)->cJiXies)
        bidmodel::CopyJiXie(bidmodel::cJiXie{}, *row);
    window.click(u"cmdSelectAll"_s);
    window.click(u"cmdAddToEnd"_s);
    // The first 20 entries fill page 1; numbers 21 to 25 go to the new page 3, whose next free row
    // is therefore 6.
    EXPECT_EQ(child->MachinePages().Item(1)->LastEmptyIndex(), 21);
    ASSERT_TRUE(child->MachinePages().Item(3));
    EXPECT_EQ(child->MachinePages().Item(3)->LastEmptyIndex(), 6);
    const auto pages = child->Tr0->Nodes().Item(u"JiXie"_s)->childNodes();
    ASSERT_EQ(pages.size(), 3);
    // The tree now reads 1, 3, 2.
    EXPECT_EQ(pages[1]->Key(), u"JiXie3"_s) << "inserted after the page shown";
    EXPECT_EQ(child->CurID, 3);
    EXPECT_EQ(cell(4, 1), u"机械21"_s);
}

TEST_F(TransfersWindow, AddingToTheSelectedRowRefillsTheGridRowUnderTheCursor)
{
    fillLibrary(2);
    bidlibraries::frmJiXieModel &window = libraries->JiXieModel();
    // This transfer goes by the highlighted entry and not by the ticks: both entries are ticked,
    // and only number 2 may arrive.
    window.LV().setSelectedItem(window.LV().ListItems().Item(2).get());

    click(u"JiXie"_s); // the group node
    window.show();
    window.click(u"cmdAddToRow"_s);
    ASSERT_EQ(service.boxes().size(), 1);
    EXPECT_EQ(service.boxes().front().text, u"尚未添加任何机械表，不能添加指定的机械！"_s);
    // The refusal leaves the library open, so another try is possible once a page is shown.
    EXPECT_TRUE(window.isVisible());

    click(u"JiXie1"_s);
    child->QG->setCurrentRow(9);
    service.clearBoxes();
    window.click(u"cmdAddToRow"_s);
    EXPECT_TRUE(service.boxes().isEmpty());
    // The grid's cursor is on row 9, which is record 6.
    EXPECT_EQ(child->MachinePages().Item(1)->cJiXies.Item(6)->MC, u"机械2"_s);
    EXPECT_EQ(cell(9, 1), u"机械2"_s);
    EXPECT_TRUE(child->IsDirty());
    EXPECT_FALSE(window.isVisible());

    // The cursor on a header row: the bid refuses it; the window still marks the bid and hides.
    child->setIsDirty(false);
    child->QG->setCurrentRow(2);
    window.show();
    window.click(u"cmdAddToRow"_s);
    expectBox(u"当前行无效！"_s, u"添加机械"_s);
    EXPECT_TRUE(child->IsDirty());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(TransfersWindow, TickedLibraryPersonsBecomePersonsOfTheBid)
{
    bidlibraries::frmRenYuanModel &persons = libraries->RenYuanModel();
    bidmodel::RenYuan person;
    person.Name = u"李四"_s;
    persons.AddMan(person);
    // Both steps go through the window's own buttons: the ticked persons are taken over and get
    // new numbers in the bid, here 2.
    persons.click(u"cmdSelectAll"_s);
    persons.click(u"cmdOK"_s);
    ASSERT_EQ(child->RenYuans().Count(), 2);
    EXPECT_EQ(child->RenYuans().Item(2)->Name, u"李四"_s);
    EXPECT_TRUE(child->Tr0->Nodes().Item(u"RenYuan2"_s));

    // The callback now gives no bid. The person is still ticked, so only the missing bid can stop
    // the transfer.
    hasBid = false;
    service.clearBoxes();
    persons.click(u"cmdOK"_s);
    ASSERT_EQ(service.boxes().size(), 1);
    EXPECT_EQ(service.boxes().front().text, u"当前没有打开的标书，不能添加！"_s);
    EXPECT_EQ(child->RenYuans().Count(), 2);
}

// ---- the from-library button

TEST_F(TransfersWindow, TheFromLibraryButtonShowsTheLibraryOfTheSelectedKind)
{
    bidlibraries::frmRenYuanModel &persons = libraries->RenYuanModel();
    // Hidden first, so that the checks below show which buttons the from-library command brings
    // back: for persons only cmdOK.
    for (const QString &name : persons.takingButtons())
        persons.button(name)->hide();
    click(u"RenYuan1"_s);
    ShowModelForNode(*child);
    EXPECT_TRUE(persons.isVisible());
    EXPECT_FALSE(persons.button(u"cmdOK"_s)->isHidden());
    EXPECT_TRUE(persons.button(u"cmdSelectAll"_s)->isHidden()) << "the other buttons keep their state";

    // Machinery and instruments differ from persons here: all of their taking buttons must come
    // back.
    const auto expectTaking = [](const bidlibraries::LibraryWindow &shown) {
        EXPECT_TRUE(shown.isVisible());
        for (const QString &name : shown.takingButtons())
            EXPECT_FALSE(shown.button(name)->isHidden()) << qPrintable(name);
    };
    // A group node is enough, as the kind alone decides which library opens.
    click(u"JiXie"_s);
    Q_EMIT child->cmdModel->Click();
    expectTaking(libraries->JiXieModel());

    click(u"YiQi1"_s);
    EXPECT_FALSE(libraries->hasYiQiModel()) << "the instrument window waits for its first use";
    // This click creates the instrument window, which did not exist before.
    Q_EMIT child->cmdModel->Click();
    expectTaking(libraries->YiQiModel());
    EXPECT_TRUE(service.boxes().isEmpty());
}

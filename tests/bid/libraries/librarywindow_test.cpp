/*
 * Drives the three library windows as a user does, by button names, ticks and clicks, and checks
 * their rows, entries, message boxes, files and the calls they make on the bid. LibraryWindowTest
 * makes each window over a library file in a temporary folder; the bid is a RecordingDocument that
 * notes the calls, and the message boxes are read back from a ScriptedService. A transfer test
 * fills a window, sets the page on show through curClass and curID, clicks a command and compares.
 * A window reads its library when it is made, so a file a test prepares must be in place before
 * that.
 */
#include "bid/libraries/libraryfile.h"
#include "bid/libraries/librarywindow.h"
#include "bid/libraries/librarywindows.h"
#include "bid/libraries/recordeditor.h"

#include "platform/binfile/file.h"
#include "platform/ui/scriptedservice.h"
#include "tests/bid/libraries/recordingdocument.h"
#include "tests/support/dialogscript.h"
#include "tests/support/errorof.h"
#include "tests/support/testpaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace bidlibraries;
using testsupport::RecordingDocument;

namespace {

QString basetFile(const QString &name) { return QStringLiteral(QUENDA_BASET_DIR) + u"/"_s + name; }

// A fresh fixture, with its own folder and bid, is made for each test, so saved libraries do not
// leak between tests. Within one test a second window made by the same helper reads the file the
// first one saved.
class LibraryWindowTest : public testing::Test
{
protected:
    QString libraryFile(const QString &name) const { return m_dir.filePath(name); }

    std::unique_ptr<frmJiXieModel> machinery()
    {
        auto window = std::make_unique<frmJiXieModel>(libraryFile(u"Mach.000"_s), basetFile(u"Mach.333"_s));
        // The source hands out the address of the member, so assigning a fresh RecordingDocument
        // to it resets the bid that a window already made works on.
        window->setDocumentSource([this] { return m_hasDocument ? &m_document : nullptr; });
        return window;
    }
    std::unique_ptr<frmYiQiModel> instruments()
    {
        auto window = std::make_unique<frmYiQiModel>(libraryFile(u"YiQi.000"_s), basetFile(u"YiQi.333"_s));
        window->setDocumentSource([this] { return m_hasDocument ? &m_document : nullptr; });
        return window;
    }
    std::unique_ptr<frmRenYuanModel> persons()
    {
        auto window = std::make_unique<frmRenYuanModel>(libraryFile(u"Staff.000"_s), basetFile(u"Staff.333"_s));
        window->setDocumentSource([this] { return m_hasDocument ? &m_document : nullptr; });
        return window;
    }

    // count machinery entries named 机械1, 机械2 ..., all ticked.
    static void fill(frmJiXieModel &window, int count, bool ticked = true)
    {
        // Names start again at 机械1 on each call while the IDs go on from the window's counter; the
        // ticks are then set on all rows, older ones included.
        for (int i = 1; i <= count; ++i) {
            bidmodel::cJiXie entry;
            entry.MC = u"机械%1"_s.arg(i);
            window.AddJiXie(entry);
        }
        for (const auto &row : window.LV().ListItems())
            row->setChecked(ticked);
    }

    // Gives a name for each record of the page, filled or not, so an unfilled record appears as an
    // empty text.
    static QStringList names(const bidmodel::MachinePage &page)
    {
        QStringList shown;
        for (const auto &row : page.cJiXies)
            shown.append(row->MC);
        return shown;
    }

    QTemporaryDir m_dir;
    ui::ScriptedService m_ui;
    RecordingDocument m_document;
    bool m_hasDocument = true;
};

// Tag holds the entry's library ID. The rows come in the order shown, so after a sort this gives
// the sorted order.
QList<vb::Long> rowIDs(const LibraryWindow &window)
{
    QList<vb::Long> ids;
    for (const auto &row : window.LV().ListItems())
        ids.append(row->Tag());
    return ids;
}

} // namespace

TEST_F(LibraryWindowTest, StartsEmptyWithoutAFileAndShowsItsColumnsAndButtons)
{
    const auto window = machinery();
    EXPECT_EQ(window->IDCount, 0);
    EXPECT_EQ(window->LV().ListItems().Count(), 0);
    EXPECT_EQ(window->windowTitle(), u"机械库"_s);
    EXPECT_EQ(window->LV().ColumnHeaders().Count(), 11);
    EXPECT_EQ(window->LV().ColumnHeaders().Item(10)->Text(), u"新旧程度(%)"_s);
    EXPECT_EQ(window->button(u"cmdAddToEnd"_s)->text(), u"追加到当前页尾"_s);
    EXPECT_EQ(persons()->button(u"cmdOK"_s)->text(), u"加载选定"_s);
    EXPECT_EQ(instruments()->button(u"cmdAdd"_s)->text(), u"新添仪器"_s);
    // A library file that does not exist yet is a normal start and raises no box, unlike a damaged
    // one.
    EXPECT_TRUE(m_ui.boxes().isEmpty());
}

TEST_F(LibraryWindowTest, AddedEntriesTakeTheNextIdAndMarkTheLibraryChanged)
{
    const auto window = machinery();
    fill(*window, 2, false);
    EXPECT_EQ(window->IDCount, 2);
    EXPECT_TRUE(window->IsDirty);
    const auto row = window->LV().ListItems().Item(u"JiXie2"_s);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Text(), u"2"_s);
    EXPECT_EQ(row->Tag(), 2);
    EXPECT_EQ(row->ListSubItems().Item(u"MC"_s)->Text(), u"机械2"_s);
    EXPECT_FALSE(row->Selected());
    EXPECT_FALSE(row->Checked());

    const auto people = persons();
    bidmodel::RenYuan person;
    person.Name = u"王五"_s;
    person.GraduateSchool = u"同济大学"_s;
    person.JingLis.Item(16)->Remark = u"末行"_s;
    people->AddMan(person);
    const auto added = people->RenYuans().Item(1);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->GraduateSchool, u"同济大学"_s);
    EXPECT_EQ(added->JingLis.Item(16)->Remark, u"末行"_s);
    EXPECT_TRUE(people->IsDirty);
    EXPECT_EQ(people->LV().ListItems().Item(u"RenYuan1"_s)->ListSubItems().Item(u"GraduateSchool"_s)->Text(),
              u"同济大学"_s);
}

TEST_F(LibraryWindowTest, DeleteCommands)
{
    const auto window = machinery();
    fill(*window, 4, false);
    // fill left the mark set, so it is cleared to see what the command does by itself.
    window->IsDirty = false;
    window->click(u"cmdDelete"_s);
    EXPECT_TRUE(window->IsDirty) << "删除选定 with nothing ticked still marks the library changed";
    EXPECT_EQ(window->cJiXies().Count(), 4);

    window->LV().ListItems().Item(u"JiXie2"_s)->setChecked(true);
    window->LV().ListItems().Item(u"JiXie4"_s)->setChecked(true);
    window->click(u"cmdDelete"_s);
    EXPECT_EQ(rowIDs(*window), (QList<vb::Long>{1, 3}));
    EXPECT_FALSE(window->cJiXies().Item(u"2"_s));
    EXPECT_TRUE(window->LV().isEnabled());

    window->click(u"cmdDeleteAll"_s);
    // Delete all also sets the counter back to 0, which is why the next entry gets ID 1 again.
    EXPECT_EQ(window->IDCount, 0);
    EXPECT_EQ(window->cJiXies().Count(), 0);
    fill(*window, 1);
    EXPECT_EQ(rowIDs(*window), (QList<vb::Long>{1}));
}

TEST_F(LibraryWindowTest, TickCommandsAndAClickInvertTheTicks)
{
    const auto window = machinery();
    fill(*window, 3, false);
    window->click(u"cmdSelectAll"_s);
    for (const auto &row : window->LV().ListItems())
        EXPECT_TRUE(row->Checked());
    window->LV().ListItems().Item(2)->setChecked(false);
    // Rows 1 and 3 are ticked and 2 is not, so afterwards only 2 is ticked.
    window->click(u"cmdReverse"_s);
    EXPECT_FALSE(window->LV().ListItems().Item(1)->Checked());
    EXPECT_TRUE(window->LV().ListItems().Item(2)->Checked());

    // A click on the tick box and a click on the text each invert the tick once and select the row.
    window->resize(1000, 600);
    // The list has to be shown and its events handled before visualItemRect gives a usable place
    // to click.
    window->LV().show();
    QApplication::processEvents();
    widgets::ListView &list = window->LV();
    // topLevelItem counts from 0 and ListItems from 1, so both mean the third row.
    const QRect rect = list.visualItemRect(list.topLevelItem(2));
    // The first point is 8 pixels in, on the tick box, the second 40 pixels in, on the text.
    for (const QPoint point : {QPoint(rect.left() + 8, rect.center().y()), QPoint(rect.left() + 40, rect.center().y())}) {
        const bool before = list.ListItems().Item(3)->Checked();
        // The events go to the viewport, where an item view gets its mouse input. At the release
        // no button is down any more, hence NoButton.
        QMouseEvent press(QEvent::MouseButtonPress, point, list.viewport()->mapToGlobal(point), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, list.viewport()->mapToGlobal(point), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &release);
        // A tick turned by both the list view and the window's own click handling would end where
        // it began and fail here.
        EXPECT_EQ(list.ListItems().Item(3)->Checked(), !before) << point.x();
        EXPECT_TRUE(list.ListItems().Item(3)->Selected());
    }
}

TEST_F(LibraryWindowTest, HeaderClicksSortByTextAndSwitchTheOrder)
{
    const auto window = machinery();
    fill(*window, 10, false);
    window->LV().ListItems().Remove(u"JiXie1"_s); // 2 .. 10 left, 9 and 10 among them
    // A header click switches the order, so the first one gives descending: as texts 9 and 8 lead
    // and 10 comes last.
    window->LV_ColumnClick(window->LV().ColumnHeaders().Item(1).get());
    EXPECT_EQ(window->LV().SortOrder(), widgets::ListSortOrder::Descending);
    EXPECT_EQ(rowIDs(*window).mid(0, 2), (QList<vb::Long>{9, 8}));
    window->LV_ColumnClick(window->LV().ColumnHeaders().Item(1).get());
    EXPECT_EQ(rowIDs(*window).mid(0, 3), (QList<vb::Long>{10, 2, 3})) << "as texts, 10 stands before 2 and 9";
    EXPECT_EQ(rowIDs(*window).last(), 9);

    // One order for all columns: the next header switches it again.
    window->LV_ColumnClick(window->LV().ColumnHeaders().Item(2).get());
    // Header 2 is sort key 1, since the key counts from 0. This is the third click, hence
    // descending again.
    EXPECT_EQ(window->LV().SortKey(), 1);
    EXPECT_EQ(window->LV().SortOrder(), widgets::ListSortOrder::Descending);
    EXPECT_EQ(rowIDs(*window).first(), 9); // 机械9 is the greatest text
}

TEST_F(LibraryWindowTest, NewPagesTakeTwentyEntriesEachAndTheLastIsShown)
{
    const auto window = machinery();
    fill(*window, 45);
    window->show();
    window->click(u"cmdAddNewPage"_s);
    ASSERT_EQ(m_document.machinePages.Count(), 3);
    // LastEmptyIndex is the place after the last filled record, so 21 means a full page and 6
    // means five entries.
    EXPECT_EQ(m_document.MachinePages(1)->LastEmptyIndex(), 21);
    EXPECT_EQ(m_document.MachinePages(2)->LastEmptyIndex(), 21);
    EXPECT_EQ(m_document.MachinePages(3)->LastEmptyIndex(), 6);
    EXPECT_EQ(names(*m_document.MachinePages(2)).first(), u"机械21"_s);
    // Two full pages take 40, so entry 45 is in slot 5 of page 3.
    EXPECT_EQ(m_document.MachinePages(3)->cJiXies.Item(5)->MC, u"机械45"_s);
    EXPECT_EQ(m_document.MachinePages(3)->cJiXies.Item(5)->Index, 5) << "a record keeps its own ID and Index";
    EXPECT_EQ(m_document.calls.last(), u"ShowMachinePageDir 3"_s);
    EXPECT_TRUE(m_document.isDirty);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->LV().ListItems().Item(1)->Checked()) << "the ticks stay";

    // None ticked: no page, but the bid is marked changed and the window hides.
    m_document = RecordingDocument{};
    // All 45 rows were ticked, so inverting leaves none.
    window->click(u"cmdReverse"_s);
    window->show();
    window->click(u"cmdAddNewPage"_s);
    EXPECT_EQ(m_document.machinePages.Count(), 0);
    EXPECT_TRUE(m_document.calls.isEmpty());
    EXPECT_TRUE(m_document.isDirty);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(LibraryWindowTest, AppendingFollowsTheLastFilledRecordAndOverflowsOntoAnInsertedPage)
{
    const auto window = machinery();
    fill(*window, 25);
    const auto page = m_document.machinePages.Add(1);
    // The gap at 4 to 6 is deliberate: appending starts after the last filled record, 7, and must
    // not fill the gap, so the entry lands in slot 8.
    for (const int filled : {1, 2, 3, 7})
        page->cJiXies.Item(filled)->MC = u"已有"_s;
    m_document.curID = 1;
    window->LV().ListItems().Item(1)->setChecked(false);
    for (int i = 3; i <= 25; ++i)
        window->LV().ListItems().Item(i)->setChecked(false);
    window->click(u"cmdAddToEnd"_s); // 机械2 only
    EXPECT_EQ(page->cJiXies.Item(8)->MC, u"机械2"_s);
    EXPECT_TRUE(page->cJiXies.Item(4)->IsEmpty());
    EXPECT_EQ(m_document.calls, (QStringList{u"ShowMachinePageDir 1"_s}));

    // 25 on an empty page: 20 there, 5 on a page inserted after it, which is shown.
    m_document = RecordingDocument{};
    const auto empty = m_document.machinePages.Add(1);
    m_document.curID = 1;
    window->click(u"cmdSelectAll"_s);
    window->click(u"cmdAddToEnd"_s);
    EXPECT_EQ(empty->LastEmptyIndex(), 21);
    ASSERT_TRUE(m_document.MachinePages(2));
    EXPECT_EQ(m_document.MachinePages(2)->LastEmptyIndex(), 6);
    // The new page is entered behind page 1 as page 2, and only the page that took the last
    // entries is shown.
    EXPECT_EQ(m_document.calls, (QStringList{u"AddMachinePageDir 1 2"_s, u"ShowMachinePageDir 2"_s}));
    EXPECT_TRUE(m_document.isDirty);

    // A group node selected (no page): works as new pages.
    m_document = RecordingDocument{};
    window->click(u"cmdAddToEnd"_s);
    // With no page to fill up, 25 entries make pages of 20 and 5, and the first call carries 0
    // where the insert above carried page 1.
    EXPECT_EQ(m_document.machinePages.Count(), 2);
    EXPECT_EQ(m_document.calls.first(), u"AddMachinePageDir 0 1"_s);
}

TEST_F(LibraryWindowTest, TransfersWithAnotherKindShownTouchOnlyPagesOfTheirOwn)
{
    const auto window = machinery();
    fill(*window, 3);
    // A person page on show whose ID equals a machinery page's.
    m_document.machinePages.Add(1)->cJiXies.Item(1)->MC = u"原有"_s;
    // IDs count separately for each kind, so curID 1 alone does not say which page is on show;
    // curClass has to be compared too.
    m_document.curClass = 2;
    m_document.curID = 1;
    window->click(u"cmdAddToEnd"_s);
    EXPECT_EQ(m_document.MachinePages(1)->cJiXies.Item(2)->MC, QString()) << "page 1 was not selected";
    // The page is brought up through ShowPage, not through ShowMachinePageDir as when the bid
    // shows a machinery page.
    EXPECT_EQ(m_document.calls, (QStringList{u"AddMachinePageDir 0 2"_s, u"ShowPage 3 2"_s}));

    m_document.calls.clear();
    m_document.curClass = 5;
    m_document.curID = 1;
    // The row is ticked and selected, and machinery pages exist, so the kind on show is what stops
    // the command.
    window->LV().setSelectedItem(window->LV().ListItems().Item(1).get());
    window->show();
    window->click(u"cmdAddToRow"_s);
    ASSERT_EQ(m_ui.boxes().size(), 1);
    EXPECT_EQ(m_ui.boxes().front().text, u"尚未添加任何机械表，不能添加指定的机械！"_s);
    EXPECT_EQ(m_ui.boxes().front().title, u"警告"_s);
    EXPECT_TRUE(m_document.calls.isEmpty());
    EXPECT_TRUE(window->isVisible()) << "the window stays open";
}

TEST_F(LibraryWindowTest, AddToRowNeedsATickedSelectedRowAndAPageOfItsKind)
{
    const auto window = machinery();
    fill(*window, 2);
    m_document.machinePages.Add(1);
    m_document.curID = 1;
    m_document.currentRow = 6;
    widgets::ListItem &second = *window->LV().ListItems().Item(2);
    // Row 1 stays ticked throughout, but the command looks at the selected row, and that one is
    // unticked by the click.
    second.setSelected(true);
    window->LV_ItemClick(&second); // the click unticks it
    window->click(u"cmdAddToRow"_s);
    ASSERT_EQ(m_ui.boxes().size(), 1);
    EXPECT_EQ(m_ui.boxes().front().text, u"尚未选定要添加的机械名称！"_s);
    EXPECT_EQ(m_ui.boxes().front().icon, ui::Icon::Critical);

    // A second click ticks the row again, and the command now passes it on with the bid's current
    // row 6.
    window->LV_ItemClick(&second);
    window->click(u"cmdAddToRow"_s);
    EXPECT_EQ(m_document.calls, (QStringList{u"RefreshRowWithmJ 6 机械2"_s}));
    EXPECT_TRUE(m_document.isDirty);

    // On a group node: the no-table warning.
    m_ui.clearBoxes();
    m_document.curID = -1;
    window->click(u"cmdAddToRow"_s);
    ASSERT_EQ(m_ui.boxes().size(), 1);
    EXPECT_EQ(m_ui.boxes().front().text, u"尚未添加任何机械表，不能添加指定的机械！"_s);

    // The bid's row refill not built yet: run-time error 438 in the error box, nothing marked.
    m_ui.clearBoxes();
    m_document = RecordingDocument{};
    m_document.machinePages.Add(1);
    m_document.curID = 1;
    m_document.refillsBuilt = false;
    window->click(u"cmdAddToRow"_s);
    ASSERT_EQ(m_ui.boxes().size(), 1);
    EXPECT_TRUE(m_ui.boxes().front().text.contains(u"对象不支持该属性或方法"_s));
    // The bid is marked only after the refill went through, so the raised error leaves it
    // unmarked.
    EXPECT_FALSE(m_document.isDirty);
}

TEST_F(LibraryWindowTest, InstrumentTransfersUseTheInstrumentPages)
{
    const auto window = instruments();
    for (int i = 1; i <= 21; ++i) {
        bidmodel::cYiQi entry;
        entry.MC = u"仪器%1"_s.arg(i);
        window->AddYiQi(entry);
    }
    window->click(u"cmdSelectAll"_s);
    m_document.curClass = 4;
    window->click(u"cmdAddNewPage"_s);
    EXPECT_EQ(m_document.yiQiPages.Count(), 2);
    EXPECT_EQ(m_document.YiQiPages(2)->cYiQis.Item(1)->MC, u"仪器21"_s);
    EXPECT_EQ(m_document.calls.last(), u"ShowYiQiPageDir 2"_s);

    m_document.curID = -1;
    // The row is ticked from the select-all and now selected, so the warning comes from the
    // missing page.
    window->LV().setSelectedItem(window->LV().ListItems().Item(1).get());
    window->click(u"cmdAddToRow"_s);
    ASSERT_FALSE(m_ui.boxes().isEmpty());
    EXPECT_EQ(m_ui.boxes().last().text, u"尚未添加任何仪器表，不能添加指定的仪器！"_s);
}

TEST_F(LibraryWindowTest, WithoutABidEveryTransferSaysSoAndChangesNothing)
{
    m_hasDocument = false;
    const auto window = machinery();
    fill(*window, 2);
    window->LV().setSelectedItem(window->LV().ListItems().Item(1).get());
    window->show();
    for (const QString &command : {u"cmdAddNewPage"_s, u"cmdAddToEnd"_s, u"cmdAddToRow"_s}) {
        m_ui.clearBoxes();
        window->click(command);
        ASSERT_EQ(m_ui.boxes().size(), 1) << qPrintable(command);
        EXPECT_EQ(m_ui.boxes().front().text, u"当前没有打开的标书，不能添加！"_s);
        EXPECT_EQ(m_ui.boxes().front().title, u"警告"_s);
        EXPECT_TRUE(window->isVisible());
    }
    const auto people = persons();
    people->AddMan(bidmodel::RenYuan{});
    people->click(u"cmdSelectAll"_s);
    m_ui.clearBoxes();
    people->click(u"cmdOK"_s);
    ASSERT_EQ(m_ui.boxes().size(), 1);
    EXPECT_EQ(m_ui.boxes().front().text, u"当前没有打开的标书，不能添加！"_s);
    EXPECT_TRUE(m_document.calls.isEmpty());
}

TEST_F(LibraryWindowTest, LoadingTickedPersonsAddsThemInListOrderEveryTime)
{
    const auto window = persons();
    for (const QString &name : {u"甲"_s, u"乙"_s, u"丙"_s}) {
        bidmodel::RenYuan person;
        person.Name = name;
        window->AddMan(person);
    }
    window->LV().ListItems().Item(1)->setChecked(true);
    window->LV().ListItems().Item(3)->setChecked(true);
    window->show();
    window->click(u"cmdOK"_s);
    // The first click leaves the ticks and hides the window; the second adds the same persons
    // again, with no check for duplicates.
    window->click(u"cmdOK"_s);
    EXPECT_EQ(m_document.calls, (QStringList{u"AddManWithRen 甲"_s, u"AddManWithRen 丙"_s, u"AddManWithRen 甲"_s,
                                             u"AddManWithRen 丙"_s}));
    EXPECT_FALSE(window->isVisible());
    // Each busy state that was begun must also have been ended.
    EXPECT_EQ(m_ui.busyDepth(), 0);
    std::shared_ptr<bidmodel::RenYuan> found;
    // The person comes back through the second argument and the result says whether the row led to
    // one; a null row gives false.
    EXPECT_TRUE(window->AttachRenWithItem(window->LV().ListItems().Item(u"RenYuan2"_s).get(), found));
    EXPECT_EQ(found->Name, u"乙"_s);
    EXPECT_FALSE(window->AttachRenWithItem(nullptr, found));
}

TEST_F(LibraryWindowTest, SavingWritesOnlyAChangedLibraryAndClosingHidesUntilTheEnd)
{
    const QString path = libraryFile(u"Mach.000"_s);
    {
        const auto window = machinery();
        window->click(u"cmdSave"_s);
        EXPECT_FALSE(QFile::exists(path)) << "nothing changed, nothing written";
        fill(*window, 2);
        window->click(u"cmdSave"_s);
        EXPECT_FALSE(window->IsDirty);
        // The expected length is taken from the same writer that makes the file, with the counter
        // 2 that two added entries leave.
        const qint64 saved = libraryBytes(window->cJiXies(), 2).size();
        EXPECT_EQ(QFileInfo(path).size(), saved);

        // The library is now empty and changed, but the file must keep two entries until something
        // saves it.
        window->click(u"cmdDeleteAll"_s);
        window->show();
        window->close();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(QFileInfo(path).size(), saved) << "closing only hid the window";
        // With this flag set, close writes the library instead of merely hiding the window.
        window->WillSaveModel = true;
        window->close();
        // An empty library is the 15-byte head alone.
        EXPECT_EQ(QFileInfo(path).size(), 15);
    }
    // Read back when a window is made.
    {
        const auto writer = machinery();
        fill(*writer, 12);
        writer->click(u"cmdSave"_s);
    }
    const auto window = machinery();
    EXPECT_EQ(window->IDCount, 12);
    EXPECT_EQ(window->LV().ListItems().Count(), 12);
    EXPECT_EQ(window->LV().ListItems().Item(u"JiXie12"_s)->ListSubItems().Item(u"MC"_s)->Text(), u"机械12"_s);
}

TEST_F(LibraryWindowTest, ADamagedLibraryIsReportedOnceKeptAsideAndReplacedByTheNextSave)
{
    const QString path = libraryFile(u"Staff.000"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The head announces two entries but the bytes end after the first one's ID, 19 bytes in all.
    file.write(QByteArray::fromHex("00000000000000" "02000000" "02000000" "01000000"));
    file.close();

    const auto window = persons();
    ASSERT_EQ(m_ui.boxes().size(), 1);
    EXPECT_EQ(m_ui.boxes().front().text, u"读取模板过程中发生错误！"_s);
    EXPECT_EQ(m_ui.boxes().front().icon, ui::Icon::Information);
    EXPECT_EQ(m_ui.boxes().front().title, QString());
    EXPECT_EQ(window->IDCount, 0);
    EXPECT_EQ(window->RenYuans().Count(), 0);

    window->AddMan(bidmodel::RenYuan{});
    window->click(u"cmdSave"_s);
    EXPECT_EQ(QFileInfo(asideName(path)).size(), 19) << "the damaged file is kept beside it";
    // A blank person: 15 for the head, 30 for the ID, twelve empty texts and the flag, 4 for the
    // line count, then 16 lines of four empty texts at 2 bytes each, 177 in all.
    EXPECT_EQ(QFileInfo(path).size(), 15 + 30 + 4 + 16 * 8);
}

// The largest Long is never handed out: the entry before it is the last one, and every add after it raises
// overflow in the box of whatever called it and changes nothing; the full library is saved and read again.
TEST_F(LibraryWindowTest, AnAddPastTheLastIdRaisesOverflowAndChangesNothing)
{
    const QString library = libraryFile(u"Mach.000"_s);
    ASSERT_FALSE(testpaths::copyOfFixture(u"crafted/Mach-one-id-left.000"_s, library).isEmpty());
    const auto window = machinery();
    ASSERT_TRUE(m_ui.boxes().isEmpty());
    // Takes the last ID there is, 2147483646. The save below clears IsDirty, so that a mark set by
    // a failed add would be noticed.
    window->AddJiXie(bidmodel::cJiXie{});
    ASSERT_EQ(window->IDCount, 0x7ffffffe);
    window->click(u"cmdSave"_s);
    ASSERT_FALSE(window->IsDirty);

    window->click(u"cmdAdd"_s);
    ASSERT_EQ(m_ui.boxes().size(), 1);
    EXPECT_TRUE(m_ui.boxes().front().text.endsWith(u"溢出"_s)) << m_ui.boxes().front().text.toStdString();
    // Called directly, the error reaches the caller as run-time error 6, overflow; from the button
    // above it ended in a box.
    EXPECT_EQ(testsupport::errorOf([&] { window->AddJiXie(bidmodel::cJiXie{}); }), 6);
    EXPECT_EQ(window->IDCount, 0x7ffffffe);
    EXPECT_EQ(window->cJiXies().Count(), 1);
    EXPECT_EQ(window->LV().ListItems().Count(), 1);
    EXPECT_FALSE(window->IsDirty);

    const auto again = machinery();
    EXPECT_EQ(again->IDCount, 0x7ffffffe);
    EXPECT_EQ(again->cJiXies().Count(), 1);
    // Still the one box from before: the full library was read without complaint.
    EXPECT_EQ(m_ui.boxes().size(), 1);
}

// A library whose counter is already at the largest Long is refused as any damaged library is.
TEST_F(LibraryWindowTest, ALibraryWhoseCounterCannotGrowIsReportedAsDamaged)
{
    const QString library = libraryFile(u"Mach.000"_s);
    ASSERT_FALSE(testpaths::copyOfFixture(u"crafted/Mach-counter-at-end.000"_s, library).isEmpty());
    const auto window = machinery();
    ASSERT_EQ(m_ui.boxes().size(), 1);
    EXPECT_EQ(m_ui.boxes().front().text, u"读取模板过程中发生错误！"_s);
    EXPECT_EQ(window->IDCount, 0);
    // Refusal leaves an empty library with counter 0, so entries can be added at once, starting
    // from ID 1.
    window->AddJiXie(bidmodel::cJiXie{});
    EXPECT_EQ(window->IDCount, 1);
}

TEST_F(LibraryWindowTest, AFailedSaveSaysSoAndKeepsTheChange)
{
    const QString path = libraryFile(u"Mach.000"_s);
    const auto window = machinery();
    fill(*window, 1);
    window->click(u"cmdSave"_s);
    const qint64 saved = QFileInfo(path).size();
    // A second entry makes the library longer than the saved file, so a write that went through
    // would change the size.
    fill(*window, 1);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    window->click(u"cmdSave"_s);
    ASSERT_EQ(m_ui.boxes().size(), 1);
    EXPECT_TRUE(m_ui.boxes().front().text.startsWith(u"库文件保存失败"_s));
    EXPECT_TRUE(window->IsDirty);
    EXPECT_EQ(QFileInfo(path).size(), saved) << "the file on disk stays as it was";
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

// An entry holding text the file cannot hold: the save is refused with the box naming the text, the file on disk
// and the library's change stay.
TEST_F(LibraryWindowTest, TextTheFileCannotHoldRefusesTheSaveNamingIt)
{
    const QString path = libraryFile(u"Mach.000"_s);
    const auto window = machinery();
    fill(*window, 1);
    window->click(u"cmdSave"_s);
    const QByteArray saved = binfile::File::openForReading(path).bytes();
    // Editing the record directly passes by the commands that mark the library, so IsDirty is set
    // by hand; otherwise cmdSave would write nothing.
    window->cJiXies().Item(1)->MC = u"泵😀한"_s;
    window->IsDirty = true;
    window->click(u"cmdSave"_s);
    ASSERT_EQ(m_ui.boxes().size(), 1);
    // 泵 is in GBK and is not listed. The emoji takes two UTF-16 units in the QString and still has
    // to be named as one character.
    EXPECT_EQ(m_ui.boxes().front().text,
              u"库文件保存失败，修改尚未保存：\n文本“泵😀한”中的 “😀”“한” 不在 GBK 字符集内，文件不能保存，请改掉后再保存。"_s);
    EXPECT_TRUE(window->IsDirty);
    EXPECT_EQ(binfile::File::openForReading(path).bytes(), saved);
}

TEST_F(LibraryWindowTest, TheInstrumentWindowIsMadeOnFirstUseAndEveryChangedLibraryIsWrittenAtTheEnd)
{
    bidmodel::cYiQis stored;
    stored.Add(11, u"11"_s, u"经纬仪"_s);
    // The counter 11 on disk is what makes the copied entry get ID 12.
    saveLibrary(libraryFile(u"YiQi.000"_s), stored, 11);
    LibraryWindows::Paths paths = LibraryWindows::Paths::inFolder(m_dir.path());
    EXPECT_EQ(paths.machLibrary, libraryFile(u"Mach.000"_s));
    {
        LibraryWindows windows(paths, [] { return nullptr; });
        // YiQiModel() makes the window at its first call, and it then reads the stored library
        // before the entry is added.
        EXPECT_FALSE(windows.hasYiQiModel());
        bidmodel::cYiQi copied;
        copied.MC = u"从标书复制"_s;
        windows.YiQiModel().AddYiQi(copied);
        EXPECT_TRUE(windows.YiQiModel().cYiQis().Item(u"12"_s));
        windows.RenYuanModel().show();
        // Hides the windows and writes the libraries that changed; the block then ends, so the
        // reading below sees just the file.
        windows.unload();
        EXPECT_FALSE(windows.RenYuanModel().isVisible());
    }
    bidmodel::cYiQis back;
    vb::Long idCount = 0;
    loadLibrary(libraryFile(u"YiQi.000"_s), back, idCount);
    EXPECT_EQ(idCount, 12);
    EXPECT_EQ(back.Item(u"12"_s)->MC, u"从标书复制"_s);
    EXPECT_FALSE(QFile::exists(libraryFile(u"Mach.000"_s))) << "an unchanged library is not written";
}

// Gearoll's machinery library window: the main program's window on Baset/Mach.000, copying rows into and out of
// Gearoll's paged window.
#include "gearollfixture.h"

#include "standalone/gearoll/machinerykind.h"

#include "bid/libraries/libraryfile.h"
#include "bid/libraries/librarywindow.h"
#include "controls/frame/xpbutton.h"
#include "grid/view/qgrid2.h"

#include "platform/binfile/filelock.h"
#include "platform/widgets/tree.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Drives the machinery library window against a live document: entries are put into the library,
// sent to pages by its command buttons, and sent back by the main window's commands. start() must
// have succeeded before the helpers are used, since they reach through main() and active(); kind()
// and the page helpers also need an open document. Results are checked on both sides: in the page
// records and the grid, and in the library file, read back through loadLibrary or compared byte
// for byte. Refusals are recognised by the text of the scripted message box.
class GearollLibrary : public GearollProgram
{
protected:
    bidlibraries::frmJiXieModel &library() const
    {
        // A cast to a reference throws std::bad_cast for a window of another type, so a wrong
        // window ends the test at once. The pointer must not be null.
        return dynamic_cast<bidlibraries::frmJiXieModel &>(*main().libraryWindow());
    }
    // The cast is unchecked and holds because the descriptor given to the fixture is Gearoll's;
    // active() must be a document window.
    gearoll::MachineryKind &kind() const { return static_cast<gearoll::MachineryKind &>(active()->kind()); }
    QString libraryFile() const { return path(u"Baset/Mach.000"_s); }
    // Entries named 机械1, 机械2, ... added to the library, every row ticked.
    void addEntries(int count) const
    {
        // The names start at 1 again on each call, so a second call adds further entries with the
        // same names. Select-all then ticks the earlier rows as well as the new ones.
        for (int i = 1; i <= count; ++i) {
            bidmodel::cJiXie entry;
            entry.MC = u"机械%1"_s.arg(i);
            library().AddJiXie(entry);
        }
        library().click(u"cmdSelectAll"_s);
    }
    // The page argument is the page's ID, not its place in the tree; the two part once a page is
    // inserted between others. Rows count from 1.
    QString rowName(vb::Long page, int row) const { return kind().MachinePages.Item(page)->cJiXies.Item(row)->MC; }
    QStringList pageKeysInTreeOrder() const
    {
        QStringList keys;
        for (auto node = active()->tree().Nodes().Item(u"JiXie"_s)->Child(); node; node = node->Next())
            keys << node->Key();
        return keys;
    }
    // isVisibleTo asks whether the button would show if the library did, so the answer does not
    // depend on the library window being open.
    bool transfersShown() const { return library().button(u"cmdAddNewPage"_s)->isVisibleTo(&library()); }
};

// A library file whose two entries share one ID.
QByteArray repeatedIdLibrary()
{
    // Both names are one character long, which makes the two records equally long; the halving
    // below relies on that.
    bidmodel::cJiXies entries;
    entries.Add(1, 1, u"甲"_s);
    entries.Add(2, 2, u"乙"_s);
    QTemporaryDir dir;
    const QString file = dir.filePath(u"two"_s);
    bidlibraries::saveLibrary(file, entries, 2);
    QFile read(file);
    EXPECT_TRUE(read.open(QIODevice::ReadOnly));
    QByteArray bytes = read.readAll();
    // 15 bytes stand before the first record, as in the empty library's 7 + 8 bytes, and the rest
    // is split evenly between the two. Offset 15 + record is therefore the first byte of the
    // second one.
    const qsizetype record = (bytes.size() - 15) / 2;
    bytes[15 + record] = 1; // the second record's ID
    return bytes;
}

} // namespace

TEST_F(GearollLibrary, MadeHiddenAtStartShownWithItsTransfersOnlyFromTheDocumentWindow)
{
    ASSERT_TRUE(start());
    ASSERT_NE(main().libraryWindow(), nullptr);
    EXPECT_FALSE(library().isVisible());
    EXPECT_EQ(library().windowTitle(), u"机械库"_s);

    click(u"ManageModel"_s);
    EXPECT_TRUE(library().isVisible());
    for (const QString &name :
         {u"cmdAddNewPage"_s, u"cmdAddToEnd"_s, u"cmdAddToRow"_s, u"cmdReverse"_s, u"cmdSelectAll"_s})
        EXPECT_FALSE(library().button(name)->isVisibleTo(&library())) << name.toStdString();
    EXPECT_TRUE(library().button(u"cmdSave"_s)->isVisibleTo(&library()));

    library().close(); // only hides it
    // Emits the signal of the document window's own button, the way of opening the library that
    // brings the transfer buttons with it.
    Q_EMIT active()->cmdModel->Click();
    EXPECT_TRUE(library().isVisible());
    EXPECT_TRUE(transfersShown());
}

TEST_F(GearollLibrary, CheckedEntriesFillNewPagesOfTwentyAndTheLastIsShown)
{
    ASSERT_TRUE(start());
    addEntries(45);
    library().show();
    library().click(u"cmdAddNewPage"_s);
    // 45 entries at 20 rows a page give 20, 20 and 5, hence three pages.
    EXPECT_EQ(pageKeysInTreeOrder(), (QStringList{u"JiXie1"_s, u"JiXie2"_s, u"JiXie3"_s}));
    EXPECT_EQ(rowName(1, 20), u"机械20"_s);
    EXPECT_EQ(rowName(2, 20), u"机械40"_s);
    EXPECT_EQ(rowName(3, 5), u"机械45"_s);
    EXPECT_TRUE(rowName(3, 6).isEmpty());
    EXPECT_EQ(active()->QG->TableID, 3);
    // The grid has three heading rows, so grid row 4 is the page's first row; on page 3 that is
    // entry 41.
    EXPECT_EQ(cellText(*active(), 4, 1), u"机械41"_s);
    EXPECT_TRUE(active()->IsDirty);
    EXPECT_FALSE(library().isVisible());
}

TEST_F(GearollLibrary, AppendingStartsBelowTheLastFilledRowAndOverflowsAfterTheSelectedPage)
{
    ASSERT_TRUE(start());
    standaloneshell::frmChild &window = *active();
    window.AddPage();
    window.AddPage();
    // Row 4 is left as a gap: appending must begin below row 5, the last filled one, and not fill
    // the gap.
    for (const int row : {1, 2, 3, 5})
        kind().MachinePages.Item(1)->cJiXies.Item(row)->MC = u"已有"_s;
    window.tree().setSelectedItem(window.tree().Nodes().Item(u"JiXie1"_s).get());
    window.ShowPage(1);
    addEntries(2);
    library().click(u"cmdAddToEnd"_s);
    EXPECT_EQ(rowName(1, 4), u""_s);
    EXPECT_EQ(rowName(1, 6), u"机械1"_s);
    EXPECT_EQ(rowName(1, 7), u"机械2"_s);

    // Row 20 filled: the entries go onto a new page right after the selected one.
    kind().MachinePages.Item(1)->cJiXies.Item(20)->MC = u"末行"_s;
    // The ticks set by addEntries outlast the first append, so the same two entries are sent
    // again.
    library().click(u"cmdAddToEnd"_s);
    // The new page takes the next ID, 3, yet stands second, because page 1 is the selected node.
    EXPECT_EQ(pageKeysInTreeOrder(), (QStringList{u"JiXie1"_s, u"JiXie3"_s, u"JiXie2"_s}));
    EXPECT_EQ(rowName(3, 1), u"机械1"_s);
    EXPECT_EQ(active()->QG->TableID, 3);

    // With the root selected the overflow page goes last under it, never beside it.
    kind().MachinePages.Item(3)->cJiXies.Item(20)->MC = u"末行"_s;
    active()->tree().setSelectedItem(active()->tree().Nodes().Item(u"JiXie"_s).get());
    library().click(u"cmdAddToEnd"_s);
    EXPECT_EQ(pageKeysInTreeOrder(), (QStringList{u"JiXie1"_s, u"JiXie3"_s, u"JiXie2"_s, u"JiXie4"_s}));
    EXPECT_EQ(active()->tree().Nodes().Item(u"JiXie4"_s)->Parent()->Key(), u"JiXie"_s);
}

TEST_F(GearollLibrary, PuttingIntoTheSelectedRowNeedsATickedEntryAPageAndAMachineryRow)
{
    ASSERT_TRUE(start());
    addEntries(2);
    auto &rows = library().LV().ListItems();
    rows.Item(1)->setSelected(true);

    // No page on show.
    library().click(u"cmdAddToRow"_s);
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].text, u"尚未添加任何机械表，不能添加指定的机械！"_s);
    EXPECT_EQ(m_ui.boxes()[0].title, u"警告"_s);

    active()->AddPage();
    // The row stays selected while its tick is taken away, which shows that the tick decides what
    // is sent.
    rows.Item(1)->setChecked(false);
    library().click(u"cmdAddToRow"_s);
    EXPECT_EQ(m_ui.boxes().back().text, u"尚未选定要添加的机械名称！"_s);

    rows.Item(1)->setChecked(true);
    active()->QG->setCurrentRow(5); // the page's second row
    library().click(u"cmdAddToRow"_s);
    EXPECT_EQ(rowName(1, 2), u"机械1"_s);
    EXPECT_EQ(cellText(*active(), 5, 1), u"机械1"_s);
    EXPECT_TRUE(active()->IsDirty);

    m_ui.clearBoxes();
    active()->QG->setCurrentRow(2); // a heading row
    library().click(u"cmdAddToRow"_s);
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].text, u"请选定机械表中的一行！"_s);
}

TEST_F(GearollLibrary, WithoutADocumentEveryTransferSaysSo)
{
    ASSERT_TRUE(start());
    addEntries(1);
    active()->parentWidget()->close();
    // Closing leaves the window to a deferred delete; it is carried out here so that no document
    // is left when the transfers run.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QString &command : {u"cmdAddNewPage"_s, u"cmdAddToEnd"_s, u"cmdAddToRow"_s}) {
        m_ui.clearBoxes();
        library().click(command);
        ASSERT_EQ(m_ui.boxes().size(), 1u) << command.toStdString();
        EXPECT_EQ(m_ui.boxes()[0].text, u"当前没有打开的标书，不能添加！"_s);
    }
}

TEST_F(GearollLibrary, RowsSentFromADocumentAreKeptByTheSaveAndAtTheEnd)
{
    ASSERT_TRUE(start());
    active()->AddPage();
    kind().MachinePages.Item(1)->cJiXies.Item(1)->MC = u"挖掘机"_s;
    kind().MachinePages.Item(1)->cJiXies.Item(3)->MC = u"装载机"_s;
    active()->QG->setCurrentRow(4);
    click(u"AddSoleToModel"_s);
    ASSERT_EQ(library().cJiXies().Count(), 1);
    EXPECT_TRUE(library().IsDirty);
    // The whole page adds its two filled rows, 挖掘机 a second time: 1 + 2 = 3. Empty rows are left
    // out and equal names are not merged.
    click(u"AddPageToModel"_s);
    EXPECT_EQ(library().cJiXies().Count(), 3);

    // The end of the program writes the changed library.
    active()->IsDirty = false;
    main().close();
    bidmodel::cJiXies read;
    vb::Long idCount = 0;
    bidlibraries::loadLibrary(libraryFile(), read, idCount);
    EXPECT_EQ(read.Count(), 3);
    EXPECT_EQ(idCount, 3);
}

TEST_F(GearollLibrary, ADamagedLibraryStartsEmptyAndIsKeptAsideAtTheFirstSave)
{
    placeBaset(m_program.requiredBaseFiles);
    const QByteArray damaged = repeatedIdLibrary();
    {
        // The inner scope closes the file, so the bytes are on disk before the program reads it.
        QFile file(libraryFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    ASSERT_TRUE(start());
    EXPECT_TRUE(boxTexts().contains(u"读取模板过程中发生错误！"_s));
    EXPECT_EQ(library().cJiXies().Count(), 0);
    EXPECT_EQ(library().IDCount, 0);

    addEntries(1);
    library().click(u"cmdSave"_s);
    QFile kept(libraryFile() + u".bak"_s);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
    bidmodel::cJiXies read;
    vb::Long idCount = 0;
    bidlibraries::loadLibrary(libraryFile(), read, idCount);
    EXPECT_EQ(read.Count(), 1);
}

TEST_F(GearollLibrary, SavesAreWholeRepeatableAndRefusedWhileAnotherProgramHoldsTheFile)
{
    ASSERT_TRUE(start());
    library().SaveModel(libraryFile());
    QFile file(libraryFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(7, '\0') + QByteArray(8, '\0')); // no entries, IDCount 0
    file.close();

    addEntries(3);
    library().SaveModel(libraryFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    // Loading and saving again must give the same bytes, which shows that nothing is lost or
    // renumbered on the way.
    library().LoadModel(libraryFile());
    library().SaveModel(libraryFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), written);
    file.close();

    addEntries(1);
    {
        // The lock lasts for the click alone and is gone before the file is read again below.
        const binfile::FileLock other(libraryFile());
        library().click(u"cmdSave"_s);
    }
    EXPECT_TRUE(library().IsDirty);
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_TRUE(m_ui.boxes().back().text.startsWith(u"库文件保存失败"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), written);
}

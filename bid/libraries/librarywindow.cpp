/*
 * Runs the library windows: a shared base handles buttons, list, saving and closing, and a
 * template on the kind adds the entries and the commands that copy them into a bid. A button click
 * goes by name through click to the command registered with setCommand. The entries are the data
 * and the list rows a view of them, tied together by the ID in each row's tag, so code that adds
 * or removes one must do the same to the other. Changes set IsDirty, and SaveModel writes them out
 * from the save button or on closing.
 */
#include "bid/libraries/librarywindow.h"

#include "bid/libraries/libraryfile.h"
#include "bid/libraries/recordeditor.h"
#include "bid/model/nextid.h"
#include "bid/model/trkey.h"

#include "platform/ui/eventedge.h"
#include "platform/ui/service.h"

#include <QCloseEvent>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bidlibraries {

namespace {

constexpr int stripTopTwips = 100;
constexpr int listTopTwips = 515;

void warn(const QString &text) { ui::messageBox(text, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s); }

} // namespace

// ---- the shared window

LibraryWindow::LibraryWindow(const QString &libraryPath, const QString &keyWord, const QString &name,
                             const QString &caption, const QList<ButtonPlace> &buttons,
                             const QList<ListColumn> &columns, QWidget *parent)
    : QWidget(parent, Qt::Window), m_libraryPath(libraryPath), m_keyWord(keyWord)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowState(Qt::WindowMaximized);
    // Fills m_buttons, which the connections below look up by name, so it has to run first.
    m_frame = makeButtonStrip(*this, buttons, m_buttons);
    // The name is captured by value because place refers to a loop element that does not outlive
    // the constructor. The command itself is looked up at the click, so a derived constructor can
    // still register more.
    for (const ButtonPlace &place : buttons)
        connect(m_buttons.value(place.name), &QPushButton::clicked, this, [this, name = place.name] { click(name); });
    m_list = new widgets::ListView(this);
    m_list->setObjectName(u"LV"_s);
    for (const ListColumn &column : columns) {
        m_list->ColumnHeaders().Add(column.key, column.header, column.widthTwips);
        // Kept in column order, because addRow fills its cells by walking this list.
        m_columnKeys.append(column.key);
    }
    connect(m_list, &widgets::ListView::ItemClick, this, &LibraryWindow::LV_ItemClick);
    connect(m_list, &widgets::ListView::ColumnClick, this, &LibraryWindow::LV_ColumnClick);
    connect(m_list, &widgets::ListView::DblClick, this, &LibraryWindow::LV_DblClick);

    setCommand(u"cmdAdd"_s, [this] { cmdAdd_Click(); });
    setCommand(u"cmdDelete"_s, [this] { cmdDelete_Click(); });
    setCommand(u"cmdEdit"_s, [this] { cmdEdit_Click(); });
    setCommand(u"cmdDeleteAll"_s, [this] { cmdDeleteAll_Click(); });
    setCommand(u"cmdSelectAll"_s, [this] { cmdSelectAll_Click(); });
    setCommand(u"cmdReverse"_s, [this] { cmdReverse_Click(); });
    setCommand(u"cmdSave"_s, [this] { cmdSave_Click(); });
    // Closing by this button only hides the window; unsaved changes and IsDirty stay in memory.
    setCommand(u"cmdCancel"_s, [this] { hide(); });
}

LibraryWindow::~LibraryWindow() = default;

QPushButton *LibraryWindow::button(const QString &name) const { return m_buttons.value(name); }

// Names the window does not have are skipped. Raising and activating also bring forward a window
// that was already open behind others.
void LibraryWindow::showWithButtons(const QStringList &names, bool visible)
{
    for (const QString &name : names) {
        if (QPushButton *named = button(name))
            named->setVisible(visible);
    }
    show();
    raise();
    activateWindow();
}

void LibraryWindow::setCommand(const QString &name, std::function<void()> command)
{
    m_commands.insert(name, std::move(command));
}

// The label passed along combines window and button, for example "frmJiXieModel cmdAdd_Click". A
// name without a command yields an empty function and the click does nothing.
void LibraryWindow::click(const QString &name)
{
    ui::atEventEdge(objectName() + u" "_s + name + u"_Click"_s, [&] {
        if (const auto command = m_commands.value(name))
            command();
    });
}

// Must be called from the derived constructor, since LoadModel and clearEntries are implemented
// there and a virtual call from the base constructor would not reach them. A missing file simply
// leaves the library empty.
void LibraryWindow::loadAtCreation()
{
    if (!QFile::exists(m_libraryPath))
        return;
    try {
        LoadModel(m_libraryPath);
    } catch (const std::exception &) {
        ui::messageBox(u"读取模板过程中发生错误！"_s, ui::Icon::Information);
        // The failure may come from reading or from building the rows, so entries, rows and
        // counter are all reset to match each other. The flag makes the next SaveModel put the
        // unreadable file aside before replacing it.
        clearEntries();
        m_list->ListItems().Clear();
        IDCount = 0;
        m_keepDamagedFile = true;
    }
}

// The entry must already be stored, because the cells are read back through entryText, which gives
// empty text for an unknown ID. Machine 7 gets the key "JiXie7", the text "7" and the tag 7.
widgets::ListItem &LibraryWindow::addRow(vb::Long ID)
{
    const QString id = QString::number(ID);
    const auto row = m_list->ListItems().Add(m_keyWord + id, id);
    row->setTag(ID);
    // Starts at 1 because column 0 is the ID, already shown as the row's own text.
    for (qsizetype i = 1; i < m_columnKeys.size(); ++i)
        row->ListSubItems().Add(m_columnKeys[i], entryText(ID, m_columnKeys[i]));
    return *row;
}

void LibraryWindow::rebuildRows()
{
    m_list->ListItems().Clear();
    for (const vb::Long ID : entryIDs())
        addRow(ID);
}

// Covers both a window without a document source and a source that has no bid open; callers only
// need to test for nullptr and return.
LibraryDocument *LibraryWindow::documentOrWarn() const
{
    LibraryDocument *document = m_document ? m_document() : nullptr;
    if (!document)
        warn(u"当前没有打开的标书，不能添加！"_s);
    return document;
}

// The entry and its row exist before the editor opens, because editEntry finds its record by ID.
void LibraryWindow::cmdAdd_Click()
{
    editEntry(addNewEntry());
}

void LibraryWindow::cmdEdit_Click()
{
    const auto row = m_list->SelectedItem();
    if (row && hasEntry(row->Tag()))
        editEntry(row->Tag());
}

void LibraryWindow::cmdDelete_Click()
{
    m_list->setEnabled(false);
    // The guard enables the list again on every way out, exceptions included.
    const auto enableAgain = qScopeGuard([this] { m_list->setEnabled(true); });
    // The ticked keys are collected first, since removing rows inside the loop over ListItems
    // would change the collection being walked.
    bidmodel::TrKeys keys;
    for (const auto &row : m_list->ListItems()) {
        if (row->Checked())
            keys.Add(row->Key());
    }
    for (const auto &key : keys) {
        const auto row = m_list->ListItems().Item(key->Key);
        // The tag is the only link from the row to its entry, so it is read before the row leaves
        // the list. IDCount stays as it is, so numbers freed here are not handed out again.
        const vb::Long ID = row->Tag();
        m_list->ListItems().Remove(key->Key);
        if (hasEntry(ID))
            removeEntry(ID);
    }
    IsDirty = true;
}

void LibraryWindow::cmdDeleteAll_Click()
{
    clearEntries();
    // With no entry left no ID is in use, so numbering may start over, unlike after
    // cmdDelete_Click.
    IDCount = 0;
    m_list->ListItems().Clear();
    IsDirty = true;
}

void LibraryWindow::cmdSelectAll_Click()
{
    for (const auto &row : m_list->ListItems())
        row->setChecked(true);
}

void LibraryWindow::cmdReverse_Click()
{
    for (const auto &row : m_list->ListItems())
        row->setChecked(!row->Checked());
}

// IsDirty is cleared only after SaveModel returns, so after a failure the button can be pressed
// again to retry; with nothing changed the file is not touched.
void LibraryWindow::cmdSave_Click()
{
    if (!IsDirty)
        return;
    try {
        SaveModel(m_libraryPath);
        IsDirty = false;
    } catch (const vb::RuntimeError &error) {
        warn(u"库文件保存失败，修改尚未保存：\n"_s + error.description());
    }
}

// A click on a row flips its tick, so the rows selected for deleting or taking are gathered by
// plain clicks.
void LibraryWindow::LV_ItemClick(widgets::ListItem *Item)
{
    ui::atEventEdge(objectName() + u" LV_ItemClick"_s, [&] {
        if (Item)
            Item->setChecked(!Item->Checked());
    });
}

// Sorting is off while key and order change and comes back on with both in place. Column indexes
// count from 1 and sort keys from 0, so the third column sorts by key 2. The direction flips at
// every click, also when the column is a different one.
void LibraryWindow::LV_ColumnClick(widgets::ColumnHeader *ColumnHeader)
{
    ui::atEventEdge(objectName() + u" LV_ColumnClick"_s, [&] {
        m_list->setSorted(false);
        m_list->setSortKey(ColumnHeader->Index() - 1);
        m_list->setSortOrder(m_list->SortOrder() == widgets::ListSortOrder::Ascending
                                 ? widgets::ListSortOrder::Descending
                                 : widgets::ListSortOrder::Ascending);
        m_list->setSorted(true);
    });
}

// Goes through click so that a double click runs the same registered command as the edit button.
void LibraryWindow::LV_DblClick() { click(u"cmdEdit"_s); }

void LibraryWindow::closeEvent(QCloseEvent *event)
{
    // While WillSaveModel is false the close is turned into a hide, which keeps the entries and
    // unsaved changes for the next showing. Only a real close goes on to save.
    if (!WillSaveModel) {
        event->ignore();
        hide();
        return;
    }
    if (IsDirty) {
        try {
            SaveModel(m_libraryPath);
            IsDirty = false;
        } catch (const vb::RuntimeError &error) {
            warn(u"库文件保存失败，修改尚未保存：\n"_s + error.description());
        }
    }
    event->accept();
}

void LibraryWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isMinimized())
        return;
    m_frame->move(screenPixels(stripTopTwips), screenPixels(stripTopTwips));
    // The list takes what is left below the buttons; std::max keeps the height at 0 when the
    // window is lower than the strip.
    m_list->setGeometry(0, screenPixels(listTopTwips), width(), std::max(0, height() - screenPixels(listTopTwips)));
}

} // namespace bidlibraries

// ---- the three windows

namespace bidlibraries {

// The kind decides at compile time which taking commands exist: one button for persons, three for
// the kinds with table pages. Loading comes last because it needs the columns set up by the base
// and the members of this class.
template <typename Kind>
LibraryWindowOf<Kind>::LibraryWindowOf(const QString &libraryPath, const QString &editorTemplate, QWidget *parent)
    : LibraryWindow(libraryPath, Kind::keyWord(), Kind::windowName(), Kind::caption(), Kind::buttons(),
                    Kind::columns(), parent),
      m_editorTemplate(editorTemplate)
{
    if constexpr (std::same_as<Kind, PersonLibraryKind>) {
        setCommand(u"cmdOK"_s, [this] { cmdOK_Click(); });
    } else {
        setCommand(u"cmdAddNewPage"_s, [this] { cmdAddNewPage_Click(); });
        setCommand(u"cmdAddToEnd"_s, [this] { cmdAddToEnd_Click(); });
        setCommand(u"cmdAddToRow"_s, [this] { cmdAddToRow_Click(); });
    }
    loadAtCreation();
}

template <typename Kind>
LibraryWindowOf<Kind>::~LibraryWindowOf() = default;

// Built at the first edit and then kept, so later edits reuse the same form.
template <typename Kind>
RecordEditorOf<Kind> &LibraryWindowOf<Kind>::editor()
{
    if (!m_editor)
        m_editor = std::make_unique<RecordEditorOf<Kind>>(*this, m_editorTemplate);
    return *m_editor;
}

// The copy must come before saveLibrary, which replaces the file. The flag falls only after a
// successful save; if saving throws, the next attempt makes the copy again.
template <typename Kind>
void LibraryWindowOf<Kind>::SaveModel(const QString &FileName)
{
    if (m_keepDamagedFile)
        keepAside(FileName);
    saveLibrary(FileName, m_entries, IDCount);
    m_keepDamagedFile = false;
}

// When loadLibrary throws, the rows are not rebuilt and still match the unchanged entries.
template <typename Kind>
void LibraryWindowOf<Kind>::LoadModel(const QString &FileName)
{
    loadLibrary(FileName, m_entries, IDCount);
    rebuildRows();
}

// The entry is stored before its row, which reads its texts from it. IDCount moves on only once
// addNew has succeeded, so a failed add uses up no number. The new row is selected and scrolled
// into view for the user.
template <typename Kind>
std::shared_ptr<typename Kind::Entry> LibraryWindowOf<Kind>::addEntry(bool numbered)
{
    const vb::Long ID = bidmodel::nextID(IDCount);
    const auto entry = Kind::addNew(m_entries, ID, numbered);
    IDCount = ID;
    widgets::ListItem &row = addRow(ID);
    row.setSelected(true);
    row.EnsureVisible();
    IsDirty = true;
    return entry;
}

// Keeps the same order as addEntry but leaves selection and scroll position alone.
template <typename Kind>
void LibraryWindowOf<Kind>::addCopy(const Entry &from)
{
    const vb::Long ID = bidmodel::nextID(IDCount);
    Kind::addCopy(m_entries, ID, from);
    IDCount = ID;
    addRow(ID);
    IsDirty = true;
}

template <typename Kind>
std::shared_ptr<typename Kind::Entry> LibraryWindowOf<Kind>::entryOf(const widgets::ListItem &row) const
{
    return Kind::find(m_entries, row.Tag());
}

// The cells carry their column keys, so each finds its own field; the ID is not among them and
// needs no refresh.
template <typename Kind>
void LibraryWindowOf<Kind>::showInRow(widgets::ListItem &row, const Entry &entry)
{
    for (const auto &sub : row.ListSubItems())
        sub->setText(bidmodel::textOf(entry, sub->Key()));
}

// Takes the ID from the row key by cutting off the key word: "RenYuan12" gives 12. A rest that is
// no number, or an ID without an entry, sets R to null and returns false; a null Item returns
// false and leaves R untouched.
template <typename Kind>
bool LibraryWindowOf<Kind>::AttachRenWithItem(const widgets::ListItem *Item,
                                              std::shared_ptr<Entry> &R) const
    requires std::same_as<Kind, PersonLibraryKind>
{
    if (!Item)
        return false;
    bool number = false;
    const vb::Long ID = Item->Key().mid(Kind::keyWord().size()).toInt(&number);
    R = number ? m_entries.Item(ID) : nullptr;
    return R != nullptr;
}

template <typename Kind>
QString LibraryWindowOf<Kind>::entryText(vb::Long ID, const QString &field) const
{
    const auto entry = Kind::find(m_entries, ID);
    return entry ? bidmodel::textOf(*entry, field) : QString();
}

// The IDs come in collection order, which is also the order of the rows after rebuildRows.
template <typename Kind>
QList<vb::Long> LibraryWindowOf<Kind>::entryIDs() const
{
    QList<vb::Long> IDs;
    for (const auto &entry : m_entries)
        IDs.append(entry->ID);
    return IDs;
}

template <typename Kind>
void LibraryWindowOf<Kind>::removeEntry(vb::Long ID)
{
    Kind::remove(m_entries, ID);
}

// The form gets a copy in working(), so its fields can change without touching the stored entry.
// The copy must be in place before ShowRecord displays it. An unknown ID opens nothing.
template <typename Kind>
void LibraryWindowOf<Kind>::editEntry(vb::Long ID)
{
    const auto entry = Kind::find(m_entries, ID);
    if (!entry)
        return;
    RecordEditorOf<Kind> &form = editor();
    Kind::copy(*entry, form.working());
    form.ShowRecord();
    form.exec();
}

// The result follows the order of the list rows, not of m_entries, and that is the order in which
// entries reach the bid's pages. A ticked row without an entry is left out.
template <typename Kind>
QList<std::shared_ptr<typename Kind::Entry>> LibraryWindowOf<Kind>::tickedEntries() const
{
    QList<std::shared_ptr<Entry>> ticked;
    for (const auto &row : LV().ListItems()) {
        if (!row->Checked())
            continue;
        if (const auto entry = entryOf(*row))
            ticked.append(entry);
    }
    return ticked;
}

template <typename Kind>
void LibraryWindowOf<Kind>::cmdOK_Click()
{
    // The body exists only for persons, since AddManWithRen takes a person; for the other kinds
    // the method compiles to nothing.
    if constexpr (std::same_as<Kind, PersonLibraryKind>) {
        LibraryDocument *document = documentOrWarn();
        if (!document)
            return;
        const ui::BusyPointer busy;
        for (const auto &row : LV().ListItems()) {
            std::shared_ptr<bidmodel::RenYuan> person;
            if (row->Checked() && AttachRenWithItem(row.get(), person))
                document->AddManWithRen(*person);
        }
        hide();
    }
}

template <typename Kind>
void LibraryWindowOf<Kind>::addOnNewPages(LibraryDocument &document)
{
    if constexpr (!std::same_as<Kind, PersonLibraryKind>) {
        std::shared_ptr<typename Kind::Page> page;
        int i = 1;
        for (const auto &entry : tickedEntries()) {
            // True for i = 1 and i = 21, so the first entry and each one after a full page open a
            // new page and restart at row 1. With 45 ticked entries the pages get 20, 20 and 5.
            // The first pass always enters, so page is set before it is used below.
            if (i % 20 == 1) {
                page = Kind::addPage(document, false);
                i = 1;
            }
            Kind::copy(*entry, *Kind::record(*page, i));
            ++i;
        }
        // Null when nothing was ticked; otherwise this is the last page added, and only that one
        // is brought on show.
        if (page) {
            // A page of this kind shows through the bid's page switch unless its layout is on show already.
            if (document.CurClass() == Kind::pageClass)
                Kind::showPageDir(document, *page);
            else
                document.ShowPage(Kind::pageClass, page->ID);
        }
        document.setIsDirty(true);
        hide();
    }
}

template <typename Kind>
void LibraryWindowOf<Kind>::cmdAddNewPage_Click()
{
    if (LibraryDocument *document = documentOrWarn()) {
        const ui::BusyPointer busy;
        addOnNewPages(*document);
    }
}

template <typename Kind>
void LibraryWindowOf<Kind>::cmdAddToEnd_Click()
{
    if constexpr (!std::same_as<Kind, PersonLibraryKind>) {
        LibraryDocument *document = documentOrWarn();
        if (!document)
            return;
        const ui::BusyPointer busy;
        const vb::Long current = Kind::curPageID(*document);
        // No current page of this kind, or an ID that finds none, falls back to filling new pages.
        auto page = current > 0 ? Kind::page(*document, current) : nullptr;
        if (!page) {
            addOnNewPages(*document);
            return;
        }
        vb::Long i = page->LastEmptyIndex();
        for (const auto &entry : tickedEntries()) {
            // A start index of fixedRows + 1 means the page is already full, so the check comes
            // before the copy. With 20 rows, a start at 19 and three entries, rows 19 and 20 are
            // filled and the third goes to row 1 of the added page.
            if (i == Kind::Page::fixedRows + 1) {
                page = Kind::addPage(*document, true);
                i = 1;
            }
            Kind::copy(*entry, *Kind::record(*page, int(i)));
            ++i;
        }
        Kind::showPageDir(*document, *page);
        hide();
        document->setIsDirty(true);
    }
}

template <typename Kind>
void LibraryWindowOf<Kind>::cmdAddToRow_Click()
{
    if constexpr (!std::same_as<Kind, PersonLibraryKind>) {
        LibraryDocument *document = documentOrWarn();
        if (!document)
            return;
        const auto row = LV().SelectedItem();
        // One row is taken, the selected one, and it must be ticked too; other ticked rows play no
        // part. Both this check and the page check run before the bid is changed.
        const auto entry = row && row->Checked() ? entryOf(*row) : nullptr;
        if (!entry) {
            warn(Kind::notTicked());
            return;
        }
        if (Kind::curPageID(*document) <= 0) {
            warn(Kind::noTable());
            return;
        }
        document->RefreshRowWithmJ(document->CurrentRow(), *entry);
        document->setIsDirty(true);
        hide();
    }
}

// The template's members are defined in this source file, so a further kind needs its own line
// here to link.
template class LibraryWindowOf<PersonLibraryKind>;
template class LibraryWindowOf<MachineryLibraryKind>;
template class LibraryWindowOf<InstrumentLibraryKind>;

} // namespace bidlibraries

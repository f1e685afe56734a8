#pragma once

#include "bid/libraries/librarykinds.h"

#include "platform/widgets/listview.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

#include <concepts>
#include <functional>
#include <memory>

class QPushButton;

// The library windows: the personnel, machinery and instrument libraries kept in their files, shown as a
// ticked list, edited in their record editors and copied into the active bid.
namespace bidlibraries {

template <typename Kind>
class RecordEditorOf;

// What the three windows share: the button strip, the list and the commands that work on rows alone.
// Closing the window hides it until WillSaveModel is set; it then writes its library when it has changed.
class LibraryWindow : public QWidget
{
    Q_OBJECT

public:
    // The bid the transfers copy into: the main window's active document, or none.
    using DocumentSource = std::function<LibraryDocument *()>;

    ~LibraryWindow() override;

    vb::Long IDCount = 0; // the highest entry ID handed out
    bool WillSaveModel = false;
    bool IsDirty = false; // changed since read or last written
    // The add command names its entry with the new ID after the word ("新添仪器7"), as the one-kind instrument
    // program's window does; the main program's names it with the word alone.
    bool NumberNewEntries = false;

    widgets::ListView &LV() const { return *m_list; }
    QPushButton *button(const QString &name) const;
    const QString &libraryPath() const { return m_libraryPath; }
    void setDocumentSource(DocumentSource source) { m_document = std::move(source); }

    // Writes the whole library to FileName. The first save after a failed read first keeps the damaged file
    // beside it (NAME.bak). Failures reach the caller.
    virtual void SaveModel(const QString &FileName) = 0;
    // Replaces the library and its rows by FileName's content, all or nothing. Failures reach the caller.
    virtual void LoadModel(const QString &FileName) = 0;

    // The buttons that take entries into a bid ("加载选定", or the three transfers), with the tick commands.
    virtual QStringList takingButtons() const = 0;
    // Shows the window modeless and raised, the named buttons shown (visible) or hidden first; the other
    // buttons keep their state.
    void showWithButtons(const QStringList &names, bool visible);

    // The buttons, by name ("cmdAdd" ...), as a click runs them: a failure shows the error box.
    void click(const QString &name);
    // The list's events.
    void LV_ItemClick(widgets::ListItem *Item);
    void LV_ColumnClick(widgets::ColumnHeader *ColumnHeader);
    void LV_DblClick();

protected:
    LibraryWindow(const QString &libraryPath, const QString &keyWord, const QString &name, const QString &caption,
                  const QList<ButtonPlace> &buttons, const QList<ListColumn> &columns, QWidget *parent);

    // Reads the library when the window is made: none without a file, an empty one after a failure.
    void loadAtCreation();
    // Appends the row of an entry (its key, its ID as text and tag, its fields as sub-items).
    widgets::ListItem &addRow(vb::Long ID);
    void rebuildRows();
    // The bid of the transfers; none shows "当前没有打开的标书，不能添加！".
    LibraryDocument *documentOrWarn() const;
    void setCommand(const QString &name, std::function<void()> command);

    virtual QString entryText(vb::Long ID, const QString &field) const = 0;
    virtual QList<vb::Long> entryIDs() const = 0;
    virtual bool hasEntry(vb::Long ID) const = 0;
    virtual void removeEntry(vb::Long ID) = 0;
    virtual void clearEntries() = 0;
    // Raises IDCount, makes the new entry as the add command does, appends its row selected, sets IsDirty.
    virtual vb::Long addNewEntry() = 0;
    virtual void editEntry(vb::Long ID) = 0;

    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    bool m_keepDamagedFile = false; // the file could not be read: keep it aside before replacing it

private:
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdEdit_Click();
    void cmdDeleteAll_Click();
    void cmdSelectAll_Click();
    void cmdReverse_Click();
    void cmdSave_Click();

    QString m_libraryPath;
    QString m_keyWord; // of the rows' keys: "RenYuan" and the ID
    QStringList m_columnKeys;
    QWidget *m_frame = nullptr;
    widgets::ListView *m_list = nullptr;
    QHash<QString, QPushButton *> m_buttons;
    QHash<QString, std::function<void()>> m_commands;
    DocumentSource m_document;
};

template <typename Kind>
class LibraryWindowOf : public LibraryWindow
{
public:
    using Entry = typename Kind::Entry;
    using Entries = typename Kind::Entries;

    // Builds the list and reads the library at libraryPath; the record editor loads editorTemplate when it is
    // first used.
    LibraryWindowOf(const QString &libraryPath, const QString &editorTemplate, QWidget *parent = nullptr);
    ~LibraryWindowOf() override;

    Entries &entries() { return m_entries; }
    RecordEditorOf<Kind> &editor();
    bool hasEditor() const { return m_editor != nullptr; }

    void SaveModel(const QString &FileName) override;
    void LoadModel(const QString &FileName) override;
    QStringList takingButtons() const override { return Kind::takingButtons(); }

    // A new entry as the add command (numbered: the editor's add-next) makes it, its row appended and
    // selected; sets IsDirty. This and every add below raise overflow (6) and change nothing when IDCount is
    // the largest Long.
    std::shared_ptr<Entry> addEntry(bool numbered);
    // The entry behind a row, by its tag; none when the library has no such entry.
    std::shared_ptr<Entry> entryOf(const widgets::ListItem &row) const;
    // Shows the entry's fields in the row's sub-items; the row's own text stays.
    void showInRow(widgets::ListItem &row, const Entry &entry);

    // The per-kind names are written in the kind's own types: clang instantiates a constrained member in an
    // explicit instantiation of another kind too, and there it must still compile.
    // Persons.
    Entries &RenYuans() requires std::same_as<Kind, PersonLibraryKind> { return m_entries; }
    // Adds a copy of R under the next library ID, its row last, neither selected nor ticked; marks the
    // library changed so that the person reaches the file.
    void AddMan(const Entry &R) requires std::same_as<Kind, PersonLibraryKind> { addCopy(R); }
    // The person of a row, from the ID in its key; false for no row or no person.
    bool AttachRenWithItem(const widgets::ListItem *Item, std::shared_ptr<Entry> &R) const
        requires std::same_as<Kind, PersonLibraryKind>;

    // Machinery and instruments, as AddMan.
    Entries &cJiXies() requires std::same_as<Kind, MachineryLibraryKind> { return m_entries; }
    void AddJiXie(const Entry &J) requires std::same_as<Kind, MachineryLibraryKind> { addCopy(J); }
    Entries &cYiQis() requires std::same_as<Kind, InstrumentLibraryKind> { return m_entries; }
    void AddYiQi(const Entry &Y) requires std::same_as<Kind, InstrumentLibraryKind> { addCopy(Y); }

protected:
    QString entryText(vb::Long ID, const QString &field) const override;
    QList<vb::Long> entryIDs() const override;
    bool hasEntry(vb::Long ID) const override { return Kind::find(m_entries, ID) != nullptr; }
    void removeEntry(vb::Long ID) override;
    void clearEntries() override { m_entries.Clear(); }
    vb::Long addNewEntry() override { return addEntry(NumberNewEntries)->ID; }
    void editEntry(vb::Long ID) override;

private:
    void addCopy(const Entry &from);
    // The transfers into the bid.
    void cmdOK_Click();
    void cmdAddNewPage_Click();
    void cmdAddToEnd_Click();
    void cmdAddToRow_Click();
    void addOnNewPages(LibraryDocument &document);
    // The ticked rows' entries, in the list's order.
    QList<std::shared_ptr<Entry>> tickedEntries() const;

    Entries m_entries;
    QString m_editorTemplate;
    std::unique_ptr<RecordEditorOf<Kind>> m_editor;
};

using frmRenYuanModel = LibraryWindowOf<PersonLibraryKind>;
using frmJiXieModel = LibraryWindowOf<MachineryLibraryKind>;
using frmYiQiModel = LibraryWindowOf<InstrumentLibraryKind>;

} // namespace bidlibraries

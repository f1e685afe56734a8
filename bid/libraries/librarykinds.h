#pragma once

#include "bid/libraries/buttonstrip.h"
#include "bid/libraries/librarydocument.h"
#include "bid/model/recordfields.h"
#include "bid/model/tablekind.h"

#include "baset/maps/pagemaps.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// What differs between the personnel, machinery and instrument libraries: their entries, texts, buttons and
// columns, the entries they make, and the members of the bid they copy into. One window and one record editor
// are built on each of these.
namespace bidlibraries {

// A column of the library list; widthTwips 0 is the list's default width.
struct ListColumn
{
    QString key;
    QString header;
    int widthTwips = 0;
};

struct PersonLibraryKind
{
    using Entry = bidmodel::RenYuan;
    using Entries = bidmodel::RenYuans;
    static constexpr bidmodel::PageClass pageClass = bidmodel::PageClasses::RenYuan;
    static constexpr pagemaps::PageKind pageKind = pagemaps::PageKind::Person;
    static constexpr bool hasZoom = true;
    static constexpr int dashRow = 0; // no cell of the editor shows a fixed "-"

    static QString keyWord() { return QStringLiteral("RenYuan"); }
    static QString windowName() { return QStringLiteral("frmRenYuanModel"); }
    static QString editorName() { return QStringLiteral("frmEditMan"); }
    static QString caption() { return QStringLiteral("人员库"); }
    static QString editorCaption() { return QStringLiteral("编辑人员"); }
    static QList<ButtonPlace> buttons();
    static QList<ButtonPlace> editorButtons();
    static QList<ListColumn> columns();
    // The buttons that take entries into a bid: shown by the commands that open the window for that.
    static QStringList takingButtons();

    static std::shared_ptr<Entry> find(const Entries &entries, vb::Long ID) { return entries.Item(ID); }
    static void remove(Entries &entries, vb::Long ID) { entries.Remove(ID); }
    // A new person as the add commands make it (numbered: the editor's add-next; the same for persons).
    static std::shared_ptr<Entry> addNew(Entries &entries, vb::Long ID, bool numbered);
    // A new entry holding a copy of from's fields (AddMan).
    static std::shared_ptr<Entry> addCopy(Entries &entries, vb::Long ID, const Entry &from);
    static void copy(const Entry &source, Entry &target) { bidmodel::CopyRenYuan(source, target); }
    // The text of a page-map cell in an entry; nullptr where it has none.
    static QString *fieldAt(Entry &entry, const pagemaps::ValueCell &cell);
};

// What the machinery and instrument libraries share: entries that are the rows of a bid's table pages,
// twenty to a page, looked up by their ID as text.
template <typename Kind, typename EntryType, typename EntriesType, typename PageType, auto pageRows>
struct RowLibraryKind
{
    using Entry = EntryType;
    using Entries = EntriesType;
    using Page = PageType;
    static constexpr bool hasZoom = false;

    static QStringList takingButtons()
    {
        return {QStringLiteral("cmdAddNewPage"), QStringLiteral("cmdAddToEnd"), QStringLiteral("cmdAddToRow"),
                QStringLiteral("cmdReverse"), QStringLiteral("cmdSelectAll")};
    }
    static std::shared_ptr<Entry> find(const Entries &entries, vb::Long ID)
    {
        return entries.Item(QString::number(ID));
    }
    static void remove(Entries &entries, vb::Long ID) { entries.Remove(QString::number(ID)); }
    // A new entry holding a copy of from's texts (AddJiXie, AddYiQi).
    static std::shared_ptr<Entry> addCopy(Entries &entries, vb::Long ID, const Entry &from)
    {
        const auto entry = entries.Add(ID, Kind::indexOf(ID), {});
        Kind::copy(from, *entry);
        return entry;
    }
    static QString *fieldAt(Entry &entry, const pagemaps::ValueCell &cell)
    {
        return bidmodel::textField(entry, cell.field);
    }
    // The record at a position of a page, from 1.
    static std::shared_ptr<Entry> record(const Page &page, int position) { return (page.*pageRows).Item(position); }
};

struct MachineryLibraryKind : RowLibraryKind<MachineryLibraryKind, bidmodel::cJiXie, bidmodel::cJiXies,
                                             bidmodel::MachinePage, &bidmodel::MachinePage::cJiXies>
{
    static constexpr bidmodel::PageClass pageClass = bidmodel::PageClasses::JiXie;
    static constexpr pagemaps::PageKind pageKind = pagemaps::PageKind::Machinery;
    static constexpr int dashRow = 0;

    static QString keyWord() { return QStringLiteral("JiXie"); }
    static QString windowName() { return QStringLiteral("frmJiXieModel"); }
    static QString editorName() { return QStringLiteral("frmEditJiXie"); }
    static QString caption() { return QStringLiteral("机械库"); }
    static QString editorCaption() { return QStringLiteral("编辑机械"); }
    static QString notTicked() { return QStringLiteral("尚未选定要添加的机械名称！"); }
    static QString noTable() { return QStringLiteral("尚未添加任何机械表，不能添加指定的机械！"); }
    static QList<ButtonPlace> buttons();
    static QList<ButtonPlace> editorButtons();
    static QList<ListColumn> columns();

    static vb::Long indexOf(vb::Long ID) { return ID; }
    static std::shared_ptr<Entry> addNew(Entries &entries, vb::Long ID, bool numbered);
    static void copy(const Entry &source, Entry &target) { bidmodel::CopyJiXie(source, target); }

    // The bid's members of this kind.
    static vb::Long curPageID(const LibraryDocument &d) { return d.CurMachinePageID(); }
    static std::shared_ptr<Page> page(const LibraryDocument &d, vb::Long ID) { return d.MachinePages(ID); }
    static std::shared_ptr<Page> addPage(LibraryDocument &d, bool next) { return d.AddMachinePageDir(next); }
    static void showPageDir(LibraryDocument &d, Page &p) { d.ShowMachinePageDir(p); }
};

struct InstrumentLibraryKind : RowLibraryKind<InstrumentLibraryKind, bidmodel::cYiQi, bidmodel::cYiQis,
                                              bidmodel::YiQiPage, &bidmodel::YiQiPage::cYiQis>
{
    static constexpr bidmodel::PageClass pageClass = bidmodel::PageClasses::YiQi;
    static constexpr pagemaps::PageKind pageKind = pagemaps::PageKind::Instrument;
    static constexpr int dashRow = 2; // the serial-number cell (2, 1) shows "-" and stores nothing

    static QString keyWord() { return QStringLiteral("YiQi"); }
    static QString windowName() { return QStringLiteral("frmYiQiModel"); }
    static QString editorName() { return QStringLiteral("frmEditYiQi"); }
    static QString caption() { return QStringLiteral("仪器库"); }
    static QString editorCaption() { return QStringLiteral("编辑仪器"); }
    static QString notTicked() { return QStringLiteral("尚未选定要添加的仪器名称！"); }
    static QString noTable() { return QStringLiteral("尚未添加任何仪器表，不能添加指定的仪器！"); }
    static QList<ButtonPlace> buttons();
    static QList<ButtonPlace> editorButtons();
    static QList<ListColumn> columns();

    static QString indexOf(vb::Long ID) { return QString::number(ID); }
    // numbered (the editor's add-next) names the entry "新添仪器" followed by its ID.
    static std::shared_ptr<Entry> addNew(Entries &entries, vb::Long ID, bool numbered);
    static void copy(const Entry &source, Entry &target) { bidmodel::CopyYiQi(source, target); }

    static vb::Long curPageID(const LibraryDocument &d) { return d.CurYiQiPageID(); }
    static std::shared_ptr<Page> page(const LibraryDocument &d, vb::Long ID) { return d.YiQiPages(ID); }
    static std::shared_ptr<Page> addPage(LibraryDocument &d, bool next) { return d.AddYiQiPageDir(next); }
    static void showPageDir(LibraryDocument &d, Page &p) { d.ShowYiQiPageDir(p); }
};

} // namespace bidlibraries

// The document window and the libraries: its persons and its machinery and instrument rows copied into the
// library windows, a library entry written back into a row of the shown page, and the bid as the library
// windows see it.
#include "bid/document/frmchild.h"

#include "bid/document/documenthost.h"
#include "bid/document/pagecells.h"
#include "bid/libraries/librarywindows.h"

#include "bid/model/tablekind.h"
#include "grid/view/qgrid2.h"
#include "platform/ui/service.h"
#include "platform/widgets/treeview.h"

using namespace Qt::StringLiterals;

namespace biddocument {

namespace {

namespace kind = bidmodel::PageClasses;

// The box has only an OK button, so its answer is dropped. The callers' control flow never depends
// on it.
void inform(const QString &text, const QString &title)
{
    ui::messageBox(text, ui::Icon::Information, ui::Buttons::Ok, title);
}

// What differs between the machinery and the instrument transfers.
struct MachineryTransfer
{
    using Page = bidmodel::MachinePage;
    using Row = bidmodel::cJiXie;
    static constexpr vb::Long pageClass = kind::JiXie;
    // Selects the cell map that refreshRow walks when it repaints a row. It must describe the same
    // page layout as firstGridRow below.
    static constexpr pagemaps::PageKind pageKind = pagemaps::PageKind::Machinery;
    static constexpr vb::Long firstGridRow = 4; // the grid row of the page's row 1

    static QString title() { return u"添加机械"_s; }
    static QString noValidRow() { return u"未选中有效的机械名称，不能添加！"_s; }
    static QString emptyRow() { return u"未选中有效的机械名称，当前行为空，不能添加！"_s; }
    static QString noPages() { return u"未发现可供添加的机械名称！"_s; }
    static QString allAdded() { return u"机械添加完成！"_s; }

    static bidmodel::MachinePages &pages(frmChild &window) { return window.MachinePages(); }
    static bidmodel::cJiXies &rows(Page &page) { return page.cJiXies; }
    static void addToLibrary(bidlibraries::LibraryWindows &libraries, const Row &row)
    {
        libraries.JiXieModel().AddJiXie(row);
    }
    static void copy(const Row &source, Row &target) { bidmodel::CopyJiXie(source, target); }
};

struct InstrumentTransfer
{
    using Page = bidmodel::YiQiPage;
    using Row = bidmodel::cYiQi;
    static constexpr vb::Long pageClass = kind::YiQi;
    static constexpr pagemaps::PageKind pageKind = pagemaps::PageKind::Instrument;
    // Grid row 2 is the page's row 1, so grid row 5 is row 5 - 2 + 1 = 4. The machinery page
    // starts two rows lower, and its grid row 5 is row 2.
    static constexpr vb::Long firstGridRow = 2;

    static QString title() { return u"添加仪器"_s; }
    static QString noValidRow() { return u"未选中有效的仪器名称，不能添加！"_s; }
    // An empty instrument row gets the same text as a row outside the page, while machinery has a
    // separate message for it.
    static QString emptyRow() { return noValidRow(); }
    static QString noPages() { return u"未发现可供添加的仪器名称！"_s; }
    static QString allAdded() { return u"仪器添加完成！"_s; }

    static bidmodel::YiQiPages &pages(frmChild &window) { return window.YiQiPages(); }
    static bidmodel::cYiQis &rows(Page &page) { return page.cYiQis; }
    static void addToLibrary(bidlibraries::LibraryWindows &libraries, const Row &row)
    {
        libraries.YiQiModel().AddYiQi(row);
    }
    static void copy(const Row &source, Row &target) { bidmodel::CopyYiQi(source, target); }
};

// The upper bound is exclusive. With firstGridRow 4 and n fixed rows, grid rows 4 to 4 + n - 1
// pass; the header rows above and anything below the table do not.
template <typename T>
bool isPageRow(vb::Long gridRow)
{
    return gridRow >= T::firstGridRow && gridRow < T::firstGridRow + T::Page::fixedRows;
}

// The page's row that a grid row shows; none outside the page.
template <typename T>
std::shared_ptr<typename T::Row> rowAt(typename T::Page &page, vb::Long gridRow)
{
    // The page's rows count from 1, hence the + 1: machinery grid row 6 gives 6 - 4 + 1 = 3.
    // Callers check isPageRow first and still test the result for null.
    return T::rows(page).Item(int(gridRow - T::firstGridRow + 1));
}

// Blank rows are passed over, so a partly filled page adds only its filled rows, in the page's
// order. Nothing is reported here; the callers show one message for the whole transfer.
template <typename T>
void copyPage(bidlibraries::LibraryWindows &libraries, typename T::Page &page)
{
    for (const auto &row : T::rows(page)) {
        if (!row->IsEmpty())
            T::addToLibrary(libraries, *row);
    }
}

// Returns true only when the row has been handed to the library. A row outside the table and an
// empty row each bring a message; a missing page or row returns false silently.
template <typename T>
bool addRowToModel(frmChild &window, vb::Long Row)
{
    if (!isPageRow<T>(Row)) {
        inform(T::noValidRow(), T::title());
        return false;
    }
    // The page is found by the grid's TableID, not by CurID, so the row comes from the page whose
    // cells the grid shows. When TableID names no page, the pointer is null and the next line
    // gives no row.
    const auto page = T::pages(window).Item(window.QG->TableID);
    const auto row = page ? rowAt<T>(*page, Row) : nullptr;
    if (!row)
        return false;
    if (row->IsEmpty()) {
        inform(T::emptyRow(), T::title());
        return false;
    }
    T::addToLibrary(window.libraryWindows(), *row);
    return true;
}

template <typename T>
void addPageToModel(frmChild &window, vb::Long ID)
{
    // ID 0 is turned away before the lookup, and an ID without a page ends the same way: nothing
    // copied and no message.
    const auto page = ID == 0 ? nullptr : T::pages(window).Item(ID);
    if (!page)
        return;
    // The message follows whenever the page exists, even if all its rows were blank and nothing
    // was added.
    copyPage<T>(window.libraryWindows(), *page);
    inform(u"已完成添加（页中的空行不会被添加）！"_s, T::title());
}

template <typename T>
void addAllToModel(frmChild &window, DocumentHost &host)
{
    auto &pages = T::pages(window);
    // Tested before the command lock is taken, so with no pages the user gets only the message.
    if (pages.Count() == 0) {
        inform(T::noPages(), T::title());
        return;
    }
    // The lambda holds references to this function's locals, so it has to run before the function
    // returns. The completion message stays outside the locked work.
    host.underCommandLock([&] {
        for (const auto &page : pages)
            copyPage<T>(window.libraryWindows(), *page);
    });
    inform(T::allAdded(), T::title());
}

// The entry goes only into a page of its own kind that the grid shows: a refill never writes into a page the
// user did not select, nor into a grid laid out for another kind.
template <typename T>
void refreshRow(frmChild &window, vb::Long shownPageID, vb::Long Row, typename T::Row &entry)
{
    // The row is checked before the page, so a bad row is reported even when no page is shown. A
    // good row without a shown page ends silently further down.
    if (!isPageRow<T>(Row)) {
        inform(u"当前行无效！"_s, T::title());
        return;
    }
    // shownPageID returns -1 when the grid shows no page of this kind, so the test skips the
    // lookup and nothing is written.
    const auto page = shownPageID > 0 ? T::pages(window).Item(shownPageID) : nullptr;
    const auto row = page ? rowAt<T>(*page, Row) : nullptr;
    if (!row)
        return;
    // The copy must come before the loop, because the loop reads the texts back from the page
    // through fieldAt. In the other order the grid would repaint the old values.
    T::copy(entry, *row);
    // The row's cells as the page's fill writes them; its serial number (an instrument's Index) stays.
    for (const pagemaps::ValueCell &cell : pagemaps::pageMap(T::pageKind).cells) {
        // cell.row and Row are both grid rows, so they compare directly without the firstGridRow
        // shift: Row 6 picks the map's cells at grid row 6, though that is machinery row 3.
        if (cell.row != Row || cell.field == u"Index"_s)
            continue;
        if (const QString *text = fieldAt(*page, cell))
            window.QG->setCellText(cell.row, cell.col, *text);
    }
}

template <typename Pages>
vb::Long shownPageID(const frmChild &window, vb::Long pageKind, const Pages &pages)
{
    // showKindPage sets CurClass first and PreClass last, so the two differ while another kind is
    // still being loaded, and the answer is then -1. CurID 3 with TableID 3 and a page 3 in the
    // collection gives 3; CurID -1, a different TableID or a deleted page gives -1.
    const bool shown = window.CurClass == pageKind && window.PreClass == pageKind && window.CurID > 0 &&
                       window.QG->TableID == window.CurID && pages.Item(window.CurID);
    return shown ? window.CurID : -1;
}

// The bid of a document window as the library windows reach it.
class WindowLibraryDocument final : public bidlibraries::LibraryDocument
{
public:
    // Keeps only a reference. The window owns this object through m_libraryDocument, so the window
    // is there as long as the object is used through it.
    explicit WindowLibraryDocument(frmChild &window) : m_window(window) {}

    vb::Long CurClass() const override { return m_window.CurClass; }
    void setIsDirty(bool dirty) override { m_window.setIsDirty(dirty); }
    vb::Long CurrentRow() const override { return m_window.QG->CurrentRow(); }
    // As a click on the page's node in the first tree.
    void ShowPage(vb::Long Kind, vb::Long ID) override
    {
        // The key is the kind's prefix followed by the ID, and it must match the keys the tree's
        // nodes carry.
        const auto node = m_window.Tr0->Nodes().Item(bidmodel::PageKindKey(Kind) + QString::number(ID));
        // Going through NodeClick keeps its guard: while another node is still being shown, the
        // user gets the warning and the page does not change. A null node shows nothing and only
        // runs CheckCmd.
        m_window.NodeClick(node.get());
    }
    void AddManWithRen(bidmodel::RenYuan &R) override { m_window.AddManWithRen(R); }

    vb::Long CurMachinePageID() const override { return m_window.CurMachinePageID(); }
    std::shared_ptr<bidmodel::MachinePage> MachinePages(vb::Long ID) const override
    {
        return m_window.MachinePages().Item(ID);
    }
    std::shared_ptr<bidmodel::MachinePage> AddMachinePageDir(bool AddToNext) override
    {
        return m_window.AddMachinePageDir(AddToNext);
    }
    void ShowMachinePageDir(bidmodel::MachinePage &Page) override { m_window.ShowMachinePageDir(Page); }
    // The entry's type chooses between this overload and the instrument one, so a machinery entry
    // cannot reach an instrument page.
    void RefreshRowWithmJ(vb::Long Row, bidmodel::cJiXie &J) override { m_window.RefreshJiXieRowWithmJ(Row, J); }

    vb::Long CurYiQiPageID() const override { return m_window.CurYiQiPageID(); }
    std::shared_ptr<bidmodel::YiQiPage> YiQiPages(vb::Long ID) const override
    {
        return m_window.YiQiPages().Item(ID);
    }
    std::shared_ptr<bidmodel::YiQiPage> AddYiQiPageDir(bool AddToNext) override
    {
        return m_window.AddYiQiPageDir(AddToNext);
    }
    void ShowYiQiPageDir(bidmodel::YiQiPage &Page) override { m_window.ShowYiQiPageDir(Page); }
    void RefreshRowWithmJ(vb::Long Row, bidmodel::cYiQi &Y) override { m_window.RefreshYiQiRowWithmJ(Row, Y); }

private:
    frmChild &m_window;
};

} // namespace

// ---- persons

void frmChild::AddIDToModel(vb::Long ID)
{
    // An ID that no person has is ignored without a message.
    if (const auto person = m_document->RenYuans.Item(ID))
        libraryWindows().RenYuanModel().AddMan(*person);
}

void frmChild::AddNodeToModel(const widgets::TreeNode *Node)
{
    if (!Node)
        return;
    const QString &key = Node->Key();
    // The group node's key is the bare prefix and a person's key is longer, so the second test
    // keeps the group out. The ID is read from the node's Tag, not cut from the key.
    if (key.startsWith(u"RenYuan"_s) && key != u"RenYuan"_s)
        AddIDToModel(Node->Tag().toLong());
}

// ---- machinery and instruments

bool frmChild::AddJiXieRowToModel(vb::Long Row) { return addRowToModel<MachineryTransfer>(*this, Row); }
bool frmChild::AddYiQiRowToModel(vb::Long Row) { return addRowToModel<InstrumentTransfer>(*this, Row); }
void frmChild::AddJiXiePageToModel(vb::Long ID) { addPageToModel<MachineryTransfer>(*this, ID); }
void frmChild::AddYiQiPageToModel(vb::Long ID) { addPageToModel<InstrumentTransfer>(*this, ID); }
// The host is passed along because only this transfer runs under its command lock; the row and
// page transfers do without it.
void frmChild::AddAllJiXieToModel() { addAllToModel<MachineryTransfer>(*this, m_host); }
void frmChild::AddAllYiQiToModel() { addAllToModel<InstrumentTransfer>(*this, m_host); }

void frmChild::RefreshJiXieRowWithmJ(vb::Long Row, bidmodel::cJiXie &mJ)
{
    // The shown page is worked out at the moment of the call, so an entry sent after the user has
    // moved to another kind finds -1 and changes nothing.
    refreshRow<MachineryTransfer>(*this, CurMachinePageID(), Row, mJ);
}

void frmChild::RefreshYiQiRowWithmJ(vb::Long Row, bidmodel::cYiQi &mJ)
{
    refreshRow<InstrumentTransfer>(*this, CurYiQiPageID(), Row, mJ);
}

vb::Long frmChild::CurMachinePageID() const { return shownPageID(*this, kind::JiXie, m_document->MachinePages); }
vb::Long frmChild::CurYiQiPageID() const { return shownPageID(*this, kind::YiQi, m_document->YiQiPages); }

// ---- the libraries' view

bidlibraries::LibraryDocument &frmChild::libraryDocument()
{
    // Created on first use and kept, so later calls return the same object and a reference taken
    // earlier stays good while the window lives.
    if (!m_libraryDocument)
        m_libraryDocument = std::make_unique<WindowLibraryDocument>(*this);
    return *m_libraryDocument;
}

bidlibraries::LibraryWindows &frmChild::libraryWindows() const { return m_host.libraryWindows(); }

} // namespace biddocument

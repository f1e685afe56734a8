#pragma once

#include "standalone/shell/pagecollectionkind.h"

#include "bid/document/equipmentpages.h"
#include "bid/libraries/librarywindow.h"

#include "platform/vb/error.h"

#include <type_traits>
#include <utility>

// A kind adapter over the bid's machinery or instrument pages: twenty equipment rows a page, shown by the main
// program's routine for that page (its TableID, rows and totals), stored through its page map, each non-empty
// row handed to the program's library window as a copy. A kind is this template and its row: where the rows
// stand on the grid, which rows a page holds and the library window's member that takes a copy.
namespace standaloneshell {

template <typename Pages, typename Entries, typename LibraryKind>
class EquipmentKind : public PageCollectionKind<Pages>
{
public:
    using Page = std::decay_t<decltype(*std::declval<const Pages &>().Item(vb::Long()))>;
    using Entry = std::decay_t<decltype(*std::declval<const Entries &>().Item(1))>;
    using Window = bidlibraries::LibraryWindowOf<LibraryKind>;

    struct Rows
    {
        vb::Long first;                      // the grid row of a page's first equipment row; twenty in all
        Entries Page::*entries;              // a page's rows
        void (Window::*add)(const Entry &);  // the library window's member taking a copy
        QString addName;                     // its name, for the error without the window
    };
    static constexpr vb::Long rowCount = 20;

    EquipmentKind(const typename PageCollectionKind<Pages>::Kind &kind, const Rows &rows)
        : PageCollectionKind<Pages>(kind), m_rows(rows), m_pageClass(kind.nodes)
    {
    }

    void showPage(lattix::QGrid2 &grid, vb::Long ID) override
    {
        if (!this->hasPage(ID))
            return;
        vb::Long shown = 0;
        bidpages::ShowPage(grid, this->pages(), ID, shown);
    }

    bool AddRowToModel(vb::Long ID, vb::Long iRow) override
    {
        const auto row = entryAt(ID, iRow);
        if (!row || row->IsEmpty())
            return false;
        addToLibrary(*row);
        return true;
    }
    void AddPageToModel(vb::Long ID) override
    {
        const auto page = ID == 0 ? nullptr : this->pages().Item(ID);
        if (!page)
            return;
        for (const auto &row : (*page).*m_rows.entries) {
            if (!row->IsEmpty())
                addToLibrary(*row);
        }
    }
    void AddAllToModel() override
    {
        for (const auto &page : this->pages())
            AddPageToModel(page->ID);
    }

    vb::Long pageClass() const override { return m_pageClass; }

protected:
    // The record behind grid row iRow of page ID; none outside the equipment rows or without the page.
    std::shared_ptr<Entry> entryAt(vb::Long ID, vb::Long iRow) const
    {
        if (iRow < m_rows.first || iRow >= m_rows.first + rowCount)
            return nullptr;
        const auto page = this->pages().Item(ID);
        return page ? ((*page).*m_rows.entries).Item(int(iRow - m_rows.first + 1)) : nullptr;
    }

private:
    // Without the library window the program lacks the member.
    void addToLibrary(const Entry &row) const
    {
        auto *window = this->library ? dynamic_cast<Window *>(this->library()) : nullptr;
        if (!window)
            throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, LibraryKind::windowName() + u'.' + m_rows.addName);
        (window->*m_rows.add)(row);
    }

    Rows m_rows;
    vb::Long m_pageClass;
};

} // namespace standaloneshell

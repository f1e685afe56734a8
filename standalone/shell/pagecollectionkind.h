#pragma once

#include "standalone/shell/frmchild.h"
#include "standalone/shell/pagedkind.h"

#include "baset/maps/pagemaps.h"
#include "bid/document/pagecells.h"
#include "bid/document/pagedkind.h"
#include "grid/view/qgrid2.h"
#include "bid/files/pagenodes.h"
#include "bid/model/tablekind.h"

#include "platform/vb/error.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/tree.h"

#include <algorithm>

// A kind adapter over one of the bid's page collections whose pages are filled and stored through the kind's
// page map alone (fund use, land use, subcontractors): the pages, the page nodes' text, showing a page and
// storing a committed cell are the main program's routines (bid/document/pagecells.h), the section its
// writer and reader. Such a kind hands nothing to a library; the kinds with one (persons, instruments) derive
// and give the library exchange, and what of showing a page differs.
namespace standaloneshell {

template <typename Pages>
class PageCollectionKind : public PagedKind
{
public:
    // What tells one such kind from another.
    struct Kind
    {
        pagemaps::PageKind map;    // the value cells of its page
        bidmodel::PageClass nodes; // the look of its page nodes
        void (*write)(binfile::Stream &, const Pages &);
        void (*read)(binfile::Stream &, Pages &);
    };

    explicit PageCollectionKind(const Kind &kind) : m_kind(kind) {}

    Pages &pages() { return m_pages; }
    const Pages &pages() const { return m_pages; }

    vb::Long pageTotal() const override { return m_pages.Count(); }
    bool hasPage(vb::Long ID) const override { return m_pages.Item(ID) != nullptr; }
    vb::Long highestPageID() const override
    {
        vb::Long highest = 0;
        for (const auto &page : m_pages)
            highest = std::max(highest, page->ID);
        return highest;
    }
    // A page made from its ID alone; a collection whose pages need more (a person's name) has its kind make
    // them, and without that the member is missing (438).
    void addPage(vb::Long ID) override
    {
        if constexpr (requires(Pages &pages) { pages.Add(ID); })
            m_pages.Add(ID);
        else
            throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, QStringLiteral("addPage"));
    }
    void removePage(vb::Long ID) override { m_pages.Remove(ID); }
    void clearPages() override { m_pages.Clear(); }
    QString nodeText(vb::Long ID) const override
    {
        return bidfiles::pageNodeLook(m_kind.nodes)->textStem + QString::number(ID);
    }

    void showPage(lattix::QGrid2 &grid, vb::Long ID) override
    {
        if (hasPage(ID))
            biddocument::showPageByID(grid, m_kind.map, m_pages, ID);
    }
    void storeCell(vb::Long ID, vb::Long iRow, vb::Long iCol, const QString &sText) override
    {
        biddocument::storePagedCell(m_kind.map, m_pages, ID, iRow, iCol, sText);
    }

    // A given page object on the window (the kinds' ShowPageDir), as the main program shows one.
    template <typename Page>
    void ShowPageDir(frmChild &window, Page &page)
    {
        bidpages::pagedkind::showGiven(window.pageContext(), m_kind.nodes, page);
    }

    bool AddRowToModel(vb::Long, vb::Long) override { return false; }
    void AddPageToModel(vb::Long) override {}
    void AddAllToModel() override {}

    void writeSection(binfile::Stream &stream) const override { m_kind.write(stream, m_pages); }
    void readSection(binfile::Stream &stream) override { m_kind.read(stream, m_pages); }

private:
    Kind m_kind;
    Pages m_pages;
};

} // namespace standaloneshell

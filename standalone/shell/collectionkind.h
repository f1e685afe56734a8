#pragma once

#include "standalone/shell/pagedkind.h"

#include <algorithm>

// The members of a kind adapter that only count, find and drop pages: the same for every page collection of
// the bid's model (Item, Remove, Clear, Count, iteration, each page with its ID). An adapter derives from it
// with its collection and gives the rest: how a page is made, its node text, showing, storing, the library
// exchange and the section.
namespace standaloneshell {

template <typename Pages>
class CollectionKind : public PagedKind
{
public:
    vb::Long pageTotal() const override { return m_pages.Count(); }
    bool hasPage(vb::Long ID) const override { return m_pages.Item(ID) != nullptr; }
    vb::Long highestPageID() const override
    {
        vb::Long highest = 0;
        for (const auto &page : m_pages)
            highest = std::max(highest, page->ID);
        return highest;
    }
    void removePage(vb::Long ID) override { m_pages.Remove(ID); }
    void clearPages() override { m_pages.Clear(); }

protected:
    // pages: the adapter's own collection, which outlives this base.
    explicit CollectionKind(Pages &pages) : m_pages(pages) {}

private:
    Pages &m_pages;
};

} // namespace standaloneshell

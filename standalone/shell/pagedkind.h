#pragma once

#include "bid/model/machinepage.h"
#include "bid/model/renyuan.h"
#include "bid/model/yiqipage.h"

#include "platform/binfile/stream.h"
#include "platform/vb/numeric.h"

#include <QString>

#include <functional>
#include <memory>

namespace bidlibraries {
class LibraryWindow;
}
namespace lattix {
class QGrid2;
}

// What differs between the paged-table programs' documents, behind one interface: the kind's pages and their
// counter, one kind adapter per document. The shell's document window, file procedures and commands work on
// it and never on a kind's collection; each program's folder holds its adapter, which uses the main program's
// routines for showing a page and storing a committed cell.
namespace standaloneshell {

class PagedKind
{
public:
    virtual ~PagedKind() = default;

    // The last page ID issued; a new page gets one more. Only deleting every page sets it back to 0.
    vb::Long PageCounter = 0;

    // The pages, in collection order (creation order, or file order after an open).
    virtual vb::Long pageTotal() const = 0;
    virtual bool hasPage(vb::Long ID) const = 0;
    // The highest ID a page holds; 0 without pages.
    virtual vb::Long highestPageID() const = 0;
    // A new empty page under ID; an ID already held fails (457) and changes nothing.
    virtual void addPage(vb::Long ID) = 0;
    virtual void removePage(vb::Long ID) = 0;
    virtual void clearPages() = 0;

    // The text of a page's node ("机械页" and the ID, or a person's name); asked again after each stored cell.
    virtual QString nodeText(vb::Long ID) const = 0;

    // Fills the grid with the page: its TableID and every value cell of the kind's map. An ID no page has
    // changes nothing.
    virtual void showPage(lattix::QGrid2 &grid, vb::Long ID) = 0;
    // A committed main-body cell of the page ID: the value goes into the field the row and column map to; any
    // other cell, or an ID no page has, stores nothing.
    virtual void storeCell(vb::Long ID, vb::Long iRow, vb::Long iCol, const QString &sText) = 0;

    // The program's library window, or none; the document window sets it.
    std::function<bidlibraries::LibraryWindow *()> library;

    // The library exchange: the non-empty rows handed to the program's library. Grid row iRow of page ID; the
    // whole page; every page in collection order. AddRowToModel is True when a row went.
    virtual bool AddRowToModel(vb::Long ID, vb::Long iRow) = 0;
    virtual void AddPageToModel(vb::Long ID) = 0;
    virtual void AddAllToModel() = 0;

    // The library window's transfers into the document (bid/libraries/librarydocument.h), for a kind whose
    // library holds rows: the kind's page class (bidmodel::PageClasses; 0 for none), its machinery page of ID
    // (none for another kind or an ID no page has), and one library entry copied into the record behind grid
    // row iRow of page ID, the page then shown again in the grid; False when no record is behind the row.
    virtual vb::Long pageClass() const { return 0; }
    virtual std::shared_ptr<bidmodel::MachinePage> machinePage(vb::Long) const { return nullptr; }
    virtual bool putRow(lattix::QGrid2 &, vb::Long, vb::Long, const bidmodel::cJiXie &) { return false; }
    // The same for instruments (putYiQiRow); and for persons, R copied into the new person ID, every field but
    // the ID (a record that cannot be copied fails, the person left to the caller to remove).
    virtual std::shared_ptr<bidmodel::YiQiPage> yiQiPage(vb::Long) const { return nullptr; }
    virtual bool putYiQiRow(lattix::QGrid2 &, vb::Long, vb::Long, const bidmodel::cYiQi &) { return false; }
    virtual void copyPerson(vb::Long, const bidmodel::RenYuan &) {}

    // The kind's section of the single-table file. The reader reads into this adapter, a fresh one, all of the
    // section or nothing; counts are bounded and a damaged section is a binfile::FormatError.
    virtual void writeSection(binfile::Stream &stream) const = 0;
    virtual void readSection(binfile::Stream &stream) = 0;
};

} // namespace standaloneshell

#pragma once

#include "bid/model/machinepage.h"
#include "bid/model/renyuan.h"
#include "bid/model/yiqipage.h"

// What the library windows use of the bid they copy entries into: the main program's bid document window
// and the one-kind programs' document windows implement it, so one library window serves them all.
//
// The page IDs it gives name pages of their own kind only: a transfer never writes into a page the user did
// not select, nor into a grid that shows a page of another kind.
namespace bidlibraries {

class LibraryDocument
{
public:
    virtual ~LibraryDocument() = default;

    // The page kind on show (bidmodel::PageClasses numbering: 2 persons, 3 machinery, 4 instruments).
    virtual vb::Long CurClass() const = 0;
    // Marks the bid changed.
    virtual void setIsDirty(bool dirty) = 0;
    // The grid row of the cursor on the page shown.
    virtual vb::Long CurrentRow() const = 0;
    // Shows a page of the kind through the page switch, as a click on its tree node does: the kind's layout
    // is loaded first when another kind is on show.
    virtual void ShowPage(vb::Long Kind, vb::Long ID) = 0;

    // Persons: appends a new person copied from R, with the bid's next person ID.
    virtual void AddManWithRen(bidmodel::RenYuan &R) = 0;

    // Machinery. The ID of the machinery page selected and shown, or -1 when a group node or a page of another
    // kind is.
    virtual vb::Long CurMachinePageID() const = 0;
    virtual std::shared_ptr<bidmodel::MachinePage> MachinePages(vb::Long ID) const = 0;
    // A new empty page, behind the last one or (AddToNext) behind the selected node; its node is selected.
    virtual std::shared_ptr<bidmodel::MachinePage> AddMachinePageDir(bool AddToNext) = 0;
    // Fills the grid from the page; the grid must show the machinery layout.
    virtual void ShowMachinePageDir(bidmodel::MachinePage &Page) = 0;
    // Writes J into the row of page CurMachinePageID that grid row Row shows, and into the grid; refuses a row
    // outside the page's records with its own message. Raises run-time error 438 until the bid builds it.
    virtual void RefreshRowWithmJ(vb::Long Row, bidmodel::cJiXie &J);

    // Instruments, as machinery.
    virtual vb::Long CurYiQiPageID() const = 0;
    virtual std::shared_ptr<bidmodel::YiQiPage> YiQiPages(vb::Long ID) const = 0;
    virtual std::shared_ptr<bidmodel::YiQiPage> AddYiQiPageDir(bool AddToNext) = 0;
    virtual void ShowYiQiPageDir(bidmodel::YiQiPage &Page) = 0;
    virtual void RefreshRowWithmJ(vb::Long Row, bidmodel::cYiQi &Y);
};

} // namespace bidlibraries

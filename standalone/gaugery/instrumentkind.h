#pragma once

#include "standalone/shell/equipmentkind.h"

#include "bid/libraries/librarykinds.h"
#include "bid/model/yiqipage.h"

// The instrument kind of Gaugery's documents: pages of twenty instrument rows (bid/model) in grid rows 2 to
// 21, shown by the main program's routine for the instrument page, stored through its page map, written and
// read as the instrument section of the bid's files.
namespace gaugery {

class InstrumentKind
    : public standaloneshell::EquipmentKind<bidmodel::YiQiPages, bidmodel::cYiQis, bidlibraries::InstrumentLibraryKind>
{
public:
    InstrumentKind();

    bidmodel::YiQiPages &YiQiPages() { return pages(); }
    const bidmodel::YiQiPages &YiQiPages() const { return pages(); }

    std::shared_ptr<bidmodel::YiQiPage> yiQiPage(vb::Long ID) const override { return YiQiPages().Item(ID); }
    // A library entry into grid row iRow (2 to 21) of page ID: the row's fields but its ID and Index take the
    // entry's, and so do the grid's columns 2 to 6. Outside those rows, or without the page, nothing (False).
    bool putYiQiRow(lattix::QGrid2 &grid, vb::Long ID, vb::Long iRow, const bidmodel::cYiQi &mY) override;
};

} // namespace gaugery

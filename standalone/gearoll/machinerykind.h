#pragma once

#include "standalone/shell/equipmentkind.h"

#include "bid/libraries/librarykinds.h"
#include "bid/model/machinepage.h"

// The machinery kind of Gearoll's documents: the pages of twenty machinery rows (bid/model) in grid rows 4 to
// 23, shown and stored by the main program's routines for the machinery page, written and read as the
// machinery section of the bid's files.
namespace gearoll {

class MachineryKind
    : public standaloneshell::EquipmentKind<bidmodel::MachinePages, bidmodel::cJiXies, bidlibraries::MachineryLibraryKind>
{
public:
    MachineryKind();

    bidmodel::MachinePages &MachinePages = pages();

    std::shared_ptr<bidmodel::MachinePage> machinePage(vb::Long ID) const override { return pages().Item(ID); }
    bool putRow(lattix::QGrid2 &grid, vb::Long ID, vb::Long iRow, const bidmodel::cJiXie &J) override;
};

} // namespace gearoll

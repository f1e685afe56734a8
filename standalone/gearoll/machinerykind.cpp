/*
 * Ties the shared equipment kind to the machinery pages, whose entries start at grid row 4, and
 * copies library entries into their rows.
 */
#include "standalone/gearoll/machinerykind.h"

#include "bid/files/sections.h"
#include "bid/model/tablekind.h"

using namespace Qt::StringLiterals;

namespace gearoll {

MachineryKind::MachineryKind()
    : EquipmentKind({pagemaps::PageKind::Machinery, bidmodel::PageClasses::JiXie, bidfiles::writeMachinePages,
                     bidfiles::readMachinePages},
                    {4, &bidmodel::MachinePage::cJiXies, &Window::AddJiXie, u"AddJiXie"_s})
{
}

bool MachineryKind::putRow(lattix::QGrid2 &grid, vb::Long ID, vb::Long iRow, const bidmodel::cJiXie &J)
{
    const auto row = entryAt(ID, iRow);
    if (!row)
        return false;
    bidmodel::CopyJiXie(J, *row);
    // The page is shown again from the model, so the copy above has to come first.
    showPage(grid, ID);
    return true;
}

} // namespace gearoll

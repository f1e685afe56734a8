/*
 * Builds a region's cells from a key and a set of optional arguments, and lists the collection's
 * members for automation hosts.
 */
#include "grid/model/cells.h"

using namespace Qt::StringLiterals;

namespace lattix {

const automation::Interface &Cells::dispatchInterface()
{
    using automation::MemberKind;
    static const automation::Interface table(u"Cells"_s, {
        {u"Add"_s, 0x60030000, MemberKind::Method, 1},
        {u"Count"_s, 0x60030001, MemberKind::Method, 1},
        {u"Remove"_s, 0x60030002, MemberKind::Method, 1},
        {u"Item"_s, 0, MemberKind::Method, 1},
        {u"NewEnum"_s, -4, MemberKind::Method, 1},
        {u"Clear"_s, 0x60030003, MemberKind::Method, 1},
    });
    return table;
}

std::shared_ptr<Cell> Cells::Add(vb::Long Index, const AddArgs &args)
{
    auto cell = std::make_shared<Cell>();
    cell->Index = Index;
    applyItemArgs(*cell, args);
    // The merge marks belong to AddArgs alone, not to the shared ItemArgs, so applyItemArgs cannot
    // copy them.
    cell->Merged = args.Merged;
    cell->MergedRangeID = args.MergedRangeID;
    m_cells.add(Index, cell);
    return cell;
}

} // namespace lattix

/*
 * Builds merged ranges from a key and a bundle of arguments and describes the collection's members
 * to automation hosts. The key and the block's corners are stored as given, so the caller must
 * make RangeID match the top-left cell; checkRegion tests that relation.
 */
#include "grid/model/mergedranges.h"

using namespace Qt::StringLiterals;

namespace lattix {

const automation::Interface &MergedRanges::dispatchInterface()
{
    using automation::MemberKind;
    static const automation::Interface table(u"MergedRanges"_s, {
        {u"Add"_s, 0x60030000, MemberKind::Method, 1},
        {u"Count"_s, 0x60030001, MemberKind::Method, 1},
        {u"Remove"_s, 0x60030002, MemberKind::Method, 1},
        {u"Item"_s, 0, MemberKind::Method, 1},
        {u"NewEnum"_s, -4, MemberKind::Method, 1},
        {u"Clear"_s, 0x60030003, MemberKind::Method, 1},
    });
    return table;
}

std::shared_ptr<MergedRange> MergedRanges::Add(vb::Long RangeID, const AddArgs &args)
{
    auto range = std::make_shared<MergedRange>();
    range->RangeID = RangeID;
    applyItemArgs(*range, args);
    range->setnTexts(args.nTexts); // after the text, whose lines it replaces
    range->BeginRow = args.BeginRow;
    range->BeginCol = args.BeginCol;
    range->EndRow = args.EndRow;
    range->EndCol = args.EndCol;
    range->RangeWidth = args.RangeWidth;
    range->RangeHeight = args.RangeHeight;
    // Stored last, once the range is complete, so a duplicate key fails here and the new object is
    // simply dropped.
    m_ranges.add(RangeID, range);
    return range;
}

} // namespace lattix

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
    range->setText(args.Text);
    range->setnTexts(args.nTexts);
    range->setForeColor(args.ForeColor);
    range->setBackColor(args.BackColor);
    range->setAlignMent(args.AlignMent);
    range->setFontName(args.FontName);
    range->setFontSize(vb::Single(args.FontSize));
    range->setFontUnderline(args.FontUnderline);
    range->setFontItalic(args.FontItalic);
    range->setFontBold(args.FontBold);
    range->setFontStrikethru(args.FontStrikethru);
    range->BeginRow = args.BeginRow;
    range->BeginCol = args.BeginCol;
    range->EndRow = args.EndRow;
    range->EndCol = args.EndCol;
    range->RangeWidth = args.RangeWidth;
    range->RangeHeight = args.RangeHeight;
    range->LineWidthL = args.LineWidthL;
    range->LineWidthT = args.LineWidthT;
    range->LineWidthR = args.LineWidthR;
    range->LineWidthB = args.LineWidthB;
    range->Locked = args.Locked;
    range->TagFlag = args.TagFlag;
    range->Encrypted = args.Encrypted;
    range->setAlreadyEncrypt(args.AlreadyEncrypt);
    range->setPasswordKey(args.PasswordKey);
    m_ranges.add(RangeID, range);
    return range;
}

QVariantList MergedRanges::NewEnum() const
{
    QVariantList items;
    for (const auto &range : m_ranges)
        items << QVariant::fromValue(range);
    return items;
}

} // namespace lattix

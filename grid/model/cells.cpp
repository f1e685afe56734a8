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
    cell->setText(args.Text);
    cell->MergedRangeID = args.MergedRangeID;
    cell->Merged = args.Merged;
    cell->setForeColor(args.ForeColor);
    cell->setBackColor(args.BackColor);
    cell->setAlignMent(args.AlignMent);
    cell->setFontName(args.FontName);
    cell->setFontSize(vb::Single(args.FontSize));
    cell->setFontUnderline(args.FontUnderline);
    cell->setFontItalic(args.FontItalic);
    cell->setFontBold(args.FontBold);
    cell->setFontStrikethru(args.FontStrikethru);
    cell->LineWidthL = args.LineWidthL;
    cell->LineWidthT = args.LineWidthT;
    cell->LineWidthR = args.LineWidthR;
    cell->LineWidthB = args.LineWidthB;
    cell->Locked = args.Locked;
    cell->TagFlag = args.TagFlag;
    cell->Encrypted = args.Encrypted;
    cell->setAlreadyEncrypt(args.AlreadyEncrypt);
    cell->setPasswordKey(args.PasswordKey);
    m_cells.add(Index, cell);
    return cell;
}

QVariantList Cells::NewEnum() const
{
    QVariantList items;
    for (const auto &cell : m_cells)
        items << QVariant::fromValue(cell);
    return items;
}

} // namespace lattix

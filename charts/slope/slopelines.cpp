/*
 * Describes slope lines to automation hosts and gives the shared line collection a typed surface.
 * Add builds a complete line and hands it to the base collection; Item and ItemIndex look it up
 * there and cast it back. The casts are unchecked, so the collection must hold slopix::AllP
 * objects only.
 */
#include "charts/slope/slopelines.h"

#include "charts/common/interfacemembers.h"

using namespace Qt::StringLiterals;

namespace slopix {

const automation::Interface &AllP::dispatchInterface()
{
    using charts::members::object;
    using charts::members::value;
    // Identifiers run without a gap from 0x40030000 to 0x40030008. Callers use the number and not
    // the position, so an existing field must keep its own.
    static const automation::Interface table(u"_AllP"_s, {
                                                             value(u"ID"_s, 0x40030000),
                                                             value(u"XieLvClass"_s, 0x40030001),
                                                             object(u"cPs"_s, 0x40030002),
                                                             value(u"nPenStyle"_s, 0x40030003),
                                                             value(u"PenWidthMM"_s, 0x40030004),
                                                             value(u"crColor"_s, 0x40030005),
                                                             value(u"DisMM"_s, 0x40030006),
                                                             value(u"LenthMM"_s, 0x40030007),
                                                             object(u"Tag"_s, 0x40030008),
                                                         });
    return table;
}

const automation::Interface &AllPs::dispatchInterface()
{
    static const automation::Interface table = charts::lineCollectionInterface();
    return table;
}

// All fields are set before append, so the collection never holds a half-filled line. If append
// refuses the ID, the new line is released with the local pointer.
std::shared_ptr<AllP> AllPs::Add(vb::Long ID, qint32 XieLvClass, qint32 nPenStyle, vb::Single PenWidthMM,
                                 vb::Long crColor, vb::Single DisMM, vb::Single LenthMM)
{
    auto line = std::make_shared<AllP>();
    line->ID = ID;
    line->setWorkClass(XieLvClass);
    line->setPenStyle(nPenStyle);
    line->PenWidthMM = PenWidthMM;
    line->crColor = crColor;
    line->DisMM = DisMM;
    line->LenthMM = LenthMM;
    append(line);
    return line;
}

// The result shares ownership with the collection, so the line stays valid for the caller even
// after it is removed there.
std::shared_ptr<AllP> AllPs::Item(vb::Long ID) const
{
    return std::static_pointer_cast<AllP>(charts::AllPs::Item(ID));
}

std::shared_ptr<AllP> AllPs::ItemIndex(vb::Long Index) const
{
    return std::static_pointer_cast<AllP>(charts::AllPs::ItemIndex(Index));
}

} // namespace slopix

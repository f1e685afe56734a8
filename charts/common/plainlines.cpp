/*
 * Creates plain lines and publishes the interface tables for them and their collection. Add fills
 * a new line completely before handing it to append, which files it under its ID.
 */
#include "charts/common/plainlines.h"

#include "charts/common/interfacemembers.h"

using namespace Qt::StringLiterals;

namespace charts {

const automation::Interface &PlainLines::dispatchInterface()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const automation::Interface table = lineCollectionInterface();
    return table;
}

const automation::Interface &PlainLines::lineDispatchInterface()
{
    using members::object;
    using members::value;
    // The identifiers rise by one in the order of the entries. Tag is registered through object,
    // as cPs is, and the other four through value.
    static const automation::Interface table(u"_AllP"_s, {
                                                             value(u"ID"_s, 0x40030000),
                                                             object(u"cPs"_s, 0x40030001),
                                                             value(u"nPenStyle"_s, 0x40030002),
                                                             value(u"PenWidthMM"_s, 0x40030003),
                                                             value(u"crColor"_s, 0x40030004),
                                                             object(u"Tag"_s, 0x40030005),
                                                         });
    return table;
}

std::shared_ptr<AllP> PlainLines::Add(vb::Long ID, qint32 nPenStyle, vb::Single PenWidthMM, vb::Long crColor)
{
    auto line = std::make_shared<AllP>();
    line->ID = ID;
    line->setPenStyle(nPenStyle);
    line->PenWidthMM = PenWidthMM;
    line->crColor = crColor;
    // Comes last because it throws on an ID in use; the new line is then released with its pointer
    // and the collection is unchanged.
    append(line);
    return line;
}

} // namespace charts

/*
 * Stores the fields of one slope line in the chart data stream and restores them. The stream
 * carries no field names, so read must take the fields in exactly the order in which write puts
 * them. The ID and the vertices are left to the caller, which passes the ID in and gets the number
 * of vertices back.
 */
#include "charts/slope/slopelinerecord.h"

#include "charts/slope/slopelines.h"

#include "platform/binfile/boundedsingle.h"
#include "platform/binfile/pagelengths.h"

using namespace Qt::StringLiterals;

namespace slopix {

std::shared_ptr<charts::AllPs> SlopeLineRecord::newLines() const
{
    return std::make_shared<AllPs>();
}

// The cast is unchecked: the line must be a slopix::AllP, which is what the collection from
// newLines creates.
void SlopeLineRecord::write(binfile::Stream &out, const charts::AllP &line) const
{
    const auto &slope = static_cast<const AllP &>(line);
    out.putInteger(vb::toInteger(slope.XieLvClass));
    out.putLong(slope.cPs->Count());
    out.putLong(slope.nPenStyle);
    out.putSingle(slope.PenWidthMM);
    out.putLong(slope.crColor);
    out.putSingle(slope.DisMM);
    out.putSingle(slope.LenthMM);
    out.putVariant(slope.Tag);
}

std::shared_ptr<charts::AllP> SlopeLineRecord::read(binfile::Stream &in, vb::Long ID, charts::AllPs &lines,
                                                    vb::Long &pointCount) const
{
    const vb::Integer workClass = in.getInteger();
    pointCount = in.getLong();
    const vb::Long penStyle = in.getLong();
    const vb::Single penWidth = charts::readLineLength(in, u"线宽"_s);
    const vb::Long color = in.getLong();
    const vb::Single dis = charts::readSpacing(in, u"短线间距"_s);
    using binfile::pagelengths::largestMM;
    // Unlike a plain size, the tick length may be negative, down to -largestMM.
    const vb::Single lenth = binfile::getSingleWithin(in, -largestMM, largestMM, u"短线长度"_s);
    const vb::Variant tag = in.getVariant();
    // Added only after every field has been read, so a value that is refused leaves the collection
    // unchanged.
    const auto line = static_cast<AllPs &>(lines).Add(ID, workClass, penStyle, penWidth, color, dis, lenth);
    line->Tag = tag;
    return line;
}

} // namespace slopix

/*
 * Writes and reads the pen, point count and tag of one line. The ID is not written here, and read
 * receives it from its caller. Both methods must keep the same field order, because the stream
 * carries no field names.
 */
#include "charts/common/plainlinerecord.h"

#include "charts/common/plainlines.h"

using namespace Qt::StringLiterals;

namespace charts {

std::shared_ptr<AllPs> PlainLineRecord::newLines() const
{
    return std::make_shared<PlainLines>();
}

void PlainLineRecord::write(binfile::Stream &out, const AllP &line) const
{
    out.putLong(line.cPs->Count());
    out.putLong(line.nPenStyle);
    out.putSingle(line.PenWidthMM);
    out.putLong(line.crColor);
    out.putVariant(line.Tag);
}

std::shared_ptr<AllP> PlainLineRecord::read(binfile::Stream &in, vb::Long ID, AllPs &lines,
                                            vb::Long &pointCount) const
{
    pointCount = in.getLong();
    const vb::Long penStyle = in.getLong();
    const vb::Single penWidth = readLineLength(in, u"线宽"_s);
    const vb::Long color = in.getLong();
    const vb::Variant tag = in.getVariant();
    // The cast needs a collection of the kind newLines makes. All fields are read before Add, so a
    // read that throws adds no line.
    const auto line = static_cast<PlainLines &>(lines).Add(ID, penStyle, penWidth, color);
    line->Tag = tag;
    return line;
}

} // namespace charts

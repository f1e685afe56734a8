#pragma once

#include "charts/common/chartstream.h"

namespace charts {

// The line record of the lines without work class (the management curve and the bar chart, PlainLines): ID
// (Long), the point count (Long), nPenStyle (Long), PenWidthMM (Single), crColor (Long), Tag (Variant): 22
// bytes with an empty tag. Nothing in the stream tells it from another chart's: the host knows who wrote it.
class PlainLineRecord : public LineRecord
{
public:
    std::shared_ptr<AllPs> newLines() const override;
    qint64 emptyTagBytes() const override { return 22; }
    void write(binfile::Stream &out, const AllP &line) const override;
    std::shared_ptr<AllP> read(binfile::Stream &in, vb::Long ID, AllPs &lines, vb::Long &pointCount) const override;
};

} // namespace charts

#pragma once

#include "charts/common/chartstream.h"

namespace slopix {

// The slope diagram's line record in the chart data stream: ID (Long), XieLvClass (Integer: the class is held
// as a Long and a value beyond 16 bits is an overflow), the point count (Long), nPenStyle (Long), PenWidthMM
// (Single), crColor (Long), DisMM and LenthMM (Single), Tag (Variant): 32 bytes with an empty tag.
class SlopeLineRecord : public charts::LineRecord
{
public:
    std::shared_ptr<charts::AllPs> newLines() const override;
    qint64 emptyTagBytes() const override { return 32; }
    void write(binfile::Stream &out, const charts::AllP &line) const override;
    std::shared_ptr<charts::AllP> read(binfile::Stream &in, vb::Long ID, charts::AllPs &lines,
                                       vb::Long &pointCount) const override;
};

} // namespace slopix

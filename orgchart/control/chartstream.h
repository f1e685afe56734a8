#pragma once

#include "orgchart/model/mixedobjs.h"
#include "orgchart/model/pagesettings.h"
#include "platform/binfile/stream.h"

// The organisation chart data stream: page record, layout record, three font records, the object count and
// each object's header and body, packed with no gaps, no magic number and no version.
namespace scrivo {

struct ChartStream
{
    PageSettings page; // with its three fonts
    vb::Integer Orientation = 1;
    vb::Long TableID = 0;
    vb::Variant TableTag;
    vb::Single ZoomFactor = 1;
    vb::Long LastObjID = 0;
    MixedObjs objects;
};

void writeChartStream(binfile::Stream &out, const ChartStream &chart);
// Reads a whole stream into fresh objects. A stream that ends early, holds more objects than its bytes can,
// repeats an ID, has an unknown variant type, a zoom that is not positive, a font size no font can have, or a
// length, margin, position or size that is not a number or lies beyond a page's bounds (pagelengths.h) is
// refused with a FormatError.
ChartStream readChartStream(binfile::Stream &in);

} // namespace scrivo

#pragma once

#include "charts/common/linemodel.h"
#include "platform/binfile/fontrecord.h"
#include "platform/binfile/stream.h"
#include "platform/gdi/types.h"

#include <memory>

// The chart data stream, the whole document of a chart control as a host stores it inside its own file: a page
// record, a layout record, three font records (title, section, main), the line count, then each line's record
// followed by its point records. Little-endian, packed with no gaps; no magic number, version or checksum.
// Every chart writes the same records except the line record, which is each chart's own (LineRecord).
namespace charts {

struct ChartStream
{
    // The page record.
    gdi::Color BackColorBK = 0;
    gdi::Color BackColor = 0;
    gdi::Color BorderColor = 0;
    gdi::Color ShadeColor = 0;
    vb::Single PageWidth = 0; // mm
    vb::Single PageHeight = 0;
    vb::Integer Orientation = 1;
    vb::Long TableID = 0;
    vb::Variant TableTag;
    vb::Single ZoomFactor = 1;

    // The layout record (lengths in mm).
    vb::Long AllCount = 0;
    vb::Integer BeginYear = 0;
    vb::Integer BeginMonth = 1;
    vb::Integer EndYear = 0;
    vb::Integer EndMonth = 1;
    vb::Single OffsetL = 0;
    vb::Single OffsetT = 0;
    QString Title;
    vb::Single TitleHeight = 0;
    QString HeTongDuan;
    vb::Single SubHeight = 0;
    vb::Single HeadHeight = 0;
    vb::Single MainHeight = 0;
    vb::Single leftColumnWidth = 0; // TuLiWidth or LeftTitleWidth
    vb::Single MainWidth = 0;
    gdi::Color LineColor = 0;
    vb::Single BorderLineWidth = 0;
    vb::Single InsideLineWidth = 0;
    gdi::Color TitleTextColor = 0;
    gdi::Color SubTextColor = 0;
    gdi::Color MainTextColor = 0;

    binfile::FontRecord TitleFont;
    binfile::FontRecord SubFont;
    binfile::FontRecord MainFont;

    // The lines in stream order, each with its vertices (numbered 1, 2, 3 ... on reading).
    std::shared_ptr<AllPs> lines;
};

// A chart's own line record. Every form starts with the line's ID, which the stream reads and writes itself;
// the record's other fields (among them the point count) are the chart's.
class LineRecord
{
public:
    virtual ~LineRecord() = default;

    // An empty line collection of the chart's own kind.
    virtual std::shared_ptr<AllPs> newLines() const = 0;
    // The bytes of a whole record with an empty tag, ID included: no line takes fewer.
    virtual qint64 emptyTagBytes() const = 0;
    // The fields after the ID; the point count is the count of the line's vertices.
    virtual void write(binfile::Stream &out, const AllP &line) const = 0;
    // Reads the fields after the ID and adds the line under that ID to lines (no vertices yet). Returns the line
    // and the point count as stored; the stream checks the count.
    virtual std::shared_ptr<AllP> read(binfile::Stream &in, vb::Long ID, AllPs &lines,
                                       vb::Long &pointCount) const = 0;
};

void writeChartStream(binfile::Stream &out, const ChartStream &chart, const LineRecord &record);

// Reads a whole stream into fresh objects. Refused with a FormatError naming the position: a stream that ends
// early, a count larger than the bytes left could hold, two lines with one ID, an unknown variant type, a zoom
// that is not positive, a year outside 100 to 9999 or a month outside 1 to 12 (no date of the time axis),
// a font size no font can have, and
// a length, margin or vertex that is not a number or lies beyond the page's bounds (pagelengths.h).
ChartStream readChartStream(binfile::Stream &in, const LineRecord &record);

// The fields of the line records, read within the same bounds: a vertex coordinate in page pixels, a pen
// width or tick length in millimetres, and the spacing of ticks or parallel lines.
vb::Single readPagePixels(binfile::Stream &in, const QString &what);
vb::Single readLineLength(binfile::Stream &in, const QString &what);
vb::Single readSpacing(binfile::Stream &in, const QString &what);

} // namespace charts

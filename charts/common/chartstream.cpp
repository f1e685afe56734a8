/*
 * Stores a chart in a binary stream and reads it back, field by field in one fixed order. Nothing
 * in the stream marks a field, so the writer and the reader must be changed together, put for get.
 * Bounds are checked on reading, through small helpers that refuse a value and name its position.
 * The fields special to a chart's lines go through the LineRecord passed in, while the IDs, the
 * line count and the vertices are handled here.
 */
#include "charts/common/chartstream.h"

#include "platform/binfile/boundedsingle.h"
#include "platform/binfile/pagelengths.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace charts {

namespace {

// A vertex: X and Y, then its tag (2 bytes when empty).
constexpr qint64 emptyTagPointBytes = 10;
vb::Integer readMonth(binfile::Stream &in)
{
    // Noted before the read, which moves the position on, so that the refusal points at the first
    // byte of the bad value.
    const qint64 at = in.position();
    const vb::Integer month = in.getInteger();
    if (month < 1 || month > 12) in.failAt(at, u"月份 %1 不在 1 到 12 之间"_s.arg(month));
    return month;
}

// Both ends of the range are accepted: 100 and 9999 pass, 99 and 10000 are refused.
vb::Integer readYear(binfile::Stream &in)
{
    using namespace binfile::pagelengths;
    const qint64 at = in.position();
    const vb::Integer year = in.getInteger();
    if (year < firstYear || year > lastYear)
        in.failAt(at, u"年份 %1 不在 %2 到 %3 之间"_s.arg(year).arg(firstYear).arg(lastYear));
    return year;
}

// A length on the paper, in millimetres.
vb::Single readLength(binfile::Stream &in, const QString &what)
{
    return binfile::getSingleWithin(in, 0, binfile::pagelengths::largestMM, what);
}

// A margin may be negative, so the range is symmetric, unlike that of readLength, which starts at
// 0.
vb::Single readOffset(binfile::Stream &in, const QString &what)
{
    using binfile::pagelengths::largestOffsetMM;
    return binfile::getSingleWithin(in, -largestOffsetMM, largestOffsetMM, what);
}

} // namespace

vb::Single readPagePixels(binfile::Stream &in, const QString &what)
{
    using binfile::pagelengths::largestPixels;
    return binfile::getSingleWithin(in, -largestPixels, largestPixels, what);
}

vb::Single readLineLength(binfile::Stream &in, const QString &what)
{
    return readLength(in, what);
}

// Accepts zero and either sign, but refuses a value that is nearer to zero than leastSpacingMM
// without being zero. The range check comes first, so what is not a number never reaches the
// comparison.
vb::Single readSpacing(binfile::Stream &in, const QString &what)
{
    using namespace binfile::pagelengths;
    const qint64 at = in.position();
    const vb::Single value = binfile::getSingleWithin(in, -largestMM, largestMM, what);
    if (value != 0 && std::abs(value) < leastSpacingMM)
        in.failAt(at, u"%1 %2 小于 %3 毫米"_s.arg(what).arg(value).arg(leastSpacingMM));
    return value;
}

void writeChartStream(binfile::Stream &out, const ChartStream &chart, const LineRecord &record)
{
    out.putLong(chart.BackColorBK);
    out.putLong(chart.BackColor);
    out.putLong(chart.BorderColor);
    out.putLong(chart.ShadeColor);
    out.putSingle(chart.PageWidth);
    out.putSingle(chart.PageHeight);
    out.putInteger(chart.Orientation);
    out.putLong(chart.TableID);
    out.putVariant(chart.TableTag);
    out.putSingle(chart.ZoomFactor);

    out.putLong(chart.AllCount);
    out.putInteger(chart.BeginYear);
    out.putInteger(chart.BeginMonth);
    out.putInteger(chart.EndYear);
    out.putInteger(chart.EndMonth);
    out.putSingle(chart.OffsetL);
    out.putSingle(chart.OffsetT);
    out.putString(chart.Title);
    out.putSingle(chart.TitleHeight);
    out.putString(chart.HeTongDuan);
    out.putSingle(chart.SubHeight);
    out.putSingle(chart.HeadHeight);
    out.putSingle(chart.MainHeight);
    out.putSingle(chart.leftColumnWidth);
    out.putSingle(chart.MainWidth);
    out.putLong(chart.LineColor);
    out.putSingle(chart.BorderLineWidth);
    out.putSingle(chart.InsideLineWidth);
    out.putLong(chart.TitleTextColor);
    out.putLong(chart.SubTextColor);
    out.putLong(chart.MainTextColor);

    binfile::putFontRecord(out, chart.TitleFont);
    binfile::putFontRecord(out, chart.SubFont);
    binfile::putFontRecord(out, chart.MainFont);

    // A chart without a collection is stored as zero lines; on reading it gets an empty
    // collection, not a null one.
    out.putLong(chart.lines ? chart.lines->Count() : 0);
    if (!chart.lines) return;
    for (const auto &line : *chart.lines) {
        out.putLong(line->ID);
        // Must store the number of vertices the loop below writes, as the reader relies on that
        // count to find where the next line starts.
        record.write(out, *line);
        for (const auto &vertex : *line->cPs) {
            out.putSingle(vertex->X);
            out.putSingle(vertex->Y);
            out.putVariant(vertex->Tag);
        }
    }
}

ChartStream readChartStream(binfile::Stream &in, const LineRecord &record)
{
    ChartStream chart;
    chart.BackColorBK = in.getLong();
    chart.BackColor = in.getLong();
    chart.BorderColor = in.getLong();
    chart.ShadeColor = in.getLong();
    chart.PageWidth = in.getSingle();
    chart.PageHeight = in.getSingle();
    chart.Orientation = in.getInteger();
    chart.TableID = in.getLong();
    chart.TableTag = in.getVariant();
    const qint64 zoomAt = in.position();
    chart.ZoomFactor = in.getSingle();
    // Written as a negated comparison so that a NaN is refused too: NaN > 0 is false, but so is
    // NaN <= 0.
    if (!(chart.ZoomFactor > 0)) in.failAt(zoomAt, u"显示比例 %1 不是正数"_s.arg(chart.ZoomFactor));

    chart.AllCount = in.getLong();
    chart.BeginYear = readYear(in);
    chart.BeginMonth = readMonth(in);
    chart.EndYear = readYear(in);
    chart.EndMonth = readMonth(in);
    chart.OffsetL = readOffset(in, u"左边距"_s);
    chart.OffsetT = readOffset(in, u"上边距"_s);
    chart.Title = in.getString();
    chart.TitleHeight = readLength(in, u"标题行高"_s);
    chart.HeTongDuan = in.getString();
    chart.SubHeight = readLength(in, u"合同段行高"_s);
    chart.HeadHeight = readLength(in, u"表头行高"_s);
    chart.MainHeight = readLength(in, u"主区高度"_s);
    chart.leftColumnWidth = readLength(in, u"左栏宽度"_s);
    chart.MainWidth = readLength(in, u"主区宽度"_s);
    chart.LineColor = in.getLong();
    chart.BorderLineWidth = readLength(in, u"外框线宽"_s);
    chart.InsideLineWidth = readLength(in, u"内线线宽"_s);
    chart.TitleTextColor = in.getLong();
    chart.SubTextColor = in.getLong();
    chart.MainTextColor = in.getLong();

    chart.TitleFont = binfile::getFontRecord(in);
    chart.SubFont = binfile::getFontRecord(in);
    chart.MainFont = binfile::getFontRecord(in);

    chart.lines = record.newLines();
    // The limit is worked out before the count is read, so its own 4 bytes are taken off first.
    // With 104 bytes left and records of at least 20 bytes, at most (104 - 4) / 20 = 5 lines are
    // accepted. The max keeps the limit at 0 when fewer than 4 bytes remain.
    const vb::Long lineCount =
        in.getCount(vb::Long(std::max<qint64>(in.remaining() - 4, 0) / record.emptyTagBytes()), u"线条数"_s);
    for (vb::Long i = 0; i < lineCount; ++i) {
        const qint64 recordAt = in.position();
        const vb::Long id = in.getLong();
        // Has to be tested before record.read, which adds the line to the collection under this
        // ID.
        if (chart.lines->Item(id)) in.failAt(recordAt, u"线条编号 %1 重复"_s.arg(id));
        vb::Long pointCount = 0;
        const auto line = record.read(in, id, *chart.lines, pointCount);
        // Taken after the line's own fields, so it counts just the bytes left for points: 35 bytes
        // hold at most 3. Checking the count before the loop refuses an absurd number at once.
        const qint64 pointsFit = in.remaining() / emptyTagPointBytes;
        if (pointCount < 0 || pointCount > pointsFit)
            in.failAt(recordAt, u"节点数 %1 超出范围（0 到 %2）"_s.arg(pointCount).arg(pointsFit));
        for (vb::Long p = 0; p < pointCount; ++p) {
            // Three separate statements fix the order of the reads; as arguments of one call they
            // could be evaluated in another order and swap X with Y.
            const vb::Single x = readPagePixels(in, u"节点坐标"_s);
            const vb::Single y = readPagePixels(in, u"节点坐标"_s);
            const vb::Variant tag = in.getVariant();
            line->cPs->Add(x, y)->Tag = tag;
        }
    }
    return chart;
}

} // namespace charts

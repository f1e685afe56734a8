/*
 * Turns a ChartStream into a flat run of bytes and back. The format has no tags or lengths to skip
 * by, so the sequence of put calls in writeChartStream is the format, and readChartStream has to
 * take the same fields with the same widths in the same sequence. Objects come last, each as an ID
 * and a class followed by the body of a text box or a line. Most page measurements and object
 * coordinates go through small range-checking readers, so a damaged stream is refused where the
 * bad value stands. The reader fills a local chart and hands it back only when complete.
 */
#include "orgchart/control/chartstream.h"

#include "platform/binfile/boundedsingle.h"
#include "platform/binfile/pagelengths.h"

using namespace Qt::StringLiterals;

namespace scrivo {

namespace {

// The ID is a Long of 4 bytes and the class an Integer of 2, which makes 6. It must change with
// the header written in writeChartStream, because the reader divides by it to bound the object
// count.
constexpr qint64 objectHeaderBytes = 6;

// Lengths on the paper in millimetres, margins, and positions and sizes in page pixels, each refused as
// damage beyond what a page holds.
vb::Single readLength(binfile::Stream &in, const QString &what)
{
    // Zero is accepted, so a row or a line width may be nothing at all; the caller's label names
    // the field in the refusal.
    return binfile::getSingleWithin(in, 0, binfile::pagelengths::largestMM, what);
}

// Unlike a length, a margin may be negative, which lets the layout start beyond the paper's edge;
// the bound is the same on both sides of zero.
vb::Single readOffset(binfile::Stream &in, const QString &what)
{
    using binfile::pagelengths::largestOffsetMM;
    return binfile::getSingleWithin(in, -largestOffsetMM, largestOffsetMM, what);
}

// Object coordinates share one label, so a refusal tells that a coordinate is bad but not which
// one. Negative values pass, since an object may lie partly off the page.
vb::Single readPosition(binfile::Stream &in)
{
    using binfile::pagelengths::largestPixels;
    return binfile::getSingleWithin(in, -largestPixels, largestPixels, u"对象坐标"_s);
}

vb::Single readSize(binfile::Stream &in)
{
    return binfile::getSingleWithin(in, 0, binfile::pagelengths::largestPixels, u"文本框大小"_s);
}

// Must stay in step with readTextCap field by field. Text has to go out before LineCount, because
// the reader uses the length of the text as the bound for the line count.
void writeTextCap(binfile::Stream &out, const TextCap &box)
{
    out.putSingle(box.X);
    out.putSingle(box.Y);
    out.putSingle(box.Width);
    out.putSingle(box.Height);
    out.putInteger(box.Style);
    // Enumerations go out as 2-byte Integers, and the reader casts them back from the same width.
    out.putInteger(vb::toInteger(box.AlignMent));
    out.putString(box.Text);
    out.putInteger(vb::toInteger(box.BorderStyle));
    out.putSingle(box.BorderWidth);
    out.putLong(box.BorderColor);
    out.putLong(box.LineCount);
    out.putLong(box.FontColor);
    out.putLong(box.BackColor);
    out.putString(box.FontName);
    out.putSingle(box.FontSize);
    out.putBoolean(box.FontUnderline);
    out.putBoolean(box.FontItalic);
    out.putBoolean(box.FontBold);
    out.putBoolean(box.FontStrikethru);
    out.putVariant(box.Tag);
    out.putBoolean(box.HaveFillColor);
    out.putBoolean(box.Seleted);
}

// A refusal halfway through leaves the box partly filled, which does no harm as the box belongs to
// a chart that is dropped with the exception.
void readTextCap(binfile::Stream &in, TextCap &box)
{
    box.X = readPosition(in);
    box.Y = readPosition(in);
    box.Width = readSize(in);
    box.Height = readSize(in);
    box.Style = in.getInteger();
    box.AlignMent = TextAlignMentContants(in.getInteger());
    box.Text = in.getString();
    box.BorderStyle = OrvanLineStyleConstants(in.getInteger());
    box.BorderWidth = readLength(in, u"边框线宽"_s);
    box.BorderColor = in.getLong();
    // The wrapped lines of its text: no more than its characters (one for an empty text). The text's height
    // on the page is worked out from it.
    box.LineCount = in.getCount(vb::Long(box.Text.size()) + 1, u"文本行数"_s);
    box.FontColor = in.getLong();
    box.BackColor = in.getLong();
    box.FontName = in.getString();
    box.FontSize = binfile::getSingleWithin(in, 0, binfile::largestFontSize, u"字号"_s);
    box.FontUnderline = in.getBoolean();
    box.FontItalic = in.getBoolean();
    box.FontBold = in.getBoolean();
    box.FontStrikethru = in.getBoolean();
    box.Tag = in.getVariant();
    box.HaveFillColor = in.getBoolean();
    box.Seleted = in.getBoolean();
}

// Must stay in step with readLineObj. The two end points are written as they stand, without
// sorting, because their order gives the line its direction.
void writeLineObj(binfile::Stream &out, const LineObj &line)
{
    out.putSingle(line.X1);
    out.putSingle(line.Y1);
    out.putSingle(line.X2);
    out.putSingle(line.Y2);
    out.putSingle(line.LineWidth);
    out.putLong(line.LineColor);
    out.putInteger(vb::toInteger(line.LineStyle));
    out.putSingle(line.ArrowSize);
    out.putVariant(line.Tag);
    out.putBoolean(line.Seleted);
}

// Each end is checked on its own, so X2 may be smaller than X1 and a line of no length passes.
void readLineObj(binfile::Stream &in, LineObj &line)
{
    line.X1 = readPosition(in);
    line.Y1 = readPosition(in);
    line.X2 = readPosition(in);
    line.Y2 = readPosition(in);
    line.LineWidth = readLength(in, u"线宽"_s);
    line.LineColor = in.getLong();
    line.LineStyle = OrvanLineStyleConstants(in.getInteger());
    line.ArrowSize = readLength(in, u"箭头大小"_s);
    line.Tag = in.getVariant();
    line.Seleted = in.getBoolean();
}

} // namespace

// Writes from the stream's present position and returns nothing; SaveData seeks first and takes
// the position afterwards. The page fields are interleaved with chart fields such as Orientation
// and TableID, so the members of PageSettings cannot be written as one block.
void writeChartStream(binfile::Stream &out, const ChartStream &chart)
{
    const PageSettings &p = chart.page;
    out.putLong(p.BackColorBK);
    out.putLong(p.BackColor);
    out.putLong(p.BorderColor);
    out.putLong(p.ShadeColor);
    out.putSingle(p.PageWidth);
    out.putSingle(p.PageHeight);
    out.putInteger(chart.Orientation);
    out.putLong(chart.TableID);
    out.putVariant(chart.TableTag);
    out.putSingle(chart.ZoomFactor);

    out.putLong(chart.LastObjID);
    out.putSingle(p.OffsetL);
    out.putSingle(p.OffsetT);
    out.putString(p.Title);
    out.putSingle(p.TitleHeight);
    out.putString(p.HeTongDuan);
    out.putSingle(p.SubHeight);
    out.putSingle(p.MainHeight);
    out.putSingle(p.TipHeight);
    out.putSingle(p.MainWidth);
    out.putLong(p.LineColor);
    out.putSingle(p.BorderLineWidth);
    out.putSingle(p.InsideLineWidth);
    out.putLong(p.TitleTextColor);
    out.putLong(p.SubTextColor);
    out.putLong(p.TipTextColor);
    out.putString(p.Tip);

    // The fonts come from the page record, so the caller has to pass one whose fonts are up to
    // date, as OrvanTextBox::pageSettings() builds it.
    binfile::putFontRecord(out, p.TitleFont);
    binfile::putFontRecord(out, p.SubFont);
    binfile::putFontRecord(out, p.TipFont);

    out.putLong(chart.objects.Count());
    for (const MixedObjs::Pointer &object : chart.objects) {
        out.putLong(object->ID);
        out.putInteger(object->ObjectClass);
        // The body is chosen by the object's real type, not by the ObjectClass number just
        // written. An object that is neither kind gets its header alone.
        if (const auto box = asTextCap(object))
            writeTextCap(out, *box);
        else if (const auto line = asLineObj(object))
            writeLineObj(out, *line);
    }
}

// Any refusal leaves as an exception, so the caller gets either the whole chart or none of it. On
// success the stream stands just past the last object, which LoadData uses to work out the
// position it returns.
ChartStream readChartStream(binfile::Stream &in)
{
    ChartStream chart;
    PageSettings &p = chart.page;
    p.BackColorBK = in.getLong();
    p.BackColor = in.getLong();
    p.BorderColor = in.getLong();
    p.ShadeColor = in.getLong();
    p.PageWidth = in.getSingle();
    p.PageHeight = in.getSingle();
    chart.Orientation = in.getInteger();
    chart.TableID = in.getLong();
    chart.TableTag = in.getVariant();
    // Kept from before the read, so the failure points at the zoom's own bytes and not at the
    // field after it.
    const qint64 zoomAt = in.position();
    chart.ZoomFactor = in.getSingle();
    // Written as a negated comparison so that NaN is refused too: NaN > 0 is false, while a test
    // for ZoomFactor <= 0 would let it through.
    if (!(chart.ZoomFactor > 0))
        in.failAt(zoomAt, u"显示比例 %1 不是正数"_s.arg(chart.ZoomFactor));

    chart.LastObjID = in.getLong();
    p.OffsetL = readOffset(in, u"左边距"_s);
    p.OffsetT = readOffset(in, u"上边距"_s);
    p.Title = in.getString();
    p.TitleHeight = readLength(in, u"标题行高"_s);
    p.HeTongDuan = in.getString();
    p.SubHeight = readLength(in, u"合同段行高"_s);
    p.MainHeight = readLength(in, u"主区高度"_s);
    p.TipHeight = readLength(in, u"注释行高"_s);
    p.MainWidth = readLength(in, u"主区宽度"_s);
    p.LineColor = in.getLong();
    p.BorderLineWidth = readLength(in, u"外框线宽"_s);
    p.InsideLineWidth = readLength(in, u"内线线宽"_s);
    p.TitleTextColor = in.getLong();
    p.SubTextColor = in.getLong();
    p.TipTextColor = in.getLong();
    p.Tip = in.getString();

    p.TitleFont = binfile::getFontRecord(in);
    p.SubFont = binfile::getFontRecord(in);
    p.TipFont = binfile::getFontRecord(in);

    // Every object takes at least its header, so the bytes left bound the count.
    const qint64 bytesLeft = std::max<qint64>(in.size() - in.position() + 1 - 4, 0);
    // Positions count from 1, hence the + 1, and the 4 is the count field itself. With a size of
    // 100 and a position of 85, 16 bytes are left, 12 after the count, so at most 2 objects are
    // accepted. The floor of 0 keeps the bound from going negative when fewer than 4 bytes remain.
    const vb::Long count = in.getCount(vb::Long(bytesLeft / objectHeaderBytes), u"对象数"_s);
    for (vb::Long i = 0; i < count; ++i) {
        // Remembered so that a repeated ID is reported at the object's header.
        const qint64 headerAt = in.position();
        const vb::Long id = in.getLong();
        const vb::Integer objectClass = in.getInteger();
        // Has to come before Add, since the collection is looked up by ID and two objects under
        // one number could not be told apart.
        if (chart.objects.Item(id))
            in.failAt(headerAt, u"对象编号 %1 重复"_s.arg(id));
        // The class number decides what Add creates, and the type of the created object then
        // decides which body is read. An object of neither kind takes no body bytes, which matches
        // the writer.
        const MixedObjs::Pointer object = chart.objects.Add(id, objectClass);
        if (const auto box = asTextCap(object))
            readTextCap(in, *box);
        else if (const auto line = asLineObj(object))
            readLineObj(in, *line);
    }
    return chart;
}

} // namespace scrivo

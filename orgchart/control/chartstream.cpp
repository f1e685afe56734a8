#include "orgchart/control/chartstream.h"

using namespace Qt::StringLiterals;

namespace scrivo {

namespace {

constexpr qint64 objectHeaderBytes = 6;

void writeTextCap(binfile::Stream &out, const TextCap &box)
{
    out.putSingle(box.X);
    out.putSingle(box.Y);
    out.putSingle(box.Width);
    out.putSingle(box.Height);
    out.putInteger(box.Style);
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

void readTextCap(binfile::Stream &in, TextCap &box)
{
    box.X = in.getSingle();
    box.Y = in.getSingle();
    box.Width = in.getSingle();
    box.Height = in.getSingle();
    box.Style = in.getInteger();
    box.AlignMent = TextAlignMentContants(in.getInteger());
    box.Text = in.getString();
    box.BorderStyle = OrvanLineStyleConstants(in.getInteger());
    box.BorderWidth = in.getSingle();
    box.BorderColor = in.getLong();
    box.LineCount = in.getLong();
    box.FontColor = in.getLong();
    box.BackColor = in.getLong();
    box.FontName = in.getString();
    box.FontSize = in.getSingle();
    box.FontUnderline = in.getBoolean();
    box.FontItalic = in.getBoolean();
    box.FontBold = in.getBoolean();
    box.FontStrikethru = in.getBoolean();
    box.Tag = in.getVariant();
    box.HaveFillColor = in.getBoolean();
    box.Seleted = in.getBoolean();
}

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

void readLineObj(binfile::Stream &in, LineObj &line)
{
    line.X1 = in.getSingle();
    line.Y1 = in.getSingle();
    line.X2 = in.getSingle();
    line.Y2 = in.getSingle();
    line.LineWidth = in.getSingle();
    line.LineColor = in.getLong();
    line.LineStyle = OrvanLineStyleConstants(in.getInteger());
    line.ArrowSize = in.getSingle();
    line.Tag = in.getVariant();
    line.Seleted = in.getBoolean();
}

} // namespace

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

    binfile::putFontRecord(out, p.TitleFont);
    binfile::putFontRecord(out, p.SubFont);
    binfile::putFontRecord(out, p.TipFont);

    out.putLong(chart.objects.Count());
    for (const MixedObjs::Pointer &object : chart.objects) {
        out.putLong(object->ID);
        out.putInteger(object->ObjectClass);
        if (const auto box = asTextCap(object))
            writeTextCap(out, *box);
        else if (const auto line = asLineObj(object))
            writeLineObj(out, *line);
    }
}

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
    const qint64 zoomAt = in.position();
    chart.ZoomFactor = in.getSingle();
    if (!(chart.ZoomFactor > 0))
        in.failAt(zoomAt, u"显示比例 %1 不是正数"_s.arg(chart.ZoomFactor));

    chart.LastObjID = in.getLong();
    p.OffsetL = in.getSingle();
    p.OffsetT = in.getSingle();
    p.Title = in.getString();
    p.TitleHeight = in.getSingle();
    p.HeTongDuan = in.getString();
    p.SubHeight = in.getSingle();
    p.MainHeight = in.getSingle();
    p.TipHeight = in.getSingle();
    p.MainWidth = in.getSingle();
    p.LineColor = in.getLong();
    p.BorderLineWidth = in.getSingle();
    p.InsideLineWidth = in.getSingle();
    p.TitleTextColor = in.getLong();
    p.SubTextColor = in.getLong();
    p.TipTextColor = in.getLong();
    p.Tip = in.getString();

    p.TitleFont = binfile::getFontRecord(in);
    p.SubFont = binfile::getFontRecord(in);
    p.TipFont = binfile::getFontRecord(in);

    // Every object takes at least its header, so the bytes left bound the count.
    const qint64 bytesLeft = std::max<qint64>(in.size() - in.position() + 1 - 4, 0);
    const vb::Long count = in.getCount(vb::Long(bytesLeft / objectHeaderBytes), u"对象数"_s);
    for (vb::Long i = 0; i < count; ++i) {
        const qint64 headerAt = in.position();
        const vb::Long id = in.getLong();
        const vb::Integer objectClass = in.getInteger();
        if (chart.objects.Item(id))
            in.failAt(headerAt, u"对象编号 %1 重复"_s.arg(id));
        const MixedObjs::Pointer object = chart.objects.Add(id, objectClass);
        if (const auto box = asTextCap(object))
            readTextCap(in, *box);
        else if (const auto line = asLineObj(object))
            readLineObj(in, *line);
    }
    return chart;
}

} // namespace scrivo

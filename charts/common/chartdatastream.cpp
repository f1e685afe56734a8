// SaveData and LoadData of every chart: the document as a chart data stream at a host-given 1-based position
// of the host's file. A load reads and checks the whole stream first, so a refused stream changes nothing.
#include "charts/common/chartcontrol.h"
#include "charts/common/chartstream.h"

#include "platform/binfile/file.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"

#include <QScopeGuard>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace charts {

namespace {

// Saving copies the control's fields into one ChartStream and writes it out; loading fills a fresh
// ChartStream and feeds it back through the control's own setters. Both directions ask
// lineRecord() how a line is laid out, and both return the position after the stream, where the
// host can go on reading or writing. The load works in a fixed order: old lines out, page values
// and fonts in, loaded lines last. PaintMe is off for that whole stretch, so the many setters end
// in a single paint.
binfile::FontRecord fontRecord(const gdi::StdFont &font)
{
    return {font.Name(), vb::Single(font.Size()), font.Bold(), font.Italic(), font.Strikethrough(),
            font.Underline()};
}

// Each put goes through the control's font change handling (Change; a repaint only while PaintMe).
void applyFontRecord(gdi::StdFont &font, const binfile::FontRecord &record)
{
    font.setBold(record.bold);
    font.setItalic(record.italic);
    font.setName(record.name);
    font.setSize(record.size);
    font.setStrikethrough(record.strikethrough);
    font.setUnderline(record.underline);
}

// Gives 0 for an empty collection. The search starts at 0, so an ID below that does not count.
vb::Long largestLineID(const AllPs &lines)
{
    vb::Long largest = 0;
    for (const auto &line : lines)
        largest = std::max(largest, line->ID);
    return largest;
}

} // namespace

// This body has no layout to give and always throws. SaveData passes the error on to its caller,
// while LoadData asks inside its try block and reports a failed load.
const LineRecord &ChartControl::lineRecord() const
{
    throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, u"SaveData"_s);
}

vb::Long ChartControl::SaveData(const QString &FileName, vb::Long Offset)
{
    ChartStream chart;
    chart.BackColorBK = m_backColorBK;
    chart.BackColor = m_backColor;
    chart.BorderColor = m_borderColor;
    chart.ShadeColor = m_shadeColor;
    chart.PageWidth = m_pageWidth;
    chart.PageHeight = m_pageHeight;
    chart.Orientation = Orientation;
    chart.TableID = TableID;
    chart.TableTag = TableTag;
    chart.ZoomFactor = m_zoomFactor;
    chart.AllCount = AllCount;
    chart.BeginYear = m_beginYear;
    chart.BeginMonth = m_beginMonth;
    chart.EndYear = m_endYear;
    chart.EndMonth = m_endMonth;
    chart.OffsetL = m_offsetL;
    chart.OffsetT = m_offsetT;
    chart.Title = m_title;
    chart.TitleHeight = m_titleHeight;
    chart.HeTongDuan = m_heTongDuan;
    chart.SubHeight = m_subHeight;
    chart.HeadHeight = m_headHeight;
    chart.MainHeight = m_mainHeight;
    chart.leftColumnWidth = m_leftColumnWidth;
    chart.MainWidth = m_mainWidth;
    chart.LineColor = m_lineColor;
    chart.BorderLineWidth = m_borderLineWidth;
    chart.InsideLineWidth = m_insideLineWidth;
    chart.TitleTextColor = m_titleTextColor;
    chart.SubTextColor = m_subTextColor;
    chart.MainTextColor = m_mainTextColor;
    chart.TitleFont = fontRecord(*m_titleFont);
    chart.SubFont = fontRecord(*m_subFont);
    chart.MainFont = fontRecord(*m_mainFont);
    // Asked for before the file is opened: if this throws, the host's file has not been touched.
    const auto &record = lineRecord();
    // Held, not owned: the stream only reads the lines.
    chart.lines = std::shared_ptr<AllPs>(std::shared_ptr<AllPs>(), &lines());

    binfile::File file = binfile::File::openForWriting(FileName);
    file.stream().seek(Offset);
    writeChartStream(file.stream(), chart, record);
    // Taken while the file is still open. The host's positions count from 1, hence the added one:
    // a stream position of 499 is returned as 500.
    const qint64 next = file.stream().position();
    file.close();
    return vb::toLong(next + 1);
}

vb::Long ChartControl::LoadData(const QString &FileName, vb::Long Offset)
{
    ChartStream chart;
    vb::Long next = 0;
    // The file, the stream and the line layout are all dealt with in here, where only local
    // variables are written. Any standard exception ends in one message and the result -1.
    try {
        const auto &record = lineRecord();
        binfile::File file = binfile::File::openForReading(FileName);
        try {
            file.stream().seek(Offset);
            chart = readChartStream(file.stream(), record);
        } catch (const binfile::FormatError &error) {
            // Adds the file name, which the stream reader was not given, before the error goes on
            // to the outer handler.
            throw error.inFile(FileName);
        }
        next = vb::toLong(file.stream().position() + 1);
        file.close();
    } catch (const std::exception &error) {
        // A RuntimeError carries its text as a QString, which is taken as it is; any other
        // exception offers only the bytes of what(), read in the local 8-bit encoding.
        const auto *runtime = dynamic_cast<const vb::RuntimeError *>(&error);
        const QString description = runtime ? runtime->description() : QString::fromLocal8Bit(error.what());
        ui::showControlError(u"LoadData"_s, description + u"不能打开文件，未知的文件格式或文件已经被损坏！"_s);
        return -1;
    }

    // The whole stream is good: the document is replaced. The setters below find no lines to move.
    CurID = -1;
    clearSelection();
    lines().Clear();
    PaintMe = false;
    // Runs on every way out, also when a setter throws, so the control cannot be left with
    // painting switched off.
    const auto paintAgain = qScopeGuard([this] {
        PaintMe = true;
        UserControl_Paint();
    });

    setBackColor(chart.BackColor);
    setBackColorBK(chart.BackColorBK);
    setBorderColor(chart.BorderColor);
    Orientation = chart.Orientation;
    setPageHeight(chart.PageHeight);
    setPageWidth(chart.PageWidth);
    setShadeColor(chart.ShadeColor);
    TableID = chart.TableID;
    TableTag = chart.TableTag;
    setZoomFactor(chart.ZoomFactor);

    setBeginMonth(chart.BeginMonth);
    setBeginYear(chart.BeginYear);
    setBorderLineWidth(chart.BorderLineWidth);
    setEndMonth(chart.EndMonth);
    setEndYear(chart.EndYear);
    setHeadHeight(chart.HeadHeight);
    setHeTongDuan(chart.HeTongDuan);
    setInsideLineWidth(chart.InsideLineWidth);
    setLineColor(chart.LineColor);
    setMainHeight(chart.MainHeight);
    setMainTextColor(chart.MainTextColor);
    setMainWidth(chart.MainWidth);
    setOffsetL(chart.OffsetL);
    setOffsetT(chart.OffsetT);
    setSubHeight(chart.SubHeight);
    setSubTextColor(chart.SubTextColor);
    setTitle(chart.Title);
    setTitleHeight(chart.TitleHeight);
    setTitleTextColor(chart.TitleTextColor);
    setLeftColumnWidth(chart.leftColumnWidth);
    // Both end months count: 2005/1 to 2007/1 is 24085 - 24061 + 1 = 25. The result is at least 1,
    // even for reversed dates, so setGongQi never meets the 0 it rejects.
    setGongQi(std::abs((chart.EndYear * 12 + chart.EndMonth) - (chart.BeginYear * 12 + chart.BeginMonth)) + 1);

    applyFontRecord(*m_titleFont, chart.TitleFont);
    applyFontRecord(*m_subFont, chart.SubFont);
    applyFontRecord(*m_mainFont, chart.MainFont);

    // Must follow the last layout setter. The saved vertices already fit the finished layout, and
    // setOffsetL, setMainWidth or setGongQi would move them a second time.
    lines().takeLines(*chart.lines);
    // A line added after the load never takes the ID of a loaded one.
    AllCount = std::max(chart.AllCount, largestLineID(lines()));
    return next;
}

} // namespace charts

// SaveData and LoadData: the whole chart as a data stream at a host-given 1-based position of the host's
// file. A load reads the whole stream into fresh objects first, so a refused stream changes nothing.
#include "orgchart/control/chartstream.h"
#include "orgchart/control/orvantextbox.h"
#include "platform/binfile/file.h"
#include "platform/ui/service.h"

#include <QScopeGuard>
#include <QTextEdit>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scrivo {

namespace {

void showStreamError(const QString &label, const std::exception &error)
{
    const auto *runtime = dynamic_cast<const vb::RuntimeError *>(&error);
    const QString description = runtime ? runtime->description() : QString::fromLocal8Bit(error.what());
    ui::showControlError(label, description + u"不能打开文件，未知的文件格式或文件已经被损坏！"_s);
}

} // namespace

qint32 OrvanTextBox::SaveData(const QString &FileName, qint32 Offset)
{
    try {
        commitOpenEdits();
        ChartStream chart;
        chart.page = pageSettings();
        chart.Orientation = Orientation;
        chart.TableID = TableID;
        chart.TableTag = TableTag;
        chart.ZoomFactor = m_zoomFactor;
        chart.LastObjID = m_lastObjID;
        chart.objects = *MixedObjs;

        binfile::File file = binfile::File::openForWriting(FileName);
        file.stream().seek(Offset);
        writeChartStream(file.stream(), chart);
        const qint64 next = file.stream().position();
        file.close();
        return vb::toLong(next + 1);
    } catch (const std::exception &error) {
        // A refused save says why, never that a file could not be opened.
        ui::showControlError(u"SaveData"_s, error);
        return 0;
    }
}

qint32 OrvanTextBox::LoadData(const QString &FileName, qint32 Offset)
{
    ChartStream chart;
    qint32 next = 0;
    try {
        binfile::File file = binfile::File::openForReading(FileName);
        try {
            file.stream().seek(Offset);
            chart = readChartStream(file.stream());
        } catch (const binfile::FormatError &error) {
            throw error.inFile(FileName);
        }
        // A stream ending past the last position the host can be given back is refused before it replaces
        // anything.
        next = vb::toLong(file.stream().position() + 1);
        file.close();
    } catch (const std::exception &error) {
        showStreamError(u"LoadData"_s, error);
        return -1;
    }

    // Edits open on the old chart have nothing left to go into.
    dropTextEdit();
    m_text2Open = false;
    Text2->hide();
    CurObjID = -1;
    hideTextHandles();
    hideLineHandles();
    MixedObjs->Clear();
    PaintMe = false;
    const auto paintAgain = qScopeGuard([this] {
        PaintMe = true;
        UserControl_Paint();
    });
    const PageSettings &p = chart.page;
    try {
        setBackColor(p.BackColor);
        setBackColorBK(p.BackColorBK);
        setBorderColor(p.BorderColor);
        Orientation = chart.Orientation;
        setPageHeight(p.PageHeight);
        setPageWidth(p.PageWidth);
        setShadeColor(p.ShadeColor);
        TableID = chart.TableID;
        TableTag = chart.TableTag;
        setZoomFactor(chart.ZoomFactor);
        setBorderLineWidth(p.BorderLineWidth);
        setTipHeight(p.TipHeight);
        setHeTongDuan(p.HeTongDuan);
        setInsideLineWidth(p.InsideLineWidth);
        setLineColor(p.LineColor);
        setMainHeight(p.MainHeight);
        setTipTextColor(p.TipTextColor);
        setMainWidth(p.MainWidth);
        setOffsetL(p.OffsetL);
        setOffsetT(p.OffsetT);
        setSubHeight(p.SubHeight);
        setSubTextColor(p.SubTextColor);
        setTitle(p.Title);
        setTitleHeight(p.TitleHeight);
        setTitleTextColor(p.TitleTextColor);
        setTip(p.Tip);
        applyFont(*TitleFont, p.TitleFont);
        applyFont(*SubFont, p.SubFont);
        applyFont(*TipFont, p.TipFont);
    } catch (const std::exception &error) {
        // The stream was read whole; a setting it cannot take is reported, and the objects still come in.
        ui::showControlError(u"LoadData"_s, error);
    }
    *MixedObjs = std::move(chart.objects);
    // Identifiers handed out after the load never meet a loaded one.
    m_lastObjID = std::max(chart.LastObjID, MixedObjs->largestID());
    return next;
}

} // namespace scrivo

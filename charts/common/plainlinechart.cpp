/*
 * Supplies the shared chart editor with what is particular to lines that have one plain pen: their
 * collection, their stream record, their clipboard and the pen of new lines. The base class calls
 * the overrides and runs the selection, pasting and editing steps, into which Paste and
 * editSelectedLinePen hand a callback. Drawing goes through DrawAllP and DrawLineXorThin, which
 * the concrete chart implements.
 */
#include "charts/common/plainlinechart.h"

#include "charts/common/plainlinedialog.h"
#include "charts/common/plainlinerecord.h"
#include "controls/background/commonback.h"

namespace charts {

PlainLineChart::PlainLineChart(const ChartKind &kind, tapestra::CommonBack *paper, EditingRules rules,
                               vb::Single newLineWidth, QWidget *parent)
    : EditableChart(kind, paper, std::move(rules), parent), CurLineWidth(newLineWidth)
{}

AllPs &PlainLineChart::lines()
{
    // A host can assign no object to AllPs, so the collection is made again here before it is
    // dereferenced.
    if (!AllPs) AllPs = std::make_shared<PlainLines>();
    return *AllPs;
}

const LineRecord &PlainLineChart::lineRecord() const
{
    // The record has no fields of its own, so one instance serves all charts of this kind.
    static const PlainLineRecord record;
    return record;
}

bool PlainLineChart::Copy()
{
    // The copy goes into the existing clipboard object, so a host holding that object sees the new
    // contents.
    if (!BePastedAllP) BePastedAllP = std::make_shared<AllP>();
    return copySelectedLine(*BePastedAllP);
}

void PlainLineChart::Paste()
{
    const auto clipboard = BePastedAllP; // a host's handler may replace it meanwhile
    pasteLine(clipboard.get(), [&](vb::Long ID) {
        // Called for its side effect of making AllPs non-null. Its result is the base collection,
        // which has no Add, hence the access through the member.
        lines();
        return AllPs->Add(ID, clipboard->nPenStyle, clipboard->PenWidthMM, clipboard->crColor);
    });
}

void PlainLineChart::DrawAllLines(QObject &target, vb::Single sx, vb::Single sy, vb::Single z)
{
    // The local pointer keeps the collection alive until the loop ends, even if AllPs is
    // reassigned.
    const auto all = AllPs; // a host's handler may replace the collection while it is drawn
    if (!all) return;
    for (const auto &line : *all)
        DrawAllP(*line, target, sx, sy, z);
}

void PlainLineChart::drawLineOnPanel(const AllP &line)
{
    DrawAllP(line, *Back1, PixPerMMX(), PixPerMMY(), ZoomFactor());
}

void PlainLineChart::drawTraceOnPanel(const AllP &line)
{
    DrawLineXorThin(line, *Back1, PixPerMMX(), PixPerMMY(), ZoomFactor());
}

gdi::Color PlainLineChart::armedColor() const
{
    return CurLineColor;
}

std::shared_ptr<AllP> PlainLineChart::addArmedLine(vb::Long ID)
{
    lines();
    return AllPs->Add(ID, CurPenStyle, CurLineWidth, CurLineColor);
}

qint32 PlainLineChart::armedPenWidth() const
{
    // At 4 pixels per mm a 0.5 mm pen at zoom 1.25 is 2.5 pixels and gives 2, at zoom 1.75 it is
    // 3.5 and gives 4. A thin pen can give 0.
    return qint32(vb::roundHalfEven(PixPerMMX() * CurLineWidth * ZoomFactor()));
}

void PlainLineChart::editSelectedLinePen(LineDialog::VertexTable table, bool penBecomesCurrent)
{
    PlainLineDialog form(table, this);
    editSelectedLine(form, [&](AllP &line) {
        line.crColor = form.LineColor;
        line.PenWidthMM = form.LineWidth;
        line.setPenStyle(form.LineStyle);
        // The edited line already has its pen here; returning now leaves only the pen of new lines
        // as it was.
        if (!penBecomesCurrent) return;
        CurLineColor = form.LineColor;
        CurLineWidth = form.LineWidth;
        CurPenStyle = form.LineStyle;
    });
}

} // namespace charts

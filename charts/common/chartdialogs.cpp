// The exchanges with the charts' two dialogs: each fills its dialog from the control, runs it modally and,
// on OK, applies what it returns, repaints once and raises Change.
#include "charts/common/chartcontrol.h"
#include "charts/common/frmbackproperty.h"
#include "charts/common/linedialog.h"

#include <QScopeGuard>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace charts {

namespace {

// Widens a line's box to take in one coordinate; the box never shrinks here.
void widen(vb::Single value, vb::Single &lowest, vb::Single &highest)
{
    if (value > highest)
        highest = value;
    else if (value < lowest)
        lowest = value;
}

} // namespace

// The dialog works on dates and percentages, while vertices are stored as X and Y, so each vertex
// is converted on the way in and back on the way out. Without a selected line nothing is shown.
// The caller supplies applyLook for the part of the line that differs between charts.
void ChartControl::editSelectedLine(LineDialog &form, const std::function<void(AllP &line)> &applyLook)
{
    const auto line = selectedLine();
    if (!line) return;
    // The lists are filled in vertex order, and that order is the only link back: entry i belongs
    // to vertex i + 1 when the results are applied.
    for (const auto &vertex : *line->cPs) {
        form.vDates << ConvertXToDate(vertex->X);
        if (form.hasPercents()) form.vPercents << ConvertYToPercent(vertex->Y);
    }
    form.cPCount = line->cPs->Count();
    form.AllP = line;
    form.exec();
    if (!form.OK) return;

    // The look is applied on every OK; the coordinates only when the dialog reports that they
    // changed.
    applyLook(*line);
    if (form.CorChanged) {
        cPs &points = *line->cPs;
        for (int i = 0; i < form.vDates.size(); ++i) {
            // A percentage list shorter than the date list ends the loop before the vertex is
            // touched, so no vertex gets a new X with its old Y.
            if (form.hasPercents() && i >= form.vPercents.size()) break;
            // Item counts from 1 and the lists from 0: date 0 goes to Item(1). A missing vertex
            // ends the loop.
            const auto vertex = points.Item(i + 1);
            if (!vertex) break;
            vertex->X = ConvertDateToX(form.vDates[i]);
            widen(vertex->X, points.MinX, points.MaxX);
            if (!form.hasPercents()) continue;
            vertex->Y = ConvertPercentToY(form.vPercents[i]);
            widen(vertex->Y, points.MinY, points.MaxY);
        }
    }
    ForceRefresh();
    Q_EMIT Change();
}

void ChartControl::SetBackProperty()
{
    frmBackProperty form(m_kind.settingsCaption, this);
    form.TitleFont = titleFont();
    form.SubFont = subFont();
    form.MainFont = mainFont();
    form.Title = Title();
    form.TitleHeight = TitleHeight();
    form.TitleTextColor = TitleTextColor();
    // Display text only: with "一" it reads "第一合同段". The bare HeTongDuan value is what comes back
    // from the dialog.
    form.SubTitle = u"第"_s + HeTongDuan() + u"合同段"_s;
    form.SubHeight = SubHeight();
    form.SubTextColor = SubTextColor();
    form.HeadHeight = HeadHeight();
    form.TuLiWidth = leftColumnWidth();
    form.MainWidth = MainWidth();
    form.MainHeight = MainHeight();
    form.MainTextColor = MainTextColor();
    form.GridColor = LineColor();
    form.BorderWidth = BorderLineWidth();
    form.InsideWidth = InsideLineWidth();
    form.OffsetL = OffsetL();
    form.OffsetT = OffsetT();
    form.BeginYear = BeginYear();
    form.BeginMonth = BeginMonth();
    form.EndYear = EndYear();
    form.EndMonth = EndMonth();
    form.HeTongDuan = HeTongDuan();
    form.exec();
    if (!form.OK) return;

    // The setters still shift and rescale the existing lines here; only their repaints are held
    // back. The inner block ends before ForceRefresh, so PaintMe is true again by then.
    PaintMe = false;
    {
        const auto paintOn = qScopeGuard([this] { PaintMe = true; });
        setTitleHeight(form.TitleHeight);
        setTitleTextColor(form.TitleTextColor);
        setTitle(form.Title);
        setSubHeight(form.SubHeight);
        setSubTextColor(form.SubTextColor);
        setHeadHeight(form.HeadHeight);
        setLeftColumnWidth(form.TuLiWidth);
        setMainHeight(form.MainHeight);
        setMainWidth(form.MainWidth);
        setMainTextColor(form.MainTextColor);
        setLineColor(form.GridColor);
        setBorderLineWidth(form.BorderWidth);
        setInsideLineWidth(form.InsideWidth);
        setOffsetL(form.OffsetL);
        setOffsetT(form.OffsetT);
        setBeginYear(form.BeginYear);
        setBeginMonth(form.BeginMonth);
        setEndYear(form.EndYear);
        setEndMonth(form.EndMonth);
        // Comes after the four date setters, which leave the vertices alone; this call fits them
        // to the new month count. From 2005/1 to 2005/12 the count is 11 + 1 = 12.
        setGongQi(std::abs((form.EndYear * 12 + form.EndMonth) - (form.BeginYear * 12 + form.BeginMonth)) + 1);
        setHeTongDuan(form.HeTongDuan);
    }
    ForceRefresh();
    Q_EMIT Change();
}

} // namespace charts

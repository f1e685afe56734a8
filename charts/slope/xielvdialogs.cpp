// SetLineProperty and SetBackProperty: each fills its dialog from the control, runs it modally and, on OK,
// applies what it returns, repaints once and raises Change.
#include "charts/slope/frmbackproperty.h"
#include "charts/slope/frmproperty.h"
#include "charts/slope/xielv.h"

#include <QScopeGuard>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace slopix {

namespace {

// Widens a line's box to take in one vertex; the box never shrinks here.
void widenBox(charts::cPs &points, vb::Single x, vb::Single y)
{
    if (x > points.MaxX)
        points.MaxX = x;
    else if (x < points.MinX)
        points.MinX = x;
    if (y > points.MaxY)
        points.MaxY = y;
    else if (y < points.MinY)
        points.MinY = y;
}

} // namespace

void XieLv::storeClassDefaults(const slopix::AllP &line)
{
    const vb::Single width = line.PenWidthMM;
    const vb::Long color = line.crColor;
    const vb::Single dis = line.DisMM;
    const vb::Single lenth = line.LenthMM;
    switch (line.XieLvClass) {
    case XieLvZhunBei:
        CurZhunBeiLineWidth = width, CurZhunBeiLineColor = color;
        break;
    case XieLvLuJi:
        CurLuJiLineWidth = width, CurLuJiLineColor = color, CurLuJiDis = dis;
        break;
    case XieLvJiCeng:
        CurJiCengLineWidth = width, CurJiCengLineColor = color, CurJiCengDis = dis;
        break;
    case XieLvMianCeng:
        CurMianCengLineWidth = width, CurMianCengLineColor = color, CurMianCengDis = dis;
        break;
    case XieLvFangHu:
        CurFangHuLineWidth = width, CurFangHuLineColor = color, CurFangHuDis = dis, CurFangHuLenth = lenth;
        break;
    case XieLvTongDao:
        CurTongDaoLineColor = color, CurTongDaoDis = dis;
        break;
    case XieLvQiaoLiangXiaBu:
        CurQiaoLiangXiaBuLineWidth = width, CurQiaoLiangXiaBuLineColor = color, CurQiaoLiangXiaBuDis = dis,
        CurQiaoLiangXiaBuLenth = lenth;
        break;
    case XieLvQiaoLiangShangBu:
        CurQiaoLiangShangBuLineWidth = width, CurQiaoLiangShangBuLineColor = color,
        CurQiaoLiangShangBuDis = dis, CurQiaoLiangShangBuLenth = lenth;
        break;
    case XieLvSuiDao:
        CurSuiDaoLineWidth = width, CurSuiDaoLineColor = color, CurSuiDaoDis = dis;
        break;
    }
}

void XieLv::SetLineProperty()
{
    const auto line = selectedLine();
    if (!line) return;
    frmProperty form(this);
    for (const auto &vertex : *line->cPs) {
        form.vDates << ConvertXToDate(vertex->X);
        form.vPercents << ConvertYToPercent(vertex->Y);
    }
    form.cPCount = line->cPs->Count();
    form.AllP = line;
    form.exec();
    if (!form.OK) return;

    line->crColor = form.LineColor;
    line->DisMM = form.LineDis;
    line->LenthMM = form.ShortLenth;
    line->PenWidthMM = form.LineWidth;
    line->setWorkClass(form.XieLvClass);
    storeClassDefaults(*line);
    if (form.CorChanged) {
        for (int i = 0; i < form.vDates.size() && i < form.vPercents.size(); ++i) {
            const auto vertex = line->cPs->Item(i + 1);
            if (!vertex) break;
            vertex->X = ConvertDateToX(form.vDates[i]);
            vertex->Y = ConvertPercentToY(form.vPercents[i]);
            widenBox(*line->cPs, vertex->X, vertex->Y);
        }
    }
    ForceRefresh();
    Q_EMIT Change();
}

void XieLv::SetBackProperty()
{
    frmBackProperty form(this);
    form.TitleFont = titleFont();
    form.SubFont = subFont();
    form.MainFont = mainFont();
    form.Title = Title();
    form.TitleHeight = TitleHeight();
    form.TitleTextColor = TitleTextColor();
    form.SubTitle = u"第"_s + HeTongDuan() + u"合同段"_s;
    form.SubHeight = SubHeight();
    form.SubTextColor = SubTextColor();
    form.HeadHeight = HeadHeight();
    form.TuLiWidth = TuLiWidth();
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

    PaintMe = false;
    {
        const auto paintOn = qScopeGuard([this] { PaintMe = true; });
        setTitleHeight(form.TitleHeight);
        setTitleTextColor(form.TitleTextColor);
        setTitle(form.Title);
        setSubHeight(form.SubHeight);
        setSubTextColor(form.SubTextColor);
        setHeadHeight(form.HeadHeight);
        setTuLiWidth(form.TuLiWidth);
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
        setGongQi(std::abs((form.EndYear * 12 + form.EndMonth) - (form.BeginYear * 12 + form.BeginMonth)) + 1);
        setHeTongDuan(form.HeTongDuan);
    }
    ForceRefresh();
    Q_EMIT Change();
}

} // namespace slopix

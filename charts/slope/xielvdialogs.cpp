// SetLineProperty: the line dialog's look goes into the line and into the defaults of its work class.
#include "charts/slope/frmproperty.h"
#include "charts/slope/xielv.h"

namespace slopix {

// The line's class decides which values are kept: class 0 takes no spacing, and tick length goes
// only to classes 4, 6 and 7. A class outside 0 to 8 matches no case and changes no default.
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
        // The width is not kept, because addArmedLine stores a fixed 0.2 mm for new lines of this
        // class.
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
    frmProperty form(this);
    editSelectedLine(form, [&](charts::AllP &shared) {
        auto *line = qobject_cast<slopix::AllP *>(&shared);
        // A line of another type lacks the slope fields, so neither it nor the defaults are
        // touched.
        if (!line) return;
        line->crColor = form.LineColor;
        line->DisMM = form.LineDis;
        line->LenthMM = form.ShortLenth;
        line->PenWidthMM = form.LineWidth;
        line->setWorkClass(form.XieLvClass);
        // Runs last because it reads the line just filled in, class included. A line changed from
        // class 1 to class 4 thus updates the FangHu defaults and leaves the LuJi ones alone.
        storeClassDefaults(*line);
    });
}

} // namespace slopix

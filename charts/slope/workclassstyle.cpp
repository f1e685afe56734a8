/*
 * Turns a work class number into one call on the shared spline object, passing points, pen and
 * colour through unchanged. Spacing reaches every class but 0, and tick length only classes 4, 6
 * and 7, so a caller may pass 0 for a length its class does not use.
 */
#include "charts/slope/workclassstyle.h"

#include "charts/slope/xielvclass.h"

namespace slopix {

void drawWorkClass(gdi::DrawingContext &hdc, qint32 workClass, const charts::SingleArray &PX,
                   const charts::SingleArray &PY, flexara::LineStyleConstant style, qint32 width, gdi::Color color,
                   float dis, float lenth)
{
    const flexara::cSpline &s = charts::spline();
    switch (workClass) {
    case XieLvZhunBei: s.DrawSingleLine(hdc, PX, PY, style, width, color); break;
    case XieLvLuJi:
    case XieLvTongDao: s.DrawDoubleLine(hdc, PX, PY, style, width, color, dis); break;
    case XieLvJiCeng: s.DrawJiCengLine(hdc, PX, PY, style, width, color, dis); break;
    case XieLvMianCeng: s.DrawMianCengLine(hdc, PX, PY, style, width, color, dis); break;
    case XieLvFangHu: s.DrawFangHuLine(hdc, PX, PY, style, width, color, dis, lenth); break;
    case XieLvQiaoLiangXiaBu: s.DrawQiaoLiangXiaBu(hdc, PX, PY, style, width, color, dis, lenth); break;
    case XieLvQiaoLiangShangBu: s.DrawQiaoLiangShangBu(hdc, PX, PY, style, width, color, dis, lenth); break;
    case XieLvSuiDao: s.DrawSuiDaoLine(hdc, PX, PY, style, width, color, dis); break;
    // The class arrives as a plain number, so values outside the enum can get here; they are
    // skipped rather than given a fallback style.
    default: break;
    }
}

} // namespace slopix
